/*
 * Runs a small state machine for a call feature and keeps the entries it announces. A request
 * through activate makes an inactive feature pending, and the provider's side answers with
 * setActive or setPending. Features hang on their account as named child objects, so firstOf and
 * secondOf find them without a separate registry.
 */
#include "commscore/actions/CoreCallFeature.h"

#include "commscore/actions/CoreEntryGate.h"

CoreCallFeature::CoreCallFeature(QObject *parent)
    : QObject(parent)
{
}

CoreCallFeature::~CoreCallFeature() = default;

namespace {

const char firstName[] = "lumeris-call-feature-first";
const char secondName[] = "lumeris-call-feature-second";

CoreCallFeature *featureOf(const QObject *account, const char *name)
{
    // Only direct children are searched, so a feature nested deeper under the account is not
    // mistaken for its own.
    return account ? account->findChild<CoreCallFeature *>(QLatin1String(name), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

} // namespace

CoreCallFeature *CoreCallFeature::firstOf(const QObject *account)
{
    return featureOf(account, firstName);
}

CoreCallFeature *CoreCallFeature::secondOf(const QObject *account)
{
    return featureOf(account, secondName);
}

void CoreCallFeature::setForAccount(QObject *account, CoreCallFeature *first, CoreCallFeature *second)
{
    if (!account)
        return;
    // The account's earlier features go: each name stands for one feature.
    for (CoreCallFeature *earlier : {firstOf(account), secondOf(account)}) {
        // A feature passed in again is kept, even if it changes place between first and second; it
        // is renamed below.
        if (earlier && earlier != first && earlier != second)
            delete earlier;
    }
    if (first) {
        first->setObjectName(QLatin1String(firstName));
        first->setParent(account);
    }
    if (second) {
        second->setObjectName(QLatin1String(secondName));
        second->setParent(account);
    }
}

void CoreCallFeature::setActive(bool active)
{
    // Switching on an already active feature still goes through when a request is pending, because
    // that request must be cleared. Switching off leaves the pending flag alone.
    if (active == m_active && !(active && m_pending))
        return;
    m_active = active;
    if (active)
        m_pending = false;
    emit stateChanged();
}

void CoreCallFeature::setPending(bool pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit stateChanged();
}

void CoreCallFeature::activate()
{
    // Each request counts, including one that switches the feature off.
    ++m_activations;
    if (m_active) {
        setActive(false);
        return;
    }
    // While the feature is already pending, this emits no stateChanged, but activated is still
    // sent for each request.
    setPending(true);
    emit activated();
}

QList<CountedRef<CoreEntry>> CoreCallFeature::entries() const
{
    QList<CountedRef<CoreEntry>> held;
    for (const QPointer<CoreEntry> &entry : m_entries) {
        if (entry)
            held.append(CountedRef<CoreEntry>(entry.data()));
    }
    return held;
}

void CoreCallFeature::setGate(CoreEntryGate *gate)
{
    // The first gate stays; a later one is ignored and its parent is left unchanged.
    if (!gate || m_gate)
        return;
    gate->setParent(this);
    m_gate = gate;
}

CoreEntry *CoreCallFeature::addEntry(int kind, int state)
{
    auto *entry = new CoreEntry(kind, state < 0 ? CoreEntry::pendingStateOf(kind) : state, this);
    // Entries destroyed elsewhere leave null pointers behind, which are swept out here.
    m_entries.removeAll(nullptr);
    m_entries.append(entry);
    emit entryAdded(CountedRef<CoreEntry>(entry));
    return entry;
}

bool CoreCallFeature::dropEntry(CoreEntry *entry)
{
    if (!entry || !m_entries.removeAll(entry))
        return false;
    // The counter is reached through the entry, so it must be marked before the delete.
    entry->refCounter().markDeleted();
    delete entry;
    return true;
}
