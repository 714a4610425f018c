/*
 * Provides named mutexes shared between processes, plus a few window and locale helpers. A mutex
 * name is turned into a lock file path, and the lock on that file decides who owns the mutex.
 * Handles are plain pointers kept in a set, and releasing, closing or querying one first looks it
 * up there. The mutex calls leave their outcome in one shared error field, so read it before the
 * next call replaces it.
 */
#include "platform/SystemDesktopFunctions.h"

#include "platform/FileLock.h"
#include "platform/KnownFolders.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QRect>
#include <QWindow>

#include <cerrno>

// One open handle: owned is true only from an initially owned creation that got the lock until its
// release.
struct SystemDesktopFunctions::NamedMutex
{
    FileLock lock;
    bool owned = false;
};

// An empty runtime path is accepted here and makes each later createNamedMutex() fail with EACCES.
SystemDesktopFunctions::SystemDesktopFunctions()
    : m_mutexFolder(QString::fromStdString(KnownFolders::userRuntimePath()))
{
}

SystemDesktopFunctions::SystemDesktopFunctions(const QString &mutexFolder)
    : m_mutexFolder(mutexFolder)
{
}

SystemDesktopFunctions::~SystemDesktopFunctions()
{
    for (NamedMutex *mutex : m_mutexes)
        delete mutex;
}

QString SystemDesktopFunctions::mutexFilePath(const QByteArray &name) const
{
    if (m_mutexFolder.isEmpty())
        return QString();
    // A hash keeps every name, whatever it contains, to one plain file name.
    const QByteArray hash = QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex();
    // 32 of the 64 hex digits are kept, which is 128 bits of the hash. Names are hashed byte for
    // byte, so "App" and "app" are different mutexes.
    return m_mutexFolder + QStringLiteral("/lmrs-mx-") + QString::fromLatin1(hash.left(32))
        + QStringLiteral(".lock");
}

SystemDesktopFunctions::MutexHandle SystemDesktopFunctions::createNamedMutex(const QByteArray &name,
                                                                             bool initiallyOwned)
{
    const QString path = mutexFilePath(name);
    if (path.isEmpty()) {
        m_lastError = EACCES;
        LOG_CAT(4, "desktop") << "No private folder for named mutexes";
        return nullptr;
    }

    auto *mutex = new NamedMutex;
    // Only a dead owner frees the mutex, and the system does that at once.
    switch (mutex->lock.lock(QFile::encodeName(path).toStdString())) {
    case FileLock::Result::Locked:
        if (initiallyOwned) {
            mutex->owned = true;
        } else {
            // Taken only to prove the mutex can exist here.
            mutex->lock.unlock();
        }
        m_lastError = 0;
        break;
    // The handle is not null here, so a caller learns that it came second only from EEXIST or
    // ownsMutex(). Releasing such a handle gives EPERM.
    case FileLock::Result::HeldElsewhere:
        // Held elsewhere: a valid handle that does not own it.
        m_lastError = EEXIST;
        break;
    case FileLock::Result::Failed:
        // Both permission errors become EACCES and all others EIO, so ENOSPC is reported as EIO.
        m_lastError = mutex->lock.error() == EACCES || mutex->lock.error() == EPERM ? EACCES : EIO;
        LOG_CAT(4, "desktop") << "Cannot create a named mutex, error" << m_lastError;
        delete mutex;
        return nullptr;
    }
    m_mutexes.insert(mutex);
    return mutex;
}

SystemDesktopFunctions::NamedMutex *SystemDesktopFunctions::lookUp(MutexHandle handle)
{
    auto *mutex = static_cast<NamedMutex *>(handle);
    // Only the pointer's value is compared, so an unknown handle is never dereferenced. Null is
    // never inserted and so is never found.
    return m_mutexes.count(mutex) ? mutex : nullptr;
}

const SystemDesktopFunctions::NamedMutex *SystemDesktopFunctions::lookUp(MutexHandle handle) const
{
    auto *mutex = static_cast<NamedMutex *>(handle);
    return m_mutexes.count(mutex) ? mutex : nullptr;
}

void SystemDesktopFunctions::releaseMutex(MutexHandle handle)
{
    NamedMutex *mutex = lookUp(handle);
    if (!mutex) {
        m_lastError = EBADF;
        LOG_CAT(3, "desktop") << "Release of an unknown mutex handle";
        return;
    }
    if (!mutex->owned) {
        m_lastError = EPERM;
        return;
    }
    // The handle stays in the set after its release and must still be closed; a second release
    // gives EPERM.
    mutex->lock.unlock();
    mutex->owned = false;
    m_lastError = 0;
}

void SystemDesktopFunctions::closeHandle(MutexHandle handle)
{
    NamedMutex *mutex = lookUp(handle);
    if (!mutex) {
        m_lastError = EBADF;
        LOG_CAT(3, "desktop") << "Close of an unknown mutex handle";
        return;
    }
    m_mutexes.erase(mutex);
    delete mutex; // unlocks when it still owns the mutex
    m_lastError = 0;
}

int SystemDesktopFunctions::lastError() const
{
    return m_lastError;
}

bool SystemDesktopFunctions::ownsMutex(MutexHandle handle) const
{
    const NamedMutex *mutex = lookUp(handle);
    return mutex && mutex->owned;
}

void SystemDesktopFunctions::activateWindow(QWindow *window)
{
    if (!window)
        return;
    window->raise();
    window->requestActivate();
}

bool SystemDesktopFunctions::setWindowTopmost(QWindow *window, bool on)
{
    if (!window) {
        m_lastError = EINVAL;
        return false;
    }
    if (window->flags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return true;

    // Both are read before the flag changes, since afterwards they may no longer show the window's
    // earlier state.
    const bool visible = window->isVisible();
    const QRect geometry = window->geometry();
    window->setFlag(Qt::WindowStaysOnTopHint, on);
    // Some platforms re-create the native window for new flags; put it back
    // where and as it was, without activating it.
    if (window->geometry() != geometry)
        window->setGeometry(geometry);
    if (visible && !window->isVisible())
        window->setVisible(true);
    return true;
}

QString SystemDesktopFunctions::userLocaleName() const
{
    return QLocale::system().name();
}
