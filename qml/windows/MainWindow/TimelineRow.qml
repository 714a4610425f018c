import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A row of the history: the picture of the entry's kind, the other party's
// name (Medium while the entry is missed or not yet seen, in the missed-call
// colour while missed), the detail below it, and the time at the right with
// a dot while the entry has not been seen. A detail too long for one line
// (a long text in German, with the call's length at its end) goes on to a
// second line, and the row grows with it.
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

    // From the texts themselves: the column's own height is the row's.
    implicitHeight: Math.max(48, nameText.implicitHeight + (detailText.text.length > 0 ? texts.spacing
                             + detailText.implicitHeight : 0) + 2 * Metrics.spacingMedium)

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
            id: texts

            Layout.fillWidth: true
            // The column takes what the time leaves, whatever its texts'
            // own widths.
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                id: nameText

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

            // Outside the layout's hands: a layout would fix the text's
            // height at one line, and the text would elide to that height.
            Item {
                Layout.fillWidth: true
                visible: row.detail.length > 0
                implicitHeight: detailText.implicitHeight

                Text {
                    id: detailText

                    objectName: "entryDetail"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: row.detail
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: row.frame.fontFamily
                    font.pixelSize: 12
                    color: row.frame.styleColor("SecondaryText")
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: Metrics.spacingSmall

            Text {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignRight
                // Never squeezed by a long name or detail beside it.
                Layout.minimumWidth: implicitWidth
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
