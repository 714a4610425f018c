/*
 * Hands `parent` to QQmlEngine as owner; with null, the creator deletes it.
 */
#include "ui/framework/window/SharedQmlEngine.h"

SharedQmlEngine::SharedQmlEngine(QObject *parent)
    : QQmlEngine(parent)
{
}
