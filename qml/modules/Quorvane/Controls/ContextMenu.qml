import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// A context menu that shows a MenuModel: one entry per row, separators as
// thin lines. Separators at the top or bottom and runs of separators are
// left out. The entries are built when the menu is (re)built and follow
// their items' text and state while it is open. Arrow keys, Return and
// Escape work as in every menu; the entry with the keyboard focus is
// announced to assistive technology. With no entry current, Up takes the
// last entry that can be chosen and Down the first.
//
// A submenu opens in a window of its own (SubmenuWindow) beside the menu,
// inside the screen, so that it never covers its menu in a narrow window.
// Entries use the window's font (fontFamily).
Menu {
    id: menu

    // The MenuModel to show.
    property QtObject menuModel: null
    // The window that tells assistive technology which entry has the focus.
    property QtObject hostWindow: null

    // The font family of the window's pages.
    property string fontFamily: ""
    // The window's frame sets every colour.
    property color backgroundColor
    property color borderColor
    property color separatorColor
    property color textColor
    property color disabledTextColor
    property color highlightColor

    // The width the widest entry asks for.
    property real widestEntry: 0
    // The window of the open submenu (made on first use) and the entry that
    // opened it.
    property QtObject submenuWindow: null
    property QtObject submenuEntry: null

    width: Math.max(Metrics.menuMinimumWidth, Math.min(Metrics.menuMaximumWidth, widestEntry))
    topPadding: Metrics.menuVerticalPadding
    bottomPadding: Metrics.menuVerticalPadding
    leftPadding: 0
    rightPadding: 0
    focus: true

    // Left or Right reached the menu with no submenu to open or close: a
    // menu opened from a menu bar gives way to its neighbour there (step 1
    // for the next menu, -1 for the previous one).
    signal sideStep(int step)

    // Entries that open submenus look like every other entry.
    delegate: entryComponent

    // The list of entries. It holds the keyboard focus while no entry is
    // current, so that Left and Right reach it whether an entry is current
    // or not; Up and Down go on to the menu, which moves the current entry.
    contentItem: ListView {
        focus: true
        keyNavigationEnabled: false
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight > Window.window.height : false
        clip: true
        currentIndex: -1
        // Follows the menu's current entry by assignment: the entry the
        // list makes current takes the focus, which the menu answers by
        // making it current, and a binding would see itself run again.
        Connections {
            target: menu
            function onCurrentIndexChanged() {
                if (menu.contentItem.currentIndex !== menu.currentIndex)
                    menu.contentItem.currentIndex = menu.currentIndex
            }
        }
        ScrollIndicator.vertical: ScrollIndicator {}
        Keys.onLeftPressed: menu.sideStep(-1)
        Keys.onRightPressed: menu.sideStep(1)
        // The menu itself only steps back from a current entry.
        Keys.onUpPressed: event.accepted = menu.currentIndex < 0 && menu.chooseLastEntry()
    }

    background: Rectangle {
        implicitWidth: Metrics.menuMinimumWidth
        color: menu.backgroundColor
        border.color: menu.borderColor
        border.width: Metrics.borderWidth
        radius: Metrics.radius
    }

    onMenuModelChanged: rebuild()
    onImplicitHeightChanged: takeEntriesHeight()
    Component.onCompleted: rebuild()
    onAboutToHide: closeSubmenu()

    // Rows that come or go, and entries that show, hide or move while the
    // menu is open.
    Connections {
        target: menu.menuModel
        ignoreUnknownSignals: true
        function onCountChanged() { menu.rebuild() }
        function onShownItemsChanged() { Qt.callLater(menu.refreshShown) }
    }

    // A window that is minimized or hidden takes its menu along, and with
    // it the submenus, which are windows of their own and would stay.
    Connections {
        target: menu.hostWindow
        ignoreUnknownSignals: true
        function onVisibilityChanged(visibility) {
            if (visibility === Window.Minimized || visibility === Window.Hidden) {
                menu.closeSubmenu()
                menu.close()
            }
        }
    }

    // An open submenu follows its model too, or a model that is emptied and
    // filled again would leave it an empty strip. Once per change, however
    // many rows the change brings.
    Connections {
        target: menu.submenuWindow ? menu.submenuWindow.menuModel : null
        ignoreUnknownSignals: true
        function onCountChanged() { Qt.callLater(menu.refreshSubmenu) }
        function onShownItemsChanged() { Qt.callLater(menu.refreshSubmenu) }
    }

    Component {
        id: entryComponent
        // The guards keep the bindings quiet while a menu is taken down.
        ContextMenuItem {
            hostWindow: menu ? menu.hostWindow : null
            ownerMenu: menu
            fontFamily: menu ? menu.fontFamily : ""
            textColor: menu ? menu.textColor : "transparent"
            disabledTextColor: menu ? menu.disabledTextColor : "transparent"
            highlightColor: menu ? menu.highlightColor : "transparent"
            // A text that changes while the menu is open widens it as well.
            onImplicitWidthChanged: {
                if (menu)
                    menu.widestEntry = Math.max(menu.widestEntry, implicitWidth)
            }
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
                color: menu ? menu.separatorColor : "transparent"
            }
            Accessible.role: Accessible.Separator
        }
    }

    function clearEntries() {
        closeSubmenu()
        while (menu.count > 0) {
            var entry = menu.takeItem(0)
            if (entry)
                entry.destroy()
        }
        widestEntry = 0
    }

    // The rows of `model` worth showing: visible entries, with separators
    // only between two of them and never two in a row (null stands for a
    // separator).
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

    function ensureSubmenuWindow() {
        if (submenuWindow)
            return submenuWindow
        var component = Qt.createComponent("SubmenuWindow.qml")
        var window = component.createObject(menu.parent, {
            "hostWindow": Qt.binding(function() { return menu.hostWindow }),
            "fontFamily": Qt.binding(function() { return menu.fontFamily }),
            "backgroundColor": Qt.binding(function() { return menu.backgroundColor }),
            "borderColor": Qt.binding(function() { return menu.borderColor }),
            "separatorColor": Qt.binding(function() { return menu.separatorColor }),
            "textColor": Qt.binding(function() { return menu.textColor }),
            "disabledTextColor": Qt.binding(function() { return menu.disabledTextColor }),
            "highlightColor": Qt.binding(function() { return menu.highlightColor })
        })
        if (!window) {
            console.warn("Submenu cannot be built:", component.errorString())
            return null
        }
        window.entryTriggered.connect(function() { menu.dismiss() })
        submenuWindow = window
        return window
    }

    // Makes the last entry that can be chosen the current one; false when
    // there is none.
    function chooseLastEntry() {
        for (var i = menu.count - 1; i >= 0; --i) {
            var entry = menu.itemAt(i)
            if (entry && entry.enabled && entry.visible && entry.activeFocusOnTab) {
                // The menu makes the entry with the focus its current one.
                entry.forceActiveFocus(Qt.BacktabFocusReason)
                return true
            }
        }
        return false
    }

    function submenuOpenFor(entry) {
        return submenuWindow !== null && submenuWindow.visible && submenuEntry === entry
    }

    // Opens the submenu of `entry` beside the menu; from the keyboard with
    // its first entry current.
    function openSubmenu(entry, byKeyboard) {
        if (!entry || !entry.submenuModel || !entry.enabled || !menu.parent || !hostWindow)
            return
        var window = ensureSubmenuWindow()
        if (!window)
            return
        if (!submenuOpenFor(entry)) {
            closeSubmenu()
            window.menuModel = entry.submenuModel
            window.setRows(shownItemsOf(entry.submenuModel))
            submenuEntry = entry
            var corner = menu.parent.mapToItem(null, menu.x, menu.y)
            var entryTop = entry.mapToItem(null, 0, 0).y - Metrics.menuVerticalPadding
            var place = hostWindow.submenuPosition(Qt.rect(corner.x, corner.y, menu.width, menu.height),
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
        if (!submenuWindow.sameRows(shown, submenuWindow.rows))
            submenuWindow.setRows(shown)
    }

    // The menu's own entries are made anew only when the rows shown differ
    // from them.
    function refreshShown() {
        var shown = shownItemsOf(menuModel)
        var same = shown.length === menu.count
        for (var i = 0; same && i < shown.length; ++i) {
            var entry = menu.itemAt(i)
            var item = entry && entry.menuItem !== undefined ? entry.menuItem : null
            same = item === shown[i]
        }
        if (!same)
            rebuild()
    }

    // With any submenu the submenu opened, innermost first.
    function closeSubmenu() {
        if (submenuWindow) {
            submenuWindow.closeSubmenu()
            submenuWindow.hideNow()
        }
        submenuEntry = null
    }

    // The menu takes the height of its entries again. Where its window was
    // too short for it, the menu was cut to the room there, and that height
    // would stay for other entries and every later menu: blank room below
    // fewer entries, or an empty outline. Resetting the height of the
    // popup's own item (the list's parent) makes the menu follow its
    // entries, cut to the room again where they do not fit.
    function takeEntriesHeight() {
        if (contentItem && contentItem.parent)
            contentItem.parent.height = undefined
    }

    function rebuild() {
        clearEntries()
        var items = shownItemsOf(menuModel)
        var widest = 0
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            if (item === null) {
                menu.addItem(separatorComponent.createObject(menu.contentItem))
            } else {
                var entry = entryComponent.createObject(menu.contentItem, {
                    "menuItem": item,
                    "submenuModel": item.menuModel ? item.menuModel : null
                })
                widest = Math.max(widest, entry.implicitWidth)
                menu.addItem(entry)
            }
        }
        widestEntry = widest
        // An open menu's list measures its new entries now, a closed one's
        // when it opens.
        if (menu.visible)
            contentItem.forceLayout()
        takeEntriesHeight()
    }
}
