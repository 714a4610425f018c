/*
 * Translates the title at construction and again from a language callback; closeSettings emits
 * closeTab, while closeUi just returns false.
 */
#include "ui/sessions/tabs/SettingsTabData.h"

#include "ui/framework/text/LanguageChangeNotifier.h"

SettingsTabData::SettingsTabData(QObject *parent)
    : TabData(parent)
{
    setTitle(tr("Settings"));
    LanguageChangeNotifier::addCallback([this] { setTitle(tr("Settings")); }, this);
}

bool SettingsTabData::closeUi()
{
    return false;
}

bool SettingsTabData::closeSettings()
{
    emit closeTab();
    return true;
}
