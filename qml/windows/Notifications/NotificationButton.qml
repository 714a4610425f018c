import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A push button of a notification: positive (green, the answer), danger
// (red, the refusal) or plain.
Button {
    id: control

    property Item frame
    property bool positive: false
    property bool danger: false

    implicitHeight: 28
    implicitWidth: Math.max(64, contentItem.implicitWidth + 2 * Metrics.spacingMedium)
    font.family: frame ? frame.fontFamily : "Roboto"
    font.pixelSize: Metrics.fontPixelSize
    font.weight: Font.Medium
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.positive || control.danger ? control.frame.styleColor("PureWhite")
                                                  : control.frame.styleColor("PrimaryText")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: Metrics.radius
        color: {
            var base = control.positive ? control.frame.styleColor("SymbolicGreen")
                                        : control.danger ? control.frame.styleColor("SymbolicRed")
                                                         : control.frame.styleColor("ContentBackground")
            return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
        }
        border.width: control.positive || control.danger ? 0 : Metrics.borderWidth
        border.color: control.frame.styleColor("PrimarySeparator")
    }
}
