/*
 * Reads the flag from the process state at each call.
 */
#include "commscore/services/CoreUpdatePolicy.h"

#include "commscore/CoreProcessState.h"

bool CoreUpdatePolicy::isManagedInstall()
{
    return CoreProcessState::instance()->managedUpdateInstall;
}
