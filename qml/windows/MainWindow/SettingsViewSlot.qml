import QtQuick 2.15
import "../Settings"

// Where the settings view goes in the view stack beside the left pane,
// filling the place of the list while the settings button is active.
SettingsView {
    // The main window's page frame (icons and the language mark).
    property Item frame

    visible: shown
    model: rootWindow.settingsModel
    iconPrefix: frame ? frame.iconPrefix : ""
    languageMark: frame ? frame.lc : ""
}
