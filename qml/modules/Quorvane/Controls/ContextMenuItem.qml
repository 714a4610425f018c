import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// One entry of a ContextMenu: shows a menu item of a MenuModel (its text,
// check mark and shortcut) and runs it when chosen, or opens a submenu. The item runs on the next
// event-loop turn (deferredTrigger), after the menu has closed.
MenuItem {
    id: entry

    // The MenuBarItem this entry shows.
    property QtObject menuItem: null
    // The window that tells assistive technology which entry has the focus.
    property QtObject hostWindow: null

    property color textColor: "#1f2328"
    property color disabledTextColor: "#8c959f"
    property color highlightColor: "#e7eefa"
    property color highlightTextColor: textColor

    readonly property bool itemChecked: menuItem !== null && menuItem.checkable && menuItem.checked
    readonly property string plainText: KeyHelpers.plainMenuText(text)

    // An entry that opens a submenu has no item of its own: it shows the
    // submenu's title.
    text: menuItem ? menuItem.text : (subMenu ? subMenu.title : "")
    enabled: menuItem ? menuItem.enabled : subMenu !== null
    visible: menuItem ? menuItem.visible : subMenu !== null
    height: visible ? implicitHeight : 0

    implicitWidth: Math.min(Metrics.menuMaximumWidth,
                            leftPadding + Metrics.menuIndicatorWidth + Metrics.spacingMedium
                            + label.implicitWidth + Metrics.spacingLarge + shortcutLabel.implicitWidth
                            + rightPadding)
    implicitHeight: Metrics.menuItemHeight
    leftPadding: Metrics.menuItemHorizontalPadding
    rightPadding: Metrics.menuItemHorizontalPadding
    topPadding: 0
    bottomPadding: 0
    font.pixelSize: Metrics.fontPixelSize

    Accessible.role: Accessible.MenuItem
    Accessible.name: plainText
    Accessible.checkable: menuItem !== null && menuItem.checkable
    Accessible.checked: itemChecked

    onTriggered: {
        if (menuItem)
            menuItem.deferredTrigger()
    }
    onHighlightedChanged: {
        if (highlighted && hostWindow)
            hostWindow.notifyAccessibility(entry)
    }

    // The check mark is drawn from the item's state, so that the entry never
    // keeps a check state of its own.
    indicator: Text {
        x: entry.leftPadding
        width: Metrics.menuIndicatorWidth
        height: entry.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: entry.itemChecked ? "\u2713" : ""
        color: entry.enabled ? entry.textColor : entry.disabledTextColor
        font.pixelSize: Metrics.fontPixelSize
        Accessible.ignored: true
    }

    arrow: Text {
        x: entry.width - width - entry.rightPadding
        width: Metrics.menuIndicatorWidth
        height: entry.height
        visible: entry.subMenu !== null
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "\u203A"
        color: entry.enabled ? entry.textColor : entry.disabledTextColor
        font.pixelSize: Metrics.fontPixelSize + 4
        Accessible.ignored: true
    }

    contentItem: Item {
        implicitHeight: label.implicitHeight

        Text {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: Metrics.menuIndicatorWidth + Metrics.spacingMedium
            anchors.right: shortcutLabel.left
            anchors.rightMargin: shortcutLabel.text.length > 0 ? Metrics.spacingLarge : 0
            anchors.verticalCenter: parent.verticalCenter
            text: entry.plainText
            font: entry.font
            elide: Text.ElideRight
            color: !entry.enabled ? entry.disabledTextColor
                                  : entry.highlighted ? entry.highlightTextColor : entry.textColor
            Accessible.ignored: true
        }

        Text {
            id: shortcutLabel
            anchors.right: parent.right
            anchors.rightMargin: entry.subMenu ? Metrics.menuIndicatorWidth : 0
            anchors.verticalCenter: parent.verticalCenter
            text: entry.menuItem ? entry.menuItem.shortcut : ""
            font: entry.font
            color: entry.disabledTextColor
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        implicitHeight: Metrics.menuItemHeight
        x: Metrics.spacingSmall
        width: entry.width - 2 * Metrics.spacingSmall
        radius: Metrics.radius
        color: entry.highlighted && entry.enabled ? entry.highlightColor : "transparent"
    }
}
