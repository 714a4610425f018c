/*
 * Passes the parent to QObject and defines the destructor out of line.
 */
#include "app/start/StartupStateBase.h"

StartupStateBase::StartupStateBase(QObject *parent)
    : QObject(parent)
{
}

StartupStateBase::~StartupStateBase() = default;
