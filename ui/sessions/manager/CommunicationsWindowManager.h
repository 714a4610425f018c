#pragma once

#include "commscore/CoreHandle.h"
#include "commscore/CoreKey.h"
#include "menus/providers/SessionUiDirectory.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class CommsNotificationController;
class CommsSessionController;
class CommsSessionListModel;
class SessionArrivalQueue;
class SessionMenuBarQueue;
class CommsSessionUiData;
class CommunicationsWindow;
class CoreActionsProvider;
class CreationUiData;
class SettingsTabData;
class WebTabData;
class TabbedCommunicationsModel;
class CommunicationsWindowMenuActions;
class CommunicationSession;
class CoreAccount;
class CoreAttentionState;
class CoreNotifier;
class NotificationWindowTracker;
class CommsWindowHost;
class QWindow;
class WindowOperations;

// Turns the communication sessions of the core library into user interface.
// The application creates it once the core library has handed over the
// signed-in account and keeps it for the rest of the run.
//
// Every session the core reports gets one CommsSessionUiData, kept in a
// table keyed by the core session and listed in the session list model.
// A session is shown as a tab of the main window while the main window
// shows its tab area, otherwise in a communications window of its own; a
// session that asks for the user's attention is announced first, or held
// back while the core says notifications may not be shown.
class CommunicationsWindowManager : public SessionUiDirectory
{
    Q_OBJECT

public:
    // coreInterface is the account's context handle; startupState is the
    // application's start-up state object. The core notifier's gate (null:
    // always open) closes and opens the announcing of new sessions.
    CommunicationsWindowManager(NotificationWindowTracker *notificationTracker, CoreHandle coreInterface,
                                QObject *startupState, CoreNotifier *coreNotifier = nullptr);
    ~CommunicationsWindowManager() override;

    // Called once per sign-in. Keeps both arguments and follows the
    // account's sessions; false, with nothing connected, when there is no
    // account.
    bool initialize(CoreAccount *coreContext, CommsWindowHost *uiController);

    // The UI data of every communication session, in the order the sessions
    // came.
    QList<CommsSessionUiData *> allSessionUiData() const;
    CommsSessionUiData *findSessionUiData(CommunicationSession *session) const;
    // The same for the session menus (SessionUiDirectory).
    QList<QObject *> sessionUiDataObjects() const override;
    QObject *sessionUiDataObject(QObject *coreSession) const override;
    // The core view's actions provider (see setUpCoreView), or null before
    // the core view is made.
    QObject *actionsSource() const override;
    // The first session (in table order) whose live call has this id.
    CommsSessionUiData *findSessionUiDataByCallId(int callId) const;

    // What the application asks by call id: whether the call's session is
    // shown; to show it (false when it has no session, or with activate
    // false when it was never shown, or when it must be announced first);
    // to open its dial pad (false when it is not shown).
    bool isSessionUiShown(int callId) const;
    bool showSessionUi(int callId, bool activate);
    bool showDialpadForCall(int callId);
    // The same question for a session.
    bool isSessionUiShown(CommunicationSession *session) const;
    // Brings a session that is a tab of the main window forward; false for
    // any other session.
    bool activateTabbedSession(CommunicationSession *session);
    // Brings a session's UI forward and activates it, wherever it is shown
    // (its own window, or its tab in the main window). With ShowChat the
    // chat of a session that also carries a call shows beside the call.
    // False when the manager has no UI data for the session.
    enum ActivationFlag { ShowChat = 1 };
    bool activateSession(CommunicationSession *session, int flags);

    bool mainWindowFlag() const { return m_mainWindowFlag; }
    // The session shown full screen now: in its own window that is full
    // screen, or as the active tab of a full-screen main window; null when
    // none is.
    CommsSessionUiData *fullScreenSessionUiData() const;

    // Whether any of the manager's detached windows is kept always on top.
    bool anyWindowAlwaysOnTop() const;
    // The ids of the web tabs in the tab bar, in tab order.
    QStringList webTabIds() const;
    // The core view for the menus and its actions provider; null until the
    // core's view text is there.
    QObject *coreView() const { return m_coreView.data(); }
    CoreActionsProvider *coreActionsProvider() const;

