#pragma once

// A part of a communication session that runs beside its main call or chat
// (for example a consultation call during a transfer, or a meeting-service
// part that first needs the user's authorisation). Handed to pages through
// the session object.
//
// A sub-session that needs authorisation waits in AwaitingAuthorization
// until the client hands it the code the service showed the user
// (provideAuthorizationCode). The code is kept in memory only and never
// written to the log. Tests move sub-sessions between states through
// CoreControl::setSubSessionState.

#include <QObject>
#include <QString>

class SubSessionState;

class SubSession : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Connecting = 1, AwaitingAuthorization = 2, Active = 3, Ended = 4 };
    Q_ENUM(State)

    explicit SubSession(QObject *parent = nullptr);
    ~SubSession() override;

    // The state object that stateChanged carries; owned by the sub-session.
    SubSessionState *state() const { return m_state; }
    int stateValue() const;

    // Hands over the authorisation code the service produced for this
    // sub-session; an empty code means that the user gave up or the page
    // failed. Only a sub-session awaiting authorisation takes it: a code
    // makes it Active, an empty one ends it. False (and no change) otherwise.
    bool provideAuthorizationCode(const QString &code);
    bool hasAuthorizationCode() const { return !m_authorizationCode.isEmpty(); }
    // The code the sub-session was authorised with; for the core's own use.
    QString authorizationCode() const { return m_authorizationCode; }

signals:
    void stateChanged(SubSessionState *state);

private:
    friend class CoreCommunicationControl;
    // Values outside State are refused.
    bool setStateValue(int value);

    SubSessionState *m_state;
    QString m_authorizationCode;
};
