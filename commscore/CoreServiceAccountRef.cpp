/*
 * Hands a service account pointer to the CoreHandle base, which does the work.
 */
#include "CoreServiceAccountRef.h"

CoreServiceAccountRef::CoreServiceAccountRef(CoreServiceAccount *account)
    : CoreHandle(account)
{
}
