#pragma once

// What the context menus need of the windows above the menus: the presence
// menu, the audio-device helper and the menu actions of a communication
// session. The UI controller offers them; the context-menu handler finds
// them on the controller it is given (a controller without them leaves the
// entries out).

#include <QList>

class QAction;
class QMenu;
class QObject;
class SessionUiDirectory;

class ContextMenuServices
{
public:
    virtual ~ContextMenuServices();

    // The presence menu (owned by the presence helper), or null.
    virtual QMenu *presenceMenu() const = 0;
    // The audio-device helper (isHeadsetConnected, setIsUsingHeadset,
    // usingHeadsetChanged), or null.
    virtual QObject *audioHelper() const = 0;
    // The menu actions of a session's window (destroyed with the session's
    // window data), or null when the session has none.
    virtual QObject *sessionMenuActions(QObject *session) const = 0;
    // One of them by id, or null.
    virtual QAction *sessionMenuAction(QObject *session, int actionId) const = 0;
    // The session's call actions for a popup menu, in menu order; mode -1
    // with flag 1: the actions of an active-communications row, mode 4:
    // the transfer choices of an executive call.
    virtual QList<QAction *> sessionMenuEntries(QObject *session, QMenu *menu, int mode, int flag) const = 0;
    // The type of the tab that shows the session (0: a tab of the main
    // communications window).
    virtual int sessionTabType(QObject *session) const = 0;
    // The UI data of the sessions (the communications window manager), or
    // null where there is none.
    virtual SessionUiDirectory *sessionUiDirectory() const;
};
