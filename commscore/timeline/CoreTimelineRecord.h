#pragma once

// One entry of the account's timeline as the provider keeps it: a call, a
// chat or a voice mail. The provider file and the control API hand these to
// the account's timeline (CoreTimelineData), which makes the entry objects.

#include <QDateTime>
#include <QString>

struct CoreTimelineRecord
{
    QString id;
    // A TimelineEntry::EntryType: 0 call, 1 chat, 2 voice mail.
    int kind = 0;
    QDateTime time;
    // The other party: the provider contact's id when it is one (its name
    // then comes from the contact), else the name and address as they came.
    QString contactId;
    QString name;
    QString address;
    // 1 incoming, 0 outgoing.
    int direction = 1;
    // A call that was not answered.
    bool missed = false;
    // An incoming call taken on another device of the user.
    bool answeredElsewhere = false;
    // An incoming call the user turned down while it rang.
    bool declined = false;
    int durationSeconds = 0;
    // Not yet seen by the user (a missed call, an unread chat, an unheard
    // voice mail).
    bool unread = false;
    // Voice mails: 0 a plain (audio) message, 1 a video message, 2 a fax.
    int subtype = 0;
    // Voice mails: where the message's media is (an address as text); the
    // player reads it from there. Empty when the provider gave none.
    QString mediaLocation;
    // Chats: the last message, as a preview.
    QString text;
};
