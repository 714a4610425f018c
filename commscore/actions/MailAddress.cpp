#include "commscore/actions/MailAddress.h"

namespace MailAddress {

bool isPlain(const QString &address)
{
    if (address.count(QLatin1Char('@')) != 1)
        return false;
    const int at = address.indexOf(QLatin1Char('@'));
    if (at == 0 || at == address.size() - 1)
        return false;
    static const QString refused = QStringLiteral("?&#%,;");
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || refused.contains(c))
            return false;
    }
    return true;
}

QUrl mailtoUrl(const QString &address)
{
    if (!isPlain(address))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url.isValid() ? url : QUrl();
}

} // namespace MailAddress
