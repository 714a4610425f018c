#pragma once

// The menu bar of one window: turns the window's menu definitions into a
// tree of MenuBarItem entries held in MenuModel lists, keeps a table from
// node id to entry and answers the page's lookups. Every window with a menu
// bar publishes its handler to its page as menuBarHandler; the page reads
// menuModel and windowContext and looks entries up by their ids
// (getMenuItem(MenuBarActionId.EEditServerAddress)).
//
// A handler made from definitions builds its tree in initialise(): submenus
// become child models, registry actions follow their QAction, and the
// window's own commands run through the handler's dispatcher. The login
// window's commands: Sign In and Cancel Sign-In go to the window's login
// object (its invokable loginHandler()), which also decides when each is
// enabled; Edit Access Code goes to the window's
// onEditAccessCodeTriggered(), Edit Server Address to whatever its page
// connects; Cut, Copy, Paste and Select All go to the window's text-field
// actions handler and are enabled while it can do them. A handler made
// with a window type alone has no tree, and every lookup answers null.
//
// A communications window's handler (window type 4, or 8 in the core's
// global mode) wires the commands every window shares: Exit and Sign Out go
// to the registry's actions (queued); the edit commands go to the window's
// text-field actions handler.
// Its Call menu lists the audio devices with the main window's call-settings
// menu (the same entries: a choice in one shows in the other).
//
// The window and tab commands (121 to 128) act on the tab source: the
// window that hosts the session's tab (setTabSource), at first the window
// the handler is made for. Close closes the session's tab or that window and
// is hidden in the main window; Close Tab, Next Tab and Previous Tab show
// only in the main window and act on its tabs (setTabsModel), enabled while
// there is a tab, or more than one; Always on Top follows the tab source.
// Exit runs the session's own exit handling first in the core's global
// mode. The session commands act on the session's UI data: the in-call
// dial pad (enabled while the call is connected), show, hide and the
// meeting's own window (enabled while the session offers it). Commands
// that go to the main window (Show Main Window, the history) act on the
// application's main window. A command whose receiver is missing stays
// disabled and writes one error record when the tree is built.
//
// Entries are enabled and shown only through their votes: the handler votes
// against an entry that has nothing to run, so no later vote (a page's, a
// service's) can enable it.
//
// Texts follow a language change: the handler watches the application for
// it and gives every entry whose text it made its text again.
//
// The main window's handler (MenuBarHandlerForMainWindow) takes the
// registry, the account and the text-field actions handler of the window's
// context-menu handler. Its view commands (contacts, directory, history,
// dial pad, web buttons, hub, search) call the window's slot of that name
// (from another window the main window comes forward first),
// Sign Out and Exit forward to the registry's actions, and Always on Top
// follows the window. The commands that the context menus offer too emit
// the context-menu handler's signal for them, which the window answers:
// the four New commands (creation tabs of modes 0 to 3; New Space follows
// the signalling service, the others the messaging service), Change Location
// and Change Picture (the own contact's commands, disabled while the
// account's mail companion is not ready, Change Picture hidden in the
// core's global mode) and Remove Contact (the selected contacts, asked
// first; enabled while a contact is selected). The history commands mark
// the timeline as seen or delete it after asking; Show Busy-Lamp Field is
// enabled while the account's monitored lines are there. Open My Room
// starts the account's own room, Open Room (in every window but the login
// windows) opens it through the account's room service, shown while the
// provider offers it and enabled while the room is neither being set up
// nor in use, and Request a Call asks the provider through the window's
// requestCoreCall(), enabled while the provider takes call requests; the
// room entries' texts follow the registry's room entries. Entries whose
// target is not there yet (core actions and list headers that providers
// bring to life) stay disabled; each writes one log record when the tree
// is built.

#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuWiringBase.h"
#include "menus/model/MenuModel.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <optional>

class ActionRegistry;
class ContextMenuHandler;
class QAbstractItemModel;
class CoreAccount;
class LoginHandler;
class MenuBarItem;
class MenuShortcutDispatcher;
class QAction;
class QWindow;
class TextFieldActionsHandler;

class MenuBarHandler : public MenuWiringBase
{
    Q_OBJECT
    Q_PROPERTY(MenuModel *menuModel READ menuModel NOTIFY menuModelChanged)
    Q_PROPERTY(int windowContext READ windowContext CONSTANT)

public:
    // windowType is the MenuBarWindowType of the window that owns the
    // handler (its parent).
    MenuBarHandler(int windowType, QObject *parent);
    // A handler for `window` (its parent) over a copy of the definitions.
    // The registry and the text-field actions handler may be null: their
    // entries are then left out or stay disabled.
    MenuBarHandler(const MenuDefinitions &definitions, ActionRegistry *registry,
                   TextFieldActionsHandler *textFieldActions, QWindow *window);
    // A session window's handler: as above, with the account its commands
    // act on (may be null).
    MenuBarHandler(const MenuDefinitions &definitions, CoreAccount *coreContext, ActionRegistry *registry,
                   TextFieldActionsHandler *textFieldActions, QWindow *window);
    ~MenuBarHandler() override;

