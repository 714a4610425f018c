/*
 * Keeps a request's list of rules in step with the account's PresenceRuleStore and turns the
 * store's answers into states. start() joins the store and must come before fetch() and send(),
 * which otherwise return without a report. Both report Busy first, and a granted answer runs
 * takeProviderRules() before Delivered is reported, so stateReported() finds the new rules.
 */
#include "commscore/services/callservices/PresenceRuleRequest.h"

#include "commscore/services/callservices/PresenceRuleStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

PresenceRule::PresenceRule(int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

PresenceRuleRequest::PresenceRuleRequest(CoreAccount *account, QObject *parent)
    : QObject(parent)
    , m_store(PresenceRuleStore::forAccount(account))
{
}

PresenceRuleRequest::~PresenceRuleRequest() = default;

void PresenceRuleRequest::start()
{
    if (m_started)
        return;
    // Set before the store is checked: without an account the state stays NotStarted and a later
    // start() does nothing.
    m_started = true;
    if (!m_store) {
        LOG_CAT(3, "core") << "Forwarding rules: the request has no account";
        return;
    }
    CHECKED_CONNECT(m_store.data(), &PresenceRuleStore::rulesChanged, this, &PresenceRuleRequest::onRulesChanged);
    takeProviderRules();
    fetch();
}

void PresenceRuleRequest::fetch()
{
    if (!m_store || !m_started)
        return;
    report(Busy);
    m_store->fetch(this, [this](PresenceRuleStore::Answer answer) {
        if (answer == PresenceRuleStore::Granted)
            takeProviderRules();
        report(answer == PresenceRuleStore::Granted ? Delivered : TimedOut);
    });
}

void PresenceRuleRequest::send()
{
    if (!m_store || !m_started)
        return;
    QList<PresenceRuleStore::Rule> wanted;
    for (const PresenceRule *rule : qAsConst(m_rules))
        wanted << PresenceRuleStore::Rule{rule->kind(), rule->mode(), rule->number(), rule->numberApplies()};
    report(Busy);
    m_store->send(this, wanted, [this](PresenceRuleStore::Answer answer) {
        switch (answer) {
        case PresenceRuleStore::Granted:
            takeProviderRules();
            report(Delivered);
            break;
        case PresenceRuleStore::Refused:
            // The fetch below reports Busy at once, so state() gives Refused only while this
            // report runs.
            report(Refused);
            // What the provider keeps, in place of what was asked for.
            fetch();
            break;
        case PresenceRuleStore::TimedOut:
            report(TimedOut);
            break;
        }
    });
}

void PresenceRuleRequest::takeProviderRules()
{
    const QList<PresenceRuleStore::Rule> provided = m_store ? m_store->rules() : QList<PresenceRuleStore::Rule>();
    QList<PresenceRule *> rules;
    for (const PresenceRuleStore::Rule &given : provided) {
        PresenceRule *rule = nullptr;
        // Matching by kind keeps the objects callers hold. With 12 and 7 held and 7 and 19
        // provided, 7 is reused, 19 is made and 12 is deleted.
        for (PresenceRule *held : qAsConst(m_rules)) {
            if (held->kind() == given.kind)
                rule = held;
        }
        if (!rule)
            rule = new PresenceRule(given.kind, this);
        rule->setMode(given.mode);
        rule->setNumber(given.number);
        rule->setNumberApplies(given.numberApplies);
        rules << rule;
    }
    for (PresenceRule *held : qAsConst(m_rules)) {
        // Deleted later rather than here, so a pointer taken from rules() does not dangle in the
        // middle of this call.
        if (!rules.contains(held))
            held->deleteLater();
    }
    m_rules = rules;
}

void PresenceRuleRequest::report(int state)
{
    // Stored first, so that state() agrees with the argument inside an override of
    // stateReported().
    m_state = state;
    stateReported(state);
}

void PresenceRuleRequest::stateReported(int state)
{
    Q_UNUSED(state)
}

void PresenceRuleRequest::onRulesChanged(QObject *requester)
{
    // The request's own change comes with its answer.
    if (requester == this)
        return;
    report(Outdated);
}
