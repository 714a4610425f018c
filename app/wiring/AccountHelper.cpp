/*
 * Forwards the application object to the base constructor and adds no behaviour.
 */
#include "app/wiring/AccountHelper.h"

AccountHelper::AccountHelper(QObject *application)
    : CoreAccountHelper(application)
{
}

AccountHelper::~AccountHelper() = default;
