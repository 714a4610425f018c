#pragma once

// The communications window manager's listener to the account's session
// events: the incoming call's notification window and ring (with the
// distinctive rings that a call's alert info asks for), the question before
// a pending session request is taken up, the caller's name from the
// directory, and the message boxes of service notices and errors. It also
// brings a session forward when the user acts on it in the main window's
// lists.
//
// Session requests are never taken up without the user's answer: while the
// question about one is open, later requests wait their turn and are asked
// one after the other; a request that ends while it waits leaves the queue,
// and signing out closes the question and drops the queue unanswered.
//
// The controller owns the ring sound and a second call sound; four native
// actions start and stop them, and its own slots only trigger those.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Call;
class CommsSessionUiData;
class CommsWindowHost;
class Contact;
class CommunicationSession;
class CommunicationsWindowManager;
class CoreAccount;
class CoreIdentityFormatter;
class CoreResourceHandle;
class CoreResourceHandleRingTone;
class CoreSessionRequest;
class MessageBoxDialog;
class NotificationWindowTracker;
class RegistryAction;

class CommsSessionController : public QObject
{
    Q_OBJECT

public:
    // Client configuration: how the account is reached now (6: notification
    // windows, 7: ringing), and whether sessions hidden by default show
    // when brought forward (119).
    static constexpr int NotificationModeConfiguration = 6;
    static constexpr int RingModeConfiguration = 7;
    static constexpr int ShowHiddenSessionsConfiguration = 119;
    // Stored settings: ask before a pending session request is taken up
    // (account, 36) and show diagnostic texts (global, 76).
    static constexpr int ConfirmSessionRequestsSetting = 36;
    static constexpr int DiagnosticTextsSetting = 76;
    // The mode texts of configuration 6 and 7 that keep calls quiet: the
    // account's quiet mode, shared with the other notifications, and the
    // mode that takes no calls.
    static const char QuietModeText[];
    static const char NoCallsModeText[];
    // The alert info of a call that must not ring.
    static const char NoRingMarker[];
    // The path of the second call sound.
    static const char SecondSoundPath[];

    explicit CommsSessionController(CommunicationsWindowManager *manager);
    // Closes an open question and drops waiting requests, answering none.
    ~CommsSessionController() override;

    // Binds the controller to the signed-in account: its sounds, its event
    // objects and registry, the UI controller (for boxes kept on top) and
    // the notification window tracker.
    void initialize(CoreAccount *coreContext, CommsWindowHost *uiController, NotificationWindowTracker *tracker);
    // Follows a session the manager made UI data for.
    void connectSession(CommunicationSession *session);
    // The session's UI opens or comes forward: its caller's name, the UI
    // data's answers to its notification, and the second sound's end.
    void prepareSessionUi(CommsSessionUiData *uiData);

    // An incoming call of the session: unless the account's mode keeps
    // windows quiet or the main window is on the current screen, its
    // notification window shows; the ring rule applies either way.
    void showCallNotification(CommsSessionUiData *uiData, bool mainWindowOnScreen);
    // Rings for a call that rings in, until it is answered or ends.
    void startRinging(Call *call);

    // The ring for a call's alert-info text (one of four keys), or empty
    // for an unknown text (logged).
    static QString ringSoundForAlertInfo(const QString &alertInfo);

    // The caller's name of the session's call: withheld, from the directory
    // (by number or identity), or the formatted number.
    void updateCallerIdentity(CommunicationSession *session);
    // `replaced`: the text is the unknown-caller text because nothing
    // better was found.
    QString callerDisplayText(CommunicationSession *session, Call *call, bool *replaced = nullptr);

    // Whether the core reported its start-up state (onStartupStateChanged).
    bool hasStartedUp() const { return m_startedUp; }

