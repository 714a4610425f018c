#pragma once

// A reference to a core item; empty when there is none or it is gone.

#include "commscore/CoreHandle.h"
#include "commscore/CoreItem.h"

class CoreItemRef : public CoreHandle
{
public:
    CoreItemRef() = default;
    explicit CoreItemRef(CoreItem *item);

    CoreItem *item() const { return as<CoreItem>(); }
    bool isEmpty() const { return !item(); }
};
