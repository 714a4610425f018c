/*
 * Holds the process's single branding state, made on first use.
 */
#include "commscore/media/CoreColorState.h"

CoreColorState &CoreColorState::instance()
{
    static CoreColorState state;
    return state;
}

void CoreColorState::reset()
{
    *this = CoreColorState();
}
