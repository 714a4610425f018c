/*
 * Holds a one-way released flag: the first releaseAccount sets and logs it, and later calls do
 * nothing.
 */
#include "commscore/account/CoreActivationPart.h"

#include "platform/Log.h"

CoreActivationPart::CoreActivationPart(QObject *parent)
    : QObject(parent)
{
}

CoreActivationPart::~CoreActivationPart() = default;

void CoreActivationPart::releaseAccount()
{
    if (m_released)
        return;
    m_released = true;
    LOG_CAT(1, "core") << "Activation part released its account";
}
