import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The sections of one settings page (a SettingsPage), one below the other.
// The host scrolls it when it does not fit. Needs `newLmrsStyle`.
ColumnLayout {
    id: pageView

    // The SettingsPage shown; may be null.
    property QtObject page: null

    spacing: Metrics.spacingLarge

    Repeater {
        model: pageView.page ? pageView.page.sections : []

        SettingsSectionView {
            Layout.fillWidth: true
            section: modelData
        }
    }
}
