import QtQuick 2.15
import Quorvane.Styles 2.0

// The form's main button. While `busy` it shows a spinner and what is
// going on instead of its label, and ignores clicks; it keeps the focus,
// so Escape still reaches the page.
LoginPressable {
    id: button

    property string text: ""
    property bool busy: false
    property string busyText: ""
    property string fontFamily: ""
    property color fillColor
    property color textColor
    property color focusColor
    // Laid over the fill, faintly, while the button is hovered or pressed.
    property color pressColor

    implicitWidth: row.implicitWidth + 2 * Metrics.spacingLarge
    implicitHeight: 40

    Accessible.name: busy ? busyText : text
    Accessible.description: busy ? text : ""

    Rectangle {
        anchors.fill: parent
        radius: Metrics.radius
        color: button.fillColor
        opacity: button.busy ? 0.85 : 1.0

        // Hover and press darken the fill a little.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.pressColor
            opacity: button.busy ? 0 : button.down ? 0.16 : button.hovered ? 0.08 : 0
        }
        // The focus ring sits just outside the button, with a gap, so that
        // it reads on the button's fill as well.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -(Metrics.focusRingWidth + 1)
            radius: parent.radius + Metrics.focusRingWidth + 1
            color: "transparent"
            visible: button.activeFocus
            border.width: Metrics.focusRingWidth
            border.color: button.focusColor
        }
        // The ring outside has the fill's colour in some styles and sits on
        // a dark background: a ring in the label's colour on the fill itself
        // shows the focus whatever lies around the button.
        Rectangle {
            objectName: "innerFocusRing"
            anchors.fill: parent
            anchors.margins: Metrics.focusRingWidth
            radius: Math.max(0, parent.radius - Metrics.focusRingWidth)
            color: "transparent"
            visible: button.activeFocus
            border.width: Metrics.focusRingWidth
            border.color: button.textColor
        }
    }

    // A row rather than a layout: the label's width follows the button,
    // and a layout would feed it back into the row's own width.
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Metrics.spacingMedium

        // Made on the first busy turn: a start need not wait for it.
        Loader {
            id: spinner
            anchors.verticalCenter: parent.verticalCenter
            active: button.busy
            visible: active
            source: "BusySpinner.qml"
            onLoaded: item.color = Qt.binding(function() { return button.textColor })
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - (button.busy ? spinner.width + row.spacing : 0))
            text: button.busy ? button.busyText : button.text
            color: button.textColor
            font.family: button.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            // Medium, as on every button of the client.
            font.weight: Font.Medium
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