    // Null before initialize.
    CoreResourceHandleRingTone *ringSound() const { return m_ringSound; }
    CoreResourceHandle *secondSound() const { return m_secondSound; }
    // The open question about a session request, and the requests waiting
    // their turn (ended ones are dropped as they end).
    MessageBoxDialog *promptBox() const;
    int waitingRequestCount() const { return m_waitingRequests.size(); }
    // The open boxes of the notices, for their owners' checks.
    MessageBoxDialog *limitNoticeBox(int kind) const;
    MessageBoxDialog *debugTextBox() const;
    MessageBoxDialog *itemNoticeBox() const;

public slots:
    // The core library's start-up state object reports that the core is up:
    // the controller leaves that object (it needs one report only) and goes
    // on with its own start-up, the user's ring tone read from the now
    // readable stored settings.
    void onStartupStateChanged(bool state);
    // `session` should be a communication session of the manager; anything
    // else is logged and ignored (the ring stops either way).
    void onSessionEvent(QObject *session);
    void onCallNotificationAccepted();
    void stopRinging();
    void restoreRingSound();

    // A request to take up a session; `subject` names the session the
    // question is about.
    void askUserAboutSessionEvent(CoreSessionRequest *request, QObject *subject);
    void showPendingSession();
    void onRegistrySession(CommunicationSession *session);

    void showServiceNoticeA();
    void showServiceNotice();
    void showRegistryNotice();
    void showRegistryNameNotice(QObject *named);
    void showErrorCodeNotice(int code);
    void onCoreError(int code, const QString &text);
    void showLimitNotice(int kind);
    void showDebugText(const QString &text);

signals:
    void ringSoundRestoreRequested();
    // A call rings, and every ring stop after it (answered, ended, ignored,
    // or a session brought forward); the busy-lamp field keeps its own ring
    // alert quiet in between.
    void ringingStarted();
    void ringingStopped();

private slots:
    void onItemForUi(QObject *item);
    void onCallStateItem(QObject *item, int state);
    void onCallStateChanged(QObject *item, int state);
    void onSessionFlag(int flag);
    void onSessionCallUpdated();
    void onShownCallState(int state);
    void showItemNotice(QObject *item, int kind);
    void onPromptFinished(bool accepted);
    void onPromptClosed();
    void askNextWaiting();

private:
    struct WaitingRequest
    {
        QPointer<CoreSessionRequest> request;
        QPointer<QObject> subject;
    };

    void connectCoreEvents();
    void connectSessionUi(CommsSessionUiData *uiData);
    void ask(CoreSessionRequest *request, QObject *subject);
    // The session of the request the open question is about comes to the
    // front (nothing without one).
    void bringPendingSessionForward();
    // How the question names a request's session: its title, else its
    // caller; a fixed word when nothing names it.
    QString requestedName(CommunicationSession *session) const;
    void dropSessionRequests();
    bool showsDirectly(const CommunicationSession *session) const;
    bool callsQuiet(int configurationId) const;
    bool boxesOnTop() const;
    // A notice box with Ok; deferred: shown on a following event-loop pass.
    MessageBoxDialog *openNotice(const QString &title, const QString &text, bool deferred);
    static void bringForward(MessageBoxDialog *box);
    Contact *findCallerContact(Call *call) const;
    void activateMainWindow();
    void disconnectRing();
    void setCallerText(CommunicationSession *session, Call *call, const QString &text);

    QPointer<CommunicationsWindowManager> m_manager;
    QPointer<CoreAccount> m_coreContext;
    std::unique_ptr<CoreIdentityFormatter> m_identityFormatter;
    CoreResourceHandleRingTone *m_ringSound = nullptr;
    RegistryAction *m_startRing = nullptr;
    RegistryAction *m_stopRing = nullptr;
    CoreResourceHandle *m_secondSound = nullptr;
    RegistryAction *m_startSecondSound = nullptr;
    RegistryAction *m_stopSecondSound = nullptr;
    QPointer<CommsWindowHost> m_uiController;
    QPointer<NotificationWindowTracker> m_tracker;
    bool m_startedUp = false;
    QPointer<Call> m_ringingCall;
    QList<QMetaObject::Connection> m_ringConnections;

    QPointer<MessageBoxDialog> m_promptBox;
    QPointer<CoreSessionRequest> m_pendingItem;
    QList<WaitingRequest> m_waitingRequests;

    QPointer<MessageBoxDialog> m_itemNoticeBox;
    QPointer<MessageBoxDialog> m_limitNoticeBoxes[3];
    QPointer<MessageBoxDialog> m_debugTextBox;
};
