import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane 2.0 as Lumeris
import Quorvane.Styles 2.0

// The pop-up grid of smileys beside a chat input (rootWindow.smileys). A
// click, Return, Enter or Space puts the smiley into the message and closes
// the grid; Escape, a press outside the grid and the window's deactivation
// close it without a choice.
Rectangle {
    id: page

    // The smileys' descriptions come from the core: the one shared tooltip
    // draws plain text.
    Component.onCompleted: ToolTip.toolTip.contentItem.textFormat = Text.PlainText

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property QtObject uiStyle: newLmrsStyle
    readonly property int cellSize: 32
    readonly property int columns: 8

    function styleColor(name) {
        return uiStyle.revision >= 0 ? uiStyle.getColor(name) : "transparent"
    }

    function choose(text) {
        if (!rootWindow.visible)
            return
        rootWindow.selectSmiley(text)
        rootWindow.hide()
    }

    width: grid.width + 2 * Metrics.spacingMedium
    height: grid.height + 2 * Metrics.spacingMedium
    radius: Metrics.radius
    color: styleColor("ContentBackground")
    border.width: Metrics.borderWidth
    border.color: styleColor("Separators")
    Accessible.role: Accessible.PopupMenu
    Accessible.name: qsTr("Smileys") + lc

    Connections {
        target: rootWindow
        function onWindowShown() {
            grid.currentIndex = -1
            grid.forceActiveFocus()
        }
    }

    Lumeris.OutsideItemPressArea {
        anchors.fill: parent
        item: grid
        onPressOutsideItem: rootWindow.hide()
        onWindowDeactivated: rootWindow.hide()
    }

    GridView {
        id: grid
        objectName: "smileyGrid"

        x: Metrics.spacingMedium
        y: Metrics.spacingMedium
        width: page.columns * page.cellSize
        height: Math.ceil(count / page.columns) * page.cellSize
        cellWidth: page.cellSize
        cellHeight: page.cellSize
        model: rootWindow.smileys
        interactive: false
        focus: true
        keyNavigationEnabled: true
        currentIndex: -1
        Accessible.role: Accessible.Table
        Accessible.name: page.Accessible.name

        Keys.onEscapePressed: rootWindow.hide()
        Keys.onReturnPressed: if (currentItem) page.choose(currentItem.smiley)
        Keys.onEnterPressed: if (currentItem) page.choose(currentItem.smiley)
        Keys.onSpacePressed: if (currentItem) page.choose(currentItem.smiley)

        delegate: Item {
            id: cell

            readonly property string smiley: model.text

            objectName: "smiley" + index
            width: page.cellSize
            height: page.cellSize
            Accessible.role: Accessible.Cell
            Accessible.name: model.description

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: Metrics.radius
                color: cellMouse.containsMouse || cell.GridView.isCurrentItem ? page.styleColor("HighlightedBackground")
                                                                              : "transparent"
                border.width: cell.GridView.isCurrentItem && grid.activeFocus ? Metrics.focusRingWidth : 0
                border.color: page.styleColor("FocusRing")
            }

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: cell.smiley
                // The colour emoji font where the desktop has one.
                font.family: "Noto Color Emoji"
                font.pixelSize: 20
                color: page.styleColor("PrimaryText")
            }

            MouseArea {
                id: cellMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: page.choose(cell.smiley)
            }

            ToolTip.visible: cellMouse.containsMouse
            ToolTip.delay: 600
            ToolTip.text: model.description
        }
    }
}
