import QtQuick 2.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// The frame of a window's page. It fills the window, paints the window's
// background in the style's colours, holds the page's content (its children)
// and shows the window's QML context menus: when the window asks for one
// (rootWindow.openQmlMenu), it pops up rootWindow.menuModel at the point the
// window names, or at the mouse cursor for (0, 0).
//
// Keyboard: the Menu key or Shift+F10 asks for the context menu of the item
// with the keyboard focus: contextMenuRequested carries the point (window
// coordinates) to show it at, and a page that sets keyboardMenuModel has it
// opened there directly. An item that handles those keys itself asks for its
// menu through openMenuByKeyboard, so that the menu opens at the item and
// not under the mouse pointer.
FocusScope {
    id: frame

    // The window object of the page (rootWindow).
    property QtObject hostWindow: typeof rootWindow !== "undefined" ? rootWindow : null
    // The window's menu bar: the model and window context of its menu-bar
    // handler. Kept here for the menu bar that the frame is to show.
    property QtObject menuModel: null
    property int windowContext: -1
    // A context menu model that the keyboard opens at the focused item.
    property QtObject keyboardMenuModel: null

    default property alias content: contentArea.data
    // The context menu is made when it is first shown: most windows never
    // show one, and their first frame need not wait for it. Null until then.
    readonly property QtObject contextMenu: menuLoader.item
    readonly property bool contextMenuOpen: menuLoader.item ? menuLoader.item.opened : false

    // The style object of the page (newLmrsStyle); null before there is one.
    readonly property QtObject uiStyle: typeof newLmrsStyle !== "undefined" ? newLmrsStyle : null
    // The style's logo as the logo provider serves it; the address changes
    // with the logo's.
    readonly property string logoImage: uiStyle ? "image://logo/" + encodeURIComponent(uiStyle.logoSource) : ""
    // Advances with every colour change of the style, so that colour
    // bindings read the style again.
    property int styleRevision: 0

    property color backgroundColor: styleColor("ContentBackground", "#ffffff")

    // The Menu key or Shift+F10 was pressed; `position` is where the focused
    // item's context menu belongs (window coordinates, never (0, 0)).
    signal contextMenuRequested(point position)
    // Left or Right in the open context menu was left to whoever opened it
    // (a menu bar moves to its neighbouring menu).
    signal menuSideStep(int step)

    focus: true
    Accessible.role: Accessible.Window
    Accessible.name: hostWindow ? hostWindow.title : ""

    // The colour of a style colour name; without a style, `fallback` when
    // one is given, else transparent.
    function styleColor(name, fallback) {
        if (styleRevision < 0 || !uiStyle || uiStyle.revision < 0)
            return fallback !== undefined ? fallback : "transparent"
        return uiStyle.getColor(name)
    }

    // Shows the window's context menu at `pos` (window coordinates), or at
    // the mouse cursor for (0, 0).
    function showContextMenu(pos) {
        var model = hostWindow ? hostWindow.menuModel : null
        if (!model || model.count === 0)
            return
        menuLoader.active = true
        var menu = menuLoader.item
        if (!menu)
            return
        menu.rebuild()
        fitMenuToScreen(menu)
        if (pos.x === 0 && pos.y === 0) {
            menu.popup()
        } else {
            var local = frame.mapFromItem(null, pos.x, pos.y)
            menu.popup(frame, local.x, local.y)
        }
    }

    // Keeps the menu inside the part of the window that is on the screen:
    // it opens at the point, turned up or left where the room ends there.
    function fitMenuToScreen(menu) {
        if (!hostWindow || typeof hostWindow.menuArea !== "function")
            return
        var area = hostWindow.menuArea()
        menu.leftMargin = Math.max(0, area.x)
        menu.topMargin = Math.max(0, area.y)
        menu.rightMargin = Math.max(0, frame.width - area.x - area.width)
        menu.bottomMargin = Math.max(0, frame.height - area.y - area.height)
    }

    // Where a keyboard-opened context menu belongs: the middle of `item`,
    // else of the focused item, else of the frame (window coordinates).
    function keyboardMenuPoint(item) {
        if (!item)
            item = hostWindow && hostWindow.activeFocusItem ? hostWindow.activeFocusItem : frame
        var point = item.mapToItem(null, item.width / 2, item.height / 2)
        return Qt.point(Math.max(1, Math.round(point.x)), Math.max(1, Math.round(point.y)))
    }

    // Runs `request`, a function that asks for the context menu of `item`
    // (a menu handler's call that names no position), with the window told
    // where the item is: the menu opens at the item. The point serves that
    // request only; the next menu without a position opens at the cursor.
    function openMenuByKeyboard(item, request) {
        var window = hostWindow && typeof hostWindow.setKeyboardMenuPoint === "function" ? hostWindow : null
        if (window)
            window.setKeyboardMenuPoint(keyboardMenuPoint(item))
        try {
            request()
        } finally {
            if (window)
                window.setKeyboardMenuPoint(Qt.point(0, 0))
        }
    }

    Rectangle {
        anchors.fill: parent
        color: frame.backgroundColor
    }

    Item {
        id: contentArea
        anchors.fill: parent
    }

    Loader {
        id: menuLoader
        active: false
        source: "WindowContextMenu.qml"
        onLoaded: item.frame = frame
    }

    // An open menu holds the keyboard focus. Closed by Escape, or by a click
    // where nothing takes the focus, it would leave the focus on no item:
    // the frame takes it back, and with it the item inside that had it (a
    // list goes on with the arrows where it was).
    function restoreFocusAfterMenu() {
        if (!hostWindow)
            return
        var now = hostWindow.activeFocusItem
        if (!now || now === hostWindow.contentItem)
            frame.forceActiveFocus(Qt.PopupFocusReason)
    }

    Connections {
        target: frame.hostWindow
        ignoreUnknownSignals: true
        function onOpenQmlMenu(pos) { frame.showContextMenu(pos) }
        function onCloseQmlMenu() {
            if (menuLoader.item)
                menuLoader.item.close()
        }
        function onStyleChanged() { frame.styleRevision++ }
    }

    Keys.onPressed: {
        if (!KeyHelpers.isContextMenuKey(event.key, event.modifiers))
            return
        event.accepted = true
        var item = hostWindow && hostWindow.activeFocusItem ? hostWindow.activeFocusItem : frame
        var point = keyboardMenuPoint(item)
        openMenuByKeyboard(item, function() { frame.contextMenuRequested(point) })
        if (keyboardMenuModel && hostWindow)
            hostWindow.openContextMenu(null, point, false, keyboardMenuModel)
    }
}