    // The call-menu actions of a communication session's UI data; null for
    // anything that is no session of the manager.
    CommunicationsWindowMenuActions *menuActionsForSession(QObject *session) const;
    // The handler of the session events of the main window's lists (owned).
    CommsSessionController *sessionController() const { return m_sessionController; }
    // The controller of the account's requests to the user and of what pops
    // up outside the session windows (owned).
    CommsNotificationController *notificationController() const { return m_notificationController; }

    // The main window's two models: its tabs, and every session whatever
    // its placement (owned).
    TabbedCommunicationsModel *tabbedCommunicationsModel() const { return m_tabsModel; }
    CommsSessionListModel *auxiliaryTabModel() const { return m_sessionListModel; }

    // The main window (held guarded; null when there is none), and whether
    // it shows its tab area now (a wide window). Sessions become tabs only
    // while both hold; otherwise they open in windows of their own. When
    // the tab area goes, the sessions in it move to windows of their own.
    void setMainWindow(QWindow *mainWindow);
    // What the manager asks the main window beyond its window: whether it
    // was minimised before the last alert (a call that ends then puts its
    // session's own window back into the taskbar), the width it keeps for
    // its communication area (the default width of a torn-off tab's
    // window) and its room invitation menu. Unset, the answers are false,
    // the main window's width and no menu.
    struct MainWindowQueries
    {
        std::function<bool()> minimisedBeforeAlert;
        std::function<int()> communicationAreaWidth;
        // The menu model of the main window's room invitations (its menu
        // bar's My Room menu), which every new session's UI data offers
        // its page; null when the menu bar has none.
        std::function<QObject *()> invitationMenuModel;
    };
    void setMainWindowQueries(MainWindowQueries queries);
    QWindow *mainWindow() const { return m_mainWindow.data(); }
    void setTabAreaShown(bool shown);
    bool isTabAreaShown() const { return m_tabAreaShown; }

    // The window operations in use; tests hand in their own.
    WindowOperations *windowOperations() const { return m_windowOperations.get(); }
    void setWindowOperations(std::unique_ptr<WindowOperations> operations);

