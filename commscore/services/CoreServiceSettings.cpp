/*
 * Announces a settings change through changed(), without saying which setting it was.
 */
#include "commscore/services/CoreServiceSettings.h"

CoreServiceSettings::CoreServiceSettings(QObject *parent)
    : QObject(parent)
{
}

CoreServiceSettings::~CoreServiceSettings() = default;

void CoreServiceSettings::reportChange()
{
    emit changed();
}
