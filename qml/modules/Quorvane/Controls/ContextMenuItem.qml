import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// One entry of a ContextMenu: shows a menu item of a MenuModel (its text,
// check mark and shortcut) and runs it when chosen, or opens a submenu. The item runs on the next
// event-loop turn (deferredTrigger), after the menu has closed.
//
// An entry with a `submenuModel` opens that submenu in a window of its own
// (SubmenuWindow, held by `ownerMenu`, a ContextMenu or a SubmenuWindow):
// when the pointer rests on it, on a click, and with Right, Return, Enter or
// Space. While the submenu is open the entry hands the keys on to it (and
// through it to any submenu it opened); Left and Escape close the innermost
// one.
MenuItem {
    id: entry

    // The MenuBarItem this entry shows.
    property QtObject menuItem: null
    // The window that tells assistive technology which entry has the focus.
    property QtObject hostWindow: null
    // The submenu this entry opens, and the ContextMenu that shows it.
    property QtObject submenuModel: null
    property QtObject ownerMenu: null
    property string fontFamily: ""

    // The menu sets every colour.
    property color textColor
    property color disabledTextColor
    property color highlightColor
    property color highlightTextColor: textColor

    readonly property bool itemChecked: menuItem !== null && menuItem.checkable && menuItem.checked
    readonly property string plainText: KeyHelpers.plainMenuText(text)

    // An entry that opens a submenu has no item of its own: it shows the
    // submenu's title.
    readonly property bool opensSubmenu: subMenu !== null || submenuModel !== null

    text: menuItem ? menuItem.text : (subMenu ? subMenu.title : "")
    enabled: menuItem ? menuItem.enabled : opensSubmenu
    visible: menuItem ? menuItem.visible : opensSubmenu
    height: visible ? implicitHeight : 0

    // The whole text, the shortcut and, for a submenu, its arrow: rounded
    // up, so that the text is never elided by a fraction of a pixel.
    implicitWidth: Math.min(Metrics.menuMaximumWidth,
                            Math.ceil(leftPadding + Metrics.menuIndicatorWidth + Metrics.spacingMedium
                                      + label.implicitWidth
                                      + (shortcutLabel.text.length > 0 ? Metrics.spacingLarge + shortcutLabel.implicitWidth : 0)
                                      + (opensSubmenu ? Metrics.spacingMedium + Metrics.menuIndicatorWidth : 0)
                                      + rightPadding))
    implicitHeight: Metrics.menuItemHeight
    leftPadding: Metrics.menuItemHorizontalPadding
    rightPadding: Metrics.menuItemHorizontalPadding
    topPadding: 0
    bottomPadding: 0
    font.family: fontFamily
    font.pixelSize: Metrics.fontPixelSize

    Accessible.role: Accessible.MenuItem
    Accessible.name: plainText
    Accessible.checkable: menuItem !== null && menuItem.checkable
    Accessible.checked: itemChecked

    onTriggered: {
        if (menuItem && !submenuModel)
            menuItem.deferredTrigger()
    }
    onHighlightedChanged: {
        if (highlighted && hostWindow)
            hostWindow.notifyAccessibility(entry)
        // The pointer resting on an entry of the menu opens its submenu and
        // closes any other.
        if (highlighted && ownerMenu && hovered) {
            if (submenuModel)
                ownerMenu.openSubmenu(entry, false)
            else
                ownerMenu.closeSubmenu()
        }
    }

    Keys.onPressed: {
        if (!submenuModel || !ownerMenu)
            return
        var open = ownerMenu.submenuOpenFor(entry)
        var key = event.key
        var activates = key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space
        if (!open && (key === Qt.Key_Right || activates)) {
            ownerMenu.openSubmenu(entry, true)
        } else if (open && ownerMenu.submenuWindow.handleKey(key)) {
            // The submenu (or one it opened) took it.
        } else if (open && (key === Qt.Key_Left || key === Qt.Key_Escape)) {
            ownerMenu.closeSubmenu()
        } else {
            return
        }
        event.accepted = true
    }

    // Escape closes the open submenu before the menu's own Escape (a
    // shortcut) closes the whole menu.
    Keys.onShortcutOverride: {
        if (event.key === Qt.Key_Escape && submenuModel && ownerMenu && ownerMenu.submenuOpenFor(entry))
            event.accepted = true
    }

    // A click on an entry that opens a submenu opens it; the menu stays.
    MouseArea {
        anchors.fill: parent
        enabled: entry.submenuModel !== null && entry.ownerMenu !== null
        acceptedButtons: Qt.LeftButton
        onClicked: entry.ownerMenu.openSubmenu(entry, false)
    }

    // The check mark is drawn from the item's state, so that the entry never
    // keeps a check state of its own.
    indicator: Text {
        textFormat: Text.PlainText
        x: entry.leftPadding
        width: Metrics.menuIndicatorWidth
        height: entry.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: entry.itemChecked ? "\u2713" : ""
        color: entry.enabled ? entry.textColor : entry.disabledTextColor
        font.family: entry.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        Accessible.ignored: true
    }

    arrow: Text {
        textFormat: Text.PlainText
        x: entry.width - width - entry.rightPadding
        width: Metrics.menuIndicatorWidth
        height: entry.height
        visible: entry.opensSubmenu
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "\u203A"
        color: entry.enabled ? entry.textColor : entry.disabledTextColor
        font.family: entry.fontFamily
        font.pixelSize: Metrics.subtitlePixelSize
        Accessible.ignored: true
    }

    contentItem: Item {
        implicitHeight: label.implicitHeight

        Text {
            id: label
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: Metrics.menuIndicatorWidth + Metrics.spacingMedium
            anchors.right: shortcutLabel.left
            anchors.rightMargin: shortcutLabel.text.length > 0 ? Metrics.spacingLarge
                                                                : entry.opensSubmenu ? Metrics.spacingMedium : 0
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
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: entry.opensSubmenu ? Metrics.menuIndicatorWidth : 0
            width: text.length > 0 ? implicitWidth : 0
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
