/*
 * Lets callers announce a settings change: reportChange() emits changed(), without any check.
 */
#include "commscore/services/callservices/CoreServiceSettings.h"

CoreServiceSettings::CoreServiceSettings(QObject *parent)
    : QObject(parent)
{
}

CoreServiceSettings::~CoreServiceSettings() = default;

void CoreServiceSettings::reportChange()
{
    emit changed();
}
