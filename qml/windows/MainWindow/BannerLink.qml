import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A text link of the banner strip, reachable with Tab.
AbstractButton {
    id: link

    property Item frame

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    implicitWidth: label.implicitWidth + 2 * Metrics.spacingSmall
    implicitHeight: label.implicitHeight + Metrics.spacingSmall

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        id: label
        textFormat: Text.PlainText

        text: link.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: link.frame.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
        font.underline: link.hovered
        color: link.frame.styleColor("AccentText")
    }

    background: Rectangle {
        radius: Metrics.radius
        color: "transparent"
        border.width: link.visualFocus ? Metrics.focusRingWidth : 0
        border.color: link.frame.styleColor("FocusRing")
    }
}
