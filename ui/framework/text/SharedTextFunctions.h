#pragma once

// Translated texts and formats that several parts of the client share. Every
// text is translated when the function runs, so callers get the current UI
// language. Translation context: "SharedTexts".

#include <QString>
#include <QTime>

// "Yes" or "No".
QString trChoice(bool value);
// "Not available" (menu bar).
QString trFixedTextA();
// "Call Services": the title of the Services settings page, which the
// busy-lamp-field dialog names as the place to show that window again.
QString trFixedTextB();
// "Unknown" (pages).
QString trFixedTextC();
// The names of the video quality codes 12, 20, 30 and 31; empty otherwise.
QString trByKindCode(unsigned int code);
// The user's text for a core result code; empty for 0 (no error).
QString trErrorMessage(int code);
// A signed offset: "0", "+n", "-n"; the smallest int reads "Out of range".
QString formatSignedOffset(int n);
QString trCountText(int n);
QString trErrorCodeText(int code);
QString trCountText2(int n);
// Bytes below 1 KB, then KB, MB and GB with one decimal.
QString formatByteCount(qint64 size);
// The time in the system's short time format without its seconds.
QString formatTimeWithoutSeconds(const QTime &time);
// The pattern formatTimeWithoutSeconds uses for a given short time pattern.
QString timeFormatWithoutSeconds(const QString &format);
// The plain text of a rich text.
QString htmlToPlainText(const QString &html);
