/*
 * Reduces text to ASCII digits; ofPhoneNumber first refuses text with other characters than digits
 * and separators.
 */
#include "commscore/search/CorePhoneDigits.h"

namespace CorePhoneDigits {

QString of(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        // Digits of other scripts count too and come out as '0' to '9'.
        if (c.isDigit())
            digits.append(QChar(u'0' + c.digitValue()));
    }
    return digits;
}

QString ofPhoneNumber(const QString &text)
{
    static const QString separators = QStringLiteral("+ -./()\u00a0");
    bool anyDigit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            anyDigit = true;
        else if (!separators.contains(c))
            return QString();
    }
    // Separators alone, such as "+ -", give an empty answer.
    return anyDigit ? of(text) : QString();
}

} // namespace CorePhoneDigits
