import QtQuick 2.15
import Quorvane.Styles 2.0

// A link-styled button of the login page (help, settings, password help):
// reachable with Tab and run with Return, Enter or Space.
LoginPressable {
    id: link

    property string text: ""
    property string fontFamily: ""
    property color textColor
    property color focusColor
    property int pixelSize: Metrics.fontPixelSize

    implicitWidth: label.implicitWidth + 2 * Metrics.spacingSmall
    implicitHeight: Math.max(24, label.implicitHeight + 2 * Metrics.spacingSmall)

    Accessible.role: Accessible.Link
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: Metrics.radius
        color: "transparent"
        border.width: link.activeFocus ? Metrics.focusRingWidth : 0
        border.color: link.focusColor
    }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.fill: parent
        text: link.text
        color: link.textColor
        font.family: link.fontFamily
        font.pixelSize: link.pixelSize
        font.underline: link.hovered || link.activeFocus
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
