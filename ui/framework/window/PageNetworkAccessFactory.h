#pragma once

#include <QQmlNetworkAccessManagerFactory>

// The network access of the pages' engine: none. Pages, images and fonts come
// from the resources and the image providers; a page that asks for anything
// else (an image address that came from outside, say: http, https, ftp, a
// local file, inline data) gets an error reply without a request being made.
// A file named in a text item's markup is read by the text item itself, not
// through here: Markup.contained() keeps such markup out (see Markup.js).
class PageNetworkAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
