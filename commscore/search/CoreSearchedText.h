#pragma once

// A text searched for in the texts of a list's rows: a row is found when
// its display text or address holds the text, letter case ignored, or,
// when the text reads as a phone number, when its address or one of its
// numbers holds the number's digits however either is written. An empty
// text finds nothing. A value: safe to copy to and read on any thread.

#include <QString>
#include <QStringList>

class CoreSearchedText
{
public:
    CoreSearchedText() = default;
    // text is searched for as it is (the caller trims it).
    explicit CoreSearchedText(const QString &text);

    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // The digits of the text when it reads as a phone number, else empty.
    QString digits() const { return m_digits; }

    // Whether text holds the searched text, letter case ignored.
    bool holds(const QString &text) const;
    // Whether a number (an address or a phone number) holds the searched
    // number's digits.
    bool numberHolds(const QString &number) const;

    // Whether a row is found: address() and numbers() are asked for only
    // when the texts before them do not find it.
    template <typename Address, typename Numbers>
    bool finds(const QString &display, Address address, Numbers numbers) const
    {
        if (m_text.isEmpty())
            return false;
        if (holds(display))
            return true;
        const QString &addressText = address();
        if (holds(addressText))
            return true;
        if (m_digits.isEmpty())
            return false;
        if (numberHolds(addressText))
            return true;
        const QStringList &numberTexts = numbers();
        for (const QString &number : numberTexts) {
            if (numberHolds(number))
                return true;
        }
        return false;
    }

private:
    QString m_text;
    QString m_digits;
    // The text folded as a case-insensitive search compares it, when it is
    // plain ASCII (else empty): most texts are, and are then matched
    // without the set-up of QString's search for each row.
    QString m_folded;
};
