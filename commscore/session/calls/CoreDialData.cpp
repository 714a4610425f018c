/*
 * Keeps dial values by key and signals real changes only.
 */
#include "commscore/session/calls/CoreDialData.h"

CoreDialData::CoreDialData(int kind, QObject *parent)
    : CoreTrackable(parent)
    , m_kind(kind)
{
}

CoreDialData::~CoreDialData() = default;

void CoreDialData::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

void CoreDialData::setItem(int key, const QVariant &value)
{
    if (!value.isValid()) {
        // Removing a key that was not stored emits nothing.
        if (m_items.remove(key))
            emit itemChanged(key);
        return;
    }
    // A missing key also reads as an invalid QVariant, so contains() confirms that the value is
    // really stored.
    if (m_items.value(key) == value && m_items.contains(key))
        return;
    m_items.insert(key, value);
    emit itemChanged(key);
}
