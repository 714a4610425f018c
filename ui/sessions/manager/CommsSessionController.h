#pragma once

// The communications window manager's handler of session events: what the
// main window's lists hand over when the user acts on a communication
// session there (a double-click, Enter). It brings the session's user
// interface forward through the manager. Its first and second signals start
// and end the period in which the busy-lamp-field ring alert stays silent.

#include <QObject>
#include <QPointer>

class CommunicationsWindowManager;

class CommsSessionController : public QObject
{
    Q_OBJECT

public:
    explicit CommsSessionController(CommunicationsWindowManager *manager);
    ~CommsSessionController() override;

public slots:
    // `session` should be a communication session of the manager; anything
    // else is logged and ignored.
    void onSessionEvent(QObject *session);

signals:
    void ringAlertSilenceStarted();
    void ringAlertSilenceEnded();

private:
    QPointer<CommunicationsWindowManager> m_manager;
};
