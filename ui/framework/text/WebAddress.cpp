/*
 * Accepts a URL only if it is valid, names a host and uses http or https.
 */
#include "ui/framework/text/WebAddress.h"

#include <QUrl>

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}
