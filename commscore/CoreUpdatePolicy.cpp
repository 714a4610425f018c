/*
 * Answers from the managed-install flag of the shared process state, read afresh on each call.
 */
#include "CoreUpdatePolicy.h"

#include "CoreProcessState.h"

bool CoreUpdatePolicy::isManagedInstall()
{
    return CoreProcessState::instance()->managedUpdateInstall;
}
