#pragma once

#include <QQmlAbstractUrlInterceptor>

// Keeps the pages' images to the client's own: an image source, or any other
// address a page resolves, must be a resource (qrc:) or come from one of the
// engine's image providers (image:). Anything else (file:, http:, https:,
// ftp:, …) may have come from outside, and would read the local disk or tell a
// stranger that the page was shown; it is replaced by an address that fails.
// Pages, scripts and qmldir files the engine loads pass unchanged.
class PageUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override;

    // What a refused address is replaced by.
    static QUrl refusedUrl();
    // Whether a page may load an image from url.
    static bool allowed(const QUrl &url);
};
