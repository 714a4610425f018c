import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0
import "../MainWindow" as MainParts

// One communication session in a window of its own: the session page
// (SessionPage) over the session's UI data (commsSessionUiData), titled as
// the window is (held back while the window waits for attention). A
// meeting's guest leaves the meeting here (rootWindow.leave). Once the
// session is over the page says so. While the main window shows its tab
// area, the session can go back into it: by the button at the bottom, or by
// dragging that bar onto the tab area.
//
// A detached creation tab (rootWindow.isCreationWindow) shows its form
// (CreationPage over creationUiData) instead of a session.
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    // The themed icons are drawn anew for every colour change.
    property string iconPrefix: brandedImgs.pathPrefix()
    readonly property QtObject uiData: typeof commsSessionUiData !== "undefined" ? commsSessionUiData : null
    readonly property QtObject tabs: rootWindow.tabbedCommunicationsModel

    menuModel: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.menuModel : null
    windowContext: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.windowContext : -1

    implicitWidth: 756
    implicitHeight: 598
    backgroundColor: styleColor("MainBackground")

    // The drag of the session's bar ended: dropped on the main window's tab
    // area, the session goes back into its tab bar (the drop said where).
    function tabDragFinished(dropAction) {
        if (dropAction === Qt.MoveAction && page.uiData && page.tabs && page.tabs.tabAreaShown) {
            page.tabs.setDraggedTabData(page.uiData)
            page.tabs.finalizeDragAsync()
        }
    }

    // The debug shortcuts open the session's debug windows.
    Connections {
        target: rootWindow
        function onShowLMSessionDebugWindow() {
            if (typeof commsSessionUiData !== "undefined" && commsSessionUiData)
                commsSessionUiData.onDebugWindowRequested()
        }
    }

    Connections {
        target: uiStyle
        ignoreUnknownSignals: true
        function onColorsChanged() { Qt.callLater(function() { page.iconPrefix = brandedImgs.pathPrefix() }) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The window's own menus (menuBarHandler).
        MainParts.MainMenuBar {
            objectName: "menuBar"
            Layout.fillWidth: true
            visible: page.menuModel !== null && count > 0
            frame: page
            menuModel: page.menuModel
        }

        // The account's problems, in a meeting window of the meeting-guest
        // client only (which has no main window to show them).
        MainParts.ErrorBanner {
            objectName: "errorBanner"
            Layout.fillWidth: true
            Layout.fillHeight: false
            frame: page
            model: errorInfoModel
        }

        // Made only in a creation tab's own window: a session window has no
        // use for a hidden form and its contact card.
        Loader {
            objectName: "windowCreationPageLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: rootWindow.isCreationWindow
            visible: active
            sourceComponent: CreationPage {
                objectName: "windowCreationPage"
                frame: page
                creationData: typeof creationUiData !== "undefined" ? creationUiData : null
            }
        }

        SessionPage {
            objectName: "sessionPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !rootWindow.isCreationWindow
            frame: page
            uiData: page.uiData
            title: rootWindow.title
            creationWindow: rootWindow.isCreationWindow
            canLeave: rootWindow.canLeave
            uiHelper: typeof commsSessionUiHelper !== "undefined" ? commsSessionUiHelper : null
            onLeaveRequested: rootWindow.leave()
        }

        // Back into the main window's tab bar, while it shows one: by the
        // button, or by dragging this bar onto the main window's tab area.
        Rectangle {
            objectName: "returnToTabsBar"
            Layout.fillWidth: true
            visible: page.uiData !== null && page.tabs !== null && page.tabs.tabAreaShown
            implicitHeight: returnButton.implicitHeight + 2 * Metrics.spacingSmall
            color: page.styleColor("ContentBackground")

            // What the drag carries; it stays where it is on screen.
            Item {
                id: tabDragSource

                objectName: "tabDragSource"
                width: 1
                height: 1
                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.MoveAction
                Drag.mimeData: { "application/lmrs.tab": "session" }
                Drag.active: dragGrip.drag.active
                Drag.onDragFinished: page.tabDragFinished(dropAction)
            }

            MouseArea {
                id: dragGrip

                anchors.fill: parent
                cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                drag.target: tabDragSource
                drag.threshold: 8
                onReleased: {
                    tabDragSource.x = 0
                    tabDragSource.y = 0
                }
            }

            Button {
                id: returnButton

                objectName: "returnToTabsButton"
                anchors.right: parent.right
                anchors.rightMargin: Metrics.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                font.family: page.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                text: qsTr("Move to the main window") + page.lc
                Accessible.name: text
                contentItem: Text {
                    text: returnButton.text
                    textFormat: Text.PlainText
                    font: returnButton.font
                    color: page.styleColor("AccentText")
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 4
                    color: returnButton.hovered ? page.styleColor("ListHoverBackground") : "transparent"
                    border.width: returnButton.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: page.styleColor("FocusRing")
                }
                onClicked: {
                    page.tabs.setDraggedTabData(page.uiData)
                    page.tabs.finalizeDragAsync()
                }
            }
        }
    }
}
