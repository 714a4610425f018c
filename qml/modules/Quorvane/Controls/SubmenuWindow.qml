import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Quorvane.Styles 2.0

// A submenu of a ContextMenu, shown in a small window of its own so that it
// opens beside its menu on the screen even where the menu's window is too
// narrow to hold both. It never takes the focus: the entry of the menu that
// opened it hands the keys on (handleKey), and the menu closes it. Choosing
// an entry runs its item and emits entryTriggered.
//
// An entry with a submenu of its own opens it in a further SubmenuWindow
// beside this one, as the menu's entries do (the pointer resting on it, a
// click, Right, Return, Enter or Space); Left and Escape close it again.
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
    // The window of the open submenu one level further (made on first
    // use) and the entry that opened it.
    property QtObject submenuWindow: null
    property QtObject submenuEntry: null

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
    // wide as its widest entry. A submenu open from an earlier row closes:
    // its row may be gone.
    function setRows(list) {
        closeSubmenu()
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

    // Runs the keyboard's entry, or opens its submenu.
    function triggerCurrent() {
        var row = entryAt(currentIndex)
        if (!row || !row.item || !row.item.enabled || !row.item.menuItem)
            return
        if (row.item.submenuModel)
            openSubmenu(row.item, true)
        else
            row.item.triggered()
    }

    // A key the menu's entry hands on while this submenu is open; false
    // when it is not this submenu's (Left and Escape with no further
    // submenu open: the menu closes this one).
    function handleKey(key) {
        var activates = key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space
        if (submenuWindow && submenuWindow.visible) {
            if (submenuWindow.handleKey(key))
                return true
            if (key !== Qt.Key_Left && key !== Qt.Key_Escape)
                return false
            closeSubmenu()
            return true
        }
        if (key === Qt.Key_Down) {
            moveCurrent(1)
        } else if (key === Qt.Key_Up) {
            moveCurrent(-1)
        } else if (activates) {
            triggerCurrent()
        } else if (key === Qt.Key_Right) {
            var row = entryAt(currentIndex)
            if (!row || !row.item || !row.item.submenuModel)
                return false
            openSubmenu(row.item, true)
        } else {
            return false
        }
        return true
    }

    function ensureSubmenuWindow() {
        if (submenuWindow)
            return submenuWindow
        var component = Qt.createComponent("SubmenuWindow.qml")
        var window = component.createObject(submenu, {
            "hostWindow": Qt.binding(function() { return submenu.hostWindow }),
            "fontFamily": Qt.binding(function() { return submenu.fontFamily }),
            "backgroundColor": Qt.binding(function() { return submenu.backgroundColor }),
            "borderColor": Qt.binding(function() { return submenu.borderColor }),
            "separatorColor": Qt.binding(function() { return submenu.separatorColor }),
            "textColor": Qt.binding(function() { return submenu.textColor }),
            "disabledTextColor": Qt.binding(function() { return submenu.disabledTextColor }),
            "highlightColor": Qt.binding(function() { return submenu.highlightColor })
        })
        if (!window) {
            console.warn("Submenu cannot be built:", component.errorString())
            return null
        }
        window.entryTriggered.connect(submenu.entryTriggered)
        submenuWindow = window
        return window
    }

    function submenuOpenFor(entry) {
        return submenuWindow !== null && submenuWindow.visible && submenuEntry === entry
    }

    // Opens the submenu of `entry` beside this one; from the keyboard with
    // its first entry current.
    function openSubmenu(entry, byKeyboard) {
        if (!entry || !entry.submenuModel || !entry.enabled || !hostWindow || !hostWindow.contentItem)
            return
        var window = ensureSubmenuWindow()
        if (!window)
            return
        if (!submenuOpenFor(entry)) {
            closeSubmenu()
            window.menuModel = entry.submenuModel
            window.setRows(shownItemsOf(entry.submenuModel))
            submenuEntry = entry
            // The host window places submenus from its own coordinates.
            var corner = hostWindow.contentItem.mapFromGlobal(submenu.x, submenu.y)
            var entryTop = hostWindow.contentItem.mapFromGlobal(0, entry.mapToGlobal(0, 0).y).y
                           - Metrics.menuVerticalPadding
            var place = hostWindow.submenuPosition(Qt.rect(corner.x, corner.y, submenu.width, submenu.height),
                                                   entryTop, Qt.size(window.width, window.height))
            window.x = place.x
            window.y = place.y
            window.visible = true
        }
        if (byKeyboard && window.currentIndex < 0)
            window.moveCurrent(1)
    }

    // Only a change of the rows shown lays the submenu out anew, so that
    // its current entry and its own open submenu stay otherwise.
    function refreshSubmenu() {
        if (!submenuWindow || !submenuWindow.visible || !submenuWindow.menuModel)
            return
        var shown = shownItemsOf(submenuWindow.menuModel)
        if (!sameRows(shown, submenuWindow.rows))
            submenuWindow.setRows(shown)
    }

    function sameRows(first, second) {
        if (first.length !== second.length)
            return false
        for (var i = 0; i < first.length; ++i) {
            if (first[i] !== second[i])
                return false
        }
        return true
    }

    // Innermost first.
    function closeSubmenu() {
        if (submenuWindow) {
            submenuWindow.closeSubmenu()
            submenuWindow.hideNow()
        }
        submenuEntry = null
    }

    // Hides this window at once. A window whose parent window is hidden
    // only notes a change of `visible` until that one shows again, and
    // would stay on the screen meanwhile; its visibility takes effect.
    function hideNow() {
        visible = false
        if (visibility !== Window.Hidden)
            visibility = Window.Hidden
    }

    // The rows of `model` worth showing, as the menu shows its own: visible
    // entries, a separator (null) only between two of them.
    function shownItemsOf(model) {
        var shown = []
        if (!model)
            return shown
        var pendingSeparator = false
        for (var row = 0; row < model.count; ++row) {
            var item = model.getItemAt(row)
            if (!item || !item.visible)
                continue
            if (item.isSeparator) {
                pendingSeparator = shown.length > 0
                continue
            }
            if (pendingSeparator)
                shown.push(null)
            pendingSeparator = false
            shown.push(item)
        }
        return shown
    }

    onVisibleChanged: {
        if (!visible)
            currentIndex = -1
    }

    // The open submenu follows its model, once per change: rows that come
    // or go, and entries that show, hide or move.
    Connections {
        target: submenu.submenuWindow ? submenu.submenuWindow.menuModel : null
        ignoreUnknownSignals: true
        function onCountChanged() { Qt.callLater(submenu.refreshSubmenu) }
        function onShownItemsChanged() { Qt.callLater(submenu.refreshSubmenu) }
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
            submenuModel: menuItem && menuItem.menuModel ? menuItem.menuModel : null
            ownerMenu: submenu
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
            // An entry that opens a submenu runs nothing: the menu stays.
            onTriggered: {
                if (!submenuModel)
                    submenu.entryTriggered()
            }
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
