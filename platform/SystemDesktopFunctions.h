#pragma once

// The desktop functions over Qt and POSIX.
//
// A named mutex is a lock file in the user's private runtime folder; its file
// name is a hash of the mutex name, so no name can reach outside that folder.
// A handle owns the mutex while it holds the lock. Another process (or another
// handle in this process) holding the lock makes a new handle that does not
// own it; lastError() is EEXIST then, as a named mutex that already exists
// reports. A lock left by a process that died is taken over.

#include "platform/DesktopFunctions.h"

#include <set>

class SystemDesktopFunctions : public DesktopFunctions
{
public:
    // Mutex lock files go to the user's private runtime folder.
    SystemDesktopFunctions();
    // Mutex lock files go to mutexFolder (which must exist).
    explicit SystemDesktopFunctions(const QString &mutexFolder);
    ~SystemDesktopFunctions() override;

    SystemDesktopFunctions(const SystemDesktopFunctions &) = delete;
    SystemDesktopFunctions &operator=(const SystemDesktopFunctions &) = delete;

    MutexHandle createNamedMutex(const QByteArray &name, bool initiallyOwned) override;
    void releaseMutex(MutexHandle handle) override;
    void closeHandle(MutexHandle handle) override;
    int lastError() const override;

    void activateWindow(QWindow *window) override;
    bool setWindowTopmost(QWindow *window, bool on) override;
    QString userLocaleName() const override;

    // Whether the handle currently owns its mutex (false for unknown handles).
    bool ownsMutex(MutexHandle handle) const;
    // The lock file that stands for the named mutex.
    QString mutexFilePath(const QByteArray &name) const;

private:
    struct NamedMutex;
    NamedMutex *lookUp(MutexHandle handle);
    const NamedMutex *lookUp(MutexHandle handle) const;

    QString m_mutexFolder;
    std::set<NamedMutex *> m_mutexes;
    int m_lastError = 0;
};
