/*
 * Counts each full-screen request and passes it on as a signal; the count rises first, so
 * receivers read it updated.
 */
#include "commscore/session/calls/CoreCallView.h"

#include "platform/Log.h"

CoreCallView::CoreCallView(QObject *parent)
    : QObject(parent)
{
}

CoreCallView::~CoreCallView() = default;

void CoreCallView::enterFullScreenCall()
{
    ++m_fullScreenRequests;
    LOG_CAT(2, "core") << "The current call is asked to show full screen";
    emit fullScreenCallRequested();
}
