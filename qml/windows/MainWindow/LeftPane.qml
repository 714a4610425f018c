import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
// Qualified: the module's own ToolTip type would hide the attached one of
// the Controls.
import Quorvane 2.0 as Lumeris

// The column of view buttons at the window's left: the new button (the
// popup of the creation modes), one button per row of
// the sorted left-pane model, in its order, and the settings button at the
// bottom. The button of the active view is marked; the call history and the
// conversations carry the badge counts.
Rectangle {
    id: pane

    property Item frame
    // The sorted buttons and the model that keeps the active view.
    property var buttons: null
    property var viewModel: null
    property var badges: null
    // The call-settings menu and the states of the call services.
    property var callSettings: null
    // What the call-settings button's tooltip adds: one line per service
    // that is on.
    property string callSettingsTip: callSettings ? callSettings.getCallSettingsTooltip() : ""

    Connections {
        target: pane.callSettings
        function onCallSettingsTooltipChanged() { pane.callSettingsTip = pane.callSettings.getCallSettingsTooltip() }
    }

    // A service the subscriber may have forgotten is on.
    readonly property bool callSettingsMarked: !!callSettings && callSettings.hasCallSettings
        && (callSettings.callForwardAlwaysActive || callSettings.doNotDisturbActive
            || (callSettings.remoteOfficeActive && !callSettings.remoteOfficeNumberEmpty)
            || (callSettings.voiceMessagingActive && callSettings.noAnswerNumberOfRingsAreInvalid))

    function openCallSettingsMenu(button) {
        if (!callSettings || !callSettings.hasCallSettings || typeof rootWindow === "undefined" || !rootWindow)
            return
        var point = button.mapToItem(null, button.width, 0)
        rootWindow.openContextMenu(null, Qt.point(Math.max(1, Math.round(point.x)), Math.max(1, Math.round(point.y))),
                                   false, callSettings.menuModel)
    }

    readonly property int activeView: viewModel ? viewModel.activeView : Lumeris.LeftPaneButtonsModel.Contacts
    readonly property int activeWebButtonIndex: viewModel ? viewModel.activeWebButtonIndex : 0

    function badgeCountFor(view) {
        if (!badges)
            return 0
        if (view === Lumeris.LeftPaneButtonsModel.CallHistory)
            return badges.missedCallCount + badges.voicemailCount
        if (view === Lumeris.LeftPaneButtonsModel.ChatHistory || view === Lumeris.LeftPaneButtonsModel.ConferaHome)
            return badges.missedChatCount
        return 0
    }

    // The menu of a view button: the contacts', the call history's or the
    // chat history's; the other buttons have none.
    function openButtonMenu(view) {
        if (typeof menuHandler === "undefined" || !menuHandler)
            return
        if (view === Lumeris.LeftPaneButtonsModel.Contacts)
            menuHandler.showContactsMenu()
        else if (view === Lumeris.LeftPaneButtonsModel.CallHistory)
            menuHandler.showCallHistoryMenu()
        else if (view === Lumeris.LeftPaneButtonsModel.ChatHistory)
            menuHandler.showChatHistoryMenu()
    }

    function activate(view, index) {
        // A web button whose page opens in a tab leaves the view as it is.
        if (view === Lumeris.LeftPaneButtonsModel.Web && typeof rootWindow !== "undefined" && rootWindow) {
            var helper = rootWindow.getWebButtonUiHelper(index)
            if (helper && helper.opensInTab && helper.handleLink())
                return
        }
        if (viewModel)
            viewModel.setActiveView(view, index)
    }

    implicitWidth: 56
    color: frame.styleColor("MainBackground")
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Views") + frame.lc

    // A window too low for every button scrolls the column; a button the
    // keyboard reaches is scrolled into view.
    function showButton(button) {
        var top = button.mapToItem(column, 0, 0).y
        if (top < scroller.contentY)
            scroller.contentY = top
        else if (top + button.height > scroller.contentY + scroller.height)
            scroller.contentY = top + button.height - scroller.height
    }

    Flickable {
        id: scroller

        objectName: "leftPaneScroller"
        anchors.fill: parent
        anchors.topMargin: Metrics.spacingMedium
        anchors.bottomMargin: Metrics.spacingMedium
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive
        ScrollBar.vertical: ScrollBar {
            policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column

            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)
            spacing: Metrics.spacingSmall

            // Opens the popup of the creation modes below itself.
            ToolButton {
                id: newButton

                objectName: "newButton"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 40
                implicitHeight: 40
                icon.source: pane.frame.iconPrefix + "components/inputs/add_normal.png"
                icon.width: 20
                icon.height: 20
                icon.color: pane.frame.styleColor("PrimaryText")
                Accessible.name: qsTr("New") + pane.frame.lc
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Accessible.name
                background: Rectangle {
                    radius: 4
                    color: newButton.hovered ? pane.frame.styleColor("ListHoverBackground") : "transparent"
                    border.width: newButton.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: pane.frame.styleColor("FocusRing")
                }
                onClicked: {
                    var anchor = newButton.mapToItem(null, newButton.width / 2, newButton.height)
                    rootWindow.showNewTabButtonPopup(Qt.point(Math.round(anchor.x), Math.round(anchor.y)))
                }

                // Contacts dropped here start a new space with them, where
                // the provider offers spaces.
                DropArea {
                    objectName: "newButtonDropArea"
                    anchors.fill: parent
                    keys: [pane.frame.contactDragFormat, pane.frame.activeDragFormat]
                    onEntered: drag.accepted = !!commsDragDropHandler && rootWindow.spacesOffered()
                    onDropped: {
                        var contacts = commsDragDropHandler.contactsOfKeys(pane.frame.dropText(pane.frame.dragDataOf(drop)))
                        if (contacts.length === 0)
                            return
                        rootWindow.openCreationTabWithParticipants(contacts, [])
                        drop.accept(Qt.CopyAction)
                    }
                }
            }

            Repeater {
                model: pane.buttons

                delegate: NavButton {
                    id: viewButton

                    objectName: "viewButton"
                    frame: pane.frame
                    // The model's path carries the theme prefix of its time; the
                    // button puts the current one in front of the bare path.
                    iconPath: (model.display || "").replace(/^image:\/\/[^\/]*\/[0-9]+\//, "")
                    active: pane.activeView === model.buttonType
                            && (model.buttonType !== Lumeris.LeftPaneButtonsModel.Web
                                || pane.activeWebButtonIndex === model.buttonIndex)
                    badgeCount: pane.badgeCountFor(model.buttonType)
                    toolTipText: (model.toolTip || (model.buttonType === Lumeris.LeftPaneButtonsModel.Web ? qsTr("Web page") : ""))
                                 + pane.frame.lc
                    onClicked: pane.activate(model.buttonType, model.buttonIndex)
                    onMenuRequested: pane.openButtonMenu(model.buttonType)
                    onActiveFocusChanged: if (activeFocus) pane.showButton(viewButton)
                }
            }

            Item { Layout.fillHeight: true }

            NavButton {
                id: settingsButton

                objectName: "settingsButton"
                frame: pane.frame
                iconPath: "windows/AppNav/callsettings"
                active: pane.activeView === Lumeris.LeftPaneButtonsModel.Settings
                marked: pane.callSettingsMarked
                toolTipText: (pane.viewModel ? pane.viewModel.getToolTip(Lumeris.LeftPaneButtonsModel.Settings) : "")
                             + (pane.callSettingsTip.length > 0 ? "\n" + pane.callSettingsTip : "") + pane.frame.lc
                onClicked: pane.activate(Lumeris.LeftPaneButtonsModel.Settings, 0)
                onMenuRequested: pane.openCallSettingsMenu(settingsButton)
                onActiveFocusChanged: if (activeFocus) pane.showButton(settingsButton)
            }
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Metrics.borderWidth
        color: pane.frame.styleColor("Separators")
    }
}
