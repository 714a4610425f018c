#pragma once

// The core's text services for the client's pages: phone numbers, web and
// e-mail addresses, the product tokens of the web views, emoji fonts,
// conversation contexts, enumeration names and the smileys.

#include <QMetaObject>
#include <QObject>
#include <QString>

class TimelineEntry;

namespace CoreSmileys {
Q_NAMESPACE
// The smileys of the chat's picker, 1 to 30.
enum Smiley {
    NoSmiley = 0,
    Smile = 1, Laugh, Wink, Sad, Cry, Angry, Surprised, Tongue, Kiss, Cool,
    Confused, Embarrassed, Sleepy, Sick, Angel, Devil, Heart, BrokenHeart, ThumbsUp, ThumbsDown,
    Clap, Party, Coffee, Beer, Cake, Gift, Sun, Rain, Star, Flower = 30
};
Q_ENUM_NS(Smiley)
} // namespace CoreSmileys

namespace CommsCore {

// The number with its visual separators (blanks, dashes, dots, brackets)
// removed and a leading "00" turned into "+". valid is false (and the
// trimmed input comes back) when anything but digits and one leading "+"
// remains, or no digit at all.
QString normalizePhoneNumber(const QString &number, bool *valid = nullptr);

// The product and version tokens the web views add to their user agent.
QString productToken();
QString versionToken();

// Puts every run of emoji characters of a rich text into a span in the
// colour emoji font; text without emojis stays as it is.
void applyEmojiFont(QString &text);

// The pattern of the web addresses the chat turns into links (http, https
// and "www." addresses).
QString webAddressPattern();
// The longest address and the highest port number the settings accept.
int urlMaxLength();
int portMaxValue();

// The outline every check of an e-mail address here shares: exactly one
// "@" with text on both sides, and no white space, control or format
// character anywhere.
bool hasEmailOutline(const QString &address);
// An address the core takes for a chat or a search: the outline, at most
// 254 characters, before the "@" the characters an address may hold
// unquoted (ASCII), after it two or more dotted labels of letters, digits
// and inner hyphens.
bool isValidEmail(const QString &address);

// Part 1 or 2 of a conversation context ("<ad hoc id>;<room id>"): the
// trimmed text before or after the first ";". Empty when there is none.
QString conversationContextPart(const QString &context, int part);

// The key of value in the enumeration enumName of a core class; empty when
// either is unknown.
QString enumKeyByName(const QMetaObject &metaObject, const char *enumName, int value);

// The kind of a voice mail (0 a plain message, 1 a video message, 2 a fax);
// 0 for anything that is not a voice mail.
int voiceMailSubtype(const TimelineEntry *entry);

} // namespace CommsCore
