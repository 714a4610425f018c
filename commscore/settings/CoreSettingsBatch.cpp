/*
 * Counts the open batches of each thread. Nested batches only move the count; the flush comes when
 * it falls from 1 to 0, and a failed flush is reported through CommsCore.
 */
#include "commscore/settings/CoreSettingsBatch.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreProcessState.h"

namespace {

thread_local int t_depth = 0;

} // namespace

CoreSettingsBatch::CoreSettingsBatch()
{
    ++t_depth;
}

CoreSettingsBatch::~CoreSettingsBatch()
{
    if (--t_depth == 0)
        flush();
}

bool CoreSettingsBatch::isOpen()
{
    return t_depth > 0;
}

bool CoreSettingsBatch::flush()
{
    if (CoreProcessState::instance()->flushSettingsFiles())
        return true;
    CommsCore::reportSettingsNotSaved();
    return false;
}
