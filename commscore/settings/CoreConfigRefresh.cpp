/*
 * Counts configuration refreshes. The constructor does all the work, so the object may be
 * destroyed at once. A null configuration is logged and not counted; scope, options and the
 * filter's length only reach the log.
 */
#include "commscore/settings/CoreConfigRefresh.h"

#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

CoreConfigRefresh::CoreConfigRefresh(CoreConfiguration *configuration, const QString &filter,
                                     int scope, int options)
{
    if (!configuration) {
        LOG_CAT(3, "core") << "Configuration refresh without a configuration ignored";
        return;
    }
    LOG_CAT(1, "core") << "Configuration refresh; filter length" << filter.size() << "scope"
                       << scope << "options" << options;
    ++CoreProcessState::instance()->configurationRefreshCount;
}

CoreConfigRefresh::~CoreConfigRefresh() = default;
