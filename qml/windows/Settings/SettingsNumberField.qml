import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A text field in the settings' look for a phone number or a short text.
// Needs `newLmrsStyle`.
TextField {
    id: field

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    selectByMouse: true
    font.family: newLmrsStyle.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    color: styleColor("PrimaryText")
    selectionColor: styleColor("HighlightedBackground")
    selectedTextColor: styleColor("PrimaryText")
    placeholderTextColor: styleColor("DimmedText")
    background: Rectangle {
        implicitHeight: 32
        implicitWidth: 120
        radius: Metrics.radius
        color: field.styleColor("ContentBackground")
        border.width: field.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
        border.color: field.activeFocus ? field.styleColor("FocusRing") : field.styleColor("Separators")
    }
}
