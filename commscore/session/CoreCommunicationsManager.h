#pragma once

// The account's communications manager: the communications under way (the
// sessions the session control runs, oldest first) and which of them alerts
// the user. A session alerts while it rings; when the alerting session stops
// ringing, the next ringing session (oldest first) takes its place, and
// noMoreAlerting follows when none rings any more.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommunicationSession;
class CoreSessionControl;

class CoreCommunicationsManager : public QObject
{
    Q_OBJECT

public:
    // sessionControl may be null: the manager then has no communications.
    explicit CoreCommunicationsManager(CoreSessionControl *sessionControl, QObject *parent = nullptr);
    ~CoreCommunicationsManager() override;

    QList<CommunicationSession *> communications() const;
    // The id (decimal) of the session that alerts, or empty.
    QString alertingSessionId() const { return m_alertingSessionId; }

    // Whether a session alerts the user: it rings, and its call (when it
    // has one) is an incoming one; a call that dials out does not alert.
    static bool isAlerting(const CommunicationSession *session);
    // Whether any of the communications alerts the user now.
    bool hasAlertingCommunication() const;

signals:
    void alertingSessionChanged(const QString &sessionId);
    void noMoreAlerting();
    void communicationAdded(CommunicationSession *session);
    void communicationRemoved(CommunicationSession *session);
    void communicationChanged(CommunicationSession *session);
    // The core asks the client to bring its main window forward, or to
    // empty its search field (CoreControl::requestMainWindowActivation,
    // CoreControl::requestSearchReset).
    void activationRequested();
    void searchResetRequested();

private:
    void watch(CommunicationSession *session);
    void onSessionStateChanged();
    void onSessionEnded(CommunicationSession *session);
    void updateAlerting();

    QPointer<CoreSessionControl> m_sessionControl;
    QString m_alertingSessionId;
};
