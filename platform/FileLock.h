#pragma once

// A lock on a file that the object holds while it lives. The system frees it
// when the process ends, however it ends, so a lock is never left behind by
// a process that died; two objects of one process that lock the same file
// exclude each other as two processes do. The file stays (removing it would
// let a process that opened it before lock a file nobody else sees); it is
// made readable and writable by its owner only, and a link in its place is
// replaced, never followed. Nothing is written to it and nothing waits for
// the disk. Plain C++ and POSIX, no Qt: the updater's library shares it.

#include <string>

class FileLock
{
public:
    enum class Result { Locked, HeldElsewhere, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Locks the file at path, making it when missing. exclusive: no other
    // lock at all; otherwise only other shared ones. wait: blocks until the
    // lock is free instead of answering HeldElsewhere. On Failed, error()
    // holds the system error number. Locking again first lets go of what
    // the object held.
    Result lock(const std::string &path, bool exclusive = true, bool wait = false);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};
