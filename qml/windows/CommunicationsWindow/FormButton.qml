import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A button of a form (the contact card's actions and footer) in the
// window's colours, so that it reads in the dark style as in the light one:
// the primary one filled with the accent, the others plain with a border.
Button {
    id: button

    property Item frame
    property bool primary: false
    // The narrowest the button gets, whatever its text.
    property real minimumWidth: 80

    font.family: frame.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    font.weight: primary ? Font.Medium : Font.Normal
    Accessible.name: text
    contentItem: Text {
        textFormat: Text.PlainText
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.frame.styleColor(!button.enabled ? "DisabledText"
                                                       : button.primary ? "PrimaryButtonReverse" : "PrimaryText")
        font: button.font
        Accessible.ignored: true
    }
    background: Rectangle {
        implicitWidth: button.minimumWidth
        implicitHeight: 32
        radius: Metrics.radius
        color: button.frame.styleColor(button.primary ? (button.enabled ? "PrimaryButton" : "Separators")
                                                      : "ContentBackground")
        border.width: button.activeFocus ? Metrics.focusRingWidth : button.primary ? 0 : Metrics.borderWidth
        border.color: button.frame.styleColor(button.activeFocus ? "FocusRing" : "Separators")

        // Hover and press tint the fill a little, in either style.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.frame.styleColor(button.primary ? "PureBlack" : "PrimaryText")
            opacity: !button.enabled ? 0 : button.down ? 0.16 : button.hovered ? 0.08 : 0
        }
    }
}
