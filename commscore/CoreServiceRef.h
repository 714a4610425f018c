#pragma once

// A reference to the account's core service object; empty once the account
// is gone.

#include "CoreHandle.h"
#include "CoreService.h"

class CoreServiceRef : public CoreHandle
{
public:
    CoreServiceRef() = default;
    explicit CoreServiceRef(CoreService *service);

    CoreService *service() const { return as<CoreService>(); }
};
