/*
 * Reduces a phone number to its digits and then picks the first matching rule for the prefix. The
 * work is done in a static function that takes both texts as arguments, so it needs no object.
 */
#include "commscore/account/CoreNumberContext.h"

CoreNumberContext::CoreNumberContext(const QString &countryCode,
                                     const QString &internationalPrefix, QObject *parent)
    : QObject(parent)
    , m_countryCode(countryCode)
    , m_internationalPrefix(internationalPrefix)
{
}

CoreNumberContext::~CoreNumberContext() = default;

QString CoreNumberContext::normalizePhoneNumber(const QString &number, const QString &countryCode,
                                                const QString &internationalPrefix)
{
    const QString trimmed = number.trimmed();
    QString digits;
    for (const QChar c : trimmed) {
        if (c.isDigit())
            digits.append(c);
    }
    if (digits.isEmpty())
        return QString();
    if (trimmed.startsWith(QLatin1Char('+')))
        return QLatin1Char('+') + digits;
    // Must come before the test for a single 0, since a prefix such as 00 starts with 0 as well.
    // With prefix 00 and country code 49, "0049 30 12" and "030 12" both become +493012.
    if (!internationalPrefix.isEmpty() && digits.startsWith(internationalPrefix))
        return QLatin1Char('+') + digits.mid(internationalPrefix.size());
    if (!countryCode.isEmpty() && digits.startsWith(QLatin1Char('0')))
        return QLatin1Char('+') + countryCode + digits.mid(1);
    return digits;
}
