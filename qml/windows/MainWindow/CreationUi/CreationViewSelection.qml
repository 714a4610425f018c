import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0 as Lumeris
import Quorvane.Styles 2.0

// The popup under the main window's "new" button: one row per kind of
// creation tab (creationUiModes). Without the messaging service the chat
// kinds are left out. A click, Return, Enter or Space on a row reports the
// choice; Escape and the loss of focus hide the popup (the window does).
Rectangle {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property QtObject uiStyle: newLmrsStyle

    function styleColor(name) {
        return uiStyle.revision >= 0 ? uiStyle.getColor(name) : "transparent"
    }

    function isChatMode(mode) {
        return Number(mode) === Lumeris.CreationUiModes.NewChat
                || Number(mode) === Lumeris.CreationUiModes.NewConferaSpace
    }

    implicitWidth: Math.max(Metrics.menuMinimumWidth, column.implicitWidth + 2 * Metrics.spacingSmall)
    implicitHeight: column.implicitHeight + 2 * Metrics.spacingSmall
    width: implicitWidth
    height: implicitHeight
    radius: Metrics.radius
    color: styleColor("ContentBackground")
    border.width: Metrics.borderWidth
    border.color: styleColor("Separators")

    Accessible.role: Accessible.PopupMenu
    Accessible.name: qsTr("New") + lc

    ColumnLayout {
        id: column
        objectName: "creationModes"
        anchors.fill: parent
        anchors.margins: Metrics.spacingSmall
        spacing: 0

        Repeater {
            model: creationUiModes

            delegate: ItemDelegate {
                id: row

                objectName: "creationMode" + model.mode
                visible: rootWindow.xmppEnabled || !page.isChatMode(model.mode)
                Layout.fillWidth: true
                implicitHeight: 36
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                text: model.display
                Accessible.role: Accessible.MenuItem
                Accessible.name: text

                function choose() {
                    creationUiModes.setSelectedMode(model.mode)
                }

                onClicked: choose()
                Keys.onReturnPressed: choose()
                Keys.onEnterPressed: choose()
                Keys.onSpacePressed: choose()

                background: Rectangle {
                    radius: Metrics.radius
                    color: row.hovered ? page.styleColor("HoverBackground") : "transparent"
                    border.width: row.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: page.styleColor("FocusRing")
                }

                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: Metrics.menuItemHorizontalPadding - row.leftPadding
                    text: row.text
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: page.styleColor("PrimaryText")
                    font.family: "Roboto"
                    font.pixelSize: Metrics.fontPixelSize
                }
            }
        }
    }
}
