#pragma once

#include "ui/sessions/tabs/TabData.h"

// The settings tab: the settings page closes it itself (closeSettings); the
// tab bar's generic close does nothing.
class SettingsTabData : public TabData
{
    Q_OBJECT

public:
    using TabData::TabData;

    Q_INVOKABLE bool closeUi() override;
    Q_INVOKABLE bool closeSettings();
};
