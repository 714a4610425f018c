import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One monitored line: the line-state mark, the name and the state text. A
// ringing line is highlighted, its mark pulses, and it offers a pickup
// button when pickups are allowed. The row drags its contact key and takes
// drops of contacts.
Rectangle {
    id: row

    property Item frame
    property int rowIndex: -1
    property QtObject contact: null
    property bool selected: false

    readonly property int lineState: contact ? contact.lineState : 0
    readonly property bool ringing: lineState === 3
    readonly property string name: contact ? contact.displayName : ""
    readonly property string contactKey: contact && contact.contactKey !== undefined ? String(contact.contactKey) : ""
    readonly property string stateText: {
        var lc = frame.lc
        switch (lineState) {
        case 1: return qsTr("Available") + lc
        case 2: return qsTr("Calling") + lc
        case 3: return qsTr("Ringing") + lc
        case 4: return qsTr("Busy") + lc
        default: return qsTr("Unknown") + lc
        }
    }
    readonly property string stateColorName: {
        switch (lineState) {
        case 1: return "SymbolicGreen"
        case 2: return "SymbolicOrange"
        case 3: return "SymbolicRed"
        case 4: return "SymbolicRed"
        default: return "WidgetOff"
        }
    }
    readonly property string tooltipText: ringing && contactKey.length > 0
                                          ? rootWindow.getBlfAlertedContactTooltip(contactKey) : ""

    color: ringing ? frame.styleColor("HighlightedBackground")
                   : selected ? frame.styleColor("ListSelectedBackground")
                   : mouse.containsMouse ? frame.styleColor("ListHoverBackground") : "transparent"

    Accessible.role: Accessible.ListItem
    Accessible.name: name + ", " + stateText
    Accessible.description: tooltipText
    Accessible.selected: selected

    Drag.active: mouse.drag.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: { "application/lmrs.contact": row.contactKey }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: row.contactKey.length > 0 ? dragProxy : null
        onPressed: {
            if (blfSelectionHandler)
                blfSelectionHandler.select(row.rowIndex, mouse.button === Qt.RightButton ? 0 : mouse.modifiers)
            if (mouse.button === Qt.RightButton)
                row.frame.openLineMenu(row.contact)
        }
        onDoubleClicked: {
            if (row.ringing && rootWindow.allowPickup)
                rootWindow.pickupBlfCall(row.contact)
        }
    }

    // What the mouse moves while a drag runs; the row itself stays put.
    Item {
        id: dragProxy
    }

    DropArea {
        anchors.fill: parent
        keys: [row.frame.contactFormat, row.frame.activeCommFormat]
        onEntered: {
            drag.accepted = row.frame.dropAllowed(row.contact, drag.getDataAsString(row.frame.formatOf(drag.formats)))
        }
        onDropped: row.frame.drop(row.contact, drop.getDataAsString(row.frame.formatOf(drop.formats)))
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingMedium
        spacing: Metrics.spacingMedium

        Rectangle {
            id: mark

            objectName: "lineStateMark"
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            radius: 6
            color: row.frame.styleColor(row.stateColorName)

            SequentialAnimation on opacity {
                running: row.ringing
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { from: 1; to: 0.3; duration: 400; easing.type: Easing.OutQuad }
                NumberAnimation { from: 0.3; to: 1; duration: 400; easing.type: Easing.OutQuad }
            }
        }

        Text {
            objectName: "lineName"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.name
            elide: Text.ElideRight
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.weight: row.ringing ? Font.Medium : Font.Normal
            color: row.frame.styleColor("PrimaryText")
        }

        Text {
            objectName: "lineStateText"
            textFormat: Text.PlainText
            text: row.stateText
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: row.frame.styleColor("SecondaryText")
        }

        Rectangle {
            id: pickupButton

            objectName: "pickupButton"
            visible: row.ringing && rootWindow.allowPickup
            Layout.preferredHeight: 28
            Layout.preferredWidth: pickupLabel.implicitWidth + 2 * Metrics.spacingMedium
            radius: Metrics.radius
            color: pickupMouse.pressed ? row.frame.styleColor("HighlightedBackground")
                                       : row.frame.styleColor("ContentBackground")
            border.width: pickupButton.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
            border.color: pickupButton.activeFocus ? row.frame.styleColor("FocusRing")
                                                   : row.frame.styleColor("AccentText")
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Pick up the call on %1").arg(row.name) + row.frame.lc
            Accessible.onPressAction: rootWindow.pickupBlfCall(row.contact)
            Keys.onReturnPressed: rootWindow.pickupBlfCall(row.contact)
            Keys.onSpacePressed: rootWindow.pickupBlfCall(row.contact)

            Text {
                id: pickupLabel
                textFormat: Text.PlainText

                anchors.centerIn: parent
                text: qsTr("Pick Up") + row.frame.lc
                font.family: row.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                font.weight: Font.Medium
                color: row.frame.styleColor("AccentText")
            }

            MouseArea {
                id: pickupMouse

                anchors.fill: parent
                onClicked: rootWindow.pickupBlfCall(row.contact)
            }
        }
    }

    ToolTip.visible: mouse.containsMouse && tooltipText.length > 0
    ToolTip.text: tooltipText
    ToolTip.delay: 500
}
