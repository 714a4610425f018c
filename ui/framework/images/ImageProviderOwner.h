#pragma once

#include <QObject>

// The application's anchor object for the QML image providers; the engine
// owns the providers themselves once they are added.
class ImageProviderOwner : public QObject
{
    Q_OBJECT

public:
    explicit ImageProviderOwner(QObject *parent);
};
