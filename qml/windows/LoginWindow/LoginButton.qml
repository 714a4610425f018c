import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// The form's main button. While `busy` it shows a spinner and what is
// going on instead of its label, and ignores clicks; it keeps the focus,
// so Escape still reaches the page.
AbstractButton {
    id: button

    property bool busy: false
    property string busyText: ""
    property string fontFamily: ""
    property color fillColor: "#1d5fc2"
    property color textColor: "#ffffff"
    property color focusColor: "#1d5fc2"
    property color pageColor: "#ffffff"

    implicitWidth: 232
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: busy ? busyText : text
    Accessible.description: busy ? text : ""

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitHeight: label.implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: Metrics.spacingMedium

            BusySpinner {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.busy
                color: button.textColor
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - (button.busy ? 24 : 0))
                text: button.busy ? button.busyText : button.text
                color: button.textColor
                font.family: button.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }

    background: Rectangle {
        radius: Metrics.radius
        color: button.fillColor
        opacity: button.busy ? 0.85 : 1.0

        // Hover and press darken the fill a little.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: button.busy ? 0 : button.down ? 0.16 : button.hovered ? 0.08 : 0
        }
        // The focus ring sits just outside the button, with a gap in the
        // page's colour, so that it reads on the button's fill as well.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            visible: button.activeFocus
            border.width: Metrics.focusRingWidth
            border.color: button.focusColor
        }
    }
}