    // Whether new sessions may be announced now.
    bool notificationsAllowed() const { return m_notificationsAllowed; }
    // How many new sessions wait for their turn to be announced or shown
    // (sessions that came together get one turn each).
    int sessionsWaitingTheirTurn() const;
    // The window whose taskbar alert waits until the account's attention
    // state lets it through; null when none waits.
    QWindow *windowAwaitingAlert() const { return m_windowAwaitingAlert.data(); }
    // Whether the user looks at the session now: its own window is the
    // active one, or it is the active tab of the active main window.
    bool isInFront(const CommsSessionUiData *uiData) const;
    // The session asks for the user's attention: a tab that is not the
    // active one is marked, and one that is not in front alerts.
    void onAttentionRequested(CommsSessionUiData *uiData);
    // Marks the session's tab when it sits in the tab bar behind another.
    static void markTabForAttention(CommsSessionUiData *uiData);
    // Whether the session would need the user's attention: never shown yet,
    // or not in front.
    bool needsAttention(const CommsSessionUiData *uiData) const;

public slots:
    void onSessionAdded(CommunicationSession *session, bool alert, int contactCardMode);
    // Shows a session's user interface: a session in its own window brings
    // that window forward; a new session becomes the main window's active
    // first tab (or gets its own window when the main window shows no tabs);
    // a tab is made current again.
    void showSession(CommunicationSession *session, bool activate);
    void onNotificationsAllowedChanged(bool allowed);
    // The page of a session tab asked to pop it out (sender).
    void onTabDetached();
    void onCommsTabAttached(CommsSessionUiData *uiData);
    // A session's placement changed (sender).
    void onTabTypeChanged();
    // A session's show mode changed (sender): shown in a window of its own
    // (a tab leaves the main window for it) or shown as a session is shown
    // (a tab while the main window shows tabs); the other modes place
    // nothing.
    void onShowModeChanged(int mode);
    // Requests of the add-ins: a web tab with a title, made active at the
    // front of the tab bar (reported back through webTabOpened); a running
    // web tab redirected; a tab closed and, when it is a web tab, deleted.
    // Only http and https addresses open or redirect a tab; the title is
    // shown as one plain line.
    void openWebTabWithTitle(QObject *requester, const QUrl &url, const QString &title);
    void updateWebTab(const QString &id, const QUrl &url, const QString &title);
    void closeTab(const QString &id);
    // Sets the core actions provider's mode for the menus: 6, or with
    // client configuration 124 on, 5 while action 5 is offered and may run,
    // else 4. Nothing before the core view is made.
    void applyCoreViewMode();
    // Makes the core view for the menus once the core has handed over its
    // text (or waits for the text), with the actions provider it serves.
    void setUpCoreView();
    // Opens a new creation tab of the mode (CreationUiModes) at the front of
    // the tab bar, made active; every call makes a new one, starting with
    // the text and the contacts among the objects. The tab leaves the bar
    // when it goes. A value that is no mode opens nothing.
    CreationUiData *openCreationTab(int mode, const QList<QObject *> &objects, const QString &text);
    // A creation tab (the sender) asks for a chat with its people, started
    // by sending the text, or for a space's conversation with them; the tab
    // hears the core's answer (CreationUiData::finishRequest).
    void startChatFromCreation(const QString &text);
    void startConversationFromCreation(const QString &text);
    // A creation tab (the sender) is torn off the tab bar: it goes on in a
    // communications window of its own.
    void onCreationTabDetached();
    // A creation tab went (its destruction).
    void removeTab(QObject *tab);
    // Opens a web tab for an http or https address at the front of the tab
    // bar, made active (others are refused and logged: null). The tab is
    // deleted when it asks to close.
    WebTabData *openWebTab(const QString &url);
    // Opens the settings as a tab at the front of the tab bar; every call
    // adds one. The tab is removed and deleted when it asks to close.
    SettingsTabData *openSettingsTab();
    // Follows a boolean state of the main window.
    void setMainWindowFlag(bool on);
    // A session's content changed (a chat, call or share started or
    // stopped, or it became a group): it is announced, re-filed or brought
    // forward.
    void onSessionContentChanged(CommunicationSession *session, int oldFlags, int newFlags, bool alert,
                                 bool passive);
    // A guest asks to join a session, and the request ended.
    void onGuestRequest(CommunicationSession *session, const CoreKey &key, bool flag);
    // A new message of a session's chat: its notification shows it.
    void onChatNotificationChanged();
    void onGuestRequestClosed(CommunicationSession *session, const CoreKey &key);
    // The core asks to show (visible) or hide a session's chat beside its
    // call; the session comes forward either way.
    void showSessionChat(CommunicationSession *session, bool visible);
    // A session's UI data asks to be brought forward (sender).
    void onShowRequested(bool activate);
    // Logs when the account or its attention state is missing; run at
    // start and on every style change.
    void checkCoreContext();

signals:
    void listFiltersChanged();
    // A session page wants the hover card of a participant, or no card.
    void participantMouseOverRequested(QObject *object, bool isParticipant);
    void participantMouseOverHidden();
    void openPreferences(int pageType, int sectionType = -1, int itemTextId = -1);
    // A tab opened (true) or closed (false): its id, its title.
    void tabReported(const QString &id, const QString &title, bool open);
    // A web tab opened for a requester (the object that asked; null for
    // the main window's own requests).
    void webTabOpened(QObject *requester, const QString &tabId, const QUrl &url);
    // A call started in a session with a window of its own that is not
    // minimised: the main window may give up its alert state.
    void alertedSessionShown(const QString &sessionId);

public:
    // The communications windows of sessions and creation tabs: the windows
    // open now (oldest first), a session's window (null when it has none).
    QList<CommunicationsWindow *> detachedWindows() const;
    CommunicationsWindow *detachedWindowFor(CommunicationSession *session) const;
    CommunicationsWindow *detachedWindowFor(const CommsSessionUiData *uiData) const;
    // Opens (or, for a session that has one, reuses) the window of a
    // session's UI data or of a creation tab and shows it; null when
    // neither is given.
    // Shows every docked window and undocks it, oldest first.
    Q_INVOKABLE void undockAllWindows();
    Q_INVOKABLE CommunicationsWindow *openDetachedWindow(CommsSessionUiData *uiData, CreationUiData *creationData,
                                                         bool activate);

private:
    // Connects a creation tab's requests to the slots that carry them out.
    void connectCreationRequests(CreationUiData *creation);
    // Shows a creation tab in a communications window of its own.
    void showCreationWindow(CreationUiData *creation);
    struct PendingAlert
    {
        QPointer<CommunicationSession> session;
        int flags = 0;
    };

