#pragma once

// The main window's factory of context menus (QML: menuHandler). Every
// request builds a fresh parentless native menu from the core's command
// binding for the object the menu is about, the application's registry
// actions and the handler's own commands, and hands it over with
// popupRequested: the window that owns the handler shows and disposes of
// it. Commands the handler cannot carry out itself leave as its signals,
// which the main window controller, the busy-lamp-field window and the
// menu bar connect to.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QVariant>

class AccountContext;
class ActionRegistry;
class Contact;
class CoreAccount;
class CoreCommandBinding;
class CoreCommunicationsManager;
class CoreConfiguration;
class CoreGroupList;
class CoreMenuModel;
class CoreSelectionTrackerBase;
class CoreUiControllerBase;
class ContextMenuServices;
class QAction;
class QMenu;
class TextFieldActionsHandler;

class ContextMenuHandler : public QObject
{
    Q_OBJECT

public:
    // uiController: the UI controller (a CoreUiControllerBase that also
    // offers ContextMenuServices), windowManager: the communications window
    // manager; any may be null. secondarySelection follows the active
    // communications, selectionSource the contact, history and conversation
    // lists.
    ContextMenuHandler(CoreAccount *coreContext, QObject *uiController, ActionRegistry *actionRegistry,
                       CoreConfiguration *configuration, CoreSelectionTrackerBase *secondarySelection,
                       CoreSelectionTrackerBase *selectionSource, QObject *windowManager,
                       QObject *parent = nullptr);
    ~ContextMenuHandler() override;

    AccountContext *sessionHandle() const;
    CoreSelectionTrackerBase *selectionSource() const;
    CoreSelectionTrackerBase *secondarySelection() const;
    ActionRegistry *actionRegistry() const;
    QObject *uiController() const;
    CoreAccount *coreContext() const;
    TextFieldActionsHandler *textFieldActions() const { return m_textFieldActions; }
    CoreCommandBinding *commandBinding() const;

    // Makes the registry action checkable and sets its checked state;
    // nothing for an action the registry lacks.
    void setActionChecked(int actionId, bool checked);

    // Drops every separator that directly follows another one.
    static void removeRepeatedSeparators(QMenu *menu);

public slots:
    void onGroupEntryTriggered();
    void onSharedGroupEntryTriggered();

public:
    // An active communication's menu; several selected rows of both the
    // active communications and the contacts show the combined menu.
    Q_INVOKABLE void showActiveCommsPopupMenu(bool fromCallControls = false, const QPoint &position = QPoint());

    // Selection menus (ContextMenuHandlerSelection.cpp)
    // The menu of the main window's selection: the core's commands for the
    // selected contacts or history entries, with the voice-mail and mark
    // commands in front and, for contacts, the contact-group submenus. With
    // objects in both selections (and not for the history) the combined
    // menu of the two comes instead. entry: the conversation entry the menu
    // is for, or null.
    Q_INVOKABLE void showPopupMenu(bool historyMenu = false, bool hasMissedEntries = false, bool forceFlag = false,
                                   QObject *entry = nullptr);
    // The commands on both selections at once; closes when either changes.
    void showCombinedSelectionMenu();
    // Fills the add and remove submenus of contact groups for the contacts:
    // the groups they all share go to removeMenu, the others to addMenu;
    // each entry reaches the receiver's onItemFlagAction or
    // onItemValueAction with the group id as data and the contacts' keys
    // in its item-ids property. Each menu is enabled only when it has
    // entries.
    static void fillGroupMenus(const QList<Contact *> &contacts, QMenu *addMenu, QMenu *removeMenu,
                               AccountContext *sessionHandle, QObject *receiver);
    // The same from what the caller gathered of the contacts already: their
    // keys in order, as the entries' item-ids property is to hold them (a
    // QVariantList, or a QList<int> for many contacts: no variant per key),
    // and the groups they all share.
    static void fillGroupMenus(const QVariant &itemIds, const QSet<int> &sharedGroups, QMenu *addMenu,
                               QMenu *removeMenu, AccountContext *sessionHandle, QObject *receiver);
    // End of the selection menus

