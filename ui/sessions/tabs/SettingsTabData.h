#pragma once

#include "ui/sessions/tabs/TabData.h"

// The settings tab: the settings page closes it itself (closeSettings); the
// tab bar's generic close does nothing. Its title is the translated
// "Settings", following the language.
class SettingsTabData : public TabData
{
    Q_OBJECT

public:
    explicit SettingsTabData(QObject *parent = nullptr);

    Q_INVOKABLE bool closeUi() override;
    Q_INVOKABLE bool closeSettings();
};
