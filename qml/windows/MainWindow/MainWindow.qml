import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0
// Qualified: the module's own ToolTip type would hide the attached one of
// the Controls.
import Quorvane 2.0 as Lumeris
import "History"

// The main window of the signed-in client. From the top: the menu bar
// (when the window has one); the signed-in user with the own presence (the
// presence helper's menu), the own room and the account menu; the banner
// of the account's current problems; the search field; then the column of
// view buttons at the left and the active view beside it: the contacts or
// the directory, the call history with its filter tabs and voice mails,
// the chat history, the dial pad, a web button's page or the hub.
//
// In the lists a double click or Enter carries out the selection's default
// action (a call for a contact), a right click or the Menu key opens the
// row's context menu, Delete deletes, and the pointer resting on a contact
// shows its hover card.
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

    // The account menu was opened from its button: the button's tooltip
    // stays away until the pointer leaves the button, so that it never
    // covers the menu's first entry.
    property bool accountMenuRequested: false

    readonly property var viewModel: rootWindow.leftpaneButtonsModel
    readonly property int activeView: viewModel ? viewModel.activeView : Lumeris.LeftPaneButtonsModel.Contacts
    // The views that list people (from mainWindowBaseModel) or history
    // entries (from proxyTimelineModel).
    readonly property bool peopleView: activeView === Lumeris.LeftPaneButtonsModel.Contacts
                                       || activeView === Lumeris.LeftPaneButtonsModel.Directory
                                       || activeView === Lumeris.LeftPaneButtonsModel.ConferaHome
    readonly property bool historyView: activeView === Lumeris.LeftPaneButtonsModel.CallHistory
                                        || activeView === Lumeris.LeftPaneButtonsModel.ChatHistory
    // The audio or video voice mail whose row was selected last, for the
    // player under the history list; null while the last selected row is
    // another.
    property QtObject voiceMailInPlayer: null
    readonly property bool voicemailShown: activeView === Lumeris.LeftPaneButtonsModel.CallHistory
                                           && rootWindow.timelinefilterflag === Lumeris.TimelineEntry.VoiceMail
    // The search results take the place of the view while there is text
    // to search for.
    readonly property bool searchShown: mainWindowSearchManager !== null && mainWindowSearchManager.showingResults
    property var searchResults: null
    // The list of the active view, or null for a view without one.
    readonly property Item activeList: searchShown ? searchList
                                                   : peopleView ? peopleList : historyView ? historyList : null

    // How a history row reads: its kind for the row's icon and colour, and
    // the line below the name.
    function entryKind(entry) {
        if (entry.kind === Lumeris.TimelineEntry.VoiceMail)
            return "voicemail"
        if (entry.kind === Lumeris.TimelineEntry.Chat)
            return "chat"
        if (entry.missed)
            return "missed"
        return entry.direction === 0 ? "outgoing" : "incoming"
    }
    function entryIcon(entry, kind) {
        // Read first, so that the picture follows a style change.
        var prefix = iconPrefix
        if (kind === "chat")
            return prefix + "mainlist/chat.png"
        if (kind === "voicemail")
            return Lumeris.QmlHelper.getVoicemailTypeIndicatorImage(entry.entry)
        return Lumeris.QmlHelper.getTimelineStatusImageSource(entry.entry)
    }
    function entryDetail(entry, kind) {
        var length = entry.duration > 0 ? Lumeris.QmlHelper.formatDurationinMsecs(entry.duration * 1000, false) : ""
        switch (kind) {
        case "chat":
            return entry.text || ""
        case "voicemail":
            //: A voice mail's length, as in "Voicemail, 0:38".
            return length.length > 0 ? qsTr("Voicemail, %1").arg(length) : qsTr("Voicemail")
        case "missed":
            return qsTr("Missed call")
        default:
            var direction = kind === "outgoing" ? qsTr("Outgoing call")
                          : entry.answeredElsewhere ? qsTr("Answered on another device") : qsTr("Incoming call")
            //: A call's kind and its length, as in "Outgoing call, 5:12".
            return length.length > 0 ? qsTr("%1, %2").arg(direction).arg(length) : direction
        }
    }

    function refreshSearchResults() {
        searchResults = mainWindowSearchManager ? mainWindowSearchManager.model() : null
    }

    function clearSearchField() {
        searchField.clear()
    }
    function setSearchFieldFocused() {
        searchField.focusInput()
    }
    function nextContact() {
        if (activeList)
            activeList.moveBy(1)
    }
    function prevContact() {
        if (activeList)
            activeList.moveBy(-1)
    }
    function openSelection() {
        if (activeList && activeList.currentRow() >= 0)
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

    function openAccountMenu() {
        accountMenuRequested = true
        var point = menuButton.mapToItem(null, menuButton.width - 1, menuButton.height + 2)
        rootWindow.openAccountMenu(Qt.point(Math.round(point.x), Math.round(point.y)))
    }

    // The presence menu, below the presence text of the header.
    function openPresenceMenu() {
        if (!presenceHelper)
            return
        presenceMenu.popup(presenceButton, 0, presenceButton.height + 2)
    }

    // The style colour of a presence menu entry's mark, by its icon.
    function presenceMarkColor(iconSource) {
        switch (iconSource) {
        case "presence_present.png": return styleColor("SymbolicGreen")
        case "presence_away.png": return styleColor("SymbolicOrange")
        case "presence_busy.png": return styleColor("SymbolicRed")
        case "automatic_presence.png": return styleColor("AccentText")
        default: return styleColor("WidgetOff")
        }
    }

    // The lists' context menus: the contacts' for people, the timeline's
    // for history entries.
    function openListMenu(list, position) {
        if (typeof menuHandler === "undefined" || !menuHandler)
            return
        rootWindow.hideContactMouseOver()
        var history = list === historyList
                      || (list === searchList && mainWindowSearchManager
                          && mainWindowSearchManager.pageIndex === Lumeris.SearchPagesModel.History)
        if (history)
            menuHandler.openTimelineMenu(position)
        else if (page.activeView !== Lumeris.LeftPaneButtonsModel.ConferaHome || list === searchList)
            menuHandler.openContactMenu(position)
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

    function showHoverCard(object, message, time) {
        if (anyMenuOpen)
            return
        if (message.length > 0)
            rootWindow.showChatContactMouseOver(object, message, time, false, false)
        else
            rootWindow.showContactMouseOver(object)
    }
    function showHoverCardAt(object, message, time, position) {
        if (!anyMenuOpen)
            rootWindow.showContactMouseOverAt(object, message, time, position)
    }
    // The own room's button shows its tooltip text as the core has it now.
    property string myRoomToolTip: ""

    // The web button of the web view, and what it shows.
    readonly property int webButtonIndex: viewModel ? viewModel.activeWebButtonIndex : -1
    readonly property QtObject webButtonUiHelper: activeView === Lumeris.LeftPaneButtonsModel.Web && webButtonIndex >= 0
                                                  ? rootWindow.getWebButtonUiHelper(webButtonIndex) : null
    readonly property QtObject webButtonHandler: activeView === Lumeris.LeftPaneButtonsModel.Web && webButtonIndex >= 0
                                                 ? rootWindow.getWebButtonHandler(webButtonIndex) : null
    function textOf(object, names) {
        if (!object)
            return ""
        for (var i = 0; i < names.length; ++i) {
            var value = object[names[i]]
            if (value !== undefined && value !== null && String(value).length > 0)
                return String(value)
        }
        return ""
    }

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
        function onResultsChanged() { page.refreshSearchResults() }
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

    // The rows of the lists; each row finds its list as its view's parent.
    Component {
        id: contactRow

        ContactRow {
            objectName: "contactRow"
            width: ListView.view ? ListView.view.width : 0
            frame: page
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            name: model.displayName || model.display || ""
            detail: model.address || ""
            avatarKey: model.address || ""
            presenceColorName: model.presenceState !== undefined ? rootWindow.stateColorName(model.presenceState) : ""
            presenceText: presenceHelper && model.presenceState !== undefined
                          ? presenceHelper.availabilityText(model.presenceState) + page.lc : ""
            contact: model.contact !== undefined ? model.contact : null
            hoverObject: contact
            dragFormat: page.contactDragFormat
        }
    }

    Component {
        id: ongoingRow

        ContactRow {
            objectName: "ongoingRow"
            width: ListView.view ? ListView.view.width : 0
            frame: page
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            name: model.displayName || model.display || ""
            avatarKey: name
            presenceText: (model.hasCall ? qsTr("Call in progress") : qsTr("Conversation")) + page.lc
            presenceColorName: "SymbolicRed"
            dragFormat: page.activeDragFormat

            DropArea {
                objectName: "ongoingDropArea"
                anchors.fill: parent
                keys: [page.contactDragFormat, page.activeDragFormat]
                onEntered: drag.accepted = page.sessionDropAllowed(model.session, page.dragDataOf(drag))
                onDropped: {
                    if (page.dropOnSession(model.session, page.dragDataOf(drop)))
                        drop.accept(Qt.CopyAction)
                }
            }
        }
    }

    Component {
        id: historyRow

        TimelineRow {
            objectName: "historyRow"
            width: ListView.view ? ListView.view.width : 0
            frame: page
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            kind: page.entryKind(model)
            iconSource: page.entryIcon(model, kind)
            name: model.name || model.address || ""
            detail: page.entryDetail(model, kind) + page.lc
            timeText: model.time ? Lumeris.QmlHelper.formatHistoryEntryTime(model.time) : ""
            unread: model.unread === true
            hoverObject: model.contact !== undefined ? model.contact : null
            hoverMessage: kind === "chat" ? (model.text || "") : ""
            hoverTime: kind === "chat" ? timeText : ""

            function offerToPlayer() {
                if (selected)
                    page.voiceMailInPlayer = kind === "voicemail" && model.entry
                            && (model.entry.subtype === 0 || model.entry.subtype === 1) ? model.entry : null
            }
            onSelectedChanged: offerToPlayer()
            Component.onCompleted: offerToPlayer()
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

        // Header: the signed-in user and the account menu.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            color: page.styleColor("ContentBackground")

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Metrics.spacingLarge
                anchors.rightMargin: Metrics.spacingMedium
                spacing: 12

                Avatar {
                    frame: page
                    size: 40
                    initials: rootWindow.ownInitials
                    presenceColorName: rootWindow.ownPresenceColorName
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: rootWindow.ownDisplayName + ", " + rootWindow.ownPresenceText + page.lc
                    Accessible.description: rootWindow.ownUserName

                    // The account's user name shows on hover.
                    Text {
                        objectName: "ownName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: rootWindow.ownDisplayName
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.subtitlePixelSize
                        font.weight: Font.Medium
                        color: page.styleColor("PrimaryText")
                        elide: Text.ElideRight

                        HoverHandler { id: ownNameHover }
                        ToolTip.visible: ownNameHover.hovered
                        ToolTip.delay: 600
                        ToolTip.text: rootWindow.ownUserName
                    }

                    AbstractButton {
                        id: presenceButton

                        objectName: "presenceButton"
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        implicitWidth: presenceLabel.implicitWidth + presenceArrow.width + Metrics.spacingSmall
                        implicitHeight: presenceLabel.implicitHeight
                        enabled: presenceHelper !== null
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.ButtonMenu
                        Accessible.name: qsTr("Presence: %1").arg(rootWindow.ownPresenceText) + page.lc
                        Accessible.description: qsTr("Change your presence") + page.lc

                        onClicked: page.openPresenceMenu()
                        Keys.onReturnPressed: page.openPresenceMenu()
                        Keys.onEnterPressed: page.openPresenceMenu()
                        Keys.onSpacePressed: page.openPresenceMenu()

                        contentItem: Row {
                            spacing: Metrics.spacingSmall

                            Text {
                                id: presenceLabel
                                objectName: "ownPresenceText"
                                textFormat: Text.PlainText
                                width: Math.min(implicitWidth, presenceButton.width - presenceArrow.width - parent.spacing)
                                text: rootWindow.ownPresenceText + page.lc
                                font.family: page.fontFamily
                                font.pixelSize: 12
                                font.underline: presenceButton.hovered
                                color: page.styleColor("SecondaryText")
                                elide: Text.ElideRight
                            }

                            Image {
                                id: presenceArrow
                                anchors.verticalCenter: parent.verticalCenter
                                visible: presenceButton.enabled
                                width: visible ? 12 : 0
                                source: page.iconPrefix + "components/arrows/dropdown_arrow_normal.png"
                                sourceSize: Qt.size(12, 12)
                            }
                        }

                        background: Rectangle {
                            anchors.fill: parent
                            anchors.margins: -2
                            radius: Metrics.radius
                            color: "transparent"
                            border.width: presenceButton.visualFocus ? Metrics.focusRingWidth : 0
                            border.color: page.styleColor("FocusRing")
                        }
                    }
                }

                ToolButton {
                    id: myRoomButton

                    objectName: "myRoomButton"
                    visible: rootWindow.myRoomReady
                    implicitWidth: 36
                    implicitHeight: 36
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.name: qsTr("My room") + page.lc
                    Accessible.description: page.myRoomToolTip
                    ToolTip.visible: hovered && page.myRoomToolTip.length > 0 && !page.contextMenuOpen
                    ToolTip.delay: 600
                    ToolTip.text: page.myRoomToolTip

                    onHoveredChanged: {
                        if (hovered)
                            page.myRoomToolTip = rootWindow.getMyRoomToolTip()
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            page.myRoomToolTip = rootWindow.getMyRoomToolTip()
                    }
                    onClicked: rootWindow.startMyRoom()
                    Keys.onReturnPressed: rootWindow.startMyRoom()
                    Keys.onEnterPressed: rootWindow.startMyRoom()
                    Keys.onSpacePressed: rootWindow.startMyRoom()

                    contentItem: Image {
                        source: page.iconPrefix + "mainwindow/actions/room_normal.png"
                        sourceSize: Qt.size(16, 16)
                        fillMode: Image.Pad
                        horizontalAlignment: Image.AlignHCenter
                        verticalAlignment: Image.AlignVCenter
                    }

                    background: Rectangle {
                        radius: Metrics.radius
                        color: myRoomButton.down ? page.styleColor("HighlightedBackground")
                                                 : myRoomButton.hovered ? page.styleColor("HoverBackground")
                                                                        : "transparent"
                        border.width: myRoomButton.visualFocus ? Metrics.focusRingWidth : 0
                        border.color: page.styleColor("FocusRing")
                    }
                }

                ToolButton {
                    id: menuButton
                    objectName: "accountMenuButton"

                    implicitWidth: 36
                    implicitHeight: 36
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.name: qsTr("Account menu") + page.lc
                    Accessible.description: qsTr("Sign out or exit") + page.lc
                    ToolTip.visible: hovered && !page.accountMenuRequested && !page.contextMenuOpen
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Account menu") + page.lc

                    onClicked: page.openAccountMenu()
                    onHoveredChanged: {
                        if (!hovered)
                            page.accountMenuRequested = false
                    }
                    Keys.onReturnPressed: page.openAccountMenu()
                    Keys.onEnterPressed: page.openAccountMenu()
                    Keys.onSpacePressed: page.openAccountMenu()

                    contentItem: Image {
                        source: page.iconPrefix + "components/window/menu_normal.png"
                        sourceSize: Qt.size(16, 16)
                        fillMode: Image.Pad
                        horizontalAlignment: Image.AlignHCenter
                        verticalAlignment: Image.AlignVCenter
                    }

                    background: Rectangle {
                        radius: Metrics.radius
                        color: menuButton.down ? page.styleColor("HighlightedBackground")
                                               : menuButton.hovered ? page.styleColor("HoverBackground")
                                                                    : "transparent"
                        border.width: menuButton.visualFocus ? Metrics.focusRingWidth : 0
                        border.color: page.styleColor("FocusRing")
                    }
                }
            }
        }

        // The search field, below the header.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: searchField.implicitHeight + 12
            color: page.styleColor("ContentBackground")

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
                    if (page.activeList)
                        page.activeList.takeFocus()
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
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                // The communications under way, above every view.
                MainList {
                    id: ongoingList

                    objectName: "ongoingList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: count > 0 ? Math.min(count, 3) * 48 + 1 : 0
                    visible: count > 0
                    frame: page
                    model: activeModel
                    selectionHandler: activeSelectionHandler
                    accessibleName: qsTr("Communications under way") + page.lc
                    onOpenRequested: {
                        var row = currentRow()
                        if (row >= 0)
                            rootWindow.handleSessionEvent(activeModel.data(activeModel.index(row, 0), 347))
                    }
                    delegate: ongoingRow

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: page.styleColor("Separators")
                    }
                }

                // The active view.
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    MainList {
                        id: peopleList

                        objectName: "peopleList"
                        anchors.fill: parent
                        visible: page.peopleView && !page.searchShown
                        frame: page
                        model: page.peopleView ? mainWindowBaseModel : null
                        selectionHandler: page.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome
                                          ? conversationSelectionHandler : contactSelectionHandler
                        accessibleName: (page.activeView === Lumeris.LeftPaneButtonsModel.Directory ? qsTr("Directory")
                                         : page.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome ? qsTr("Conversations")
                                         : qsTr("Contacts")) + page.lc
                        emptyIcon: page.activeView === Lumeris.LeftPaneButtonsModel.Directory ? "directory"
                                   : page.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome ? "chats" : "contacts"
                        emptyText: (page.activeView === Lumeris.LeftPaneButtonsModel.Directory ? qsTr("No directory entries")
                                    : page.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome ? qsTr("No conversations yet")
                                    : qsTr("No contacts yet")) + page.lc
                        onOpenRequested: page.openSelection()
                        onDeleteRequested: rootWindow.triggerDeleteAction(key)
                        onTypedAhead: searchField.appendTyped(text)
                        onContextMenuRequested: page.openListMenu(peopleList, position)
                        onHoverRequested: page.showHoverCard(object, message, time)
                        onHoverEnded: rootWindow.releaseContactMouseOver()
                        onHoverCancelled: rootWindow.hideContactMouseOver()
                        onKeyboardHoverRequested: page.showHoverCardAt(object, message, time, position)

                        delegate: contactRow

                        PresenceWatcherUpdater {
                            objectName: "peoplePresenceWatcher"
                            list: peopleList.view
                            helper: presenceHelper
                        }
                    }

                    ColumnLayout {
                        anchors.fill: parent
                        visible: page.historyView && !page.searchShown
                        spacing: 0

                        HistoryTabs {
                            objectName: "historyTabs"
                            Layout.fillWidth: true
                            visible: page.activeView === Lumeris.LeftPaneButtonsModel.CallHistory && hasChoice
                            frame: page
                            tabs: rootWindow.timelinetabsSorted
                            currentFilter: rootWindow.timelinefilterflag
                            voicemailCount: page.voicemailCount
                            onTabChosen: rootWindow.setFilterForTimelineTab(index)
                            onLeaveDown: historyList.takeFocus()
                        }

                        MainList {
                            id: historyList

                            objectName: "historyList"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            frame: page
                            model: page.historyView ? proxyTimelineModel : null
                            selectionHandler: timelineSelectionHandler
                            accessibleName: (page.voicemailShown ? qsTr("Voicemail")
                                             : page.activeView === Lumeris.LeftPaneButtonsModel.ChatHistory ? qsTr("Chat history")
                                             : qsTr("Call history")) + page.lc
                            emptyIcon: page.voicemailShown ? "voicemail"
                                       : page.activeView === Lumeris.LeftPaneButtonsModel.ChatHistory ? "chats" : "calls"
                            emptyText: (page.voicemailShown ? qsTr("No voicemail")
                                        : page.activeView === Lumeris.LeftPaneButtonsModel.ChatHistory ? qsTr("No chats yet")
                                        : qsTr("No calls yet")) + page.lc
                            // A voice mail plays in the player rather than calling back.
                            onOpenRequested: {
                                if (page.voiceMailInPlayer && voiceMailPlayerLoader.item)
                                    voiceMailPlayerLoader.item.play()
                                else
                                    page.openSelection()
                            }
                            onDeleteRequested: {
                                if (page.voicemailShown)
                                    rootWindow.handleVoicemailDeleteKeyAction(key)
                            }
                            onTypedAhead: searchField.appendTyped(text)
                            onContextMenuRequested: page.openListMenu(historyList, position)
                            onHoverRequested: page.showHoverCard(object, message, time)
                            onHoverEnded: rootWindow.releaseContactMouseOver()
                            onHoverCancelled: rootWindow.hideContactMouseOver()
                            onKeyboardHoverRequested: page.showHoverCardAt(object, message, time, position)

                            delegate: historyRow
                        }

                        Loader {
                            id: voiceMailPlayerLoader

                            objectName: "voiceMailPlayerLoader"
                            Layout.fillWidth: true
                            active: page.historyView && page.voiceMailInPlayer !== null
                            visible: active
                            sourceComponent: VoiceMailMediaPlayer {
                                objectName: "voiceMailPlayer"
                                frame: page
                                historyEntry: page.voiceMailInPlayer
                            }
                        }
                    }

                    // The search results: the contacts or the history that match.
                    ColumnLayout {
                        anchors.fill: parent
                        visible: page.searchShown
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: Metrics.spacingLarge
                            Layout.rightMargin: Metrics.spacingLarge
                            Layout.topMargin: Metrics.spacingMedium
                            Layout.bottomMargin: Metrics.spacingMedium
                            spacing: Metrics.spacingSmall
                            Accessible.role: Accessible.PageTabList
                            Accessible.name: qsTr("Search results") + page.lc

                            Repeater {
                                id: searchPages

                                // The pages of the main search, by their kind.
                                model: [{ kind: Lumeris.SearchPagesModel.Contacts, text: qsTr("Contacts") },
                                        { kind: Lumeris.SearchPagesModel.History, text: qsTr("History") }]

                                delegate: FilterChip {
                                    objectName: "searchPageChip"
                                    frame: page
                                    text: modelData.text + page.lc
                                    current: mainWindowSearchManager !== null && mainWindowSearchManager.pageIndex === modelData.kind
                                    onChosen: mainWindowSearchManager.pageIndex = modelData.kind
                                    onNeighbourRequested: {
                                        var chip = searchPages.itemAt(index + step)
                                        if (chip)
                                            chip.forceActiveFocus(Qt.TabFocusReason)
                                    }
                                    onLeaveDown: searchList.takeFocus()
                                }
                            }

                            Item { Layout.fillWidth: true }
                        }

                        MainList {
                            id: searchList

                            objectName: "searchList"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            frame: page
                            model: page.searchShown ? page.searchResults : null
                            accessibleName: qsTr("Search results") + page.lc
                            emptyIcon: "search"
                            emptyText: qsTr("No matches") + page.lc
                            delegate: mainWindowSearchManager && mainWindowSearchManager.pageIndex === Lumeris.SearchPagesModel.History ? historyRow : contactRow
                            onOpenRequested: page.openSelection()
                            onTypedAhead: searchField.appendTyped(text)
                            onContextMenuRequested: page.openListMenu(searchList, position)
                            onHoverRequested: page.showHoverCard(object, message, time)
                            onHoverEnded: rootWindow.releaseContactMouseOver()
                            onHoverCancelled: rootWindow.hideContactMouseOver()
                            onKeyboardHoverRequested: page.showHoverCardAt(object, message, time, position)

                            PresenceWatcherUpdater {
                                objectName: "searchPresenceWatcher"
                                list: searchList.view
                                helper: presenceHelper
                            }
                        }
                    }

                    DialpadView {
                        id: dialpadView

                        objectName: "dialpadView"
                        anchors.fill: parent
                        visible: page.activeView === Lumeris.LeftPaneButtonsModel.Dialpad && !page.searchShown
                        frame: page
                        buttons: rootWindow.dialpadButtonsModel
                        onVisibleChanged: {
                            if (visible)
                                takeFocus()
                        }
                    }

                    WebView {
                        objectName: "webView"
                        anchors.fill: parent
                        shown: visible
                        visible: page.activeView === Lumeris.LeftPaneButtonsModel.Web && !page.searchShown
                        frame: page
                        title: page.textOf(page.webButtonUiHelper, ["title", "name"])
                               || page.textOf(page.webButtonHandler, ["tooltip"])
                        address: page.textOf(page.webButtonUiHelper, ["address", "url"])
                                 || page.textOf(page.webButtonHandler, ["configUrl"])
                        problem: page.textOf(page.webButtonHandler, ["error"])
                        linkHandler: page.webButtonUiHelper
                    }

                    WebView {
                        objectName: "hubView"
                        anchors.fill: parent
                        shown: visible
                        visible: page.activeView === Lumeris.LeftPaneButtonsModel.Hub && !page.searchShown
                        frame: page
                        title: qsTr("Hub") + page.lc
                        address: rootWindow.hubEnabled && rootWindow.hubUrlLoader ? String(rootWindow.hubUrlLoader.url) : ""
                        problem: rootWindow.hubEnabled ? "" : qsTr("The hub is switched off.") + page.lc
                    }

                    EmptyState {
                        objectName: "viewPlaceholder"
                        anchors.fill: parent
                        visible: (page.activeView === Lumeris.LeftPaneButtonsModel.Settings
                                  || page.activeView === Lumeris.LeftPaneButtonsModel.ConferaHomeHub) && !page.searchShown
                        frame: page
                        icon: page.activeView === Lumeris.LeftPaneButtonsModel.Settings ? "settings" : "hub"
                        text: (page.activeView === Lumeris.LeftPaneButtonsModel.Settings
                               ? qsTr("Settings are not available here yet.") : qsTr("The hub is not available yet.")) + page.lc
                    }
                }
            }
        }
    }

    // The presence menu: the helper's entries (states, the automatic entry,
    // headers and dividers) and, where the provider publishes locations,
    // the location entry.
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

    Menu {
        id: presenceMenu

        objectName: "presenceMenu"
        // As wide as its widest entry (text and shortcut), never elided.
        property real widestEntry: 0
        width: Math.max(Metrics.menuMinimumWidth + 2 * Metrics.spacingLarge, Math.ceil(widestEntry))
        topPadding: Metrics.menuVerticalPadding
        bottomPadding: Metrics.menuVerticalPadding
        title: qsTr("Presence") + page.lc

        background: Rectangle {
            implicitWidth: Metrics.menuMinimumWidth
            color: page.styleColor("ContentBackground")
            border.color: page.styleColor("Separators")
            border.width: Metrics.borderWidth
            radius: Metrics.radius
        }

        Instantiator {
            model: presenceHelper ? presenceHelper.menuModel : null
            onObjectAdded: presenceMenu.insertItem(index, object)
            onObjectRemoved: presenceMenu.removeItem(object)

            delegate: MenuItem {
                id: entry

                readonly property QtObject item: model.menuItem
                readonly property bool divider: item.isSeparator
                // ItemType.ESpecial: a header of the menu.
                readonly property bool header: item.itemType === 1

                objectName: "presenceEntry"
                visible: item.visible
                height: visible ? implicitHeight : 0
                enabled: item.enabled && !divider && !header
                implicitHeight: divider ? Metrics.menuSeparatorHeight : Metrics.menuItemHeight
                text: item.text
                Accessible.name: item.text
                onTriggered: item.deferredTrigger()
                onImplicitWidthChanged: presenceMenu.widestEntry = Math.max(presenceMenu.widestEntry, implicitWidth)
                Component.onCompleted: presenceMenu.widestEntry = Math.max(presenceMenu.widestEntry, implicitWidth)

                contentItem: Item {
                    implicitWidth: entryRow.implicitWidth

                    Rectangle {
                        visible: entry.divider
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: page.styleColor("Separators")
                    }

                    RowLayout {
                        id: entryRow

                        visible: !entry.divider
                        anchors.fill: parent
                        spacing: Metrics.spacingMedium

                        Rectangle {
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            radius: 5
                            opacity: entry.item.iconSource.length > 0 ? 1 : 0
                            color: page.presenceMarkColor(entry.item.iconSource)
                        }

                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: entry.item.text
                            font.family: page.fontFamily
                            font.pixelSize: entry.header ? 11 : 13
                            font.weight: entry.header ? Font.Medium : Font.Normal
                            color: entry.header ? page.styleColor("DimmedText")
                                                : page.styleColor("PrimaryText")
                            elide: Text.ElideRight
                        }

                        Text {
                            textFormat: Text.PlainText
                            // Key names in the UI language: read again on a change.
                            text: entry.item.shortcut + page.lc
                            font.family: page.fontFamily
                            font.pixelSize: 11
                            color: page.styleColor("DimmedText")
                        }
                    }
                }

                background: Rectangle {
                    color: entry.highlighted && entry.enabled ? page.styleColor("HoverBackground")
                                                              : "transparent"
                }
            }
        }

        MenuSeparator {
            visible: locationEntry.visible
            height: visible ? implicitHeight : 0
            contentItem: Rectangle {
                implicitHeight: 1
                color: page.styleColor("Separators")
            }
        }

        MenuItem {
            id: locationEntry

            objectName: "locationEntry"
            visible: configXml !== null && configXml.presenceEnabled && configXml.locationEnabled
            height: visible ? implicitHeight : 0
            implicitHeight: Metrics.menuItemHeight
            text: qsTr("Share location...") + page.lc
            Accessible.name: text
            onTriggered: presenceHelper.showLocationPublish()

            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: 10 + Metrics.spacingMedium
                text: locationEntry.text
                font.family: page.fontFamily
                font.pixelSize: 13
                color: page.styleColor("PrimaryText")
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            background: Rectangle {
                color: locationEntry.highlighted ? page.styleColor("HoverBackground") : "transparent"
            }
        }
    }
}
