import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0
// Qualified: the module's own ToolTip type would hide the attached one of
// the Controls.
import Quorvane 2.0 as Lumeris

// The main window of the signed-in client. From the top: the menu bar
// (when the window has one); the header (MainHeader: the signed-in user
// with the own presence, the own room and the account menu); the search
// field; the banner of the account's current problems; then the column of
// view buttons at the left (LeftPane) and beside it the list area
// (ListArea: the communications under way and the active view). In a wide
// window the tab area (TabAreaSlot) takes the window's right side, with the
// sessions as tabs; the rest keeps the width without tabs.
//
// The controller calls the page functions clearSearchField,
// setSearchFieldFocused, nextContact, prevContact, openSelection,
// windowResized and activateHubView by name, and sets
// voiceMailMessagesCount.
Window {
    id: page

    // Tooltips here show outside texts (the own room's name, error lines):
    // the one shared tooltip draws plain text.
    Component.onCompleted: ToolTip.toolTip.contentItem.textFormat = Text.PlainText

    // The number of new voice mails, as the core reports it.
    property var voiceMailMessagesCount: 0
    readonly property int voicemailCount: Math.max(0, parseInt(voiceMailMessagesCount, 10) || 0)

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    property string iconPrefix: brandedImgs.pathPrefix()

    readonly property var viewModel: rootWindow.leftpaneButtonsModel
    readonly property int activeView: viewModel ? viewModel.activeView : Lumeris.LeftPaneButtonsModel.Contacts
    // The search results take the place of the view while there is text
    // to search for.
    readonly property bool searchShown: mainWindowSearchManager !== null && mainWindowSearchManager.showingResults
    property var searchResults: null

    // The results of the shown page while they show, else none: the list
    // gets its model once, when the first key's results come, rather than
    // the recent searches first; the same model again changes nothing.
    function refreshSearchResults() {
        var manager = mainWindowSearchManager
        var results = manager && manager.showingResults ? manager.model : null
        if (results !== searchResults)
            searchResults = results
    }

    function clearSearchField() {
        searchField.clear()
    }
    function setSearchFieldFocused() {
        searchField.focusInput()
    }
    function nextContact() {
        if (listArea.activeList)
            listArea.activeList.moveBy(1)
    }
    function prevContact() {
        if (listArea.activeList)
            listArea.activeList.moveBy(-1)
    }
    function openSelection() {
        if (listArea.activeList && listArea.activeList.currentRow() >= 0)
            rootWindow.handleDefaultAction()
    }
    // The window is about to change its size: menus anchored to the
    // header would be left behind.
    function windowResized() {
        presenceMenu.close()
    }
    function activateHubView() {
        rootWindow.showHubView()
    }

    // The presence menu, below the presence text of the header.
    function openPresenceMenu() {
        if (!presenceHelper)
            return
        presenceMenu.popup(header.presenceAnchor, 0, header.presenceAnchor.height + 2)
    }

    // Drags between the lists: contacts and communications under way
    // travel as contact keys joined with ",", of both lists' selections.
    readonly property string contactDragFormat: "application/lmrs.contact"
    readonly property string activeDragFormat: "application/lmrs.activecomm.contact"

    function dragData(format) {
        var data = {}
        if (commsDragDropHandler)
            data[format] = commsDragDropHandler.mergeSelections(
                        activeSelectionHandler ? activeSelectionHandler.selectionAsString() : "",
                        contactSelectionHandler ? contactSelectionHandler.selectionAsString() : "")
        return data
    }

    // The texts a drag (or drop) event offers in the two formats.
    function dragDataOf(event) {
        var data = {}
        var formats = [contactDragFormat, activeDragFormat]
        for (var i = 0; i < formats.length; ++i) {
            if (event.formats.indexOf(formats[i]) >= 0)
                data[formats[i]] = event.getDataAsString(formats[i])
        }
        return data
    }

    function dropFromContactList(data) {
        return data[contactDragFormat] !== undefined
                || (contactSelectionHandler !== null && contactSelectionHandler.selectionAsString().length > 0)
    }

    function dropText(data) {
        return data[activeDragFormat] !== undefined ? data[activeDragFormat] : (data[contactDragFormat] || "")
    }

    // Whether a drag with the data may be dropped on the session: the
    // session takes people, a video call only in the own room or with
    // group video, and the handler agrees.
    function sessionDropAllowed(session, data) {
        if (!session || !commsDragDropHandler)
            return false
        if (data[activeDragFormat] === undefined && data[contactDragFormat] === undefined)
            return false
        if (!session.canAddParticipants)
            return false
        if (session.hasVideoCall && !session.isOwnRoom && !session.groupVideoEnabled)
            return false
        return commsDragDropHandler.checkDropAllowed(session, dropText(data), dropFromContactList(data))
    }

    function dropOnSession(session, data) {
        if (!sessionDropAllowed(session, data))
            return false
        commsDragDropHandler.handleDropOnCommunication(session, dropText(data), dropFromContactList(data))
        return true
    }

    // Whether a menu of the window is open: no hover card may cover it.
    readonly property bool anyMenuOpen: contextMenuOpen || presenceMenu.opened
    onAnyMenuOpenChanged: {
        if (anyMenuOpen)
            rootWindow.hideContactMouseOver()
    }

    // The own room's button shows its tooltip text as the core has it now.
    property string myRoomToolTip: ""

    menuModel: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.menuModel : null
    windowContext: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.windowContext : -1

    implicitWidth: rootWindow.maxWidthExcludingTabs
    implicitHeight: rootWindow.getMinimumHeight()
    backgroundColor: styleColor("ContentBackground")

    Connections {
        target: uiStyle
        ignoreUnknownSignals: true
        function onColorsChanged() { Qt.callLater(function() { page.iconPrefix = brandedImgs.pathPrefix() }) }
    }

    Connections {
        target: mainWindowSearchManager
        ignoreUnknownSignals: true
        // An opened search shows first the results of what the view lists.
        function onActiveChanged(active) {
            if (active)
                mainWindowSearchManager.selectPageForKind(page.activeView)
        }
        function onPageIndexChanged() { page.refreshSearchResults() }
        function onModelChanged() { page.refreshSearchResults() }
        function onShowingResultsChanged() { page.refreshSearchResults() }
    }

    Connections {
        target: rootWindow
        // The two history views share one timeline filter: each brings its
        // own, whichever way it was opened. The call history keeps a call
        // or voice-mail filter and otherwise takes its first tab's.
        function onActiveViewReady(view) {
            var filter = rootWindow.timelinefilterflag
            if (view === Lumeris.LeftPaneButtonsModel.ChatHistory) {
                if (filter !== Lumeris.TimelineEntry.Chat)
                    rootWindow.setTimelineFilter(Lumeris.TimelineEntry.Chat)
            } else if (view === Lumeris.LeftPaneButtonsModel.CallHistory) {
                if (filter !== Lumeris.TimelineEntry.Call && filter !== Lumeris.TimelineEntry.VoiceMail)
                    rootWindow.setFilterForTimelineTab(0)
                // Opened with the call filter: the history asks for the
                // newest call logs.
                if (rootWindow.timelinefilterflag === Lumeris.TimelineEntry.Call)
                    rootWindow.fetchCallLogs()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MainMenuBar {
            id: menuBar

            objectName: "menuBar"
            Layout.fillWidth: true
            visible: page.menuModel !== null && count > 0
            frame: page
            menuModel: page.menuModel
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: !rootWindow.tabAreaShown
                Layout.preferredWidth: rootWindow.tabAreaShown ? rootWindow.maxWidthExcludingTabs : -1
                Layout.fillHeight: true
                spacing: 0

                MainHeader {
                    id: header

                    objectName: "mainHeader"
                    Layout.fillWidth: true
                    frame: page
                    presence: presenceHelper
                    myRoomToolTip: page.myRoomToolTip
                    menuOpen: page.contextMenuOpen
                    onPresenceMenuRequested: page.openPresenceMenu()
                    onAccountMenuRequested: rootWindow.openAccountMenu(position)
                    onMyRoomToolTipNeeded: page.myRoomToolTip = rootWindow.getMyRoomToolTip()
                }

                // The search field, below the header.
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: searchField.implicitHeight + 12
                    color: page.styleColor("ContentBackground")
                    // Above the lists, for the recent searches that open below.
                    z: 1

                    SearchField {
                        id: searchField

                        objectName: "searchField"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.leftMargin: Metrics.spacingLarge
                        anchors.rightMargin: Metrics.spacingLarge
                        frame: page
                        searchManager: mainWindowSearchManager
                        editActions: rootWindow.textFieldActionsHandler
                        onLeaveDown: {
                            if (listArea.activeList)
                                listArea.activeList.takeFocus()
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Metrics.borderWidth
                    color: page.styleColor("Separators")
                }

                ErrorBanner {
                    objectName: "errorBanner"
                    Layout.fillWidth: true
                    frame: page
                    model: errorInfoModel
                }

                // The provider's banner page, at the height it configures,
                // once its address is resolved.
                WebView {
                    id: bannerView

                    readonly property var loader: configXml ? configXml.bannerUrlLoader : null

                    objectName: "bannerView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: configXml ? configXml.bannerHeight : 0
                    visible: loader !== null && Layout.preferredHeight > 0 && String(loader.url).length > 0
                    shown: visible
                    headerShown: false
                    frame: page
                    address: loader ? String(loader.url) : ""
                    onPageLoaded: if (loader) loader.onPageLoaded()
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    LeftPane {
                        objectName: "leftPane"
                        Layout.fillHeight: true
                        frame: page
                        buttons: rootWindow.leftpaneButtonsSorted
                        viewModel: page.viewModel
                        badges: badgeHandler
                        callSettings: rootWindow.callSettingsToolbarHelper
                    }

                    ListArea {
                        id: listArea

                        objectName: "listArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        frame: page
                        viewModel: page.viewModel
                        searchShown: page.searchShown
                        searchResults: page.searchResults
                        voicemailCount: page.voicemailCount
                        menusOpen: page.anyMenuOpen
                        onOpenRequested: page.openSelection()
                        onTypedAhead: searchField.appendTyped(text)
                    }
                }
            }

            TabAreaSlot {
                objectName: "tabAreaSlot"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: rootWindow.tabAreaShown
                frame: page
            }
        }
    }

    // Opens while the window's flag is set (a custom state chosen in the
    // presence menu); closing it clears the flag.
    AdvancedPresenceDialog {
        id: advancedPresenceDialog

        objectName: "advancedPresenceDialog"
        frame: page
    }

    Connections {
        target: rootWindow
        function onShowNordicPresenceDialogChanged(open) {
            if (open) {
                presenceMenu.close()
                advancedPresenceDialog.open()
            } else {
                advancedPresenceDialog.close()
            }
        }
    }

    // The own contact's "Change Picture...": the own picture's dialog, over
    // this window; the file chosen there becomes the own avatar, a refused
    // one says why in a message box, and Cancel changes nothing.
    Connections {
        target: rootWindow
        function onChangeAvatar() {
            if (rootWindow.ownPicture)
                rootWindow.ownPicture.chooseFile()
        }
    }

    PresenceMenu {
        id: presenceMenu

        objectName: "presenceMenu"
        frame: page
        helper: presenceHelper
        locationShared: configXml !== null && configXml.presenceEnabled && configXml.locationEnabled
    }
}
