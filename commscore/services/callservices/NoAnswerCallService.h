#pragma once

// The forwarding of calls that are not answered: a CallService with a number
// of rings before the call is forwarded, within the provider's range.

#include "commscore/services/callservices/CallService.h"

class NoAnswerCallService : public CallService
{
    Q_OBJECT

public:
    static constexpr int MinimumRings = 2;
    static constexpr int MaximumRings = 10;

    NoAnswerCallService(const State &state, CallServiceManager *manager);
    ~NoAnswerCallService() override;

    int numberOfRingsMin() const { return MinimumRings; }
    int numberOfRingsMax() const { return MaximumRings; }
};
