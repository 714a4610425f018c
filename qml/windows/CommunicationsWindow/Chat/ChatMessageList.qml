import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import Quorvane 2.0 as Lumeris
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// The messages of one chat as a list, over a chat message proxy
// (messageModel): a separator for each day, messages grouped in runs of one
// sender (the name above the first, the time below the last), the
// new-messages line, the client's information rows and file rows.
// Scrolled to the top, it asks for older history; rows that come in above
// leave the shown messages where they are.
//
// Messages, names and file names come from other people: they are shown
// as plain text. Information rows are built by the client from escaped
// parts; their only links are http and https addresses.
ListView {
    id: list

    property var messageModel: null
    // The session's UI data: its message texts report to the window's text
    // actions.
    property QtObject uiData: null
    readonly property QtObject textActions: typeof rootWindow !== "undefined" && rootWindow
                                            ? rootWindow.textFieldActionsHandler : null

    // The message texts under root report to the window's Edit commands:
    // each row's as it is made, all shown ones when the session or the
    // window's commands come later.
    function attachTextActions(root) {
        if (uiData && textActions)
            uiData.attachTextFieldActions(root, textActions)
    }
    onUiDataChanged: attachTextActions(contentItem)
    onTextActionsChanged: attachTextActions(contentItem)
    readonly property QtObject uiStyle: newLmrsStyle
    readonly property string lc: typeof rootWindow !== "undefined" && rootWindow
                                 ? rootWindow.languageChangeProperty : ""

    function styleColor(name) {
        return uiStyle.revision >= 0 ? uiStyle.getColor(name) : "transparent"
    }

    function openLink(link) {
        if (/^https?:\/\//i.test(link))
            Qt.openUrlExternally(link)
    }

    // Days and times read in the client's language, not the system's, and
    // follow a change of it while the chat is open.
    readonly property string language: Lumeris.QmlHelper.activeLanguage

    // The day of a section: the date role reads "yyyy-MM-dd".
    function dayText(section, language) {
        return Lumeris.QmlHelper.formatDayHeading(section)
    }

    function timeText(timestamp, language) {
        return Lumeris.QmlHelper.formatMessageTime(timestamp)
    }

    // The text a message row shows: one longer than any the core sends is
    // cut (never inside a surrogate pair), so that laying it out cannot
    // hold the window up; the model keeps the whole text.
    function shownText(text) {
        if (!text)
            return ""
        var source = messageModel ? messageModel.sourceModel : null
        var limit = source && source.maxMessageLength > 0 ? source.maxMessageLength : 8192
        if (text.length <= limit)
            return text
        var end = limit
        var code = text.charCodeAt(end - 1)
        if (code >= 0xD800 && code <= 0xDBFF)
            --end
        return text.substring(0, end) + "…"
    }

    // A very long message shows its start, folded, with "Show more": the
    // list keeps scrolling smoothly past it, and the rest is a click away.
    readonly property int foldLength: 1000
    readonly property int foldLines: 20
    // The messages unfolded, by id; unfoldRevision tells the rows of a change.
    property var unfoldedIds: ({})
    property int unfoldRevision: 0

    function unfold(id) {
        unfoldedIds[id] = true
        ++unfoldRevision
    }

    // revision: unfoldRevision, so that a binding that asks follows unfold().
    function isUnfolded(id, revision) {
        return unfoldedIds[id] === true
    }

    // The start of a text too long to show whole at first, with an
    // ellipsis; empty for a text shown whole.
    function foldedText(text) {
        if (!text)
            return ""
        var end = text.length > foldLength ? foldLength : -1
        var breaks = 0
        for (var i = text.indexOf("\n"); i >= 0 && (end < 0 || i < end); i = text.indexOf("\n", i + 1)) {
            if (++breaks === foldLines) {
                end = i
                break
            }
        }
        if (end < 0)
            return ""
        var code = text.charCodeAt(end - 1)
        if (code >= 0xD800 && code <= 0xDBFF)
            --end
        return text.substring(0, end) + "…"
    }

    // Where a file transfer stands, as its row says it. savedName is the
    // name a received file got in its folder.
    function transferStateText(state, outgoing, progress, failure, fileName, savedName) {
        switch (state) {
        case 0: return qsTr("Waiting to be accepted")
        case 1: return qsTr("Transferring… %1 %").arg(progress)
        case 2: return qsTr("Declined")
        case 3:
            if (outgoing)
                return qsTr("Sent")
            return savedName && savedName !== fileName ? qsTr("Received as %1").arg(savedName)
                                                       : qsTr("Received")
        default:
            switch (failure) {
            case 1: return qsTr("Not received: the sender broke off the transfer")
            case 2: return qsTr("Not saved: the disk is full")
            case 3: return qsTr("Not saved: the file could not be written")
            case 4: return qsTr("Not saved: the folder cannot be written to")
            default: return qsTr("Failed")
            }
        }
    }

    // The received file Save As asks a folder for.
    property string savingTransferId: ""

    // Save As starts in the download folder.
    function saveFileAs(transferId) {
        if (!messageModel || !messageModel.sourceModel)
            return
        savingTransferId = transferId
        saveDialog.folder = messageModel.sourceModel.getAttachmentDownloadFolder()
        saveDialog.open()
    }

    FileDialog {
        id: saveDialog

        objectName: "saveFileDialog"
        title: qsTr("Save As") + list.lc
        selectFolder: true
        selectExisting: true
        onAccepted: list.folderChosen(fileUrl)
        onRejected: list.savingTransferId = ""
    }

    // The Save As dialog's choice: the file goes into that folder.
    function folderChosen(folder) {
        var id = savingTransferId
        savingTransferId = ""
        if (id !== "" && messageModel && messageModel.sourceModel)
            messageModel.sourceModel.saveFileClicked(id, folder)
    }

    // Where a message of the user's own stands.
    function deliveryText(state) {
        switch (state) {
        case 0: return qsTr("Sending…")
        case 1: return qsTr("Sent")
        case 2: return qsTr("Delivered")
        case 3: return qsTr("Read")
        default: return qsTr("Not sent")
        }
    }

    // A text button of a row.
    component FileAction: AbstractButton {
        id: action

        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        padding: Metrics.spacingSmall

        contentItem: Text {
            text: action.text
            textFormat: Text.PlainText
            font.pixelSize: Metrics.captionPixelSize
            font.weight: Font.Medium
            font.underline: action.hovered
            color: list.styleColor("PrimaryButton")
        }
        background: Rectangle {
            radius: Metrics.radius
            color: action.down ? list.styleColor("HoverBackground") : "transparent"
            border.width: action.visualFocus ? Metrics.focusRingWidth : 0
            border.color: list.styleColor("FocusRing")
        }
    }

    // The row shown at the top when older history was asked for, and how
    // far below the top of the view it was: rows that come in above move
    // the view so that it stays there.
    property string pagingAnchorId: ""
    property real pagingAnchorOffset: 0

    function askForOlderHistory() {
        if (!messageModel || !messageModel.sourceModel || count === 0)
            return
        // The first row below the top, past a day separator there.
        var top = -1
        for (var y = contentY; top < 0 && y < contentY + height; y += Metrics.spacingSmall)
            top = indexAt(0, y)
        var topItem = top >= 0 ? itemAtIndex(top) : null
        var topId = top >= 0 ? messageModel.data(messageModel.index(top, 0), 299) : ""
        pagingAnchorId = topItem && topId ? topId : ""
        pagingAnchorOffset = topItem ? topItem.y - contentY : 0
        var first = messageModel.data(messageModel.index(0, 0), 299)
        var last = messageModel.data(messageModel.index(count - 1, 0), 299)
        messageModel.sourceModel.updateVisibleMessageIds(first ? first : "", last ? last : "", true)
    }

    Connections {
        target: list.messageModel
        function onRowsInserted(parent, first, last) {
            if (list.pagingAnchorId === "" || first !== 0)
                return
            // After the view has laid the new rows out.
            Qt.callLater(list.keepPagingAnchor)
        }
    }

    function keepPagingAnchor() {
        var row = messageModel ? messageModel.getIndexOfMessage(pagingAnchorId) : -1
        pagingAnchorId = ""
        if (row < 0)
            return
        forceLayout()
        positionViewAtIndex(row, ListView.Beginning)
        var item = itemAtIndex(row)
        if (item)
            contentY = item.y - pagingAnchorOffset
    }

    // A chat opens on its newest messages, and the view stays at the end
    // while it is there when more come in; scrolled up, it stays put.
    property bool followsEnd: true
    function showEnd() {
        if (followsEnd && pagingAnchorId === "")
            positionViewAtEnd()
    }
    onMessageModelChanged: {
        followsEnd = true
        // Another model of the same chat still shows the message found.
        foundPending = foundMessageId !== ""
        Qt.callLater(list.showEnd)
        Qt.callLater(list.showMessageToShow)
    }
    onCountChanged: {
        if (followsEnd)
            Qt.callLater(list.showEnd)
        if (foundPending)
            Qt.callLater(list.showMessageToShow)
    }

    // A message found by the search: the chat opens there instead of at its
    // end, with the message marked, once the message is loaded. The list
    // takes the message over from the chat model, which then forgets it, so
    // that the chat opens at its end next time.
    property string foundMessageId: ""
    property bool foundPending: false
    // A list out of sight (a page made ahead, a tab behind) leaves the
    // message to the one that is shown.
    onVisibleChanged: {
        if (visible)
            Qt.callLater(list.showMessageToShow)
    }
    function showMessageToShow() {
        if (!visible)
            return
        var source = messageModel ? messageModel.sourceModel : null
        var asked = source ? source.messageIdToShow : ""
        if (asked) {
            foundMessageId = asked
            foundPending = true
            source.messageIdToShow = ""
        }
        if (!foundPending || !messageModel)
            return
        var row = messageModel.getIndexOfMessage(foundMessageId)
        if (row < 0)
            return
        foundPending = false
        followsEnd = false
        forceLayout()
        positionViewAtIndex(row, ListView.Center)
    }
    Connections {
        target: list.messageModel ? list.messageModel.sourceModel : null
        function onMessageIdToShowChanged() {
            Qt.callLater(list.showMessageToShow)
        }
    }
    // Rows that grow once laid out (a file row's buttons) keep the end in view.
    onContentHeightChanged: {
        if (followsEnd && !moving)
            Qt.callLater(list.showEnd)
    }
    onContentYChanged: {
        if (moving || (ScrollBar.vertical && ScrollBar.vertical.pressed))
            followsEnd = atYEnd
    }
    onMovementEnded: followsEnd = atYEnd

    model: messageModel
    clip: true
    spacing: 0
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Messages") + lc
    ScrollBar.vertical: ScrollBar {}

    // However the top was reached: flicked, by the wheel, the keyboard or
    // the scroll bar's handle (which moves the view without "moving" it).
    // A list that fits its view has nothing to scroll and asks nothing.
    onAtYBeginningChanged: {
        if (atYBeginning && contentHeight > height) {
            followsEnd = false
            // Once the rows at the top are laid out.
            Qt.callLater(list.askAtTheTop)
        }
    }
    function askAtTheTop() {
        askForOlderHistory()
    }

    section.property: "date"
    section.criteria: ViewSection.FullString
    section.delegate: Item {
        width: ListView.view ? ListView.view.width : 0
        height: dayLabel.implicitHeight + 2 * Metrics.spacingMedium

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Metrics.spacingLarge
            anchors.rightMargin: Metrics.spacingLarge
            height: Metrics.borderWidth
            color: list.styleColor("Separators")
        }
        Rectangle {
            anchors.centerIn: dayLabel
            width: dayLabel.implicitWidth + 2 * Metrics.spacingMedium
            height: dayLabel.implicitHeight + Metrics.spacingSmall
            radius: 8
            color: list.styleColor("ChatBackground")
        }
        Text {
            id: dayLabel
            objectName: "daySeparator"
            anchors.centerIn: parent
            text: list.dayText(section, list.language)
            textFormat: Text.PlainText
            font.pixelSize: Metrics.captionPixelSize
            color: list.styleColor("SecondaryText")
        }
    }

    delegate: Loader {
        id: row

        required property int index
        required property int itemType
        required property var model

        width: ListView.view ? ListView.view.width : 0
        // As tall as what the row draws, also when a new width wraps its
        // text into more lines.
        height: item ? item.implicitHeight : 0
        sourceComponent: itemType === Lumeris.MessageModel.TypeInfoMessage ? infoRow
                       : itemType === Lumeris.MessageModel.TypeFileTransfer ? fileRow
                       : itemType === Lumeris.MessageModel.TypeNewMessagesBanner ? newMessagesRow
                       : messageRow

        Component {
            id: messageRow

            // Placed by bindings, not by a layout: its texts wrap at the
            // row's width from the start, and its height follows theirs at
            // once, so that the row is as tall as what it draws.
            Item {
                id: messageItem
                objectName: "messageRow"
                readonly property bool own: row.model.direction === 0
                readonly property real gap: Metrics.spacingSmall / 2
                readonly property string folded: list.isUnfolded(row.model.messageId, list.unfoldRevision)
                                                 ? "" : list.foldedText(row.model.messageText)
                implicitHeight: messageTime.y + (messageTime.visible ? messageTime.height : 0)
                                + (row.model.isLastMessage ? Metrics.spacingSmall : 0)

                Component.onCompleted: list.attachTextActions(messageItem)
                // The message the search found.
                Rectangle {
                    objectName: "foundMark"
                    anchors.fill: parent
                    visible: row.model.messageId === list.foundMessageId
                    color: list.styleColor("ListSelectedBackground")
                }

                Text {
                    id: sender
                    objectName: "sender"
                    visible: row.model.isFirstMessage
                    x: Metrics.spacingLarge
                    y: visible ? Metrics.spacingMedium : 0
                    width: parent.width - 2 * Metrics.spacingLarge
                    text: row.model.sender || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: Font.Medium
                    color: list.styleColor("PrimaryText")
                }
                // Selectable: Copy of the window's Edit menu and of its
                // context menu takes the selected part.
                TextEdit {
                    id: messageText
                    objectName: "messageText"
                    x: Metrics.spacingLarge
                    y: sender.visible ? sender.y + sender.height + messageItem.gap : 0
                    width: parent.width - 2 * Metrics.spacingLarge
                    text: messageItem.folded.length > 0 ? messageItem.folded : list.shownText(row.model.messageText)
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    // Kept while the Edit menu or the text menu is open.
                    persistentSelection: true
                    // Words that do not fit a line break anywhere.
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: Metrics.fontPixelSize
                    color: list.styleColor("PrimaryText")
                    selectionColor: list.styleColor("ListSelectedBackground")
                    selectedTextColor: list.styleColor("PrimaryText")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: (row.model.sender || "") + ", " + text

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        cursorShape: Qt.IBeamCursor
                        onClicked: {
                            messageText.forceActiveFocus()
                            var point = mapToItem(null, mouse.x, mouse.y)
                            if (list.uiData)
                                list.uiData.openTextMenu([], list.textActions,
                                                         Qt.point(Math.round(point.x), Math.round(point.y)))
                        }
                    }
                }
                FileAction {
                    id: showMore
                    objectName: "showMore"
                    visible: messageItem.folded.length > 0
                    x: Metrics.spacingLarge - padding
                    y: messageText.y + messageText.height
                    text: qsTr("Show more") + list.lc
                    onClicked: list.unfold(row.model.messageId)
                }
                Text {
                    id: messageTime
                    objectName: "messageTime"
                    visible: row.model.isLastMessage
                    x: Metrics.spacingLarge
                    y: (showMore.visible ? showMore.y + showMore.height : messageText.y + messageText.height)
                       + (visible ? messageItem.gap : 0)
                    text: list.timeText(row.model.timestamp, list.language)
                          + (messageItem.own ? " · " + list.deliveryText(row.model.deliveryState) + list.lc : "")
                    textFormat: Text.PlainText
                    font.pixelSize: Metrics.captionPixelSize
                    color: messageItem.own && row.model.deliveryState === 4 ? list.styleColor("SymbolicRed")
                                                                            : list.styleColor("DimmedText")
                }
            }
        }

        Component {
            id: infoRow

            // The loader sizes this item; the text keeps its own height, so a
            // new width that wraps it anew only changes the row's height.
            Item {
                implicitHeight: infoText.implicitHeight

                Text {
                    id: infoText
                    objectName: "infoRow"
                    width: parent.width
                    leftPadding: Metrics.spacingLarge
                    rightPadding: Metrics.spacingLarge
                    topPadding: Metrics.spacingSmall
                    bottomPadding: Metrics.spacingSmall
                    // Built by the client from escaped names and links.
                    text: Markup.contained(row.model.display || "")
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Metrics.captionPixelSize
                    color: list.styleColor("SecondaryText")
                    linkColor: list.styleColor("PrimaryButton")
                    onLinkActivated: list.openLink(link)
                }
            }
        }

        Component {
            id: newMessagesRow

            RowLayout {
                objectName: "newMessagesRow"
                spacing: Metrics.spacingMedium

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: Metrics.spacingLarge
                    height: Metrics.borderWidth
                    color: list.styleColor("SymbolicRed")
                }
                Text {
                    id: newLabel
                    Layout.topMargin: Metrics.spacingMedium
                    Layout.bottomMargin: Metrics.spacingMedium
                    text: qsTr("New messages") + list.lc
                    textFormat: Text.PlainText
                    font.pixelSize: Metrics.captionPixelSize
                    font.weight: Font.Medium
                    color: list.styleColor("SymbolicRed")
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.rightMargin: Metrics.spacingLarge
                    height: Metrics.borderWidth
                    color: list.styleColor("SymbolicRed")
                }
            }
        }

        Component {
            id: fileRow

            Item {
                id: fileItem
                objectName: "fileRow"
                readonly property int stateCode: row.model.transferState !== undefined ? row.model.transferState : 0
                readonly property bool outgoing: row.model.direction === 1
                readonly property bool offered: stateCode === 0 && !outgoing
                implicitHeight: fileCard.height + Metrics.spacingMedium

                Rectangle {
                    id: fileCard
                    x: Metrics.spacingLarge
                    width: Math.min(parent.width - 2 * Metrics.spacingLarge,
                                    fileColumn.implicitWidth + 2 * Metrics.spacingMedium)
                    height: fileColumn.implicitHeight + 2 * Metrics.spacingMedium
                    radius: 8
                    color: list.styleColor("ContentBackground")
                    border.width: Metrics.borderWidth
                    border.color: list.styleColor("Separators")

                    ColumnLayout {
                        id: fileColumn
                        anchors.fill: parent
                        anchors.margins: Metrics.spacingMedium
                        spacing: Metrics.spacingSmall

                        RowLayout {
                            spacing: Metrics.spacingMedium

                            Text {
                                objectName: "fileName"
                                Layout.fillWidth: true
                                text: row.model.fileName || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: Metrics.fontPixelSize
                                font.weight: Font.Medium
                                color: list.styleColor("PrimaryText")
                            }
                            Text {
                                text: qsTr("%1 KB").arg(Math.max(1, Math.ceil((row.model.fileSize || 0) / 1024))) + list.lc
                                textFormat: Text.PlainText
                                font.pixelSize: Metrics.captionPixelSize
                                color: list.styleColor("DimmedText")
                            }
                        }
                        RowLayout {
                            spacing: Metrics.spacingMedium

                            // 40 pixels square while the file is on its way.
                            Lumeris.CircularProgressBar {
                                objectName: "fileProgress"
                                visible: fileItem.stateCode === 1
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                minimumValue: 0
                                maximumValue: 100
                                currentValue: row.model.progress || 0
                                color: list.styleColor("PrimaryButton")
                            }
                            Text {
                                objectName: "fileState"
                                Layout.fillWidth: true
                                text: list.transferStateText(fileItem.stateCode,
                                                             fileItem.outgoing,
                                                             row.model.progress || 0,
                                                             row.model.transferFailure || 0,
                                                             row.model.fileName || "",
                                                             (row.model.localPath || "").split("/").pop()) + list.lc
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: Metrics.captionPixelSize
                                color: fileItem.stateCode === 4 ? list.styleColor("SymbolicRed")
                                                                               : list.styleColor("DimmedText")
                            }
                            FileAction {
                                objectName: "openFile"
                                visible: fileItem.stateCode === 3 && !fileItem.outgoing
                                text: qsTr("Open") + list.lc
                                onClicked: list.messageModel.sourceModel.openFileClicked(row.model.messageId)
                            }
                            FileAction {
                                objectName: "showFileInFolder"
                                visible: fileItem.stateCode === 3 && !fileItem.outgoing
                                text: qsTr("Show in folder") + list.lc
                                onClicked: list.messageModel.sourceModel.showFileInFolderClicked(row.model.messageId)
                            }
                        }
                        // A file offered to the user: take it into the
                        // download folder, into a folder of the user's, or
                        // turn it down. The three go onto a second line
                        // where a narrow pane, a long translation or a large
                        // scale leaves no room for them side by side.
                        Flow {
                            visible: fileItem.offered
                            spacing: Metrics.spacingSmall
                            Layout.fillWidth: true
                            Layout.preferredWidth: acceptAction.implicitWidth + saveAsAction.implicitWidth
                                                   + declineAction.implicitWidth + 2 * spacing

                            FileAction {
                                id: acceptAction
                                objectName: "acceptFile"
                                text: qsTr("Accept") + list.lc
                                onClicked: list.messageModel.sourceModel.acceptFileClicked(row.model.messageId)
                            }
                            FileAction {
                                id: saveAsAction
                                objectName: "saveFileAs"
                                text: qsTr("Save As…") + list.lc
                                onClicked: list.saveFileAs(row.model.messageId)
                            }
                            FileAction {
                                id: declineAction
                                objectName: "declineFile"
                                text: qsTr("Decline") + list.lc
                                onClicked: list.messageModel.sourceModel.declineFileClicked(row.model.messageId)
                            }
                        }
                    }
                }
            }
        }
    }
}
