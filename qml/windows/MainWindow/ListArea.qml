import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0
// Qualified: the module's own ToolTip type would hide the attached one of
// the Controls.
import Quorvane 2.0 as Lumeris
import "History"

// Beside the left pane: the communications under way above the active
// view. The view is the contacts or the directory, the call history with
// its filter tabs and voice mails, the chat history, the search results
// while there is text to search for, the dial pad, a web button's page or
// the hub; the settings view takes its place in the view stack.
//
// In the lists a double click or Enter carries out the selection's default
// action (a call for a contact), a right click or the Menu key opens the
// row's context menu, Delete deletes, and the pointer resting on a contact
// shows its hover card. The lists read the controller's models and
// selection handlers from the window's context.
ColumnLayout {
    id: area

    // The page: its style, language tick and icons, and the drag formats
    // and drop checks the rows share with it (dragDataOf,
    // sessionDropAllowed, dropOnSession).
    property Item frame
    // The left pane's model and the view it marks as active.
    property var viewModel: null
    readonly property int activeView: viewModel ? viewModel.activeView : Lumeris.LeftPaneButtonsModel.Contacts
    // The search results take the place of the view while there is text
    // to search for.
    property bool searchShown: false
    // Whether the settings show as a tab of the tab area instead of here
    // (single-click mode while the tab area is on screen).
    readonly property bool settingsInTab: rootWindow.singleClickMode === true && rootWindow.tabAreaShown === true
    property var searchResults: null
    // The results come in groups (contacts, directory, messages), each
    // below its header: a page of the core's search groups.
    readonly property bool searchGrouped: searchResults !== null && searchResults !== undefined
                                          && searchResults.resultCount !== undefined
    // The kind of the search page shown.
    readonly property int searchPageKind: mainWindowSearchManager !== null ? mainWindowSearchManager.pageKind : -1
    property int voicemailCount: 0
    // A menu of the window is open: no hover card may cover it.
    property bool menusOpen: false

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
    // The list of the active view, or null for a view without one.
    readonly property Item activeList: searchShown ? searchList
                                                   : peopleView ? peopleList : historyView ? historyList : null

    // Enter or a double click on a row whose default action the
    // controller carries out.
    signal openRequested()
    // A printable key that belongs to the search field.
    signal typedAhead(string text)

    // The line below an ongoing communication's name: where its call is.
    // The session states: 1 ringing, 3 on hold.
    function ongoingText(hasCall, sessionState) {
        if (!hasCall)
            return qsTr("Conversation")
        if (sessionState === 1)
            return qsTr("Ringing")
        if (sessionState === 3)
            return qsTr("On hold")
        return qsTr("Call in progress")
    }

    // Whether a screen reader reads the window: the contact and history
    // rows make their spoken names only while one does, and make them all
    // when one starts. Joined for every contact that scrolls in, the names
    // were a third of what the script engine collected while the list
    // scrolled; a history row's, though one text of its model, was two
    // fifths of the text its row took.
    readonly property bool namesSpoken: Lumeris.QmlHelper.accessibilityActive

    // The pictures of the history's rows, which each row's model numbers;
    // made again when the style's colours change. Copied into a script
    // array: a row then takes its address as it is, where reading the
    // list's element would make a new string every time.
    readonly property var historyPictures: {
        var prefix = frame ? frame.iconPrefix : ""
        var list = Lumeris.QmlHelper.historyEntryPictures()
        var pictures = []
        for (var i = 0; i < list.length; ++i)
            pictures.push(list[i])
        return pictures
    }
    // The numbers of a missed call's and a chat's pictures among them.
    readonly property int missedPicture: historyPictures.indexOf(
        Lumeris.QmlHelper.historyEntryPicture("missed", 0, true, Lumeris.TimelineEntry.Incoming, false))
    readonly property int chatPicture: historyPictures.indexOf(
        Lumeris.QmlHelper.historyEntryPicture("chat", 0, false, Lumeris.TimelineEntry.Incoming, false))

    // The presence's colour names and texts by state, each asked for once
    // (the texts again for another language) rather than by every contact
    // row that scrolls in: each call from a row's script is one more object
    // to collect.
    readonly property var presenceColorNames: ({})
    readonly property var presenceTexts: {
        // Read for its change: another language starts an empty table.
        var language = frame ? frame.lc : ""
        return {}
    }
    function presenceColorNameOf(state) {
        var name = presenceColorNames[state]
        if (name === undefined) {
            name = rootWindow.stateColorName(state)
            presenceColorNames[state] = name
        }
        return name
    }
    function presenceTextOf(state) {
        var text = presenceTexts[state]
        if (text === undefined) {
            text = presenceHelper.availabilityText(state)
            presenceTexts[state] = text
        }
        return text
    }
    // What a contact row's accessible name adds to the contact's name for
    // a presence state: ", " and the presence text, joined once per state,
    // or nothing.
    // Emptied whenever the presence texts are made again (another
    // language): reading them here is what ties the two together.
    readonly property var presenceSuffixes: {
        var texts = presenceTexts
        return {}
    }
    function presenceSuffixOf(state) {
        if (!presenceHelper || state === undefined)
            return ""
        var suffix = presenceSuffixes[state]
        if (suffix === undefined) {
            var text = presenceTextOf(state)
            suffix = text.length > 0 ? ", " + text : ""
            presenceSuffixes[state] = suffix
        }
        return suffix
    }

    // How a search result of the history reads: its kind for the row's
    // icon and colour, and the line below the name (the history's own list
    // reads them made by its model). From the row's plain values: a row
    // that asked for its entry object would keep it, and its script
    // wrapper, for as long as the entry lives.
    function entryKind(entry) {
        return Lumeris.QmlHelper.historyEntryKind(entry.kind || 0, entry.missed === true,
                                                  entry.direction === 0 ? 0 : 1)
    }
    function entryIcon(entry, kind) {
        // Read first, so that the picture follows a style change.
        var prefix = frame.iconPrefix
        return Lumeris.QmlHelper.historyEntryPicture(kind, entry.voiceMailSubtype || 0, entry.missed === true,
                                                     entry.direction || 0, entry.answeredElsewhere === true)
    }
    function entryDetail(entry, kind) {
        return Lumeris.QmlHelper.historyEntryDetail(kind, entry.duration || 0, entry.declined === true,
                                                    entry.answeredElsewhere === true, entry.text || "")
    }

    // The lists' context menus (right click, the Menu key or Shift+F10):
    // the selection's menu, the history's for history entries.
    function openListMenu(list, position) {
        if (typeof menuHandler === "undefined" || !menuHandler)
            return
        rootWindow.hideContactMouseOver()
        var history = list === historyList
                      || (list === searchList && area.searchPageKind === Lumeris.SearchPagesModel.History)
        if (history)
            menuHandler.showPopupMenu(true, area.selectionHasMissedEntries())
        else if (area.activeView !== Lumeris.LeftPaneButtonsModel.ConferaHome || list === searchList)
            menuHandler.showPopupMenu()
    }
    function selectionHasMissedEntries() {
        var selected = typeof timelineSelectionHandler !== "undefined" && timelineSelectionHandler
                       ? timelineSelectionHandler.selection : []
        for (var i = 0; i < selected.length; ++i) {
            if (selected[i] && selected[i].missed)
                return true
        }
        return false
    }

    function showHoverCard(object, message, time) {
        if (menusOpen)
            return
        if (message.length > 0)
            rootWindow.showChatContactMouseOver(object, message, time, false, false)
        else
            rootWindow.showContactMouseOver(object)
    }
    function showHoverCardAt(object, message, time, position) {
        if (!menusOpen)
            rootWindow.showContactMouseOverAt(object, message, time, position)
    }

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

    // The rows of the lists; each row finds its list as its view's parent.
    Component {
        id: contactRow

        ContactRow {
            objectName: "contactRow"
            width: ListView.view ? ListView.view.width : 0
            frame: area.frame
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            name: model.displayName || model.display || ""
            // The address read once: each read of a role is one more
            // script string to collect.
            detail: model.address || ""
            avatarKey: detail
            presenceColorName: model.presenceState !== undefined ? area.presenceColorNameOf(model.presenceState) : ""
            presenceText: presenceHelper && model.presenceState !== undefined
                          ? area.presenceTextOf(model.presenceState) : ""
            // While a screen reader reads the window: as the row's own
            // reads it, with the presence's part joined once per state, so
            // that a row that scrolls in makes two script strings here
            // rather than five.
            Accessible.name: area.namesSpoken ? name + area.presenceSuffixOf(model.presenceState) : ""
            showsContact: true
            hasHoverCard: true
            dragFormat: area.frame.contactDragFormat
        }
    }

    // A row of the grouped search results, by its item type.
    Component {
        id: searchGroupsRow

        Loader {
            id: groupsRowLoader

            readonly property var rowModel: model
            readonly property int rowIndex: index
            readonly property int rowType: model.itemType !== undefined ? model.itemType : -1
            // "All" tells the page each row comes from.
            readonly property int rowPageKind: model.resultPageKind !== undefined ? model.resultPageKind
                                                                                  : area.searchPageKind

            width: ListView.view ? ListView.view.width : 0
            sourceComponent: rowType === Lumeris.GroupsModel.Header ? searchHeaderRow
                           : rowType === Lumeris.GroupsModel.Message ? searchMessageRow
                           : rowPageKind === Lumeris.SearchPagesModel.History ? searchHistoryRow
                           : searchContactRow
        }
    }

    Component {
        id: searchHeaderRow

        SearchGroupHeader {
            // The loader's row, null until the header sits in it.
            readonly property var rowModel: parent ? parent.rowModel : null

            objectName: "searchGroupHeader"
            frame: area.frame
            title: rowModel ? rowModel.groupTitle || "" : ""
            count: rowModel ? rowModel.groupResultCount || 0 : 0
            searching: rowModel ? rowModel.groupSearching === true : false
            expandable: rowModel ? rowModel.groupExpandable === true : false
            expanded: rowModel ? rowModel.groupExpanded === true : false
            onToggleRequested: {
                if (rowModel && rowModel.groupEntry)
                    rowModel.groupEntry.setExpanded(!expanded)
            }
        }
    }

    // A contact of the contacts or the directory among grouped results.
    Component {
        id: searchContactRow

        ContactRow {
            // The loader's row, null until the row sits in it.
            readonly property var rowModel: parent ? parent.rowModel : null
            readonly property var presence: rowModel ? rowModel.presenceState : undefined

            objectName: "searchContactRow"
            frame: area.frame
            list: searchList
            rowIndex: parent ? parent.rowIndex : -1
            selected: list.isRowSelected(rowIndex)
            name: rowModel ? rowModel.displayName || rowModel.display || "" : ""
            detail: rowModel ? rowModel.address || "" : ""
            avatarKey: detail
            presenceColorName: presence !== undefined ? area.presenceColorNameOf(presence) : ""
            presenceText: presenceHelper && presence !== undefined ? area.presenceTextOf(presence) : ""
            showsContact: true
            hasHoverCard: true
            dragFormat: area.frame.contactDragFormat
        }
    }

    // A call or a voice mail among the grouped history results.
    Component {
        id: searchHistoryRow

        TimelineRow {
            // The loader's row, null until the row sits in it.
            readonly property var rowModel: parent ? parent.rowModel : null

            objectName: "searchHistoryRow"
            frame: area.frame
            list: searchList
            rowIndex: parent ? parent.rowIndex : -1
            selected: list.isRowSelected(rowIndex)
            kind: rowModel ? area.entryKind(rowModel) : ""
            iconSource: rowModel ? area.entryIcon(rowModel, kind) : ""
            name: rowModel ? rowModel.name || rowModel.address || "" : ""
            detail: rowModel ? area.entryDetail(rowModel, kind) + area.frame.lc : ""
            timeText: rowModel && rowModel.time ? Lumeris.QmlHelper.formatHistoryEntryTime(rowModel.time) : ""
            unread: rowModel ? rowModel.unread === true : false
            hasHoverCard: true

            function offerToPlayer() {
                if (selected && rowModel)
                    area.voiceMailInPlayer = kind === "voicemail" && rowModel.entry
                            && (rowModel.entry.subtype === 0 || rowModel.entry.subtype === 1) ? rowModel.entry : null
            }
            onSelectedChanged: offerToPlayer()
            Component.onCompleted: offerToPlayer()
        }
    }

    Component {
        id: searchMessageRow

        SearchMessageRow {
            objectName: "searchMessageRow"
            frame: area.frame
            list: searchList
            rowIndex: parent ? parent.rowIndex : -1
            selected: list.isRowSelected(rowIndex)
            readonly property var rowModel: parent ? parent.rowModel : null
            participants: rowModel ? rowModel.participantsText || "" : ""
            messageText: rowModel ? rowModel.display || "" : ""
            messageTime: rowModel ? rowModel.messageTime : undefined
            hitStart: rowModel && rowModel.hitStart !== undefined ? rowModel.hitStart : -1
            hitLength: rowModel && rowModel.hitLength !== undefined ? rowModel.hitLength : 0
        }
    }

    Component {
        id: ongoingRow

        ContactRow {
            objectName: "ongoingRow"
            width: ListView.view ? ListView.view.width : 0
            frame: area.frame
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            name: model.displayName || model.display || ""
            // A contact's own picture (its photo or its initials), as its
            // row in the contacts shows it; another caller's initials from
            // the name found for the number; a bare number the default.
            initials: model.contact ? "" : rootWindow.callerInitials(name)
            avatarKey: model.contact ? model.contact.address || "" : initials.length > 0 ? "" : "default"
            presenceText: area.ongoingText(model.hasCall, model.sessionState) + area.frame.lc
            presenceColorName: "SymbolicRed"
            dragFormat: area.frame.activeDragFormat

            DropArea {
                objectName: "ongoingDropArea"
                anchors.fill: parent
                keys: [area.frame.contactDragFormat, area.frame.activeDragFormat]
                onEntered: drag.accepted = area.frame.sessionDropAllowed(model.session, area.frame.dragDataOf(drag))
                onDropped: {
                    if (area.frame.dropOnSession(model.session, area.frame.dragDataOf(drop)))
                        drop.accept(Qt.CopyAction)
                }
            }
        }
    }

    // A row of the history's list: its model makes its texts, and the row
    // takes each as it is (TimelineListModel).
    Component {
        id: historyListRow

        TimelineRow {
            objectName: "historyRow"
            width: ListView.view ? ListView.view.width : 0
            frame: area.frame
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            kind: model.kindName
            // From the picture's number, which the row reads anyway: a
            // missed call's picture is the missed-call one, a chat's the
            // chat one. Each role a binding reads is one more object to
            // collect, and one more time the binding runs as a reused row
            // takes its next entry.
            missed: model.pictureIndex === area.missedPicture
            iconSource: area.historyPictures[model.pictureIndex] || ""
            name: model.name || model.address || ""
            detail: model.detailText
            timeText: model.timeText
            unread: model.unread === true
            Accessible.name: area.namesSpoken ? model.spokenText : ""
            hasHoverCard: true
            // Read only for the row a card can be asked for (under the
            // pointer, or the current one for the keyboard): every other
            // chat row that scrolls in would make a script string of its
            // message and time for nothing.
            hoverMessage: chat && (hovered || current) ? model.text || "" : ""
            hoverTime: chat && (hovered || current) ? timeText : ""

            readonly property bool chat: model.pictureIndex === area.chatPicture

            function offerToPlayer() {
                if (selected)
                    area.voiceMailInPlayer = kind === "voicemail" && model.entry
                            && (model.entry.subtype === 0 || model.entry.subtype === 1) ? model.entry : null
            }
            onSelectedChanged: offerToPlayer()
            Component.onCompleted: offerToPlayer()
        }
    }

    // A row of the history among the search results.
    Component {
        id: historyRow

        TimelineRow {
            objectName: "historyRow"
            width: ListView.view ? ListView.view.width : 0
            frame: area.frame
            list: ListView.view ? ListView.view.parent : null
            rowIndex: index
            selected: list ? list.isRowSelected(index) : false
            kind: area.entryKind(model)
            iconSource: area.entryIcon(model, kind)
            name: model.name || model.address || ""
            detail: area.entryDetail(model, kind) + area.frame.lc
            timeText: model.time ? Lumeris.QmlHelper.formatHistoryEntryTime(model.time) : ""
            unread: model.unread === true
            hasHoverCard: true
            hoverMessage: kind === "chat" ? (model.text || "") : ""
            hoverTime: kind === "chat" ? timeText : ""

            function offerToPlayer() {
                if (selected)
                    area.voiceMailInPlayer = kind === "voicemail" && model.entry
                            && (model.entry.subtype === 0 || model.entry.subtype === 1) ? model.entry : null
            }
            onSelectedChanged: offerToPlayer()
            Component.onCompleted: offerToPlayer()
        }
    }
    spacing: 0

    // The communications under way, above every view.
    MainList {
        id: ongoingList

        objectName: "ongoingList"
        Layout.fillWidth: true
        Layout.preferredHeight: count > 0 ? Math.min(count, 3) * 48 + 1 : 0
        visible: count > 0
        frame: area.frame
        model: activeModel
        selectionHandler: activeSelectionHandler
        accessibleName: qsTr("Communications under way") + area.frame.lc
        onOpenRequested: {
            var row = currentRow()
            if (row >= 0)
                rootWindow.handleSessionEvent(activeModel.data(activeModel.index(row, 0), 347))
        }
        // The call's menu (hold, transfer, audio) at the row asked for.
        onContextMenuRequested: {
            if (typeof menuHandler !== "undefined" && menuHandler) {
                rootWindow.hideContactMouseOver()
                menuHandler.showActiveCommsPopupMenu(false, position)
            }
        }
        delegate: ongoingRow

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: area.frame.styleColor("Separators")
        }
    }

    // The active view.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // The groups above the list, which takes the rest.
        Item {
            anchors.fill: parent
            visible: area.peopleView && !area.searchShown

            // The Contacts view's groups above its list.
            ContactGroupsPane {
                id: groupsPane

                objectName: "contactGroupsPane"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                frame: area.frame
                model: area.activeView === Lumeris.LeftPaneButtonsModel.Contacts
                       && typeof contactGroupsModel !== "undefined" ? contactGroupsModel : null
                maxListHeight: Math.max(108, area.height * 0.4)
                onOpenRequested: area.openRequested()
            }

            MainList {
                id: peopleList

                objectName: "peopleList"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.top: groupsPane.shown ? groupsPane.bottom : parent.top
                visible: area.peopleView && !area.searchShown
                frame: area.frame
                model: area.peopleView ? mainWindowBaseModel : null
                selectionHandler: area.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome
                                  ? conversationSelectionHandler : contactSelectionHandler
                accessibleName: (area.activeView === Lumeris.LeftPaneButtonsModel.Directory ? qsTr("Directory")
                                 : area.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome ? qsTr("Conversations")
                                 : qsTr("Contacts")) + area.frame.lc
                emptyIcon: area.activeView === Lumeris.LeftPaneButtonsModel.Directory ? "directory"
                           : area.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome ? "chats" : "contacts"
                emptyText: (area.activeView === Lumeris.LeftPaneButtonsModel.Directory ? qsTr("No directory entries")
                            : area.activeView === Lumeris.LeftPaneButtonsModel.ConferaHome ? qsTr("No conversations yet")
                            : qsTr("No contacts yet")) + area.frame.lc
                // A large list's rows wait a moment for their first order:
                // no empty state meanwhile.
                empty: view.count === 0
                       && !(model && model.sourceModel && model.sourceModel.ordering === true)
                onOpenRequested: area.openRequested()
                onDeleteRequested: rootWindow.triggerDeleteAction(key)
                onTypedAhead: area.typedAhead(text)
                onContextMenuRequested: area.openListMenu(peopleList, position)
                onHoverRequested: area.showHoverCard(object, message, time)
                onHoverEnded: rootWindow.releaseContactMouseOver()
                onHoverCancelled: rootWindow.hideContactMouseOver()
                onKeyboardHoverRequested: area.showHoverCardAt(object, message, time, position)

                delegate: contactRow

                PresenceWatcherUpdater {
                    objectName: "peoplePresenceWatcher"
                    list: peopleList.view
                    helper: presenceHelper
                }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            visible: area.historyView && !area.searchShown
            spacing: 0

            HistoryTabs {
                objectName: "historyTabs"
                Layout.fillWidth: true
                visible: area.activeView === Lumeris.LeftPaneButtonsModel.CallHistory && hasChoice
                frame: area.frame
                tabs: rootWindow.timelinetabsSorted
                currentFilter: rootWindow.timelinefilterflag
                voicemailCount: area.voicemailCount
                onTabChosen: rootWindow.setFilterForTimelineTab(index)
                onLeaveDown: historyList.takeFocus()
            }

            MainList {
                id: historyList

                objectName: "historyList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                frame: area.frame
                model: area.historyView ? proxyTimelineModel : null
                selectionHandler: timelineSelectionHandler
                accessibleName: (area.voicemailShown ? qsTr("Voicemail")
                                 : area.activeView === Lumeris.LeftPaneButtonsModel.ChatHistory ? qsTr("Chat history")
                                 : qsTr("Call history")) + area.frame.lc
                emptyIcon: area.voicemailShown ? "voicemail"
                           : area.activeView === Lumeris.LeftPaneButtonsModel.ChatHistory ? "chats" : "calls"
                emptyText: (area.voicemailShown ? qsTr("No voicemail")
                            : area.activeView === Lumeris.LeftPaneButtonsModel.ChatHistory ? qsTr("No chats yet")
                            : qsTr("No calls yet")) + area.frame.lc
                // The history of a large account is filed once the window
                // has drawn: no empty state meanwhile.
                empty: view.count === 0 && !(timelineModel && timelineModel.waiting)
                // A voice mail plays in the player rather than calling back.
                onOpenRequested: {
                    if (area.voiceMailInPlayer && voiceMailPlayerLoader.item)
                        voiceMailPlayerLoader.item.play()
                    else
                        area.openRequested()
                }
                onDeleteRequested: {
                    if (area.voicemailShown)
                        rootWindow.handleVoicemailDeleteKeyAction(key)
                }
                onTypedAhead: area.typedAhead(text)
                onContextMenuRequested: area.openListMenu(historyList, position)
                onHoverRequested: area.showHoverCard(object, message, time)
                onHoverEnded: rootWindow.releaseContactMouseOver()
                onHoverCancelled: rootWindow.hideContactMouseOver()
                onKeyboardHoverRequested: area.showHoverCardAt(object, message, time, position)

                delegate: historyListRow
            }

            Loader {
                id: voiceMailPlayerLoader

                objectName: "voiceMailPlayerLoader"
                Layout.fillWidth: true
                active: area.historyView && area.voiceMailInPlayer !== null
                visible: active
                sourceComponent: VoiceMailMediaPlayer {
                    objectName: "voiceMailPlayer"
                    frame: area.frame
                    historyEntry: area.voiceMailInPlayer
                }
            }
        }

        // The search results: the contacts or the history that match.
        ColumnLayout {
            anchors.fill: parent
            visible: area.searchShown
            spacing: 0

            // The chips wrap onto a further line in a narrow window.
            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: Metrics.spacingLarge
                Layout.rightMargin: Metrics.spacingLarge
                Layout.topMargin: Metrics.spacingMedium
                Layout.bottomMargin: Metrics.spacingMedium
                spacing: Metrics.spacingSmall
                Accessible.role: Accessible.PageTabList
                Accessible.name: qsTr("Search results") + area.frame.lc

                Repeater {
                    id: searchPages

                    // The pages of the main search, in the order of their
                    // kinds; shown while there is more than one.
                    model: mainWindowSearchManager !== null && mainWindowSearchManager.pagesModel.rowCount() > 1
                           ? mainWindowSearchManager.pagesModel : null

                    delegate: FilterChip {
                        objectName: "searchPageChip"
                        frame: area.frame
                        text: (model.page ? model.page.tooltip : "") + area.frame.lc
                        ToolTip.text: text
                        current: mainWindowSearchManager !== null && mainWindowSearchManager.pageIndex === index
                        onChosen: mainWindowSearchManager.pageIndex = index
                        onNeighbourRequested: {
                            var chip = searchPages.itemAt(index + step)
                            if (chip)
                                chip.forceActiveFocus(Qt.TabFocusReason)
                        }
                        onLeaveDown: searchList.takeFocus()
                    }
                }
            }

            SearchChatRow {
                objectName: "searchChatRow"
                Layout.fillWidth: true
                frame: area.frame
                visible: mainWindowSearchManager !== null && mainWindowSearchManager.isValidEmailId
                address: visible ? mainWindowSearchManager.searchText : ""
                onClicked: rootWindow.chatWithAddress(address)
            }

            // What became of the result opened last, when it could not
            // open (its conversation is gone).
            Text {
                objectName: "searchNotice"
                Layout.fillWidth: true
                Layout.leftMargin: Metrics.spacingLarge
                Layout.rightMargin: Metrics.spacingLarge
                Layout.bottomMargin: Metrics.spacingSmall
                visible: text !== ""
                text: mainWindowSearchManager !== null ? mainWindowSearchManager.notice : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Metrics.fontPixelSize
                color: area.frame.styleColor("SecondaryText")
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            MainList {
                id: searchList

                // The text whose results the view was last put back to the
                // first row for.
                property string positionedText: ""

                objectName: "searchList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                frame: area.frame
                model: area.searchShown ? area.searchResults : null
                // The results come and go a group at a time, and the view's
                // own current row moves with the rows that come above it:
                // the view goes where a row is chosen (selectRow), never
                // after that row by itself, away from the first results.
                view.highlightFollowsCurrentItem: false
                // A key's results come a group at a time, each pushing the
                // rows below it down: rows made ahead of the view would be
                // made for nothing, and a row kept for later use would come
                // back at its old place with what it showed there. Only
                // the rows in view are made, each for the row it shows.
                view.cacheBuffer: 0
                view.reuseItems: false
                accessibleName: qsTr("Search results") + area.frame.lc
                emptyIcon: "search"
                //: Shown in place of search results when nothing was found; %1 is the searched text
                emptyText: qsTr("No results for “%1”").arg(mainWindowSearchManager !== null
                                                           ? mainWindowSearchManager.searchText : "")
                           + area.frame.lc
                // Said once the search has run, not while the text is typed.
                empty: (mainWindowSearchManager === null || !mainWindowSearchManager.searching)
                       && (area.searchGrouped ? area.searchResults.resultCount === 0 && !area.searchResults.searching
                                              : count === 0)
                delegate: area.searchGrouped ? searchGroupsRow
                        : area.searchPageKind === Lumeris.SearchPagesModel.History ? historyRow : contactRow
                onOpenRequested: {
                    // A found message opens its conversation; the rest
                    // take the selection's default action.
                    var row = currentRow()
                    var results = area.searchResults
                    if (area.searchGrouped && row >= 0) {
                        var type = results.data(results.index(row, 0), 323)
                        if (type === Lumeris.GroupsModel.Header) {
                            // Enter on a header shows all its rows, or
                            // the first ones again.
                            var entry = results.data(results.index(row, 0), 403)
                            if (entry && (entry.expandable || entry.expanded))
                                entry.setExpanded(!entry.expanded)
                            return
                        }
                        if (type === Lumeris.GroupsModel.Message) {
                            var item = results.data(results.index(row, 0), 332)
                            if (item)
                                item.openConversation()
                            return
                        }
                    }
                    area.openRequested()
                }
                onTypedAhead: area.typedAhead(text)
                onContextMenuRequested: area.openListMenu(searchList, position)
                onHoverRequested: area.showHoverCard(object, message, time)
                onHoverEnded: rootWindow.releaseContactMouseOver()
                onHoverCancelled: rootWindow.hideContactMouseOver()
                onKeyboardHoverRequested: area.showHoverCardAt(object, message, time, position)

                // Another text shows its results from the first row: left
                // where the last text's results were scrolled to, the view
                // would keep the groups that answer first above it. A run
                // of the same text again leaves the view where it is.
                Connections {
                    target: mainWindowSearchManager
                    function onSearchStarted(text) {
                        if (text === searchList.positionedText)
                            return
                        searchList.positionedText = text
                        searchList.view.positionViewAtBeginning()
                    }
                }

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
            visible: area.activeView === Lumeris.LeftPaneButtonsModel.Dialpad && !area.searchShown
            frame: area.frame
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
            visible: area.activeView === Lumeris.LeftPaneButtonsModel.Web && !area.searchShown
            frame: area.frame
            title: area.textOf(area.webButtonUiHelper, ["title", "name"])
                   || area.textOf(area.webButtonHandler, ["tooltip"])
            // A page that takes a login token loads once the token is
            // there; its title bar never shows the token.
            address: area.textOf(area.webButtonUiHelper, ["url"])
            shownAddress: area.textOf(area.webButtonUiHelper, ["unresolvedUrl", "url"])
            problem: area.textOf(area.webButtonHandler, ["error"])
            linkHandler: area.webButtonUiHelper
            refused: area.webButtonUiHelper !== null && area.webButtonUiHelper.loginTokenRefused
            waiting: area.webButtonUiHelper !== null && area.webButtonUiHelper.canShow && address.length === 0
            onShownChanged: {
                if (shown && waiting)
                    area.webButtonUiHelper.handleLink()
            }
            onWaitingChanged: {
                if (shown && waiting)
                    area.webButtonUiHelper.handleLink()
            }
        }

        WebView {
            objectName: "hubView"
            anchors.fill: parent
            shown: visible
            visible: area.activeView === Lumeris.LeftPaneButtonsModel.Hub && !area.searchShown
            frame: area.frame
            title: qsTr("Hub") + area.frame.lc
            address: rootWindow.hubEnabled && rootWindow.hubUrlLoader ? String(rootWindow.hubUrlLoader.url) : ""
            problem: rootWindow.hubEnabled ? "" : qsTr("The hub is switched off.") + area.frame.lc
            // The core's web-page service hears that the hub's page is there.
            onPageLoaded: if (rootWindow.hubUrlLoader) rootWindow.hubUrlLoader.onPageLoaded()
        }

        // The messaging service's home hub page, where the provider offers one.
        WebView {
            objectName: "serviceHomeHubView"
            anchors.fill: parent
            shown: visible
            visible: area.activeView === Lumeris.LeftPaneButtonsModel.ConferaHomeHub && !area.searchShown
                     && rootWindow.serviceHomeHubAddress !== ""
            frame: area.frame
            title: qsTr("Service home") + area.frame.lc
            address: rootWindow.serviceHomeHubAddress
        }

        EmptyState {
            objectName: "serviceHomeHubNone"
            anchors.fill: parent
            visible: area.activeView === Lumeris.LeftPaneButtonsModel.ConferaHomeHub && !area.searchShown
                     && rootWindow.serviceHomeHubAddress === ""
            frame: area.frame
            icon: "hub"
            text: qsTr("Your provider offers no service home page.") + area.frame.lc
        }

        // In single-click mode the settings show as a tab of the tab area
        // while that area is on screen.
        SettingsViewSlot {
            objectName: "settingsViewSlot"
            anchors.fill: parent
            frame: area.frame
            shown: area.activeView === Lumeris.LeftPaneButtonsModel.Settings && !area.searchShown
                   && !area.settingsInTab
        }

        EmptyState {
            objectName: "settingsInTabNote"
            anchors.fill: parent
            visible: area.activeView === Lumeris.LeftPaneButtonsModel.Settings && !area.searchShown
                     && area.settingsInTab
            frame: area.frame
            icon: "settings"
            text: qsTr("The settings are open in a tab.") + area.frame.lc
        }
    }
}
