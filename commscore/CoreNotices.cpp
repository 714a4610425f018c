/*
 * Passes core notices on to whatever is connected to noticeRaised, through one object per process
 * state.
 */
#include "commscore/CoreNotices.h"

#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

CoreNotices::CoreNotices() = default;

CoreNotices::~CoreNotices() = default;

CoreNotices *CoreNotices::instance()
{
    return CoreProcessState::instance()->notices();
}

void CoreNotices::raise(const QString &text)
{
    // Only the length is logged, which keeps the notice's text out of the log.
    LOG_CAT(2, "core") << "Core notice of" << text.size() << "characters";
    emit noticeRaised(text);
}
