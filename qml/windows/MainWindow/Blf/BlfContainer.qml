import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// The busy-lamp-field window's page: a narrow list of the monitored lines,
// each with its name and line state, a ringing line highlighted and pulsing
// with a pickup button (when the provider allows pickups). Rows are drag
// sources of their contact key and drop targets for contacts; a right click
// or the menu key opens the line's context menu.
//
// The window takes its height from minimumHeight: room for up to ten rows
// and half a row more, so that a longer list shows that it scrolls.
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    readonly property int rowHeight: 40
    readonly property int topMargin: Metrics.spacingSmall
    property int lineCount: blfSelectionModel ? blfSelectionModel.rowCount() : 0
    property int minimumHeight: rowHeight * (Math.min(lineCount, 10) + 0.5) + topMargin
    readonly property string contactFormat: "application/lmrs.contact"
    readonly property string activeCommFormat: "application/lmrs.activecomm.contact"

    // Called by the window when the number of lines changed.
    function itemCountChanged() {
        lineCount = blfSelectionModel ? blfSelectionModel.rowCount() : 0
        rootWindow.resizeWindow()
    }

    // The drag format a row reads: contacts first, then active communications.
    function formatOf(formats) {
        return formats.indexOf(contactFormat) >= 0 ? contactFormat : activeCommFormat
    }
    function dropAllowed(contact, text) {
        return blfContactsDragDropHandler ? blfContactsDragDropHandler.checkDropAllowed(contact, text) : false
    }
    function drop(contact, text) {
        if (blfContactsDragDropHandler)
            blfContactsDragDropHandler.handleDrop(contact, text)
    }
    function openLineMenu(contact) {
        if (rootWindow.menuHandler)
            rootWindow.menuHandler.showBlfContactMenu(contact)
    }

    // The window is as wide as the page; the view keeps the page at the
    // window's size once it shows.
    width: 320
    height: minimumHeight

    Accessible.name: qsTr("Busy Lamp Field") + lc
    Accessible.description: rootWindow.ringingAccessibleText

    ListView {
        id: lines

        objectName: "blfLines"
        anchors.fill: parent
        anchors.topMargin: page.topMargin
        clip: true
        focus: true
        model: blfSelectionModel
        currentIndex: blfSelectionHandler ? blfSelectionHandler.currentIndex : -1
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Monitored lines") + page.lc

        Keys.onUpPressed: if (blfSelectionHandler && currentIndex > 0) blfSelectionHandler.select(currentIndex - 1, 0)
        Keys.onDownPressed: if (blfSelectionHandler && currentIndex < count - 1) blfSelectionHandler.select(currentIndex + 1, 0)
        // The Menu key or Shift+F10: the current line's menu, at the line.
        Keys.onPressed: {
            if (!KeyHelpers.isContextMenuKey(event.key, event.modifiers) || !currentItem)
                return
            event.accepted = true
            var line = currentItem
            page.openMenuByKeyboard(line, function() { page.openLineMenu(line.contact) })
        }

        delegate: BlfLineRow {
            width: ListView.view.width
            height: page.rowHeight
            frame: page
            rowIndex: index
            contact: model.contact
            selected: ListView.view.currentIndex === index
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: lines.count === 0
        text: qsTr("No monitored lines") + page.lc
        font.family: page.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        color: page.styleColor("SecondaryText")
    }
}
