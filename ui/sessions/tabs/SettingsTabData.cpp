#include "ui/sessions/tabs/SettingsTabData.h"

bool SettingsTabData::closeUi()
{
    return false;
}

bool SettingsTabData::closeSettings()
{
    emit closeTab();
    return true;
}
