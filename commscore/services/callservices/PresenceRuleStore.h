#pragma once

// The simulated provider's forwarding rules of an account: for each presence
// state it forwards by (kinds 12, 7, 19 and 2 of the demo account), what
// happens to an incoming call while the user shows it: nothing (mode 0, or
// 3 when the provider never set the rule), forwarding to the rule's number
// (1) or to voice mail (2). Request objects (PresenceRuleRequest) read and
// change the rules through it; each answer comes on a later event-loop
// turn, after a refusal or a time-out when the provider is scripted so.
// Made on first use as a child of the account; GUI thread.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CoreAccount;

class PresenceRuleStore : public QObject
{
    Q_OBJECT

public:
    enum Mode { NoForwarding = 0, ToNumber = 1, ToVoiceMail = 2, NotSet = 3 };
    Q_ENUM(Mode)

    struct Rule
    {
        int kind = 0;
        int mode = NotSet;
        QString number;
        // Whether the rule keeps a number of its own (the provider may
        // forward some states to a fixed destination only).
        bool numberApplies = true;
    };

    enum Answer { Granted, Refused, TimedOut };

    static constexpr int DefaultAnswerDelayMs = 500;
    static constexpr int DefaultRequestTimeoutMs = 8000;

    // The account's rules; null without an account.
    static PresenceRuleStore *forAccount(CoreAccount *account);
    ~PresenceRuleStore() override;

    QList<Rule> rules() const { return m_rules; }
    // The rule of a presence kind; null when the provider keeps none.
    const Rule *rule(int kind) const;

    // A request's fetch: answer(Granted) on a later turn, or
    // answer(TimedOut) after the time-out when the provider does not answer.
    // The answer goes with context.
    void fetch(QObject *context, std::function<void(Answer)> answer);
    // A request's change of the rules it holds: on Granted the provider has
    // taken them and announced the change to every other request.
    void send(QObject *context, const QList<Rule> &wanted, std::function<void(Answer)> answer);

signals:
    // The rules changed at the provider; requester is the request whose
    // change it was (null for the other side's changes).
    void rulesChanged(QObject *requester);

public:
    // The simulated provider (control API and tests).
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    // false: requests stay unanswered and time out.
    void setAnswering(bool answering) { m_answering = answering; }
    bool isAnswering() const { return m_answering; }
    // true: every change is refused from now on.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // The other side changes a rule (or adds one of a new kind); announced
    // at once. False when nothing changed.
    bool setProviderRule(const Rule &rule);
    void setProviderRules(const QList<Rule> &rules);
    // The demo account's rules and answers; the counts start again.
    void resetProvider();
    int fetchCount() const { return m_fetches; }
    int sendCount() const { return m_sends; }
    // What the last granted or refused change asked for.
    QList<Rule> lastSent() const { return m_lastSent; }

private:
    friend class CoreAccount;
    explicit PresenceRuleStore(CoreAccount *account);
    void schedule(QObject *context, Answer result, std::function<void(Answer)> answer);
    // Takes a granted change; true when a rule changed.
    bool take(const QList<Rule> &wanted, Answer given);

    QList<Rule> m_rules;
    QList<Rule> m_lastSent;
    int m_answerDelayMs = DefaultAnswerDelayMs;
    int m_requestTimeoutMs = DefaultRequestTimeoutMs;
    bool m_answering = true;
    bool m_refusing = false;
    int m_fetches = 0;
    int m_sends = 0;
};
