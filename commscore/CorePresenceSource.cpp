/*
 * Classifies presence state numbers and keeps the advanced presence flag, signalling only when it
 * really changes.
 */
#include "CorePresenceSource.h"

CorePresenceSource::CorePresenceSource(QObject *parent)
    : QObject(parent)
{
}

CorePresenceSource::~CorePresenceSource() = default;

bool CorePresenceSource::isCustomState(int state) const
{
    // The set has gaps: 23 and 25 are custom states, 21 and 24 are not.
    return state == 20 || state == 22 || state == 23 || (state >= 25 && state <= 32);
}

void CorePresenceSource::setAdvancedPresenceAvailable(bool on)
{
    if (on == m_available)
        return;
    m_available = on;
    emit advancedPresenceAvailableChanged(on);
}
