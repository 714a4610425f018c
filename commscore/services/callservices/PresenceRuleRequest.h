#pragma once

// The core's request object for the account's forwarding rules by presence.
// start() joins the provider's rules (the list is there at once, as the core
// last heard it) and fetches them; each fetch or send ends in a report of
// state Delivered with the provider's rules, or of a failure. A change of
// the rules by the other side (or by another request) is reported as state
// Outdated: the caller fetches again. Reports reach the subclass through
// stateReported; GUI thread.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CoreAccount;
class PresenceRuleStore;

// One rule of the list: what happens to a call while the user shows the
// presence state of its kind. The request owns its rules; a rule stays the
// same object across fetches while the provider keeps its kind.
class PresenceRule : public QObject
{
    Q_OBJECT

public:
    PresenceRule(int kind, QObject *parent);

    int kind() const { return m_kind; }
    // 0 or 3 no forwarding, 1 to the rule's number, 2 to voice mail.
    int mode() const { return m_mode; }
    QString number() const { return m_number; }
    bool numberApplies() const { return m_numberApplies; }
    void setMode(int mode) { m_mode = mode; }
    void setNumber(const QString &number) { m_number = number; }
    void setNumberApplies(bool applies) { m_numberApplies = applies; }

private:
    int m_kind;
    int m_mode = 3;
    QString m_number;
    bool m_numberApplies = true;
};

class PresenceRuleRequest : public QObject
{
    Q_OBJECT

public:
    enum State { NotStarted = 0, Busy = 1, Outdated = 2, Delivered = 4, Refused = 5, TimedOut = 6 };
    Q_ENUM(State)

    PresenceRuleRequest(CoreAccount *account, QObject *parent);
    ~PresenceRuleRequest() override;

    void start();
    void fetch();
    // Sends the rules as they are now held (after setMode / setNumber).
    // After a refusal the request reads the provider's rules again.
    void send();
    int state() const { return m_state; }
    QList<PresenceRule *> rules() const { return m_rules; }

protected:
    // Told after every change of state, the rules already updated.
    virtual void stateReported(int state);

private:
    void takeProviderRules();
    void report(int state);
    void onRulesChanged(QObject *requester);

    QPointer<PresenceRuleStore> m_store;
    QList<PresenceRule *> m_rules;
    int m_state = NotStarted;
    bool m_started = false;
};
