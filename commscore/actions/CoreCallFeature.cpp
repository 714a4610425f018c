#include "commscore/actions/CoreCallFeature.h"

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
    ++m_activations;
    if (m_active) {
        setActive(false);
        return;
    }
    setPending(true);
    emit activated();
}
