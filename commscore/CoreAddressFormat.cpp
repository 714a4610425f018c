#include "commscore/CoreAddressFormat.h"

#include <QRegularExpression>

namespace CommsCore {

namespace {

QString withoutScheme(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^(?:sip|sips|tel|callto):"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString rest = address;
    rest.remove(scheme);
    return rest.section(QLatin1Char(';'), 0, 0).section(QLatin1Char('?'), 0, 0);
}

} // namespace

QString formatAddress(const QString &address, int format)
{
    const QString trimmed = address.trimmed();
    switch (format) {
    case AddressWithScheme:
        if (trimmed.contains(QLatin1Char('@')) && !trimmed.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
            return QStringLiteral("sip:") + trimmed;
        return trimmed;
    case AddressNormalised: {
        QString rest = withoutScheme(trimmed);
        if (rest.contains(QLatin1Char('@'))) {
            static const QRegularExpression userAtHost(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
            return userAtHost.match(rest).hasMatch() ? rest.toLower() : QString();
        }
        // Made once: compiled per call, it cost more than the rest of a
        // directory look-up.
        static const QRegularExpression separators(QStringLiteral("[\\s().-]"));
        rest.remove(separators);
        static const QRegularExpression number(QStringLiteral("^\\+?[0-9*#]+$"));
        return number.match(rest).hasMatch() ? rest : QString();
    }
    default:
        return trimmed;
    }
}

} // namespace CommsCore
