/*
 * Holds the executives' names and signals only real changes; CoreCallAs relays that signal as
 * ready.
 */
#include "commscore/account/CoreExecutivesSource.h"

CoreExecutivesSource::CoreExecutivesSource(QObject *parent)
    : QObject(parent)
{
}

CoreExecutivesSource::~CoreExecutivesSource() = default;

void CoreExecutivesSource::setExecutives(const QStringList &executives)
{
    // The comparison includes order, so a reordered list counts as a change.
    if (executives == m_executives)
        return;
    m_executives = executives;
    emit executivesChanged();
}
