/*
 * Creates a QML context below the given parent context.
 */
#include "QmlWindowContext.h"

QmlWindowContext::QmlWindowContext(QQmlContext *parentContext, QObject *parent)
    : QQmlContext(parentContext, parent)
{
}
