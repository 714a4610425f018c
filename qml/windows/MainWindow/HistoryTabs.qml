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

            delegate: FilterChip {
                readonly property bool voicemail: model.filterType === Lumeris.TimelineEntry.VoiceMail

                objectName: "historyTab"
                frame: strip.frame
                current: model.filterType === strip.currentFilter
                count: voicemail ? strip.voicemailCount : 0
                text: (voicemail ? qsTr("Voicemail") : qsTr("Recents")) + strip.frame.lc
                ToolTip.text: rootWindow.timelinetabsModel ? rootWindow.timelinetabsModel.getToolTip(index) + strip.frame.lc : ""
                onChosen: strip.tabChosen(index)
                onNeighbourRequested: strip.focusTab(index + step)
                onLeaveDown: strip.leaveDown()
            }
        }

        Item { Layout.fillWidth: true }
    }
}
