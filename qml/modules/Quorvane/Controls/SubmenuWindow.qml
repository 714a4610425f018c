import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Quorvane.Styles 2.0

// A submenu of a ContextMenu, shown in a small window of its own so that it
// opens beside its menu on the screen even where the menu's window is too
// narrow to hold both. It never takes the focus: the entry of the menu that
// opened it hands the keys on (moveCurrent, triggerCurrent), and the menu
// closes it. Choosing an entry runs its item and emits entryTriggered.
Window {
    id: submenu

    // The MenuModel to show.
    property QtObject menuModel: null
    // The window that tells assistive technology which entry has the focus.
    property QtObject hostWindow: null

    property string fontFamily: ""
    property color backgroundColor
    property color borderColor
    property color separatorColor
    property color textColor
    property color disabledTextColor
    property color highlightColor

    // The rows shown: MenuBarItems, null for a separator.
    property var rows: []
    property int currentIndex: -1
    property real widestEntry: 0

    // An entry ran: the whole menu closes.
    signal entryTriggered()

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: backgroundColor
    width: Math.max(Metrics.menuMinimumWidth, Math.min(Metrics.menuMaximumWidth, widestEntry))
    height: Math.max(1, column.implicitHeight + 2 * Metrics.menuVerticalPadding)

    function entryAt(index) {
        return index >= 0 && index < repeater.count ? repeater.itemAt(index) : null
    }

    // Shows `list` (MenuBarItems, null for a separator) from now on, as
    // wide as its widest entry.
    function setRows(list) {
        currentIndex = -1
        rows = list
        takeWidestEntry()
    }

    // Measures the entries shown. The same entries as last time (the same
    // submenu opened again) keep their rows: the repeater makes none anew,
    // so no entry would measure itself on completion.
    function takeWidestEntry() {
        var widest = 0
        for (var i = 0; i < repeater.count; ++i) {
            var row = repeater.itemAt(i)
            if (row && row.item && row.item.menuItem !== undefined)
                widest = Math.max(widest, row.item.implicitWidth)
        }
        widestEntry = widest
    }

    // Moves the keyboard's entry by `step` (1 or -1), past separators and
    // disabled entries, wrapping round; from no entry, Down takes the first
    // and Up the last.
    function moveCurrent(step) {
        var count = rows.length
        for (var i = 1; i <= count; ++i) {
            var index = currentIndex < 0 ? (step > 0 ? i - 1 : count - i)
                                         : ((currentIndex + step * i) % count + count) % count
            var row = rows[index]
            if (row !== null && row.enabled) {
                currentIndex = index
                return
            }
        }
    }

    // Runs the keyboard's entry.
    function triggerCurrent() {
        var row = entryAt(currentIndex)
        if (row && row.item && row.item.enabled && row.item.menuItem)
            row.item.triggered()
    }

    onVisibleChanged: {
        if (!visible)
            currentIndex = -1
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: submenu.borderColor
        border.width: Metrics.borderWidth
    }

    Column {
        id: column

        anchors.top: parent.top
        anchors.topMargin: Metrics.menuVerticalPadding
        width: submenu.width

        Repeater {
            id: repeater

            model: submenu.rows

            delegate: Loader {
                id: row

                readonly property int rowIndex: index
                readonly property QtObject rowItem: modelData

                width: column.width
                sourceComponent: modelData === null ? separatorComponent : entryComponent
            }
        }
    }

    Component {
        id: entryComponent

        ContextMenuItem {
            id: entry

            readonly property int rowIndex: parent ? parent.rowIndex : -1

            menuItem: parent ? parent.rowItem : null
            hostWindow: submenu.hostWindow
            fontFamily: submenu.fontFamily
            textColor: submenu.textColor
            disabledTextColor: submenu.disabledTextColor
            highlightColor: submenu.highlightColor
            highlighted: submenu.currentIndex === rowIndex
            // The window never takes the focus: the pointer and the keys
            // both move the submenu's current entry.
            hoverEnabled: true
            onHoveredChanged: {
                if (hovered && enabled)
                    submenu.currentIndex = rowIndex
            }
            onTriggered: submenu.entryTriggered()
            // A text or shortcut that arrives or changes later widens the
            // window as well.
            Component.onCompleted: submenu.widestEntry = Math.max(submenu.widestEntry, implicitWidth)
            onImplicitWidthChanged: submenu.widestEntry = Math.max(submenu.widestEntry, implicitWidth)
        }
    }

    Component {
        id: separatorComponent

        MenuSeparator {
            topPadding: (Metrics.menuSeparatorHeight - 1) / 2
            bottomPadding: (Metrics.menuSeparatorHeight - 1) / 2
            leftPadding: Metrics.menuItemHorizontalPadding
            rightPadding: Metrics.menuItemHorizontalPadding
            contentItem: Rectangle {
                implicitHeight: 1
                color: submenu.separatorColor
            }
            Accessible.role: Accessible.Separator
        }
    }
}