    void onSessionWindowRequested(CommunicationSession *session, bool activate, int reason);
    void onDetachedWindowDestroyed(QObject *window);
    CommsSessionUiData *createSessionUiData(CommunicationSession *session, int contactCardMode);
    void onSessionRemoved(CommunicationSession *session);
    // Whether a new session waiting for its turn is still to be announced
    // and shown: it has its UI data and has not ended.
    bool stillArriving(CommunicationSession *session) const;
    void notifyIncomingSession(CommsSessionUiData *uiData, int flags);
    bool showsTabs() const;
    // The taskbar alert of a window: given at once while the main window
    // has no place on the screens, else kept (hold) until the attention
    // state lets it through.
    void alertOrHold(QWindow *window, bool hold);
    void armAttentionWatch();
    void onAttentionStateChanged();
    void onAlertWindowStateChanged();
    void addPendingAlert(CommunicationSession *session, int flags);
    // A call that became a group call: the core opens the session's pane,
    // and the information pane opens on the room information by the user's
    // kept choice, unless the provider leaves the pane to the core's
    // participants-pane switch and that is off.
    void openGroupCallPane(CommsSessionUiData *uiData);
    // A new web tab in the tab bar, or null for an address that is no web
    // address.
    WebTabData *addWebTab(const QUrl &url, const QString &title);
    WebTabData *findWebTab(const QString &id) const;
    // A web tab asked to close itself (sender).
    void onWebTabCloseRequested();

    CommsSessionListModel *m_sessionListModel = nullptr;
    // Builds the new sessions' menu bars in the turns after they come.
    SessionMenuBarQueue *m_menuBarQueue = nullptr;
    // Opens the new sessions' notifications and windows one session a turn,
    // in the order they came.
    SessionArrivalQueue *m_arrivalQueue = nullptr;
    TabbedCommunicationsModel *m_tabsModel = nullptr;
    QList<QPointer<CommunicationsWindow>> m_detachedWindows;
    QHash<CommunicationSession *, CommsSessionUiData *> m_sessions;
    // The table's order: the order the sessions came.
    QList<CommunicationSession *> m_sessionOrder;
    QList<PendingAlert> m_pendingAlerts;
    bool m_notificationsAllowed = true;
    QPointer<CoreAttentionState> m_attentionState;
    QPointer<QWindow> m_windowAwaitingAlert;
    QPointer<QWindow> m_mainWindow;
    bool m_tabAreaShown = false;
    std::unique_ptr<WindowOperations> m_windowOperations;
    MainWindowQueries m_mainWindowQueries;

    QPointer<CommsWindowHost> m_uiController;
    // The core view lives as long as the manager (its child).
    QPointer<QObject> m_coreView;
    QPointer<CoreActionsProvider> m_coreActionsProvider;
    NotificationWindowTracker *m_notificationTracker = nullptr;
    QPointer<CoreAccount> m_coreContext;
    CoreHandle m_coreInterface;
    CommsSessionController *m_sessionController = nullptr;
    // The account's requests to the user.
    CommsNotificationController *m_notificationController = nullptr;
    bool m_mainWindowFlag = false;
};
