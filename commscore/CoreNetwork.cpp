/*
 * Holds the network flag and announces its changes; the CommsCore functions reach the network
 * object and the access code through the process state, which instance() makes if there is none.
 */
#include "commscore/CoreNetwork.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreProcessState.h"

CoreNetwork::CoreNetwork(QObject *parent)
    : QObject(parent)
{
}

CoreNetwork::~CoreNetwork() = default;

bool CoreNetwork::isNetworkAvailable() const
{
    return m_available;
}

void CoreNetwork::setNetworkAvailable(bool available)
{
    if (available == m_available)
        return;
    // Stored before the signal, so that slots calling isNetworkAvailable() read the new value.
    m_available = available;
    emit networkAvailableChanged(available);
}

CoreNetwork *CommsCore::network()
{
    return CoreProcessState::instance()->network();
}

QString CommsCore::accessCode()
{
    return CoreProcessState::instance()->accessCode;
}
