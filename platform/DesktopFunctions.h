#pragma once

// The few desktop functions of the operating system the client calls, behind
// one interface so that tests can record the calls. SystemDesktopFunctions is
// the real one; tests use RecordingDesktopFunctions.

#include <QByteArray>
#include <QString>

class QWindow;

class DesktopFunctions
{
public:
    using MutexHandle = void *;

    virtual ~DesktopFunctions();

    // A process-wide named mutex. With initiallyOwned the caller tries to own
    // it at once; a mutex that another holder already owns is not an error:
    // the handle is valid but does not own it. Null only when the mutex cannot
    // be created at all; lastError() then tells why.
    virtual MutexHandle createNamedMutex(const QByteArray &name, bool initiallyOwned) = 0;
    // Gives up ownership, when the handle owns the mutex.
    virtual void releaseMutex(MutexHandle handle) = 0;
    // Frees the handle (and gives up ownership with it).
    virtual void closeHandle(MutexHandle handle) = 0;
    // The error number of the last failed call (errno values).
    virtual int lastError() const = 0;

    // Brings the window to the front and asks for the input focus.
    virtual void activateWindow(QWindow *window) = 0;
    // Puts the window into the always-on-top band or out of it, without
    // moving, sizing or activating it. True on success.
    virtual bool setWindowTopmost(QWindow *window, bool on) = 0;
    // The user's locale, e.g. "en_US".
    virtual QString userLocaleName() const = 0;
};
