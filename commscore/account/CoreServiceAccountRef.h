#pragma once

// A reference to an account of the core service; empty when there is none or
// it is gone.

#include "commscore/account/CoreServiceAccount.h"
#include "commscore/CoreHandle.h"

class CoreServiceAccountRef : public CoreHandle
{
public:
    CoreServiceAccountRef() = default;
    explicit CoreServiceAccountRef(CoreServiceAccount *account);

    CoreServiceAccount *account() const { return as<CoreServiceAccount>(); }
    bool isEmpty() const { return !account(); }
};
