/*
 * Stores the client's finding; the known flag tells "not installed" from "not looked yet".
 */
#include "commscore/CoreHandlerState.h"

CoreHandlerState::CoreHandlerState(QObject *parent)
    : QObject(parent)
{
}

CoreHandlerState::~CoreHandlerState() = default;

void CoreHandlerState::setHandlerInstalled(bool installed)
{
    m_installed = installed;
    m_known = true;
}
