#include "app/wiring/AddinHost.h"

#include "platform/Log.h"

AddinHost::AddinHost(QObject *parent)
    : CoreAddinHostBase(parent)
{
}

AddinHost::~AddinHost() = default;

QObject *AddinHost::addinModel(bool notificationKind) const
{
    // Only the add-ins that report themselves with a notice have a model.
    return notificationKind ? connectorModel() : nullptr;
}

void AddinHost::detachAccount()
{
    CoreAddinHostBase::detachAccount();
    LOG(1) << "Add-ins detached from the account";
}

void AddinHost::setStyleFlag(bool on)
{
    m_styleFlag = on;
}

void AddinHost::onAppearanceDestroyed()
{
    LOG(1) << "The account's appearance is gone; the add-ins keep their style";
}

void AddinHost::onSettingsValues(const QVariantMap &values)
{
    // Setting values may hold secrets: only their number is logged.
    m_settingsValues = values;
    reportValues(values);
    LOG(1) << "Add-ins received" << values.size() << "setting values";
}

void AddinHost::onAccountValue(const QVariant &value)
{
    LOG(1) << "Add-ins received an account value of type" << value.typeName();
}

void AddinHost::onCallModeChanged(int mode)
{
    m_callMode = mode;
}