    Q_INVOKABLE void popupGroupMenu(const QVariant &group);
    Q_INVOKABLE void openSearchFieldMenu();
    Q_INVOKABLE void showMyRoomMenu(bool withStartCommand = false);
    Q_INVOKABLE void showContactsMenu();
    Q_INVOKABLE void showOwnContactMenu(bool withPresence);
    Q_INVOKABLE void showCallHistoryMenu();
    Q_INVOKABLE void showChatHistoryMenu();
    Q_INVOKABLE void showBlfContactMenu(QObject *contact);
    Q_INVOKABLE bool getButtonEnabled(int menuActionId) const;
    Q_INVOKABLE QObject *getCommsWindowAction(QObject *session, int menuActionId) const;
    Q_INVOKABLE void showExecutiveCallTransferMenu(QObject *session);

signals:
    // Declaration order matters: windows connect these by index.
    void menuStarting();                                                                      // 0
    void popupRequested(QMenu *menu, const QPoint &position, bool deleteWithSource, QObject *model); // 1
    void bindingNotified(int value);                                                          // 2
    void roomCommandRequested();                                                              // 3
    void ownContactCommandA();                                                                // 4
    void ownContactCommandB();                                                                // 5
    void creationMode0Requested();                                                            // 6
    void creationMode1Requested();                                                            // 7
    void creationMode2Requested();                                                            // 8
    void selectionCommandRequested();                                                         // 9
    void creationMode3Requested();                                                            // 10
    void groupEntryChosen(int groupId);                                                       // 11
    void sharedGroupEntryChosen(int groupId);                                                 // 12
    void callHistoryCommandAll();                                                             // 13
    void chatHistoryCommand();                                                                // 14
    void callHistoryCommandA();                                                               // 15
    void callHistoryCommandB();                                                               // 16
    void entriesCommandRequested();                                                           // 17
    void blfBindingNotified(int value, QObject *object);                                      // 18

private:
    void setupBindingActions(bool singleSession);
    // The binding's source and the controller's command target, for one
    // request.
    void bindSource(QObject *source);
    // The core's menu of the binding's source (owned by `owner`).
    CoreMenuModel *sourceMenuModel(QObject *owner) const;
    CoreUiControllerBase *controllerBase() const;
    ContextMenuServices *services() const;
    bool configurationFlag(int id) const;
    QAction *roomStartCommand(QMenu *menu);
    QList<QAction *> sessionActions(QObject *session, QMenu *menu, bool fromCallControls);
    QAction *addOwnEntry(QMenu *menu, const QString &text, void (ContextMenuHandler::*signal)());
    void closeMenuOnSignal(QMenu *menu, QObject *sender, const char *signal);
    void emitGroupEntry(bool shared);
    // The selection menus' parts; model: the core menu of the current
    // source (its selection).
    void addGroupEntries(CoreMenuModel *model, QMenu *menu, QAction *placement, int popupType);
    void addSingleContactGroupMenus(Contact *contact, CoreGroupList *groups, QMenu *menu, QAction *placement);
    void addMultiContactGroupEntries(const QList<QObject *> &objects, CoreGroupList *groups, QMenu *menu,
                                     QAction *placement, int popupType);
    void fillSelectionMenu(CoreMenuModel *model, QMenu *menu, bool hasMissedEntries, QAction *before);

    QPointer<CoreAccount> m_coreContext;
    QPointer<CoreCommandBinding> m_commandBinding;
    QPointer<AccountContext> m_sessionHandle;
    QPointer<QObject> m_uiController;
    QPointer<CoreCommunicationsManager> m_sessionSource;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreSelectionTrackerBase> m_selectionSource;
    QPointer<CoreSelectionTrackerBase> m_secondarySelection;
    TextFieldActionsHandler *m_textFieldActions = nullptr;
    QPointer<ActionRegistry> m_actionRegistry;
    QPointer<QObject> m_windowManager;
    // The object the binding's commands are for in the current request.
    QPointer<QObject> m_bindingSource;
};
