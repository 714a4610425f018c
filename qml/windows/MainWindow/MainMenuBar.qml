import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// The window's menu bar: one entry per top-level menu of the menu-bar
// handler's model, each opening its menu below itself as the window's
// menus open (rootWindow.openContextMenu with the menu's model). Alt moves the
// keyboard to the first entry; Left and Right move along the bar (and
// from one open menu to the next), and Enter, Space or Down open the menu. Entries that do not fit the window's
// width wrap to a further line; a menu with no entries is not shown.
Rectangle {
    id: bar

    property Item frame
    // The menu-bar handler's model of top-level menus.
    property var menuModel: null

    readonly property int count: entries.count
    // The entry whose menu is open, -1 when none is.
    property int openIndex: -1

    function openEntry(index) {
        var entry = entries.itemAt(index)
        if (!entry || !entry.item || !entry.item.menuModel)
            return
        var point = entry.mapToItem(null, 0, entry.height)
        rootWindow.openContextMenu(null, Qt.point(Math.max(1, Math.round(point.x)), Math.max(1, Math.round(point.y))),
                            false, entry.item.menuModel)
        openIndex = frame.contextMenu && frame.contextMenu.visible ? index : -1
    }
    // The shown entry at `index`, or past it in the direction `step` (1 or
    // -1) the next shown one; -1 when no entry is shown.
    function shownEntry(index, step) {
        var count = entries.count
        for (var i = 0; i < count; ++i) {
            var at = ((index + (step || 1) * i) % count + count) % count
            var entry = entries.itemAt(at)
            if (entry && entry.visible)
                return at
        }
        return -1
    }
    // Moves the keyboard to the entry at `index`, or past it in the
    // direction `step` (1 or -1) to the next shown entry.
    function focusEntry(index, step) {
        var at = shownEntry(index, step)
        if (at >= 0)
            entries.itemAt(at).forceActiveFocus(Qt.ShortcutFocusReason)
    }
    // The text without its mnemonic marks ("&&" stays one "&").
    function plainText(text) {
        return text.replace(/&&/g, "\u0001").replace(/&/g, "").replace(/\u0001/g, "&")
    }

    implicitHeight: visible ? rows.implicitHeight : 0
    color: frame.styleColor("ContentBackground")
    Accessible.role: Accessible.MenuBar
    Accessible.name: qsTr("Menu bar") + frame.lc

    // Left and Right in an open menu of the bar move to the neighbouring
    // menu, as in every menu bar.
    Connections {
        target: bar.frame
        function onMenuSideStep(step) {
            if (bar.openIndex < 0)
                return
            var next = bar.shownEntry(bar.openIndex + step, step)
            if (next < 0 || next === bar.openIndex)
                return
            bar.frame.contextMenu.close()
            bar.focusEntry(next)
            bar.openEntry(next)
        }
        function onContextMenuOpenChanged() {
            if (!bar.frame.contextMenuOpen)
                bar.openIndex = -1
        }
    }

    Connections {
        target: rootWindow
        function onAltPressedChanged() {
            if (rootWindow.altPressed && bar.visible)
                bar.focusEntry(0)
        }
    }

    Flow {
        id: rows

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Metrics.spacingSmall
        anchors.rightMargin: Metrics.spacingSmall
        spacing: 0

        Repeater {
            id: entries

            model: bar.menuModel

            delegate: AbstractButton {
                id: entry

                readonly property QtObject item: model.menuItem

                objectName: "menuBarEntry"
                visible: item !== null && item.visible && (item.menuModel === null || item.menuModel.count > 0)
                enabled: item !== null && item.enabled
                height: 28
                implicitWidth: visible ? label.implicitWidth + 3 * Metrics.spacingSmall : 0
                hoverEnabled: true
                focusPolicy: Qt.TabFocus
                text: item ? bar.plainText(item.text) : ""
                Accessible.role: Accessible.MenuItem
                Accessible.name: text

                onClicked: bar.openEntry(index)
                Keys.onReturnPressed: bar.openEntry(index)
                Keys.onEnterPressed: bar.openEntry(index)
                Keys.onSpacePressed: bar.openEntry(index)
                Keys.onDownPressed: bar.openEntry(index)
                Keys.onLeftPressed: bar.focusEntry(index - 1, -1)
                Keys.onRightPressed: bar.focusEntry(index + 1, 1)

                contentItem: Text {
                    id: label
                    textFormat: Text.PlainText

                    text: entry.text
                    font.family: bar.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: entry.enabled ? bar.frame.styleColor("PrimaryText") : bar.frame.styleColor("DisabledText")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: Metrics.radius
                    color: entry.down || entry.hovered ? bar.frame.styleColor("HoverBackground") : "transparent"
                    border.width: entry.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: bar.frame.styleColor("FocusRing")
                }
            }
        }
    }
}