    // A session's handler, owned by the session's UI data (`owner`): its
    // session entries follow the owner's callAction(int), and its window and
    // tab commands act on the window that shows the session, which the
    // owner hands over with setTabSource. Call initialise() next; the
    // window adds the menus' shortcuts to its own dispatcher.
    static MenuBarHandler *MenuBarHandlerForSession(const MenuDefinitions &definitions, CoreAccount *coreContext,
                                                    ActionRegistry *registry,
                                                    TextFieldActionsHandler *textFieldActions, QObject *owner);

    // The main window's handler over a copy of its (filtered) definitions;
    // `controller` (the main window) is its parent. Call initialise() next.
    static MenuBarHandler *MenuBarHandlerForMainWindow(const MenuDefinitions &definitions,
                                                       ContextMenuHandler *menuHandler, QWindow *controller);

    // Builds the item tree from the definitions; called once right after
    // construction (a second call is logged and ignored).
    void initialise();
    // As initialise, but builds the top-level nodes straight into another
    // tree's model (a MenuModel; the handler then has no root of its own);
    // a null parent builds the handler's own root, as initialise does.
    void initialiseUnder(QObject *parentItem);

    // The root model of the menu bar; null until the tree is built.
    MenuModel *menuModel() const { return m_rootModel; }
    // Runs the entries' shortcuts from the window (a QmlWindow); null for
    // other windows and before the tree is built. The window may add the
    // menus of its page to it.
    MenuShortcutDispatcher *shortcutDispatcher() const;
    int windowContext() const { return m_windowType; }
    const MenuDefinitions &definitions() const { return m_definitions; }

    // Puts the presence menu (the presence helper's entry with its states)
    // where the definitions place the presence submenu, and registers it
    // under that submenu's id. A tree without that place (the configuration
    // left it out) keeps its menus; a null entry is logged.
    void setPresenceMenu(MenuBarItem *presenceItem);
    // Links the presence helper's menu (its entry `menuItem`) in as
    // setPresenceMenu does; the helper's entries then take part in their
    // state through the account's services: each announces itself on the
    // helper's menuItemUpdated (voteWithCoreAction) or automaticItemUpdated
    // (voteWithCondition), and the helper is asked to announce them now. A
    // null helper is logged.
    void attachPresenceMenu(QObject *presenceHelper, MenuBarItem *menuItem);
    // The entry of a definition node in the model (not inserted yet), with
    // its text; commands, actions, submenus and special entries are
    // registered under the node's id (replacing an earlier entry). Null for
    // a node that makes no entry of its own (a list or a set).
    MenuBarItem *createItemForNode(const MenuDefinitionNode &node, MenuModel *model);
    // Gives the entry its text again, in the current language, by its kind:
    // a core action's, a command's or a submenu's; entries whose text comes
    // from their action or list keep it.
    void setItemText(MenuBarItem *item);
    // The title of a submenu; empty for the call-mode and presence menus
    // (they bring their own) and, logged, for an id without one.
    static QString menuTitle(int menuId);
    // The text of a menu-bar command (ids 98 to 194; another id is logged
    // and gives an empty text). The call feature's entry says which way it
    // switches.
    QString actionText(int actionId) const;
    // The text of a core action entry of the item set setId: the call
    // entries say whether they show the running call of the window's
    // session or add one to it. Empty, logged, for a core action without a
    // menu text.
    QString coreActionText(int coreActionId, int setId) const;
    // Builds the children of a submenu entry from its definition node.
    void fillSubmenu(MenuBarItem *item, const MenuDefinitionNode &node);
    // The command table: connects the entry of a menu-bar command (ids 98
    // to 194) to what answers it in this window, and binds its state where
    // the command has one. Called once per entry as the tree is built. An
    // id outside the commands is logged and left alone; a command whose
    // receiver is missing is logged once and stays disabled.
    void connectMenuCommands(int id, MenuBarItem *item);
    // The core session the lists of session entries (voice mail, transfer
    // targets) read: the window's own session, else the account
    // (coreContext: the handler's, else the context-menu handler's); null
    // when none is known (a login window).
    QObject *contextHandle() const;
    // The UI controller the providers act through: the given one, else the
    // context-menu handler's; null in windows without one.
    QObject *ownerObject() const;
    // Gives a handler without a context-menu handler (a session's) its UI
    // controller; before initialise().
    void setOwnerObject(QObject *owner) { m_ownerObject = owner; }
    // Gives a session's handler its session (a CommunicationSession), the
    // session's core context (a CoreSessionContext) and the session's
    // participant actions (a ParticipantActions; the participant commands
    // act on it); before initialise() or fillSubmenu().
    void setSession(QObject *coreSession, QObject *sessionContext, QObject *participantActions = nullptr)
    {
        setSessionObjects(coreSession, sessionContext, participantActions);
    }
    // The entry registered under a key: a core action, a menu-bar command, a
    // submenu or a special entry's id; null when none or gone.
    MenuBarItem *findItemByKey(int key) const;
    // Texts for log records: an id's key in the first menu enumeration that
    // knows it, else its number; a node by its kind and id.
    static QString idText(int id);
    QString nodeText(const MenuDefinitionNode &node) const;

