#include "commscore/actions/MailAddress.h"

#include "commscore/services/CoreTextServices.h"

#include <algorithm>

namespace MailAddress {

bool isPlain(const QString &address)
{
    // The core's outline of an address holds; past it, what a mailto:
    // address would read as a query, a fragment, an escape or a list. The
    // core's own check is not used whole: it refuses the non-ASCII
    // addresses a mail program takes, and lets ? & # % through before the
    // "@".
    static const QString refused = QStringLiteral("?&#%,;");
    return CommsCore::hasEmailOutline(address)
           && std::none_of(address.cbegin(), address.cend(), [](QChar c) { return refused.contains(c); });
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
