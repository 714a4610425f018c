/*
 * Hands a service pointer to the CoreHandle base; service() reads it back.
 */
#include "CoreServiceRef.h"

CoreServiceRef::CoreServiceRef(CoreService *service)
    : CoreHandle(service)
{
}
