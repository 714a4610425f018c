/*
 * Builds page components in PreferSynchronous mode, so local QML loads before construction ends.
 */
#include "ui/framework/window/QmlWindowComponent.h"

QmlWindowComponent::QmlWindowComponent(QQmlEngine *engine, const QUrl &url, QObject *parent)
    : QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, parent)
{
}
