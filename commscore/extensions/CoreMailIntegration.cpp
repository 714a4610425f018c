/*
 * Tracks whether one account's mail integration is ready and enabled. Calls go in order: prepare
 * sets readiness, and enable works only after that. Registration is not kept here but read from
 * the process-wide plug-in state, so it is the same for every account.
 */
#include "commscore/extensions/CoreMailIntegration.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/extensions/CoreIntegrationQueries.h"
#include "platform/Log.h"

CoreMailIntegration *CoreMailIntegration::of(QObject *account)
{
    return attachedPart<CoreMailIntegration>(account,
                                             [](QObject *owner) { return new CoreMailIntegration(owner); });
}

CoreMailIntegration::CoreMailIntegration(QObject *parent)
    : QObject(parent)
{
}

CoreMailIntegration::~CoreMailIntegration() = default;

void CoreMailIntegration::prepare()
{
    // Readiness is worked out anew on each call, so a later prepare can succeed after a failed
    // one.
    m_ready = !m_prepareFails;
    LOG_CAT(2, "core") << "The mail integration" << (m_ready ? "is ready" : "could not be prepared");
}

bool CoreMailIntegration::isRegistered() const
{
    return CoreIntegrationQueries::pluginRegistered();
}

bool CoreMailIntegration::enable(bool on)
{
    // Switching off needs readiness too; a refusal leaves m_enabled unchanged.
    if (m_enableFails || !m_ready) {
        LOG_CAT(4, "core") << "The mail integration could not be" << (on ? "enabled" : "disabled");
        return false;
    }
    m_enabled = on;
    LOG_CAT(2, "core") << "The mail integration is" << (on ? "enabled" : "disabled");
    return true;
}

void CoreMailIntegration::setPrepareFails(bool fails)
{
    m_prepareFails = fails;
    // A failing installation is no longer ready; a repaired one must be
    // prepared again.
    m_ready = false;
}
