#pragma once

// The account's reports about its sessions that need the user: requests to
// take up a session (sessionRequested: the request and the object whose
// session the question is about), service notices, errors of the provider
// (coreError: code and the provider's text; errorCode: a code alone), the
// limit notices (0 calls, 1 participants, 2 sessions) and the switch of the
// ring to the provider's alternative ring.
//
// The account has two: the main one, with its two parts, and a second one
// that only asks for sessions and reports error codes. Each owns the
// requests it raised, answered or not, for as long as it lives.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommunicationSession;
class CoreSessionEventPart;
class CoreSessionRequest;

class CoreSessionEvents : public QObject
{
    Q_OBJECT

public:
    // withParts: the main object, which has the two parts.
    CoreSessionEvents(bool withParts, QObject *parent = nullptr);
    ~CoreSessionEvents() override;

    // Null for the second object.
    CoreSessionEventPart *firstPart() const { return m_firstPart; }
    CoreSessionEventPart *secondPart() const { return m_secondPart; }

    // Control API: a request to take up the session (the subject, whose
    // session the question names, may be null). The request is owned here.
    CoreSessionRequest *requestSession(CommunicationSession *session, QObject *subject);
    QList<CoreSessionRequest *> requests() const;
    void raiseServiceNotice() { emit serviceNotice(); }
    void raiseCoreError(int code, const QString &text) { emit coreError(code, text); }
    void raiseErrorCode(int code) { emit errorCode(code); }
    void raiseLimitNotice(int kind) { emit limitNotice(kind); }
    void switchAlternativeRing(bool on) { emit alternativeRingSwitched(on); }

signals:
    void sessionRequested(CoreSessionRequest *request, QObject *subject);
    void serviceNotice();
    void alternativeRingSwitched(bool on);
    void coreError(int code, const QString &text);
    void errorCode(int code);
    void limitNotice(int kind);

private:
    CoreSessionEventPart *m_firstPart = nullptr;
    CoreSessionEventPart *m_secondPart = nullptr;
    QList<QPointer<CoreSessionRequest>> m_requests;
};
