import QtQuick 2.15
import Quorvane.Styles 2.0

// What a list shows while it has nothing: an icon and one short sentence,
// centred in the list's place.
Item {
    id: empty

    property Item frame
    // The icon's name below "mainwindow/empty/" without its ending.
    property string icon: ""
    property string text: ""

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // A plain column: a wrapped text in a layout would rearrange it again
    // with every width it gets.
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Metrics.spacingLarge * 2, 280)
        spacing: Metrics.spacingMedium

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: empty.icon.length > 0 ? empty.frame.iconPrefix + "mainwindow/empty/" + empty.icon + ".png" : ""
            sourceSize: Qt.size(40, 40)
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: empty.text
            font.family: empty.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: empty.frame.styleColor("DimmedText")
        }
    }
}
