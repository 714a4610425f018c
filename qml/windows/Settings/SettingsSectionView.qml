import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One section of a settings page: its heading (when the kind has one) over
// its items, one delegate each. When the settings are opened at the
// section, its first control takes the focus. Needs `newLmrsStyle`.
ColumnLayout {
    id: sectionView

    // The SettingsSection shown.
    property QtObject section: null

    visible: section !== null && section.visible
    spacing: Metrics.spacingMedium

    Connections {
        target: sectionView.section
        function onActivated() {
            const first = sectionView.nextItemInFocusChain(true)
            if (first)
                first.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Text {
        objectName: "sectionHeader"
        Layout.fillWidth: true
        visible: text.length > 0
        textFormat: Text.PlainText
        text: sectionView.section ? sectionView.section.header : ""
        font.family: newLmrsStyle.fontFamily
        font.pixelSize: Metrics.subtitlePixelSize
        font.weight: Font.Medium
        color: newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor("Headers") : "transparent"
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Repeater {
        model: sectionView.section ? sectionView.section.items : []

        SettingsItemDelegate {
            Layout.fillWidth: true
            item: modelData
        }
    }
}
