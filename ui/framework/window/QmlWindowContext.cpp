/*
 * Creates a context that inherits the parent context's properties; `parent` governs ownership.
 */
#include "ui/framework/window/QmlWindowContext.h"

QmlWindowContext::QmlWindowContext(QQmlContext *parentContext, QObject *parent)
    : QQmlContext(parentContext, parent)
{
}
