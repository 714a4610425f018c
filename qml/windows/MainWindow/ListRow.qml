import QtQuick 2.15
import Quorvane.Styles 2.0

// The frame of a row of a main-window list: 48 pixels high, hover and
// selection in the style's colours, the focus ring on the current row while
// the list has the keyboard. A press selects the row (with Control and
// Shift as the selection handler reads them); a double click opens it; a
// right click selects it (unless it is selected already) and asks the list
// for the context menu. When the pointer rests on a row with a hover card,
// the list is asked for the card of the row's object, which goes again when
// the pointer leaves.
Rectangle {
    id: row

    property Item frame
    property Item list
    property int rowIndex: -1
    property bool selected: false
    default property alias content: body.data
    // The row shows a contact: the presence watcher reports the contacts of
    // such rows in view, reading them from the list's model.
    property bool showsContact: false
    // The row may have a hover card: the contact (or conversation) the card
    // shows is asked of the list's model when the card is wanted. A row
    // holds no object of its own: in a long list every visited row's object
    // would keep a script wrapper that each garbage collection marks.
    property bool hasHoverCard: false
    // A chat preview's message and time for the card.
    property string hoverMessage: ""
    property string hoverTime: ""
    // The drag format of the row (empty: the row is no drag source); the
    // frame gives the drag's data when a drag starts.
    property string dragFormat: ""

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

    // What a drag of the row moves: the system drag carries the frame's
    // data for the row's format, so other lists and windows can take it.
    Item {
        id: dragProxy

        width: 1
        height: 1
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
    }

    Connections {
        target: mouse.drag

        function onActiveChanged() {
            if (mouse.drag.active) {
                dragProxy.Drag.mimeData = row.frame.dragData(row.dragFormat)
                dragProxy.Drag.active = true
            } else {
                dragProxy.Drag.active = false
                dragProxy.x = 0
                dragProxy.y = 0
            }
        }
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: row.dragFormat.length > 0 ? dragProxy : null
        onPressed: {
            restTimer.stop()
            row.list.view.forceActiveFocus(Qt.MouseFocusReason)
            if (mouse.button === Qt.RightButton) {
                if (!row.selected)
                    row.list.selectRow(row.rowIndex, 0)
                var point = mapToItem(null, mouse.x, mouse.y)
                row.list.contextMenuRequested(Qt.point(Math.max(1, Math.round(point.x)),
                                                       Math.max(1, Math.round(point.y))))
                return
            }
            row.list.selectRow(row.rowIndex, mouse.modifiers)
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton)
                row.list.openRequested()
        }
        onPositionChanged: {
            if (row.hasHoverCard)
                restTimer.restart()
        }
        onContainsMouseChanged: {
            if (containsMouse) {
                if (row.hasHoverCard)
                    restTimer.restart()
            } else {
                restTimer.stop()
                row.list.hoverEnded()
            }
        }
    }

    // The pointer rested on the row.
    Timer {
        id: restTimer

        interval: 600
        onTriggered: {
            var object = mouse.containsMouse && row.hasHoverCard ? row.list.rowObject(row.rowIndex) : null
            if (object)
                row.list.hoverRequested(object, row.hoverMessage, row.hoverTime)
        }
    }
}
