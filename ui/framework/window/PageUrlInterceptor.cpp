/*
 * Checks the addresses that pages resolve as plain URL values and swaps a refused one for a fixed
 * resource address.
 */
#include "ui/framework/window/PageUrlInterceptor.h"

#include "platform/Log.h"

QUrl PageUrlInterceptor::intercept(const QUrl &url, DataType type)
{
    if (type != UrlString || allowed(url))
        return url;
    // Only the scheme: the rest of the address may be personal.
    LOG_CAT(3, "qml") << "A page's load from a" << url.scheme().left(16) << "address was refused";
    return refusedUrl();
}

QUrl PageUrlInterceptor::refusedUrl()
{
    return QUrl(QStringLiteral("qrc:/refused"));
}

bool PageUrlInterceptor::allowed(const QUrl &url)
{
    const QString scheme = url.scheme();
    // An empty address passes, so an image without a source is not logged as refused.
    return url.isEmpty() || scheme == QLatin1String("qrc") || scheme == QLatin1String("image");
}
