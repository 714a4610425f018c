#pragma once

// The account's dialling context: the two texts with which the core brings
// phone numbers into one form (the country calling code and the prefix for
// international calls), so that differently written numbers compare equal.

#include <QObject>
#include <QString>

class CoreNumberContext : public QObject
{
    Q_OBJECT

public:
    CoreNumberContext(const QString &countryCode, const QString &internationalPrefix,
                      QObject *parent = nullptr);
    ~CoreNumberContext() override;

    QString countryCode() const { return m_countryCode; }
    QString internationalPrefix() const { return m_internationalPrefix; }

    // The number as "+<digits>": separators dropped, the international
    // prefix turned into "+", and a national number (leading 0) given the
    // country code. Without a country code a national number keeps its
    // digits only. Empty when the number holds no digit.
    static QString normalizePhoneNumber(const QString &number, const QString &countryCode,
                                        const QString &internationalPrefix);

private:
    QString m_countryCode;
    QString m_internationalPrefix;
};
