import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
// Qualified: the module's own ToolTip type would hide the attached one of
// the Controls.
import Quorvane 2.0 as Lumeris

// The filter tabs above the call history: one tab per row of the sorted
// timeline tabs model ("Recents" for the calls, "Voicemail" with the count
// of new messages). Left and right move between the tabs.
Item {
    id: strip

    property Item frame
    property var tabs: null
    property int currentFilter: 0
    property int voicemailCount: 0

    // Whether there is more than one tab to choose from.
    readonly property bool hasChoice: tabRepeater.count > 1

    signal tabChosen(int index)
    // The list below takes the keyboard.
    signal leaveDown()

    function focusTab(index) {
        var tab = tabRepeater.itemAt(index)
        if (tab)
            tab.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: tabRow.implicitHeight + 2 * Metrics.spacingMedium
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("History filter") + frame.lc

    RowLayout {
        id: tabRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingLarge
        spacing: Metrics.spacingSmall

        Repeater {
            id: tabRepeater

            model: strip.tabs

            delegate: AbstractButton {
                id: tab

                readonly property bool voicemail: model.filterType === Lumeris.TimelineEntry.VoiceMail
                readonly property bool current: model.filterType === strip.currentFilter
                readonly property int count: voicemail ? strip.voicemailCount : 0

                objectName: "historyTab"
                implicitHeight: 28
                implicitWidth: tabContent.implicitWidth + 2 * 12
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                text: (voicemail ? qsTr("Voicemail") : qsTr("Recents")) + strip.frame.lc
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.description: count > 0 ? qsTr("%n new", "", count) + strip.frame.lc : ""
                Accessible.selected: current

                onClicked: strip.tabChosen(index)
                Keys.onReturnPressed: strip.tabChosen(index)
                Keys.onEnterPressed: strip.tabChosen(index)
                Keys.onSpacePressed: strip.tabChosen(index)
                Keys.onLeftPressed: strip.focusTab(index - 1)
                Keys.onRightPressed: strip.focusTab(index + 1)
                Keys.onDownPressed: strip.leaveDown()

                ToolTip.visible: hovered && ToolTip.text.length > 0
                ToolTip.delay: 600
                ToolTip.text: rootWindow.timelinetabsModel ? rootWindow.timelinetabsModel.getToolTip(index) + strip.frame.lc : ""

                contentItem: Item {
                    implicitWidth: tabContent.implicitWidth
                    implicitHeight: tabContent.implicitHeight

                    RowLayout {
                        id: tabContent

                        anchors.centerIn: parent
                        spacing: Metrics.spacingSmall + 2

                        Text {
                            text: tab.text
                            font.family: strip.frame.fontFamily
                            font.pixelSize: Metrics.fontPixelSize
                            font.weight: tab.current ? Font.Medium : Font.Normal
                            color: tab.current ? strip.frame.styleColor("SelectedTab")
                                               : strip.frame.styleColor("UnselectedTabText")
                        }

                        Badge {
                            objectName: "voicemailCountBadge"
                            frame: strip.frame
                            count: tab.count
                        }
                    }
                }

                background: Rectangle {
                    radius: height / 2
                    color: tab.current ? strip.frame.styleColor("SelectedNavIconBackground")
                                       : tab.hovered ? strip.frame.styleColor("HoverBackground") : "transparent"
                    border.width: tab.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: strip.frame.styleColor("FocusRing")
                }
            }
        }

        Item { Layout.fillWidth: true }
    }
}
