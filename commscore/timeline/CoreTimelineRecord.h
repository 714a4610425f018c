#pragma once

// One entry of the account's timeline as the provider keeps it: a call, a
// chat or a voice mail. The provider file and the control API hand these to
// the account's timeline (CoreTimelineData), which makes the entry objects.

#include <QDateTime>
#include <QString>

struct CoreTimelineRecord
{
    // The texts first, then the numbers, then the flags: a large history
    // keeps this twice per entry (the provider's copy and the timeline's
    // row), and the order leaves no padding between the members.
    QString id;
    QDateTime time;
    // The other party: the provider contact's id when it is one (its name
    // then comes from the contact), else the name and address as they came.
    QString contactId;
    QString name;
    QString address;
    // Voice mails: where the message's media is (an address as text); the
    // player reads it from there. Empty when the provider gave none.
    QString mediaLocation;
    // Faxes: the text of the received page, which the core hands to the
    // user as the fax's document. Empty when the provider sent none.
    QString document;
    // Chats: the last message, as a preview.
    QString text;
    // A TimelineEntry::EntryType: 0 call, 1 chat, 2 voice mail.
    int kind = 0;
    // 1 incoming, 0 outgoing.
    int direction = 1;
    int durationSeconds = 0;
    // Voice mails: 0 a plain (audio) message, 1 a video message, 2 a fax.
    int subtype = 0;
    // A call that was not answered.
    bool missed = false;
    // An incoming call taken on another device of the user.
    bool answeredElsewhere = false;
    // An incoming call the user turned down while it rang.
    bool declined = false;
    // Not yet seen by the user (a missed call, an unread chat, an unheard
    // voice mail).
    bool unread = false;
};
