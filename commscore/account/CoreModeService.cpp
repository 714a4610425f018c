/*
 * Holds the offered modes, the current mode and two switches, and signals their changes. What the
 * provider reports is taken as it comes, while the user's choice is checked against the offered
 * modes. Each setter stores its value before it emits, so a slot that reads back sees the new one.
 */
#include "commscore/account/CoreModeService.h"

#include "platform/Log.h"

CoreModeService::CoreModeService(QObject *parent)
    : QObject(parent)
{
}

CoreModeService::~CoreModeService() = default;

void CoreModeService::setModes(const QList<int> &modes)
{
    // The current mode is not touched here; the provider moves it with reportMode.
    m_modes = modes;
    LOG_CAT(2, "core") << "Mode service offers" << modes.size() << "modes";
    emit modesChanged(m_modes);
}

void CoreModeService::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged(available);
}

void CoreModeService::reportMode(int kind)
{
    // Neither the offered list nor the old value is consulted: reporting mode 1 twice emits
    // modeChanged twice.
    m_mode = kind;
    emit modeChanged(kind);
}

void CoreModeService::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    LOG_CAT(2, "core") << "Mode service switched" << (enabled ? "on" : "off");
    emit enabledChanged(enabled);
}

void CoreModeService::setMode(int kind)
{
    if (!m_modes.contains(kind)) {
        LOG_CAT(3, "core") << "Mode service does not offer mode" << kind;
        return;
    }
    if (m_mode == kind)
        return;
    m_mode = kind;
    LOG_CAT(2, "core") << "Mode chosen:" << kind;
    emit modeChanged(kind);
}
