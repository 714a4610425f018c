#pragma once

#include <QQmlNetworkAccessManagerFactory>

// The network access of the pages' engine: none. Pages, images and fonts come
// from the resources and the image providers; a page that asks for anything
// over the network (an image address that came from outside, say) gets an
// error reply without a request being made.
class PageNetworkAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
