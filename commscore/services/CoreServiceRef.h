#pragma once

// A reference to the account's core service object; empty once the account
// is gone.

#include "commscore/CoreHandle.h"
#include "commscore/services/CoreService.h"

class CoreServiceRef : public CoreHandle
{
public:
    CoreServiceRef() = default;
    explicit CoreServiceRef(CoreService *service);

    CoreService *service() const { return as<CoreService>(); }
};
