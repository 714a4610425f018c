import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// The button that finishes a creation form, in the window's colours so that
// it reads in the dark style as in the light one.
Button {
    id: button

    property Item frame

    font.family: frame.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    font.weight: Font.Medium
    contentItem: Text {
        textFormat: Text.PlainText
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.frame.styleColor(button.enabled ? "PrimaryButtonReverse" : "DisabledText")
        font: button.font
        Accessible.ignored: true
    }
    background: Rectangle {
        implicitWidth: 96
        implicitHeight: 32
        radius: Metrics.radius
        color: button.frame.styleColor(button.enabled ? "PrimaryButton" : "Separators")
        border.width: button.activeFocus ? Metrics.focusRingWidth : 0
        border.color: button.frame.styleColor("FocusRing")

        // Hover and press darken the fill a little.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.frame.styleColor("PureBlack")
            opacity: !button.enabled ? 0 : button.down ? 0.16 : button.hovered ? 0.08 : 0
        }
    }
}
