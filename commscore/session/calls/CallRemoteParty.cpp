/*
 * Holds two outside texts of the other party; both setters share changed(), which does not say
 * which text moved, so receivers read both.
 */
#include "commscore/session/calls/CallRemoteParty.h"

CallRemoteParty::CallRemoteParty(QObject *parent)
    : QObject(parent)
{
}

CallRemoteParty::~CallRemoteParty() = default;

void CallRemoteParty::setDisplayText(const QString &text)
{
    if (text == m_displayText)
        return;
    m_displayText = text;
    emit changed();
}

void CallRemoteParty::setInfoAddress(const QString &address)
{
    if (address == m_infoAddress)
        return;
    m_infoAddress = address;
    emit changed();
}
