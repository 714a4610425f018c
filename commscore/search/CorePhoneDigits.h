#pragma once

// Phone numbers compared by their digits, however either side is written:
// "555" and "+1 555 0142" both find "+15550142".

#include <QString>

namespace CorePhoneDigits {

// The digits of a text that reads as a phone number (digits with the usual
// +, blanks, dashes, dots, slashes and brackets), else empty.
QString ofPhoneNumber(const QString &text);
// The digits of a text, whatever else it holds.
QString of(const QString &text);

} // namespace CorePhoneDigits
