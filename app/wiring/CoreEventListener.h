#pragma once

// The client's listener for the core library's process events; the
// application registers it at the end of its construction.

#include "commscore/CoreListener.h"

class CoreEventListener : public CoreListener
{
public:
    CoreEventListener();
    ~CoreEventListener() override;

    void onCoreEvent(int event, const QString &detail) override;
};
