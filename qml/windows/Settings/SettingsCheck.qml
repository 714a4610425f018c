import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A check box in the settings' look; the label is plain text. Needs
// `newLmrsStyle`.
CheckBox {
    id: check

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    focusPolicy: Qt.StrongFocus
    padding: 0
    font.family: newLmrsStyle.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    Accessible.name: text
    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: check.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        radius: Metrics.radius
        color: check.checked ? check.styleColor("PrimaryButton") : check.styleColor("ContentBackground")
        border.width: check.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
        border.color: check.visualFocus ? check.styleColor("FocusRing") : check.styleColor("Separators")

        Text {
            anchors.centerIn: parent
            visible: check.checked
            textFormat: Text.PlainText
            text: "\u2713"
            font.pixelSize: Metrics.fontPixelSize
            color: check.styleColor("PrimaryButtonReverse")
        }
    }
    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: check.indicator.width + (check.text.length > 0 ? Metrics.spacingMedium : 0)
        text: check.text
        font: check.font
        wrapMode: Text.Wrap
        color: check.styleColor("PrimaryText")
        verticalAlignment: Text.AlignVCenter
    }
}
