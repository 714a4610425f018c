/*
 * Hands the call service its QObject parent and adds nothing else.
 */
#include "commscore/services/CallService.h"

CallService::CallService(QObject *parent)
    : QObject(parent)
{
}

CallService::~CallService() = default;
