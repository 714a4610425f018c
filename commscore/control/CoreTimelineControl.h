#pragma once

// The control API's share for the timeline (tests and the demo): history
// entries and voice mail.
// CoreControl offers it with the rest; GUI thread.

struct CoreTimelineRecord;

class CoreTimelineControl
{
public:
    // The timeline of every signed-in account gains a call-history entry
    // (the record's kind is taken as a call) or a voice mail (kind 2); an
    // entry naming a contact takes the contact's name and address. Returns
    // how many accounts took it: a record an account refuses (no id or a
    // taken one, no valid time, an unknown contact) counts for none.
    static int addCallHistoryEntry(const CoreTimelineRecord &record);
    static int addVoiceMail(const CoreTimelineRecord &record);
    // A chat message arrives (the record is taken as a chat, its text the
    // message).
    static int addChatMessage(const CoreTimelineRecord &record);

    // Whether the voice-mail box of every signed-in account answers
    // (CoreTimelineData::isVoiceMailReachable); returns how many accounts
    // took it.
    static int setVoiceMailReachable(bool reachable);
};
