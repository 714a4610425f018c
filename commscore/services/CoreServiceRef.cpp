/*
 * Passes the service pointer on to CoreHandle, which does the holding.
 */
#include "commscore/services/CoreServiceRef.h"

CoreServiceRef::CoreServiceRef(CoreService *service)
    : CoreHandle(service)
{
}
