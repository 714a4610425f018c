#pragma once

// Small stateless helpers that several parts of the client share: the edit
// distance of two texts, the pixel width of a text, the wall-clock time at a
// UTC offset, a few fixed translated texts, a compact duration text and two
// shortcuts for reading the account settings of an open settings scope.
// Texts are translated when the function runs, in the general ("QObject")
// translation context.

#include <QDateTime>
#include <QString>
#include <QVariant>

class CoreSettingsScope;
class QFont;

// The Levenshtein distance over UTF-16 code units, case-sensitive:
// insertions, deletions and substitutions cost 1 each, no transpositions.
int editDistance(const QString &a, const QString &b);

// The horizontal advance of the whole text in the font.
int textPixelWidth(const QString &text, const QFont &font);

// The two sign characters and the hours-and-minutes format of a UTC offset
// text ("+05:30", "-03:00", "05:30"): the place's wall-clock time minus UTC.
// Writers of such a text (the presence note dialog for this computer's own
// offset) use the same three.
QChar utcOffsetPositiveSign();
QChar utcOffsetNegativeSign();
QString utcOffsetTimeFormat();

// The current wall-clock date and time at the offset: UTC now plus the
// offset, marked as local time so that its clock values are that place's.
// Callers use only its time of day. Invalid when the text is not an offset
// (an optional sign, then hours 00 to 23 and minutes 00 to 59).
QDateTime dateTimeWithUtcOffset(const QString &offset);
// The same from a given UTC date and time.
QDateTime dateTimeWithUtcOffset(const QString &offset, const QDateTime &utcNow);

// The name of one of four service types (0 to 3); one common text for any
// other value.
QString fourWayTypeText(unsigned int value);

// A number of seconds as a short text: hours and minutes (days counted in
// hours) when there is at least an hour, else minutes when there is at least
// a minute, else seconds. Empty for an empty text; a text that is not a
// whole number counts as 0 seconds.
QString formatDuration(const QString &seconds);

// The text a chat shows in place of a message that the core withdrew.
QString translatedFixedText();

// Account setting keyId (the account key family, ids 0 to 85) read through an
// open scope into value, or defaultValue when the scope does not hold it.
void readStoredSettingInto(const CoreSettingsScope &scope, QVariant &value, int keyId,
                       const QVariant &defaultValue);
// Whether the scope holds account setting keyId.
bool storedSettingExists(const CoreSettingsScope &scope, int keyId);
