import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// A message found by the search: who the conversation is with, the
// message's text with the found word marked (rich text the client built
// from escaped parts only) and when it was written.
ListRow {
    id: row

    // The row's SearchGroupWatcher.
    property QtObject item: null
    readonly property QtObject result: item ? item.result : null

    readonly property string participants: item ? item.participantsText : ""
    readonly property string timeText: result && result.time ? Qt.formatDate(result.time, Qt.DefaultLocaleShortDate) : ""

    Accessible.role: Accessible.ListItem
    Accessible.name: [participants, result ? result.text : "", timeText]
                     .filter(function(part) { return part.length > 0 }).join(", ")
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
                source: row.frame.iconPrefix + "mainlist/chat.png"
                sourceSize: Qt.size(16, 16)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            Text {
                objectName: "messageParticipants"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.participants
                elide: Text.ElideRight
                font.family: row.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: Font.Medium
                color: row.frame.styleColor("PrimaryText")
            }

            Text {
                objectName: "messageText"
                // Built by the client from escaped parts: the only markup
                // is the mark of the found word, which shows however far
                // into the text it lies.
                textFormat: Text.StyledText
                Layout.fillWidth: true
                text: Markup.contained(row.item && width > 0 ? row.item.markedLine(font, width) : "")
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: row.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: row.frame.styleColor("SecondaryText")
            }
        }

        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
            text: row.timeText
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: row.frame.styleColor("DimmedText")
        }
    }
}
