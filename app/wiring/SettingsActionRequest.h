#pragma once

// Where the settings action (registry action 10001) should open the
// settings: the page type, section type and item text id travel as three
// dynamic properties of the action from Application::openSettings to the
// action's handler, which takes them off again.

class QObject;

class SettingsActionRequest
{
public:
    int pageType;
    int sectionType = -1;
    int itemTextId = -1;

    // Sets the three properties on the action.
    static void store(QObject *action, int pageType, int sectionType, int itemTextId);

    // Reads and clears the three properties of sender (null: nothing to read).
    // A value that is not a key of its enumeration (SettingsPageType,
    // SettingsSectionType, SettingsItemTextId) is not taken: the page stays
    // defaultPageType, the section and item become -1.
    static SettingsActionRequest take(QObject *sender, int defaultPageType);

    static const char pageTypeProperty[];
    static const char sectionTypeProperty[];
    static const char itemTextIdProperty[];
};
