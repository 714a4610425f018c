/*
 * Passes the parent to QObject, which deletes this object along with it.
 */
#include "ImageProviderOwner.h"

ImageProviderOwner::ImageProviderOwner(QObject *parent)
    : QObject(parent)
{
}
