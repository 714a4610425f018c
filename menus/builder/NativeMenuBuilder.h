#pragma once

// Turns a core menu model into native popup menus: one action per row that
// the situation allows, labelled by the row's core action type and
// registered with its row, so that the core runs the row when the user picks
// it. A row whose object can be reached at several places (a contact's
// numbers) gets a submenu with one entry per target.
//
// A builder is made for one build and dropped afterwards. The menus it makes
// have no parent: the caller shows them and disposes of them. Actions are
// children of the menu they are made for; a target submenu goes with its
// action.
//
//   NativeMenuBuilder builder(account->contextHandle(), uiController);
//   QMenu *menu = builder.buildPopupMenu(model, removeAction, NativeMenuBuilder::ContactPopup, false, nullptr);

#include <QList>
#include <QObject>
#include <QPointer>

class AccountContext;
class CoreCommunicationsManager;
class CoreGroupEntry;
class CoreMenuModel;
class CoreMenuRow;
class CoreMenuTarget;
class QAction;
class QMenu;

class NativeMenuBuilder : public QObject
{
    Q_OBJECT

public:
    // Who asks for the menu (bits).
    enum PopupType {
        ContactPopup = 2,
        HistoryPopup = 4,
        BusyLampPopup = 8,
        ActiveCommunicationsPopup = 16,
        SelectionListPopup = 18,
        SearchFieldPopup = 32,
        ConversationPopup = 64
    };

    // offerSource: the account's context, which answers whether a contact
    // is in the account's directory already (may be null); groupReceiver:
    // the object that takes the group actions (may be null).
    NativeMenuBuilder(AccountContext *offerSource, QObject *groupReceiver);
    // sessionSource: the core's list of the running sessions.
    NativeMenuBuilder(AccountContext *offerSource, CoreCommunicationsManager *sessionSource,
                      QObject *groupReceiver);
    ~NativeMenuBuilder() override;

    // The action of one row in a menu of that popup type, or null when the
    // row is left out. force: unavailable rows are always left out.
    QAction *createItemAction(CoreMenuRow *row, CoreMenuModel *model, QMenu *parentMenu, int popupType,
                              bool force);
    // A new parentless popup menu of the model's rows, with separators
    // between the groups of rows. extraAction (may be null) joins the menu;
    // count (may be null) receives, once, the number of entries before the
    // first grouped row.
    QMenu *buildPopupMenu(CoreMenuModel *model, QAction *extraAction, int popupType, bool force, int *count);
    // A new parentless menu with every row action in row order, no
    // separators.
    QMenu *buildActionList(CoreMenuModel *model, int popupType);
    // A new parentless menu of the model's rows (as in a contact menu) and,
    // when the model is a contact group's and the account's groups take
    // commands now, the group's actions (after a separator when there are
    // rows).
    QMenu *buildModelMenu(CoreMenuModel *model);
    // Appends a group's actions to the list: adding the selected entries to
    // the group and moving them there (to the group receiver, the group's id
    // as the actions' data) and a separator, unless the group is the list of
    // all contacts; then the commands moving the group up and down the
    // list, except for the core's own groups and where the group already
    // stands first or last. withName: the texts name the group.
    void buildGroupActions(QList<QAction *> &actions, CoreGroupEntry *group, QObject *parent, bool withName);

    // The action of the model's row of a core action, or null when the
    // model has no such row.
    QAction *createActionForCoreId(int actionType, CoreMenuModel *model, QObject *parent, bool flag);

    // Checks the action and unchecks every other one of the list.
    static void setExclusiveChecked(const QList<QAction *> &actions, QAction *action);
    // The translated entry text of a core action type.
    static QString nativeMenuItemText(int actionType, CoreMenuModel *model, bool flag);
    // The text of a target entry: its label and the contact's value there.
    static QString targetText(const CoreMenuTarget &target, bool flag);
    // The communication session behind a model: the context object when it
    // is one, or the only member of a one-member session group; else null.
    static QObject *rowSessionObject(CoreMenuModel *model);
    static bool isRowSessionIdle(CoreMenuModel *model);
    static bool rowSessionMatches(int actionType, CoreMenuModel *model);
    // Whether the session (a communication session; false for anything
    // else) already runs the core action of that type, and whether it has a
    // call that is not connected yet.
    static bool sessionRunsAction(int actionType, QObject *session);
    static bool isSessionIdle(QObject *session);

private:
    bool isDuplicateOffer(int actionType, QObject *object) const;
    void attachTargetsSubmenu(QAction *action, CoreMenuRow *row, CoreMenuModel *model);

    QPointer<AccountContext> m_offerSource;
    QPointer<CoreCommunicationsManager> m_sessionSource;
    QPointer<QObject> m_groupReceiver;
};
