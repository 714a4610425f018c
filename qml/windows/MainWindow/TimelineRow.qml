import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A row of the history: the picture of the entry's kind, the other party's
// name (Medium while the entry is missed or not yet seen, in the missed-call
// colour while missed), the detail below it, and the time at the right with
// a dot while the entry has not been seen.
ListRow {
    id: row

    // "incoming", "outgoing", "missed", "voicemail" or "chat".
    property string kind: "incoming"
    property string name: ""
    property string detail: ""
    property string timeText: ""
    property bool unread: false

    // The picture of the entry's kind and direction.
    property string iconSource: ""

    Accessible.role: Accessible.ListItem
    Accessible.name: [name, detail, timeText].filter(function(part) { return part.length > 0 }).join(", ")
    Accessible.selected: selected

    RowLayout {
        anchors.fill: parent
        spacing: Metrics.spacingMedium + Metrics.spacingSmall

        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: row.frame.styleColor("HighlightedBackground")

            Image {
                anchors.centerIn: parent
                source: row.iconSource
                sourceSize: Qt.size(16, 16)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                objectName: "entryName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.name
                elide: Text.ElideRight
                font.family: row.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: row.kind === "missed" || row.unread ? Font.Medium : Font.Normal
                color: row.kind === "missed" ? row.frame.styleColor("AccentMissedCalls")
                                             : row.frame.styleColor("PrimaryText")
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.detail
                elide: Text.ElideRight
                font.family: row.frame.fontFamily
                font.pixelSize: 12
                color: row.frame.styleColor("SecondaryText")
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: Metrics.spacingSmall

            Text {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignRight
                text: row.timeText
                font.family: row.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: row.frame.styleColor("DimmedText")
            }

            Rectangle {
                objectName: "unreadMark"
                Layout.alignment: Qt.AlignRight
                visible: row.unread
                implicitWidth: 8
                implicitHeight: 8
                radius: 4
                color: row.frame.styleColor("AccentUnread")
            }
        }
    }
}
