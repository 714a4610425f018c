#pragma once

// The call-menu actions of one communication session (end, mute, hold,
// transfer, conference, park, record, window commands ...): the same
// native actions serve the QML call menus, the context menus and the menu
// bar of the session's window. Pages name them by id
// (CommunicationsWindowMenuActions.ActionTransferCallNew).
//
// Which actions exist follows the session. bindOwner() makes the ones the
// session's UI data can carry out: End (enabled while there is something to
// end) and Hold (enabled while the call can be held or resumed; its text
// says Resume while the call is held). Hold exists only when the account's
// client configuration offers calls (124, 131 or 412) and the core does not
// withhold hold for the session; without it no menu shows a Hold entry. attachToWindow() adds Always on Top
// for the window that shows the session, removeWindowAction() takes it
// away again. The texts follow a language change.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class CommsSessionUiData;
class CommunicationSession;
class CoreSessionControl;
class QAction;
class QmlWindow;
class QWidget;

class CommunicationsWindowMenuActions : public QObject
{
    Q_OBJECT

public:
    enum ActionId {
        ActionEndCommunication = 0,
        ActionSpaceMembers = 1,
        ActionMute = 2,
        ActionHold = 3,
        ActionTransferCall = 4,
        ActionTransferCallNew = 5,
        ActionAddParticipants = 6,
        ActionAddParticipantsNew = 7,
        ActionCallPark = 8,
        ActionCallRecordSubmenu = 9,
        ActionCallRecordStart = 10,
        ActionCallRecordStop = 11,
        ActionClearChatHistory = 12,
        ActionGroupChat = 13,
        // Mirrors of the core actions offered for the session's contact.
        ActionContactFirst = 14,
        ActionContactSecond = 15,
        ActionContactThird = 16,
        ActionContactFourth = 17,
        ActionContactFifth = 18,
        ActionContactSixth = 19,
        ActionShowWindow = 20,
        ActionCloseUi = 21,
        ActionHideWindow = 22,
        ActionAlwaysOnTop = 23,
        ActionWebPop = 24
    };
    Q_ENUM(ActionId)

    explicit CommunicationsWindowMenuActions(QObject *parent = nullptr);
    ~CommunicationsWindowMenuActions() override;

    // The action registered under the id, or null when the session has none.
    QAction *action(int id) const;
    // Registers the session's action for an id (replacing an earlier one;
    // null removes it). The object does not take the action over.
    void setAction(int id, QAction *action);
    // The dynamic property of an action that names its icon for the pages.
    static const char *iconSourceProperty() { return "lumerisIconSource"; }

    // Makes the session's own actions and keeps them in step with the
    // session; called once by the owner as it is made. A second call, or a
    // null owner, is logged and ignored.
    void bindOwner(CommsSessionUiData *owner);
    CommsSessionUiData *owner() const;

    // Always on Top for the window that shows the session: checked while the
    // window is on top, and choosing it puts the window on top or takes it
    // off. Replaces the action of an earlier window. A null window is
    // logged; the action is then made unconnected and unchecked.
    void attachToWindow(QmlWindow *window);
    // Removes and deletes the window's action (the window is closing).
    void removeWindowAction();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- Transfer and conference sub-menus ------------------------------
    // (CommunicationsWindowMenuActionsSubMenus.cpp)
    // The entries of one sub-menu of the session, made with the parent:
    // menu id 4 lists the sessions the call can be transferred to, 6 those
    // it can be merged with, any other id every current session. Empty
    // without a session manager or while the session has no active call.
    QList<QAction *> subMenuEntries(CommunicationSession *session, int menuId, QObject *parent);
    // Native menus of those entries for the context menus: menu id -1
    // builds the transfer and the conference sub-menu (the transfer one
    // only with client configuration 112); each menu, made with the parent
    // widget, ends with its follow-up action (5 or 7) where offered. With
    // asSubMenus each menu becomes the sub-menu of action 4 or 6 and that
    // action is appended to out; otherwise the menu's actions are.
    void buildNativeMenu(QList<QAction *> &out, QWidget *parentWidget, CommunicationSession *session, int menuId,
                         bool asSubMenus);

private:
    // Transfer (4, 5) and conference (6, 7), made while the session is set
    // up, and their enable rules and texts.
    void makeSubMenuActions();
    void updateSubMenuActions();
    void retranslateSubMenuActions();
    CoreSessionControl *sessionManager() const;
    // --- end of transfer and conference sub-menus -----------------------

public:

public slots:
    // Enables the actions by the session's state and refreshes the texts
    // that depend on it.
    void updateCallActions();
    void retranslate();
    void toggleHold();
    void endCommunication();

private:
    QAction *makeAction(int id);

    QMap<int, QPointer<QAction>> m_actions;
    QPointer<CommsSessionUiData> m_owner;
};
