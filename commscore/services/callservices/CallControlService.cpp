/*
 * Changes from the client and from the provider's side meet in apply() and applyNumber(), which
 * compare, store and then signal. setMode() and setNumber() differ from the provider's setters in
 * that they count the request first, even one that is refused or changes nothing.
 */
#include "commscore/services/callservices/CallControlService.h"

#include "commscore/account/CoreAccount.h"
#include "platform/Log.h"

CallControlService::CallControlService(CoreAccount *account)
    : QObject(account)
{
}

CallControlService::~CallControlService() = default;

void CallControlService::setMode(int mode)
{
    ++m_requests;
    if (!apply(mode))
        LOG_CAT(3, "core") << "Call control: mode" << mode << "refused";
}

void CallControlService::setNumber(const QString &number)
{
    ++m_requests;
    applyNumber(number);
}

bool CallControlService::setProviderMode(int mode)
{
    return apply(mode);
}

void CallControlService::setProviderNumber(const QString &number)
{
    applyNumber(number);
}

void CallControlService::resetProvider()
{
    apply(ComputerMode);
    applyNumber(QString());
    m_requests = 0;
}

bool CallControlService::apply(int mode)
{
    if (mode < NoMode || mode > NumberMode)
        return false;
    // An unchanged mode is a success without a signal: with mode 1 held, apply(1) returns true and
    // modeChanged stays silent.
    if (mode == m_mode)
        return true;
    m_mode = mode;
    LOG_CAT(2, "core") << "Call control: mode" << mode;
    emit modeChanged();
    return true;
}

void CallControlService::applyNumber(const QString &number)
{
    if (number == m_number)
        return;
    m_number = number;
    // The number is personal data: its length only.
    LOG_CAT(2, "core") << "Call control: number of length" << number.size();
    emit numberChanged(number);
}
