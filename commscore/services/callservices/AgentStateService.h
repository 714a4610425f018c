#pragma once

// The account's state as a call-queue agent at the simulated provider: one
// of five fixed states (the unavailable state may carry a reason code) and
// the queues the agent is a member of, each joined or not. fetch() answers
// with membershipsChanged and then changed; the memberships of the signal
// live only while it is delivered: a receiver keeps copies. apply() sends a whole picture (state, reason code, memberships)
// and answers with applied(ok) on a later event-loop turn, false after a
// refusal or a time-out. Made on first use as a child of the account; GUI
// thread.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class CoreAccount;

class AgentMembership : public QObject
{
    Q_OBJECT

public:
    AgentMembership(const QString &id, const QString &name, const QString &extraText, bool joined, bool mayChange,
                    QObject *parent = nullptr);

    QString id() const { return m_id; }
    QString name() const { return m_name; }
    QString extraText() const { return m_extraText; }
    bool isJoined() const { return m_joined; }
    void setJoined(bool joined) { m_joined = joined; }
    bool mayChange() const { return m_mayChange; }
    // What the provider tells of a membership later: its joined state.
    void setValue(const QVariant &value) { m_joined = value.toBool(); }
    AgentMembership *copy(QObject *parent) const;

private:
    QString m_id;
    QString m_name;
    QString m_extraText;
    bool m_joined;
    bool m_mayChange;
};

class AgentStateService : public QObject
{
    Q_OBJECT

public:
    // The fixed states, by their identifiers.
    static constexpr const char *SignInState = "SignIn";
    static constexpr const char *AvailableState = "Available";
    // The state that carries reason codes.
    static constexpr const char *UnavailableState = "Unavailable";
    static constexpr const char *WrapUpState = "WrapUp";
    static constexpr const char *SignOutState = "SignOut";
    static QStringList stateIdentifiers();

    static constexpr int DefaultAnswerDelayMs = 500;
    static constexpr int DefaultRequestTimeoutMs = 8000;

    // The account's agent state; null without an account.
    static AgentStateService *forAccount(CoreAccount *account);
    ~AgentStateService() override;

    bool isReady() const { return m_ready; }
    void fetch();
    bool hidesStateSelection() const { return m_hidesStateSelection; }
    QString currentState() const { return m_state; }
    QString currentReasonCode() const { return m_reasonCode; }
    // Code -> name.
    QMap<QString, QString> reasonCodes() const { return m_reasonCodes; }
    bool omitsReasonOnlyState() const { return m_omitsReasonOnlyState; }
    QString defaultReasonCode() const { return m_defaultReasonCode; }
    // memberships are read, not kept.
    void apply(const QString &state, const QString &reasonCode, const QList<AgentMembership *> &memberships);

signals:
    void readyChanged(bool ready);
    void membershipsChanged(const QList<AgentMembership *> &memberships);
    void membershipUpdated(const QString &id, const QVariant &value);
    void changed();
    void applied(bool ok);

public:
    // The simulated provider (control API and tests).
    struct Membership
    {
        QString id;
        QString name;
        QString extraText;
        bool joined = false;
        bool mayChange = true;
    };
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    void setAnswering(bool answering) { m_answering = answering; }
    bool isAnswering() const { return m_answering; }
    void setRefusing(bool refusing) { m_refusing = refusing; }
    void setProviderReady(bool ready);
    // The other side sets the agent's state (a supervisor, the queue
    // after a missed call): announced at once. False for an unknown state
    // or reason code.
    bool setProviderState(const QString &state, const QString &reasonCode = QString());
    // The other side joins the agent to a queue or takes it out: announced
    // at once. False for an unknown id.
    bool setProviderJoined(const QString &id, bool joined);
    // What a fetch finds next (announced only by the next fetch).
    void setProviderMemberships(const QList<Membership> &memberships) { m_memberships = memberships; }
    void setHidesStateSelection(bool hides) { m_hidesStateSelection = hides; }
    void setOmitsReasonOnlyState(bool omits) { m_omitsReasonOnlyState = omits; }
    void setReasonCodes(const QMap<QString, QString> &codes, const QString &defaultCode);
    QList<Membership> providerMemberships() const { return m_memberships; }
    // The demo account's agent; the counts start again.
    void resetProvider();
    int fetchCount() const { return m_fetches; }
    int applyCount() const { return m_applies; }

private:
    friend class CoreAccount;
    explicit AgentStateService(CoreAccount *account);
    void announce();

    bool m_ready = true;
    bool m_hidesStateSelection = false;
    bool m_omitsReasonOnlyState = false;
    QString m_state;
    QString m_reasonCode;
    QMap<QString, QString> m_reasonCodes;
    QString m_defaultReasonCode;
    QList<Membership> m_memberships;
    int m_answerDelayMs = DefaultAnswerDelayMs;
    int m_requestTimeoutMs = DefaultRequestTimeoutMs;
    bool m_answering = true;
    bool m_refusing = false;
    int m_fetches = 0;
    int m_applies = 0;
};
