import QtQuick 2.15
import Quorvane.Styles 2.0

// The frame of a row of a main-window list: 48 pixels high, hover and
// selection in the style's colours, the focus ring on the current row while
// the list has the keyboard. A press selects the row (with Control and
// Shift as the selection handler reads them); a double click opens it.
Rectangle {
    id: row

    property Item frame
    property Item list
    property int rowIndex: -1
    property bool selected: false
    default property alias content: body.data

    readonly property bool current: list && list.view.currentIndex === rowIndex
    readonly property bool hovered: mouse.containsMouse

    implicitHeight: 48
    color: selected ? frame.styleColor("ListSelectedBackground")
                    : hovered ? frame.styleColor("ListHoverBackground") : "transparent"

    Item {
        id: body

        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingLarge
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: Metrics.radius
        color: "transparent"
        visible: row.current && row.list && row.list.view.activeFocus
        border.width: Metrics.focusRingWidth
        border.color: row.frame.styleColor("FocusRing")
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPressed: {
            row.list.view.forceActiveFocus(Qt.MouseFocusReason)
            row.list.selectRow(row.rowIndex, mouse.modifiers)
        }
        onDoubleClicked: row.list.openRequested()
    }
}
