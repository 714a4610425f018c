#pragma once

// The wiring context of one window's menus: the objects its commands act
// on (the application's action registry, the account, the window's
// text-field actions, the context-menu handler of the main window, the
// session objects of a communications window, the window that hosts the
// session) and the table from node id to entry through which pages find
// entries and vote on them. MenuBarHandler adds the definitions and the
// menu tree; a participant row of a session's menu uses a base of its own
// to wire that row's entries.
//
// Lookups answer null for an id nothing is registered under and for an
// entry that is gone. Votes on the account's services share one
// aggregator per kind and one condition voter per base.

#include <QHash>
#include <QObject>
#include <QPointer>

class ActionRegistry;
class ConditionVoter;
class ContextMenuHandler;
class CoreAccount;
class MenuBarItem;
class TextFieldActionsHandler;
class VoteAggregator;

class MenuWiringBase : public QObject
{
    Q_OBJECT

public:
    // All but the parent may be null. The tab source is the window that the
    // window commands act on.
    MenuWiringBase(QObject *sessionContext, QObject *participantActions, QObject *coreSession, QObject *tabSource,
                   QObject *parent);
    ~MenuWiringBase() override;

    // The entry registered under a node id (a menu-bar command, a submenu,
    // a registry action, a core action or a special entry), or null when
    // none is registered or the entry is gone.
    Q_INVOKABLE QObject *getMenuItem(int id) const;
    // The vote source through which voter takes part in the enabled and
    // visible state of the entry of id; null when there is no such entry.
    Q_INVOKABLE QObject *getVoterObject(int id, QObject *voter);

    ContextMenuHandler *contextMenuHandler() const;
    ActionRegistry *actionRegistry() const;
    // The account the commands act on: the one given, else the one the
    // context-menu handler serves; null in the login windows.
    CoreAccount *coreContext() const;
    TextFieldActionsHandler *textFieldActionsHandler() const;
    QObject *sessionContext() const;
    QObject *participantActions() const;
    QObject *coreSession() const;
    QObject *hostWindow() const;
    // The combined state of the dual-state command.
    bool dualState() const { return m_dualState; }
    // The core's menu flag that the room entries' texts follow.
    bool menuFlag() const { return m_menuFlag; }

    // Holds the window's text-field actions handler; with disconnectOld the
    // earlier one's connections to this object are cut first. A handler
    // that goes is forgotten.
    virtual void setTextFieldActionsHandler(TextFieldActionsHandler *handler, bool disconnectOld);

public slots:
    // The item is enabled only while the account's service of the kind is
    // ready (VoteAggregator); the base keeps one aggregator per kind.
    // Without an account or item: logged, nothing bound.
    void voteWithCoreAction(int kind, MenuBarItem *item);
    // The item is enabled only while the account's presence may be set
    // automatically (ConditionVoter, one per base, made on first use).
    // Without an account or item: logged, nothing bound.
    void voteWithCondition(MenuBarItem *item);
    // A registered entry is going: its table entry reads null from now on.
    // Entries go whenever a menu is rebuilt, so this is no error.
    void onItemDestroying();
    // Forgets the text-field actions handler when it is the object (or,
    // without one, the sender) that goes.
    void onObjectDestroyed(QObject *object = nullptr);
    // Announces through commandEnabledVote whether the room command can run
    // now: the provider offers rooms (configuration 212 and 215) and the
    // account has one. Without an account: logged, nothing announced.
    void refreshCommandEnabledVote();
    // The room command's visibility, from a signal that tells whether it is
    // hidden: announced negated through commandVisibleVote.
    void onCommandHidden(bool hidden);
    void onCommandHiddenAlt(bool hidden);
    // Replaces the menu flag; a handler with texts gives the room entries
    // their texts again.
    virtual void setMenuFlag(bool flag);

signals:
    void commandEnabledVote(bool enabled);
    void commandVisibleVote(bool visible);
    void tabSourceChanged(QObject *tabSource);

protected:
    // Enters the item in the table under the id, replacing an earlier one.
    void registerItem(int id, MenuBarItem *item);
    // The window that the window and tab commands act on from now on.
    void setHostWindow(QObject *window) { m_hostWindow = window; }
    // The session whose window the menus belong to, its core context and
    // the session's participant actions (each may be null).
    void setSessionObjects(QObject *coreSession, QObject *sessionContext, QObject *participantActions = nullptr)
    {
        m_coreSession = coreSession;
        m_sessionContext = sessionContext;
        m_participantActions = participantActions;
    }
    const QHash<int, QPointer<MenuBarItem>> &items() const { return m_items; }

    QPointer<ContextMenuHandler> m_contextMenuHandler;
    QPointer<ActionRegistry> m_registry;
    QPointer<CoreAccount> m_coreContext;
    bool m_dualState = false;
    bool m_menuFlag = false;

private:
    QPointer<TextFieldActionsHandler> m_textFieldActions;
    QPointer<QObject> m_sessionContext;
    QPointer<QObject> m_participantActions;
    QPointer<QObject> m_coreSession;
    QPointer<QObject> m_hostWindow;
    QHash<int, QPointer<MenuBarItem>> m_items;
    QHash<int, QPointer<VoteAggregator>> m_aggregators;
    QPointer<ConditionVoter> m_conditionVoter;
};