    void refreshRoomTexts(bool flag) override;

    // The main window's tabs (a TabbedCommunicationsModel) that Close Tab,
    // Next Tab and Previous Tab act on; may be set before or after the tree
    // is built.
    void setTabsModel(QAbstractItemModel *tabs);
    // The main window, as a tab source: Close is hidden there and the tab
    // commands shown. The main window's own handler knows it already.
    void setMainWindow(QObject *mainWindow);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Makes `window` the tab source: the window and tab commands let go of
    // the earlier one and act on this one (null: none, and they are
    // disabled). Nothing happens for the current tab source.
    void setTabSource(QObject *window);

signals:
    void menuModelChanged();

private:
    MenuBarHandler(const MenuDefinitions &definitions, CoreAccount *coreContext, ActionRegistry *registry,
                   TextFieldActionsHandler *textFieldActions, QWindow *window, QObject *owner);

private slots:
    void updateLoginCommands();

private:
    void buildNodes(MenuModel *model, const QList<MenuDefinitionNode> &nodes);
    // The entries of a dynamic list, from what fills it at run time; a list
    // whose filler is missing stays empty (logged).
    void buildDynamicList(MenuModel *target, const MenuDefinitionNode &node);
    // List 200: a nested handler builds the set of the session calls'
    // actions into the target, and an included-set provider binds them to
    // the communications window manager's core actions.
    void buildNestedActionSet(MenuModel *target);
    // Transfer to (transferList) or Join with: the user's other sessions.
    void buildOtherSessionList(MenuModel *target, bool transferList);
    // Whether the handler's window is a creation tab's own window, which has
    // no session yet: its session lists and sets stay empty, which is no
    // fault.
    bool inCreationWindow() const;
    // The entries of an included set where the including node stands, and
    // once per set the provider that brings them to life; without one they
    // stay hidden.
    void buildIncludedSet(MenuModel *target, const MenuDefinitionNode &node);
    QObject *createSetProvider(int setId, const MenuDefinitions &set, MenuModel *target);
    // The meeting set: its entries act on the organiser of the window's
    // live meeting and show while the session is one.
    QObject *createMeetingSetProvider(const MenuDefinitions &set, MenuModel *target);
    // Whether createSetProvider makes a provider for the set here.
    bool hasSetProvider(int setId) const;
    MenuBarItem *addCommand(MenuModel *model, const MenuDefinitionNode &node);
    // An entry that follows the session's call-menu action of the id
    // (hidden when the session has none).
    void addSessionActionEntry(MenuModel *model, int id);
    // The call-mode submenu: the application's call-mode menu, mirrored.
    void addCallModeMenu(MenuModel *model);
    // The call-devices list of the main window: the entries of its
    // call-settings menu (the audio-device submenu).
    void appendCallDevicesList(MenuModel *model);
    // The registry's call entries (dial a number, then the call submenu in
    // its own submenu 95 when it has both entries) and its contact-list
    // options, as lists of the bar.
    void appendCallEntriesList(MenuModel *model);
    void appendOptionsList(MenuModel *model);
    void appendLinkedItem(MenuModel *model, QAction *action, int row);
    // The window's session action of the id (its invokable callAction(int)),
    // or null.
    QAction *sessionAction(int id) const;
    // An entry that nothing here answers (a core action outside a set with
    // a provider) or that another object brings to life (a list's header,
    // which its provider takes over): disabled, logged once with the reason.
    MenuBarItem *addHeldBackEntry(MenuModel *model, const MenuDefinitionNode &node, const char *reason);
    // The command groups of a session's or the main window's menu bar, each
    // in a file of its own. Each answers true when the id is one of its
    // group's (wired, or left disabled with its reason logged) and false for
    // any other id.
    bool wireShareCommand(MenuBarItem *item, int id);
    bool wireParticipantCommand(MenuBarItem *item, int id);
    bool wireContactCardCommand(MenuBarItem *item, int id);
    bool wireRoomCommand(MenuBarItem *item, int id);
    // The room commands' parts: Open My Room through the account's room
    // objects, Open Room through its room service, Request a Call through
    // the main window.
    void wireOpenMyRoom(MenuBarItem *item);
    void wireOpenRoom(MenuBarItem *item);
    void wireRequestCall(MenuBarItem *item);
    // Forwards the entry to a registry action (queued: the action may tear
    // down the window whose menu triggers it); false when there is none.
    bool forwardToRegistryAction(MenuBarItem *item, int registryId);
    // The rows of the command table that are not in a group of their own.
    void wireCommand(MenuBarItem *item, int id);
    // A command with nothing to run: disabled, without its key. The second
    // also writes that the window has no receiver for it.
    void leaveUnwired(MenuBarItem *item);
    void leaveWithoutReceiver(MenuBarItem *item, int id);
    // Exit: in the core's global mode a session's own exit handling, else
    // the application's exit; both queued.
    void wireExitCommand(MenuBarItem *item);
    // Sign In, Cancel Sign-In and Edit Access Code of the login window.
    void wireLoginCommand(MenuBarItem *item, int id);
    // Cut, Copy, Paste and Select All: the window's text-field actions,
    // each enabled while the text field allows it.
    void wireTextFieldCommand(MenuBarItem *item, int id);
    // The main window: the handler's own window when it is the main
    // window's, else the application's (logged when there is none).
    QWindow *mainWindowFor(int id) const;
    // Connects the command to a slot of the main window (with an int
    // argument when a value is given); from another window the main window
    // comes forward first when bringForward is set.
    void wireMainWindowSlot(MenuBarItem *item, int id, const char *slot, std::optional<int> value,
                            bool bringForward);
    // The history commands: marking everything (or every chat) as seen
    // goes to the main window's timeline model, deleting to the main window,
    // which asks first.
    void wireTimelineCommand(MenuBarItem *item, int id);
    // Show Busy-Lamp Field: enabled while the account's monitored lines
    // are there.
    void wireBusyLampFieldCommand(MenuBarItem *item);
    // A session's handler: the in-call dial pad and the show, hide and
    // meeting-window commands of its session's UI data.
    void wireSessionWindowCommand(MenuBarItem *item, int id);
    // Main window: a command that means what an entry of the window's
    // context menus means emits that entry's signal of the context-menu
    // handler, so both menus reach the window by one path. False for any
    // other command.
    bool wireContextMenuCommand(MenuBarItem *item, int id);
    bool windowHasSlot(const char *slot) const;
    void connectCommandSources();
    // The login object of the window (its invokable loginHandler()), or null.
    LoginHandler *windowLoginHandler() const;
    void setItemEnabled(int id, bool enabled);
    // The entry that switches the account's call features: shown and
    // enabled while one is on or waits, its text saying which way it
    // switches; choosing it asks the features.
    void wireDualStateCommand(MenuBarItem *item);
    // Call Controls switches the level control that the account's call
    // control follows and is checked while it is on; the step commands step its level,
    // each enabled while the level can go its way. All three are disabled
    // while the control follows no call.
    void wireCallControlCommand(MenuBarItem *item);
    void wireStepCommand(MenuBarItem *item, bool increase);
    // Wires one window or tab command (121 to 128) to the tab source.
    void wireTabCommand(MenuBarItem *item, int id);
    void replaceTabSource(QObject *oldSource, QObject *window);
    void updateDualState(MenuBarItem *item);
    void applyDualState(MenuBarItem *item, bool shown);

    const int m_windowType;
    const MenuDefinitions m_definitions;
    QPointer<QWindow> m_window;
    QPointer<MenuModel> m_rootModel;
    // Every item whose text comes from the handler, for a language change.
    QList<QPointer<MenuBarItem>> m_ownTextItems;
    QPointer<MenuShortcutDispatcher> m_shortcutDispatcher;
    QPointer<QAbstractItemModel> m_tabsModel;
    QPointer<QObject> m_mainWindow;
    // Votes the sign-in and edit commands' enabled state (made on first use).
    QPointer<QObject> m_commandStateVoter;
    bool m_initialised = false;
    // The sets whose provider this handler made (or tried to make).
    QList<int> m_includedSets;
    QPointer<QObject> m_ownerObject;
    // The sets among them that have a provider.
    QList<int> m_providedSets;
    // While a provided set's entries are built: its core-action entries and
    // its header wait for nothing, the provider brings them to life.
    bool m_buildingProvidedSet = false;
};
