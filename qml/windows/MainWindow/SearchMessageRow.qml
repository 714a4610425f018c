import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0
import Quorvane 2.0 as Lumeris

// A message found by the search: who the conversation is with, the
// message's text with the found word marked (rich text the client built
// from escaped parts only) and when it was written. It shows the row's plain
// values and holds no object of the row: in a long list every visited row's
// object would keep a script wrapper that each garbage collection marks.
ListRow {
    id: row

    property string participants: ""
    property string messageText: ""
    property var messageTime: undefined
    // Where the found word lies in the text (UTF-16 units); -1 for nowhere.
    property int hitStart: -1
    property int hitLength: 0
    readonly property string timeText: messageTime ? Qt.formatDate(messageTime, Qt.DefaultLocaleShortDate) : ""

    Accessible.role: Accessible.ListItem
    Accessible.name: [participants, messageText, timeText]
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
                text: Markup.contained(width > 0 ? Lumeris.SearchHits.markedLine(row.messageText, row.hitStart,
                                                                                   row.hitLength, font, width)
                                                 : "")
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
