#pragma once

// The control API's share for presence (tests and the demo): the own and
// the contacts' presence, presence requests, location and the busy-lamp
// field.
// CoreControl offers it with the rest; GUI thread.

#include <QString>

struct AdvancedPresenceRecord;

class CorePresenceControl
{
public:
    // Sets the own presence (a PresenceState::State) of every signed-in
    // account. Returns how many accounts took it; values outside the
    // presence states are refused.
    static int setOwnPresence(int state);

    // Presence. A contact of every signed-in account's directory (by its
    // identifier or address) changes its presence (a PresenceState value);
    // returns how many contacts changed.
    static int setContactPresence(const QString &contact, int state);

    // Someone asks every signed-in account to see its presence; returns how
    // many accounts got the request.
    static int addPresenceRequest(const QString &id, const QString &address,
                                  const QString &displayName);

    // Every signed-in account's presence-request list is emptied; returns
    // how many accounts had a list.
    static int clearPresenceRequests();

    // How answered presence requests leave the list
    // (CorePresenceRequestModel::Dropping); at once after reset.
    static void setPresenceRequestDropping(int dropping);

    // The provider reports the user's location or advanced presence to every
    // signed-in account (CoreOwnPresence::locationChanged and
    // advancedPresenceChanged); returns how many accounts reported.
    static int reportLocation(const AdvancedPresenceRecord &location);
    static int reportAdvancedPresence(const AdvancedPresenceRecord &presence);

    // What every signed-in account's presence source answers
    // (CorePresenceSource); returns how many accounts took it.
    static int setAdvancedPresenceAvailable(bool on);
    static int setAdvancedPresenceSupported(bool on);
    static int setLocationExpected(bool on);

    // The messaging service's presence (CommsCore::isMessagingPresenceVariant).
    static void setMessagingPresenceVariant(bool on);

    // CommsCore::automaticPresenceByPolicy.
    static void setAutomaticPresenceByPolicy(bool on);

    // The busy-lamp field of every signed-in account: a contact of the
    // account (its identifier or address) becomes a monitored line with a
    // pickup target, or stops being one; a line (by contact key) rings with
    // a text about the call, or stops. Each returns how many accounts took
    // it; an unknown contact or line counts for none.
    static int addBlfLine(const QString &contactId, const QString &pickupTarget);
    static int removeBlfLine(int contactKey);
    static int ringBlfLine(int contactKey, const QString &text);
    static int stopBlfLine(int contactKey);
    // A line's state outside a ring (CoreBusyLampSource::setLineState).
    static int setBlfLineState(int contactKey, int state);
};
