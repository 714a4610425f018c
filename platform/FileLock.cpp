/*
 * Holds an advisory flock() lock through one open descriptor, which lock() stores only on success
 * and unlock() closes.
 */
#include "platform/FileLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int openLockFile(const std::string &path)
{
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
}

} // namespace

FileLock::~FileLock()
{
    unlock();
}

FileLock::Result FileLock::lock(const std::string &path, bool exclusive, bool wait)
{
    unlock();
    int fd = openLockFile(path);
    if (fd < 0 && errno == ELOOP) {
        // O_NOFOLLOW makes a link at the path fail with ELOOP; unlink() removes the link itself,
        // not its target, and the open is tried once more.
        if (::unlink(path.c_str()) == 0)
            fd = openLockFile(path);
    }
    if (fd < 0) {
        m_error = errno;
        return Result::Failed;
    }
    int locked;
    do {
        locked = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | (wait ? 0 : LOCK_NB));
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before close(), which may change errno.
        m_error = errno;
        ::close(fd);
        return m_error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    m_fd = fd;
    m_error = 0;
    return Result::Locked;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Closing the only descriptor of the open file lets go of its lock.
    ::close(m_fd);
    m_fd = -1;
}
