import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../CommunicationsWindow"

// The tab area at the right of a wide main window, beside everything below
// the menu bar: a strip with one tab per session (newest first; its title,
// the active tab marked, a close button), and the active tab's session page
// below it. It follows rootWindow.tabbedCommunicationsModel: clicking a tab
// makes it active, the next-tab and previous-tab commands step through the
// tabs (wrapping at the ends), and a tab dragged down out of the strip gets
// a window of its own (its detachTab()). The window shows the area only
// while it is wide enough (rootWindow.tabAreaShown).
Rectangle {
    id: tabArea

    property Item frame
    readonly property QtObject tabs: rootWindow.tabbedCommunicationsModel
    // How far a tab is dragged down out of the strip before it tears off.
    readonly property int tearOffDistance: 48

    function rowOfActiveTab() {
        for (var i = 0; i < tabStrip.count; ++i) {
            var tab = tabStrip.itemAt(i)
            if (tab && tab.tabData && tab.tabData.isActiveTab)
                return i
        }
        return -1
    }

    function stepTabs(step) {
        var count = tabStrip.count
        if (!tabs || count < 2)
            return
        var row = rowOfActiveTab()
        tabs.setCurrentIndex(((row < 0 ? 0 : row + step) + count) % count)
    }

    color: frame.styleColor("MainBackground")

    Connections {
        target: tabArea.tabs
        function onSelectNextTab() { tabArea.stepTabs(1) }
        function onSelectPreviousTab() { tabArea.stepTabs(-1) }
    }

    Rectangle {
        id: separator

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Metrics.borderWidth
        color: tabArea.frame.styleColor("Separators")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: separator.width
        spacing: 0

        Rectangle {
            objectName: "tabStrip"
            Layout.fillWidth: true
            implicitHeight: 40
            visible: tabStrip.count > 0
            color: tabArea.frame.styleColor("ContentBackground")

            Row {
                anchors.fill: parent
                clip: true

                Repeater {
                    id: tabStrip

                    model: tabArea.tabs

                    delegate: Rectangle {
                        id: tab

                        readonly property QtObject tabData: model.tabData
                        readonly property bool active: tabData !== null && tabData.isActiveTab

                        objectName: "sessionTab"
                        width: Math.max(136, Math.min(240, tabArea.width / Math.max(1, tabStrip.count)))
                        height: parent.height
                        color: active ? tabArea.frame.styleColor("MainBackground")
                                      : tabMouse.containsMouse ? tabArea.frame.styleColor("ListHoverBackground")
                                                               : "transparent"
                        Accessible.role: Accessible.PageTab
                        Accessible.name: tabTitle.text
                        Accessible.selected: active

                        MouseArea {
                            id: tabMouse

                            property real pressY: 0

                            anchors.fill: parent
                            hoverEnabled: true
                            onPressed: pressY = mouse.y
                            onClicked: {
                                if (!tab.active)
                                    tabArea.tabs.setCurrentIndex(index)
                            }
                            onReleased: {
                                if (mouse.y - tab.height > tabArea.tearOffDistance && tab.tabData)
                                    tab.tabData.detachTab()
                            }
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Metrics.spacingMedium
                            anchors.rightMargin: Metrics.spacingSmall
                            spacing: Metrics.spacingSmall

                            Text {
                                id: tabTitle

                                objectName: "tabTitle"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: tab.tabData ? tab.tabData.title : ""
                                elide: Text.ElideRight
                                font.family: tabArea.frame.fontFamily
                                font.pixelSize: Metrics.fontPixelSize
                                font.weight: tab.active ? Font.Medium : Font.Normal
                                color: tabArea.frame.styleColor("PrimaryText")
                            }

                            ToolButton {
                                id: closeButton

                                objectName: "tabCloseButton"
                                implicitWidth: 24
                                implicitHeight: 24
                                icon.source: tabArea.frame.iconPrefix + "components/inputs/close_normal.png"
                                icon.width: 12
                                icon.height: 12
                                icon.color: tabArea.frame.styleColor("SecondaryText")
                                Accessible.name: qsTr("Close tab") + tabArea.frame.lc
                                ToolTip.visible: hovered
                                ToolTip.text: Accessible.name
                                background: Rectangle {
                                    radius: 4
                                    color: closeButton.hovered ? tabArea.frame.styleColor("ListHoverBackground")
                                                               : "transparent"
                                    border.width: closeButton.visualFocus ? Metrics.focusRingWidth : 0
                                    border.color: tabArea.frame.styleColor("FocusRing")
                                }
                                onClicked: {
                                    if (tab.tabData)
                                        tab.tabData.closeUi()
                                }
                            }
                        }

                        // The active tab's mark.
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 2
                            visible: tab.active
                            color: tabArea.frame.styleColor("AccentText")
                        }
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Metrics.borderWidth
                color: tabArea.frame.styleColor("Separators")
            }
        }

        // The session pages; only the active tab's shows.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: tabArea.tabs

                delegate: Loader {
                    readonly property QtObject tabData: model.tabData

                    anchors.fill: parent
                    active: model.itemType === 0
                    visible: tabData !== null && tabData.isActiveTab

                    sourceComponent: SessionPage {
                        objectName: "tabSessionPage"
                        frame: tabArea.frame
                        uiData: model.commsSessionUiData
                        uiHelper: rootWindow.commsSessionUiHelper
                    }
                }
            }

            EmptyState {
                objectName: "tabAreaEmpty"
                anchors.fill: parent
                visible: tabStrip.count === 0
                frame: tabArea.frame
                icon: "calls"
                text: qsTr("Calls you make or take open here.") + tabArea.frame.lc
            }
        }
    }
}
