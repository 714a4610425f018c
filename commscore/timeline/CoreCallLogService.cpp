/*
 * Constructs and destroys the service; its flag is read and set inline.
 */
#include "commscore/timeline/CoreCallLogService.h"

CoreCallLogService::CoreCallLogService(QObject *parent)
    : QObject(parent)
{
}

CoreCallLogService::~CoreCallLogService() = default;
