#pragma once

// The communications window manager's handler of session events: what the
// main window's lists hand over when the user acts on a communication
// session there (a double-click, Enter), and the incoming call's
// notification window and ring. Its first and second signals start and end
// the period in which the busy-lamp-field ring alert stays silent.

#include <QObject>
#include <QPointer>

class Call;
class CommsNotificationController;
class CommsSessionUiData;
class CommunicationSession;
class CommunicationsWindowManager;
class CoreAccount;
class CoreResourceHandleRingTone;
class NotificationWindowTracker;

class CommsSessionController : public QObject
{
    Q_OBJECT

public:
    explicit CommsSessionController(CommunicationsWindowManager *manager);
    ~CommsSessionController() override;

    // Binds the controller to the signed-in account: the ring sound follows
    // the account's ring-tone settings.
    void initialize(CoreAccount *coreContext, NotificationWindowTracker *tracker,
                    CommsNotificationController *notifications);

    // An incoming call of the session: unless notifications are suppressed
    // or the user looks at the session already, its notification window
    // shows; the call rings either way.
    void showCallNotification(CommsSessionUiData *uiData, bool mainWindowOnScreen);
    // Rings for a call that rings in, until it is answered or ends.
    void startRinging(Call *call);

    // Null before initialize.
    CoreResourceHandleRingTone *ringSound() const { return m_ringSound; }

public slots:
    // `session` should be a communication session of the manager; anything
    // else is logged and ignored.
    void onSessionEvent(QObject *session);
    void stopRinging();
    void onCallNotificationAccepted();

signals:
    void ringAlertSilenceStarted();
    void ringAlertSilenceEnded();
    void ringSoundRestoreRequested();
    void ringingStarted();
    void ringingStopped();

private:
    void connectSessionUi(CommsSessionUiData *uiData);

    QPointer<CommunicationsWindowManager> m_manager;
    QPointer<NotificationWindowTracker> m_tracker;
    QPointer<CommsNotificationController> m_notifications;
    QPointer<CoreAccount> m_coreContext;
    CoreResourceHandleRingTone *m_ringSound = nullptr;
    QPointer<Call> m_ringingCall;
};
