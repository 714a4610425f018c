import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A text field of a creation form in the window's colours, so that it reads
// in the dark style as in the light one.
TextField {
    id: field

    property Item frame

    selectByMouse: true
    font.family: frame.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    color: frame.styleColor("PrimaryText")
    selectionColor: frame.styleColor("HighlightedBackground")
    selectedTextColor: frame.styleColor("PrimaryText")
    placeholderTextColor: frame.styleColor("DimmedText")
    Accessible.name: placeholderText
    background: Rectangle {
        implicitHeight: 32
        implicitWidth: 120
        radius: Metrics.radius
        color: field.frame.styleColor("ContentBackground")
        border.width: field.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
        border.color: field.frame.styleColor(field.activeFocus ? "FocusRing" : "Separators")
    }
}
