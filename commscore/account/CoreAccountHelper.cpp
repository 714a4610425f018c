/*
 * Turns a request for a call into the callRequested signal, passing number, name and flag on
 * unchanged and keeping no state.
 */
#include "commscore/account/CoreAccountHelper.h"

CoreAccountHelper::CoreAccountHelper(QObject *application)
    : QObject(application)
{
}

CoreAccountHelper::~CoreAccountHelper() = default;

void CoreAccountHelper::requestCall(const QString &number, const QString &name, bool flag)
{
    emit callRequested(number, name, flag);
}
