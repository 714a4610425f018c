/*
 * The base handle stores the account; account() casts it back to its type.
 */
#include "commscore/account/CoreServiceAccountRef.h"

CoreServiceAccountRef::CoreServiceAccountRef(CoreServiceAccount *account)
    : CoreHandle(account)
{
}
