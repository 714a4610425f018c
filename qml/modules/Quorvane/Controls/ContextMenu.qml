import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// A context menu that shows a MenuModel: one entry per row, separators as
// thin lines, submenus as cascading menus. Separators at the top or bottom
// and runs of separators are left out. The entries are built when the menu
// is (re)built and follow their items' text and state while it is open.
// Arrow keys, Return and Escape work as in every menu; the entry with the
// keyboard focus is announced to assistive technology.
Menu {
    id: menu

    // The MenuModel to show.
    property QtObject menuModel: null
    // The window that tells assistive technology which entry has the focus.
    property QtObject hostWindow: null

    property color backgroundColor: "#ffffff"
    property color borderColor: "#d0d7de"
    property color separatorColor: "#d8dee4"
    property color textColor: "#1f2328"
    property color disabledTextColor: "#8c959f"
    property color highlightColor: "#e7eefa"

    // The width the widest entry asks for.
    property real widestEntry: 0
    property var submenus: []
    property Component submenuComponent: null

    width: Math.max(Metrics.menuMinimumWidth, Math.min(Metrics.menuMaximumWidth, widestEntry))
    topPadding: Metrics.menuVerticalPadding
    bottomPadding: Metrics.menuVerticalPadding
    leftPadding: 0
    rightPadding: 0
    focus: true

    // Entries that open submenus look like every other entry.
    delegate: entryComponent

    background: Rectangle {
        implicitWidth: Metrics.menuMinimumWidth
        color: menu.backgroundColor
        border.color: menu.borderColor
        border.width: Metrics.borderWidth
        radius: Metrics.radius
    }

    onMenuModelChanged: rebuild()
    Component.onCompleted: rebuild()

    Connections {
        target: menu.menuModel
        ignoreUnknownSignals: true
        function onCountChanged() { menu.rebuild() }
    }

    Component {
        id: entryComponent
        // The guards keep the bindings quiet while a menu is taken down.
        ContextMenuItem {
            hostWindow: menu ? menu.hostWindow : null
            textColor: menu ? menu.textColor : "#1f2328"
            disabledTextColor: menu ? menu.disabledTextColor : "#8c959f"
            highlightColor: menu ? menu.highlightColor : "#e7eefa"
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
                color: menu ? menu.separatorColor : "#d8dee4"
            }
            Accessible.role: Accessible.Separator
        }
    }

    function clearEntries() {
        while (menu.count > 0) {
            // The menu owns the entries it made for submenus and deletes
            // them itself; the submenus are ours.
            var entry = menu.itemAt(0)
            if (entry && entry.subMenu) {
                menu.takeMenu(0)
            } else {
                entry = menu.takeItem(0)
                if (entry)
                    entry.destroy()
            }
        }
        for (var i = 0; i < submenus.length; ++i)
            submenus[i].destroy()
        submenus = []
        widestEntry = 0
    }

    // The rows worth showing: visible entries, with separators only between
    // two of them and never two in a row.
    function shownItems() {
        var shown = []
        if (!menuModel)
            return shown
        var pendingSeparator = false
        for (var row = 0; row < menuModel.count; ++row) {
            var item = menuModel.getItemAt(row)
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

    function addSubmenu(item) {
        if (!submenuComponent)
            submenuComponent = Qt.createComponent("ContextMenu.qml")
        var submenu = submenuComponent.createObject(menu, {
            "title": item.text,
            "menuModel": item.menuModel,
            "hostWindow": menu.hostWindow,
            "backgroundColor": menu.backgroundColor,
            "borderColor": menu.borderColor,
            "separatorColor": menu.separatorColor,
            "textColor": menu.textColor,
            "disabledTextColor": menu.disabledTextColor,
            "highlightColor": menu.highlightColor
        })
        if (!submenu) {
            console.warn("Submenu cannot be built:", submenuComponent.errorString())
            return
        }
        submenus.push(submenu)
        menu.addMenu(submenu)
    }

    function rebuild() {
        clearEntries()
        var items = shownItems()
        var widest = 0
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            if (item === null) {
                menu.addItem(separatorComponent.createObject(menu.contentItem))
            } else if (item.menuModel) {
                addSubmenu(item)
            } else {
                var entry = entryComponent.createObject(menu.contentItem, { "menuItem": item })
                widest = Math.max(widest, entry.implicitWidth)
                menu.addItem(entry)
            }
        }
        widestEntry = widest
    }
}
