/*
 * Plays the provider in memory, with its rules, two switches for how it answers, and counters.
 * fetch() and send() settle the answer when they are called, and schedule() delivers it by a
 * timer. A granted send changes the rules only at delivery, in take(), and rulesChanged follows
 * once the requester has its answer. Changes by the other side are announced at once.
 */
#include "commscore/services/callservices/PresenceRuleStore.h"

#include "commscore/account/CoreAccount.h"
#include "platform/Log.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

PresenceRuleStore *PresenceRuleStore::forAccount(CoreAccount *account)
{
    return account ? account->presenceRuleStore() : nullptr;
}

PresenceRuleStore::PresenceRuleStore(CoreAccount *account)
    : QObject(account)
{
    resetProvider();
}

PresenceRuleStore::~PresenceRuleStore() = default;

// The delays set through setAnswerDelayMs() and setRequestTimeoutMs() stay as they are.
void PresenceRuleStore::resetProvider()
{
    const QList<Rule> before = m_rules;
    // Available, away, busy and inactive, in the provider's order.
    m_rules = {{12, NoForwarding, QString(), true},
               {7, ToVoiceMail, QString(), true},
               {19, ToNumber, QStringLiteral("+1 555 0148"), true},
               {2, NotSet, QString(), true}};
    m_lastSent.clear();
    m_answering = true;
    m_refusing = false;
    m_fetches = 0;
    m_sends = 0;
    const auto same = [](const Rule &a, const Rule &b) {
        return a.kind == b.kind && a.mode == b.mode && a.number == b.number && a.numberApplies == b.numberApplies;
    };
    // In the constructor the old list is empty, so making the store announces nothing. The
    // comparison takes both ends, so lists of different length count as different.
    if (!before.isEmpty() && !std::equal(before.cbegin(), before.cend(), m_rules.cbegin(), m_rules.cend(), same))
        emit rulesChanged(nullptr);
}

// The pointer leads into m_rules and must not be kept across a change of the list.
const PresenceRuleStore::Rule *PresenceRuleStore::rule(int kind) const
{
    for (const Rule &rule : m_rules) {
        if (rule.kind == kind)
            return &rule;
    }
    return nullptr;
}

void PresenceRuleStore::fetch(QObject *context, std::function<void(Answer)> answer)
{
    ++m_fetches;
    schedule(context, m_answering ? Granted : TimedOut, std::move(answer));
}

void PresenceRuleStore::send(QObject *context, const QList<Rule> &wanted, std::function<void(Answer)> answer)
{
    ++m_sends;
    // Silence outranks refusal: with m_answering false and m_refusing true the result is TimedOut.
    // Switches set after this line do not touch a request under way.
    const Answer result = !m_answering ? TimedOut : m_refusing ? Refused : Granted;
    LOG_CAT(1, "core") << "Forwarding rules: a change of" << wanted.size() << "rules is sent";
    const QPointer<QObject> requester(context);
    const QPointer<PresenceRuleStore> self(this);
    schedule(context, result, [self, wanted, answer, requester](Answer given) {
        if (!self)
            return;
        // Taken before the answer runs, because a granted request reads rules() from within it.
        const bool changed = self->take(wanted, given);
        answer(given);
        if (changed)
            emit self->rulesChanged(requester.data());
    });
}

bool PresenceRuleStore::take(const QList<Rule> &wanted, Answer given)
{
    if (given != TimedOut)
        m_lastSent = wanted;
    if (given != Granted) {
        LOG_CAT(3, "core") << "Forwarding rules: the change was" << (given == Refused ? "refused" : "not answered");
        return false;
    }
    bool changed = false;
    for (const Rule &rule : wanted) {
        for (Rule &held : m_rules) {
            // A kind the provider does not hold matches nothing here, so a request cannot add a
            // rule.
            if (held.kind != rule.kind)
                continue;
            changed = changed || held.mode != rule.mode || held.number != rule.number;
            held.mode = rule.mode;
            // A rule without a number of its own keeps the provider's.
            if (held.numberApplies)
                held.number = rule.number;
        }
    }
    return changed;
}

void PresenceRuleStore::schedule(QObject *context, Answer result, std::function<void(Answer)> answer)
{
    const int delay = result == TimedOut ? m_requestTimeoutMs : m_answerDelayMs;
    // The request is the timer's context: no answer reaches one that went.
    QTimer::singleShot(delay, context, [result, answer] { answer(result); });
}

bool PresenceRuleStore::setProviderRule(const Rule &rule)
{
    for (Rule &held : m_rules) {
        if (held.kind != rule.kind)
            continue;
        if (held.mode == rule.mode && held.number == rule.number && held.numberApplies == rule.numberApplies)
            return false;
        held = rule;
        emit rulesChanged(nullptr);
        return true;
    }
    // A new kind goes to the end of the list; only this path and setProviderRules() can bring one
    // in.
    m_rules << rule;
    emit rulesChanged(nullptr);
    return true;
}

void PresenceRuleStore::setProviderRules(const QList<Rule> &rules)
{
    m_rules = rules;
    // Sent without a comparison, so even an equal list makes the started requests report Outdated.
    emit rulesChanged(nullptr);
}
