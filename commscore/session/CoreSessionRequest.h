#pragma once

// A pending request of the provider to take up a session (a second call
// while one runs, a session handed over): the core waits for the client to
// accept or reject it. It ends (ended) when it was answered, when the
// session it is about ends, or when nobody answered in time (timedOut
// first). Owned by the account's session events object.

#include <QObject>
#include <QPointer>

class CommunicationSession;
class QTimer;

class CoreSessionRequest : public QObject
{
    Q_OBJECT

public:
    // How long the provider waits for an answer before it gives up.
    static constexpr int DefaultTimeoutMs = 45000;

    explicit CoreSessionRequest(CommunicationSession *session, QObject *parent = nullptr);
    ~CoreSessionRequest() override;

    // The session the request is about; null once it is gone.
    CommunicationSession *session() const;
    bool isEnded() const { return m_ended; }

    // Counted for the control API.
    int acceptCount() const { return m_acceptCount; }
    int rejectCount() const { return m_rejectCount; }

    // Control API: the session whose call goes on hold when the request is
    // accepted (the request is about a second call), or null.
    void setHeldOnAccept(CommunicationSession *session) { m_heldOnAccept = session; }

    // Control API: the provider gives up at once (as when its wait runs out),
    // or after `ms` milliseconds of waiting; the caller then hangs up.
    void timeOut();
    void setTimeoutMs(int ms);

public slots:
    // Accepting answers the session's call; rejecting ends the session.
    // Nothing for a request that has ended.
    void accept();
    void reject();

signals:
    void timedOut();
    void ended();

private:
    void end();

    QPointer<CommunicationSession> m_session;
    QPointer<CommunicationSession> m_heldOnAccept;
    QTimer *m_timeout;
    bool m_ended = false;
    int m_acceptCount = 0;
    int m_rejectCount = 0;
};
