/*
 * Hands the parent to QObject, which ties this object's lifetime to it.
 */
#include "ui/framework/images/ImageProviderOwner.h"

ImageProviderOwner::ImageProviderOwner(QObject *parent)
    : QObject(parent)
{
}
