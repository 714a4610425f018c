/*
 * The constructor body is empty; the parent goes to QQmlEngine.
 */
#include "SharedQmlEngine.h"

SharedQmlEngine::SharedQmlEngine(QObject *parent)
    : QQmlEngine(parent)
{
}
