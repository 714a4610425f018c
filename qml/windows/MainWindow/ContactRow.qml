import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A row of the contact or directory list: the avatar with the presence
// mark, the name and, below it, the presence text or the address.
ListRow {
    id: row

    property string name: ""
    property string detail: ""
    property string avatarKey: ""
    property string presenceColorName: ""
    property string presenceText: ""

    Accessible.role: Accessible.ListItem
    Accessible.name: presenceText.length > 0 ? name + ", " + presenceText : name
    Accessible.selected: selected

    RowLayout {
        anchors.fill: parent
        spacing: Metrics.spacingMedium + Metrics.spacingSmall

        Avatar {
            frame: row.frame
            size: 32
            avatarKey: row.avatarKey
            presenceColorName: row.presenceColorName
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.name
                elide: Text.ElideRight
                font.family: row.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: Font.Medium
                color: row.frame.styleColor("PrimaryText")
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.presenceText.length > 0 ? row.presenceText : row.detail
                elide: Text.ElideRight
                font.family: row.frame.fontFamily
                font.pixelSize: 12
                color: row.frame.styleColor("SecondaryText")
            }
        }
    }
}
