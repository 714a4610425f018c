#pragma once

// The call-menu actions of one communication session (end, mute, hold,
// transfer, conference, park, record, window commands ...): the same
// native actions serve the QML call menus, the context menus and the menu
// bar of the session's window. Pages name them by id
// (CommunicationsWindowMenuActions.ActionTransferCallNew).
//
// Which actions exist follows the session and the provider's client
// configuration, once, when bindOwner() builds them; what they may do now
// follows the session, its call and its chat: updateCallActions() and
// updateChatActions() run on the session's and the call's changes. Call
// actions are disabled until a call is connected (state 3) or held (7);
// the window commands (show, close, hide) are always enabled. The texts
// follow the state (Mute/Unmute, Hold/Resume, the recording entry) and the
// application's language.
//
// A space session (its chat is a space) has no call actions at all, but a
// Members entry. attachToWindow() adds Always on Top for the window that
// shows the session, removeAction23() takes it away again.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUrl>

class CommsSessionUiData;
class CommunicationSession;
class CoreActionsProvider;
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
    // A log text for an action id: its enumeration key, or the number.
    static QString actionIdText(int id);

    // Makes the session's actions and keeps them in step with the session;
    // called once by the owner as it is made. A second call, or a null
    // owner, is logged and ignored.
    void bindOwner(CommsSessionUiData *owner);
    CommsSessionUiData *owner() const;

    // Follows the call of the moment, the session's further changes and the
    // session control's pending operation; the owner runs it each time the
    // session is set up again. Repeated calls add no connection twice.
    void connectCallSignals();

    // Always on Top for the window that shows the session: checked while the
    // window is on top, and choosing it puts the window on top or takes it
    // off. Replaces the action of an earlier window. A null window is
    // logged; the action is then made unconnected and unchecked.
    void attachToWindow(QmlWindow *window);
    // Removes and deletes the window's action (the window is closing).
    void removeAction23();

    // Makes the six mirrors of the core's actions for the session's contact
    // anew from the provider (bound to the contact), replacing the earlier
    // ones; a core action the provider does not offer leaves its id empty.
    void rebuildContactActions(CoreActionsProvider *provider);

    // The address the web entry opens for a caller's information address:
    // only an http or https address with a host, with whatever is not
    // allowed in an address percent-encoded; an empty URL for anything else.
    static QUrl webPopUrl(const QString &address);

    // A new language reaches the actions through the language change
    // notifier: their texts follow it.
    bool event(QEvent *event) override;

    // --- Transfer and conference sub-menus ------------------------------
    // (CommunicationsWindowMenuActionsSubMenus.cpp)
    // The entries of one sub-menu of the session, made with the parent:
    // menu id 4 lists the sessions the call can be transferred to, 6 those
    // it can be merged with, any other id every current session. Empty
    // without a session manager or while the session has no active call.
    // For an executive's call menu id 4 lists the executive's assistants
    // instead (named executiveEntryName, the assistant's address as data).
    QList<QAction *> subMenuEntries(CommunicationSession *session, int menuId, QObject *parent);
    static QString executiveEntryName() { return QStringLiteral("executiveTransferEntry"); }
    // Native menus of those entries for the context menus: menu id -1
    // builds the transfer and the conference sub-menu (the transfer one
    // only with client configuration 112); each menu, made with the parent
    // widget, ends with its follow-up action (5 or 7) where offered. With
    // asSubMenus each menu becomes the sub-menu of action 4 or 6 and that
    // action is appended to out; otherwise the menu's actions are.
    void buildNativeMenu(QList<QAction *> &out, QWidget *parentWidget, CommunicationSession *session, int menuId,
                         bool asSubMenus);

private:
    CoreSessionControl *sessionManager() const;
    // --- end of transfer and conference sub-menus -----------------------

public:

public slots:
    void onSessionChanged();
    void updateChatActions();
    // Enables the call actions by the call's state and refreshes the texts
    // that depend on it.
    void updateCallActions();
    void updateContactActions();
    void updateEndAction();
    void retranslate();
    void toggleHold();
    void toggleMute();
    // Hangs the call up, then ends the chat and the share that run.
    void endCommunication();
    void updateTabTexts();

public:
    // --- Transfer and conference sub-menus (built in their own source) ---
    // (declarations of the sub-menu operations go in this block)
    // --- end of the sub-menu block ---

private:
    QAction *makeAction(int id);
    // Makes the action and connects its trigger to the receiver's slot; a
    // missing receiver is logged and leaves the action unconnected.
    template <typename Receiver, typename Slot>
    QAction *makeAction(int id, Receiver *receiver, Slot slot);
    void buildActions();
    void buildRecordingActions(CommunicationSession *session);
    bool configurationOn(int id) const;
    bool configurationPermits(int coreActionId) const;
    bool isSpaceSession() const;
    bool hasPendingOperation() const;
    void openWebPop();
    void clearChatHistory();
    QString textOf(int id) const;

    QMap<int, QPointer<QAction>> m_actions;
    QPointer<CommsSessionUiData> m_owner;
    QPointer<CommunicationSession> m_session;
    // The connections of connectCallSignals, kept so that they are made once
    // for each sender.
    QPointer<QObject> m_connectedCall;
    QPointer<QObject> m_connectedControl;
    bool m_sessionSignalsConnected = false;
    // The core actions the contact mirrors stand for, by action id.
    QMap<int, int> m_contactCoreActions;
    QPointer<CoreActionsProvider> m_contactProvider;
};
