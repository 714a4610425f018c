#pragma once

// How the simulated provider routes a call to the user, by the user's call
// services as the provider holds them, in this order:
//   1. do not disturb: the provider declines the call (a missed call);
//   2. forward always: the call goes to its number (nothing rings here);
//   3. the forwarding rule of the user's presence (Call Services): the call
//      goes to the rule's number, or to voice mail;
//   4. voice mail on with "all calls to voice mail": to voice mail;
//   5. while the user is in a call and call waiting is off: forward when
//      busy, else voice mail on busy, else the caller hears busy (a missed
//      call);
//   6. otherwise the call rings here. Unanswered, it goes on after the
//      rings of forward on no answer, or to voice mail after the rings of
//      voice mail's no-answer option (a missed call, then the voice mail).
// A call sent to voice mail leaves the caller's message in the history; a
// forwarded call leaves nothing here, as it never reached this line.
// Simultaneous ring, the remote office and anonymous callers are not
// routed here. GUI thread.

#include "commscore/timeline/CoreTimelineRecord.h"

#include <QString>

class CoreAccount;

class ProviderCallRouting
{
public:
    enum Route { Ring, DeclinedByDoNotDisturb, DeclinedBusy, Forwarded, ToVoiceMail };

    struct Decision
    {
        Route route = Ring;
        // Forwarded: where to.
        QString number;
        // A call that rings: where it goes when nobody answers (Ring: it
        // rings on), after how many rings, and the number it is forwarded to.
        Route unanswered = Ring;
        int rings = 0;
        QString unansweredNumber;
    };

    // Where a call to the user goes now. A call that asks to be taken up
    // as a waiting call (waiting) is not turned away as busy.
    static Decision decide(const CoreAccount *account, bool waiting = false);

    // A call from party that does not ring here (route other than Ring):
    // what the user sees of it goes into the history, and the answer says
    // what happened, e.g. "declined by do not disturb".
    static QString divert(CoreAccount *account, const QString &party, const Decision &decision);

    // A call that rings here (session): unanswered after the decision's
    // rings, the caller gives up here and the call goes on.
    static void followRinging(CoreAccount *account, int sessionId, const QString &party, const Decision &decision);

    // A record of something that came in from party (a contact's id or
    // address, or a number), now, unread; its id is unique across runs.
    static CoreTimelineRecord incomingRecord(int kind, const QString &party, const CoreAccount *account);
};
