#pragma once

// Brings the call entries of a communications window's menu bar to life
// (the set of core actions Chat, Call, Video call and Desk phone call): each
// entry runs the command of its core action in the window's session
// context, takes the action's text, and is enabled and shown while the
// context offers the command and the command is available. The context
// offers new command objects when the session's call comes or goes; the
// provider then binds the entries again, letting go of the old commands
// first so that one click never runs two of them.
//
// A child of the handler that built the entries; it needs nothing more of
// the handler after construction.

#include "menus/definitions/MenuDefinitions.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class CommunicationSession;
class CoreSessionCommand;
class CoreSessionContext;
class MenuBarHandler;
class MenuBarItem;

class SessionActionSetProvider : public QObject
{
    Q_OBJECT

public:
    // The session is only followed (its changes rebind the entries); the
    // context answers the commands. Either may be null.
    SessionActionSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                             CommunicationSession *coreSession, CoreSessionContext *sessionContext,
                             QObject *parent);
    ~SessionActionSetProvider() override;

public slots:
    // Binds every entry of the set to its command again.
    void refresh();

private:
    void bindItem(MenuBarItem *item, int actionId, CoreSessionCommand *command);
    void releaseCommand(MenuBarItem *item, CoreSessionCommand *command);

    QPointer<MenuBarHandler> m_handler;
    const MenuDefinitions m_definitions;
    QPointer<CoreSessionContext> m_sessionContext;
    // The command each entry (by core action id) is bound to.
    QHash<int, QPointer<CoreSessionCommand>> m_bound;
};
