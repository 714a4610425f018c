#include "commscore/media/CoreDeviceCheckSource.h"

#include "commscore/CoreProcessState.h"

CoreDeviceMonitor *CoreDeviceMonitor::instance()
{
    // The monitor holds no state of its own: it answers from the process
    // state, so one object serves every caller.
    static CoreDeviceMonitor monitor;
    return CoreProcessState::existing() ? &monitor : nullptr;
}

bool CoreDeviceMonitor::hasProblem() const
{
    const CoreProcessState *state = CoreProcessState::existing();
    return state && state->deviceProblem;
}

void CoreDeviceMonitor::setProblem(bool on)
{
    CoreProcessState::instance()->deviceProblem = on;
}

CoreDeviceCheckSource::CoreDeviceCheckSource(QObject *parent)
    : QObject(parent)
{
}

CoreDeviceCheckSource::~CoreDeviceCheckSource() = default;

bool CoreDeviceCheckSource::check(int device)
{
    bool handled = false;
    emit deviceChecked(device, handled);
    return handled;
}
