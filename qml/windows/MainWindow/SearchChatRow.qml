import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// Above the search results while the searched text reads as an e-mail
// address: a row that opens a chat with that address. The address is shown
// as typed, as plain text.
AbstractButton {
    id: row

    property Item frame
    property string address: ""

    implicitHeight: 48
    leftPadding: Metrics.spacingLarge
    rightPadding: Metrics.spacingLarge
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    //: A row of the search results; %1 is the e-mail address typed
    text: qsTr("Chat with %1").arg(address) + frame.lc
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: row.hovered || row.visualFocus ? row.frame.styleColor("ListHoverBackground") : "transparent"
        border.width: row.visualFocus ? 2 : 0
        border.color: row.frame.styleColor("FocusRing")
    }

    contentItem: RowLayout {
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

        Text {
            objectName: "searchChatText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.text
            elide: Text.ElideRight
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.weight: Font.Medium
            color: row.frame.styleColor("PrimaryText")
        }
    }
}
