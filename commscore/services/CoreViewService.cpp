/*
 * Counts and logs the refresh requests; no signal is emitted and nothing is redrawn here.
 */
#include "commscore/services/CoreViewService.h"

#include "platform/Log.h"

CoreViewService::CoreViewService(QObject *parent)
    : QObject(parent)
{
}

CoreViewService::~CoreViewService() = default;

void CoreViewService::refresh()
{
    ++m_refreshes;
    LOG_CAT(1, "core") << "The view service refreshes";
}
