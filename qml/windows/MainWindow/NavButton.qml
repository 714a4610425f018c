import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// One view button of the left pane: its icon (the filled form while its
// view is active), a bar at the pane's edge marking the active view, a
// count badge and its tooltip.
AbstractButton {
    id: button

    property Item frame
    // The icon path below the theme prefix, without its ending.
    property string iconPath: ""
    property bool active: false
    property int badgeCount: 0
    // A mark without a number (a state that is on), shown when there is no
    // count.
    property bool marked: false
    property string toolTipText: ""

    // A right click, the Menu key or Shift+F10 asks for the button's menu.
    signal menuRequested()

    implicitWidth: 56
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    checkable: false
    Accessible.role: Accessible.PageTab
    Accessible.name: toolTipText
    Accessible.description: badgeCount > 0 ? qsTr("%n new", "", badgeCount) + frame.lc : ""
    Accessible.selected: active

    // Not over the button's own menu: the pointer stays on the button while
    // the menu is open.
    readonly property bool toolTipShown: hovered && toolTipText.length > 0 && !(frame && frame.contextMenuOpen === true)

    ToolTip.visible: toolTipShown
    ToolTip.delay: 600
    ToolTip.text: toolTipText

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onPressed: {
        if (KeyHelpers.isContextMenuKey(event.key, event.modifiers)) {
            event.accepted = true
            button.frame.openMenuByKeyboard(button, function() { button.menuRequested() })
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: button.menuRequested()
    }

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 8
            color: button.active ? button.frame.styleColor("SelectedNavIconBackground")
                                 : button.hovered ? button.frame.styleColor("HoverBackground") : "transparent"
            border.width: button.visualFocus ? Metrics.focusRingWidth : 0
            border.color: button.frame.styleColor("FocusRing")

            Image {
                anchors.centerIn: parent
                source: button.iconPath.length === 0 ? ""
                        : button.frame.iconPrefix + button.iconPath
                          + (button.active ? "_filled_active.png" : button.hovered ? "_hover.png" : ".png")
                sourceSize: Qt.size(20, 20)
            }

            Badge {
                objectName: "navBadge"
                frame: button.frame
                count: button.badgeCount
                drawFromImage: button.marked && button.badgeCount === 0
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: -2
                anchors.topMargin: 2
            }
        }

        Rectangle {
            visible: button.active
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 24
            radius: 2
            color: button.frame.styleColor("SelectedNavIcon")
        }
    }

    background: Item {}
}
