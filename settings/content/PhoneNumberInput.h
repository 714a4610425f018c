#pragma once

// What the settings pages accept as a phone number typed by the user before
// it goes to the provider: digits and spaces, with one leading +, at least
// three digits and at most MaximumLength characters once the surrounding
// spaces are gone.

#include <QRegularExpression>
#include <QString>

class PhoneNumberInput
{
public:
    static constexpr int MaximumLength = 32;
    static constexpr int MinimumDigits = 3;

    static bool isAcceptable(const QString &text);
    // What a number field lets the user type (a number on its way, of any
    // length: isAcceptable holds the limit).
    static QRegularExpression typingPattern();
    // What the pages say of a number that is not acceptable: the Incoming
    // Calls page's words.
    static QString invalidNumberText();
};
