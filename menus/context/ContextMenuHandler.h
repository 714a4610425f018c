#pragma once

// A window's context-menu handler (QML menuHandler): it builds the native
// context menus of the window's lists and fields and reports the commands
// chosen in them through its signals, which the window connects by
// declaration order. It owns the text-field actions handler of the window's
// search field.

#include <QObject>
#include <QPointer>

class AccountContext;
class ActionRegistry;
class Contact;
class CoreAccount;
class CoreCommandBinding;
class CoreGroupList;
class CoreMenuModel;
class CoreConfiguration;
class MenuModel;
class QAction;
class QMenu;
class QPoint;
class TextFieldActionsHandler;

class ContextMenuHandler : public QObject
{
    Q_OBJECT

public:
    // uiController (a UiController) and communicationsWindowManager (a
    // CommunicationsWindowManager) may be null; the two helpers are the
    // core selection trackers the menus act on.
    ContextMenuHandler(CoreAccount *context, QObject *uiController, ActionRegistry *actionRegistry,
                       CoreConfiguration *configuration, QObject *firstHelper, QObject *secondHelper,
                       QObject *communicationsWindowManager, QObject *parent = nullptr);
    ~ContextMenuHandler() override;

    TextFieldActionsHandler *textFieldActionsHandler() const { return m_textFieldActionsHandler; }
    CoreAccount *context() const;
    ActionRegistry *actionRegistry() const;
    QObject *firstHelper() const { return m_firstHelper.data(); }
    QObject *secondHelper() const { return m_secondHelper.data(); }

    // Makes the registry action checkable and sets its checked state;
    // nothing for an action the registry lacks.
    void setActionChecked(int actionId, bool checked);

    // Adds a separator and the text-field actions (cut, copy, paste, select
    // all) to the search field's native menu.
    Q_INVOKABLE void openSearchFieldMenu(QMenu *menu);
    // The timeline's context menu at a point of the window: Delete for the
    // selected entries (the window asks for a confirmation first).
    Q_INVOKABLE void openTimelineMenu(const QPoint &position);
    // The contact list's context menu at a point of the window: Remove
    // Contact for the selected contacts.
    Q_INVOKABLE void openContactMenu(const QPoint &position);
    // A busy-lamp line's context menu, shown by `window` (a QML window) at a
    // point of it: the two pickups (core action kinds 1 and 2 as the
    // actions' data) while pickups are allowed; choosing one reports
    // pickupRequested with the line's contact.
    Q_INVOKABLE void openBlfLineMenu(QObject *window, const QPoint &position, QObject *contact, bool allowPickup);

signals:
    // Declaration order matters: windows connect these by index.
    void menuStarting();                                                                 // 0
    void popupRequested(QMenu *menu, const QPoint &position, bool deleteMenu, MenuModel *model); // 1
    void actionTriggered(const QString &action);                                         // 2
    void emptyTextRequested();                                                           // 3
    void menuCommandRequested();                                                         // 4
    void changeAvatarRequested();                                                        // 5
    void startMyRoomRequested();                                                         // 6
    void creationTabMode0Requested();                                                    // 7
    void creationTabMode1Requested();                                                    // 8
    void creationTabMode2Requested();                                                    // 9
    void deleteContactsRequested();                                                      // 10
    void pickupRequested(QAction *menuAction, QObject *contact);                          // 11
    void contactCardRequested(QObject *contact);                                         // 12
    void creationTabMode3Requested();                                                    // 13
    void contactCommandARequested(int value);                                            // 14
    void contactCommandBRequested(int value);                                            // 15
    void timelineCommandARequested();                                                    // 16
    void timelineCommandBRequested();                                                    // 17
    void timelineCommandCRequested();                                                    // 18
    void timelineCommandDRequested();                                                    // 19
    void deleteVoiceMailsRequested();                                                    // 20
    void menuFinished();                                                                 // 21

private:
    QMenu *startMenu();

    QPointer<CoreAccount> m_context;
    QPointer<QObject> m_uiController;
    QPointer<ActionRegistry> m_actionRegistry;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<QObject> m_firstHelper;
    QPointer<QObject> m_secondHelper;
    QPointer<QObject> m_communicationsWindowManager;
    TextFieldActionsHandler *m_textFieldActionsHandler;

    // Selection menus (ContextMenuHandlerSelection.cpp)
public:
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

private:
    // model: the core menu of the current source (its selection).
    void addGroupEntries(CoreMenuModel *model, QMenu *menu, QAction *placement, int popupType);
    void addSingleContactGroupMenus(Contact *contact, CoreGroupList *groups, QMenu *menu, QAction *placement);
    void addMultiContactGroupEntries(const QList<QObject *> &objects, CoreGroupList *groups, QMenu *menu,
                                     QAction *placement, int popupType);
    void fillSelectionMenu(CoreMenuModel *model, QMenu *menu, bool hasMissedEntries, QAction *before);

    // Shared with the handler's rewrite (the lead keeps one)
public:
    CoreAccount *coreContext() const;
    AccountContext *sessionHandle() const;
    QObject *uiController() const { return m_uiController.data(); }
    QObject *selectionSource() const { return m_secondHelper.data(); }
    QObject *secondarySelection() const { return m_firstHelper.data(); }

public slots:
    void onGroupEntryTriggered();
    void onSharedGroupEntryTriggered();

signals:
    void groupEntryChosen(int groupId);
    void sharedGroupEntryChosen(int groupId);
    void selectionCommandRequested();
    void entriesCommandRequested();

private:
    void setupBindingActions(bool singleSession);
    CoreCommandBinding *m_commandBinding = nullptr;
};
