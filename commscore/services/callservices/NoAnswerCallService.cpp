/*
 * Fixes the service kind to ForwardNoAnswer and leaves the rest to CallService.
 */
#include "commscore/services/callservices/NoAnswerCallService.h"

NoAnswerCallService::NoAnswerCallService(const State &state, CallServiceManager *manager)
    : CallService(ForwardNoAnswer, state, manager)
{
}

NoAnswerCallService::~NoAnswerCallService() = default;
