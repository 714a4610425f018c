#pragma once

// The call services the simulated provider offers an account, as its provider
// file gives them ("callServices" of the account entry):
//   "callServices": {
//     "doNotDisturb":        { "active": false },
//     "forwardAlways":       { "active": false, "number": "+1 555 0177" },
//     "forwardBusy":         { ... }, "forwardNotReachable": { ... },
//     "forwardNoAnswer":     { "active": true, "number": "...", "rings": 4 },
//     "remoteOffice":        { "active": false, "number": "..." },
//     "callWaiting":         { "active": true },
//     "anonymousCallRejection": { "active": false },
//     "hideNumber":          { "active": false },
//     "automaticCallback":   { "active": true },
//     "simultaneousRing":    { "active": true, "option": false,
//                              "numbers": [ { "number": "...", "answerConfirmation": true } ] },
//     "remoteLocations":     { "option": true, "locations": [ { "number": "...", "description": "...",
//                              "active": true, "dontDivertCalls": false, "answerConfirmation": false,
//                              "callControl": true } ] },
//     "refusedNumbers":      [ "+1 900 555 0100" ]     // numbers the provider refuses
//   }
// Simultaneous ring and the remote locations are offered only when named
// (also without "callServices").
// An account without "callServices" is offered every service, all off; with
// it, only the services it names. Numbers are outside text; a member of the
// wrong type is skipped and logged without its value.

#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingService.h"

#include <QMap>
#include <QStringList>

class QJsonObject;
class QJsonValue;

class ProviderCallServices
{
public:
    // Service kind -> the state the provider starts with.
    QMap<int, CallService::State> services;
    QStringList refusedNumbers;
    // Meant when services holds their kinds.
    SimultaneousRingService::State simultaneousRing;
    RemoteLocationService::State remoteLocations;

    static ProviderCallServices read(const QJsonValue &value);
    // The services in this layout (without refused numbers); read takes
    // them back.
    static QJsonObject write(const QMap<int, CallService::State> &services);
    // Every service, all off.
    static ProviderCallServices allOff();
    // The provider file's member name of a service kind; empty for others.
    static QString memberName(int kind);
};
