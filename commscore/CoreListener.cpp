#include "commscore/CoreListener.h"

#include "commscore/CoreProcessState.h"

#include <QString>

CoreListener::~CoreListener()
{
    // Only an existing state can hold this listener; do not make one while
    // the process may already be going down.
    if (CoreProcessState *state = CoreProcessState::existing())
        state->listeners.removeAll(this);
}

void CoreListener::onCoreEvent(int event, const QString &detail)
{
    Q_UNUSED(event)
    Q_UNUSED(detail)
}
