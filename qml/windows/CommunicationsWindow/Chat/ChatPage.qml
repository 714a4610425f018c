import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The chat of a session: its messages (the session's message proxy), who
// is typing, the files picked for the next message and the input. The same
// page fills the right pane of a call and the whole page of a session that
// is only a chat. Everything binds to the session's UI data (uiData); when
// the session replaces its message store, the list takes the new proxy
// before the old one goes.
Rectangle {
    id: page

    property Item frame
    property QtObject uiData: null
    readonly property QtObject attachments: uiData ? uiData.attachmentsToSendModel : null
    readonly property QtObject messages: uiData ? uiData.messageModel : null
    readonly property QtObject threadModel: uiData ? uiData.messageThreadModel : null
    // The picked files show with the main list's input, not while a thread
    // is filtered out of the thread view.
    readonly property bool attachmentsShown: attachments !== null && attachments.count > 0
                                             && (threadModel === null || threadModel.activeFilter === "")
    // The session the file dialog picks for: the one shown when the
    // paperclip was pressed, even if another is shown when it closes.
    property QtObject pickingFor: null

    // Sends what is typed with the picked files; the input empties only when
    // the chat took them.
    function send() {
        if (!uiData)
            return
        if (uiData.sendMessage(input.text))
            input.clear()
    }

    // The file dialog's choice. A session that went while the dialog was
    // open takes nothing.
    function filesChosen(urls) {
        var target = pickingFor
        pickingFor = null
        if (!target)
            return
        // The dialog's list of URLs reaches C++ as nothing at all: the
        // session takes them as a plain array of their texts.
        var chosen = []
        for (var i = 0; i < urls.length; ++i)
            chosen.push(urls[i].toString())
        target.transferFiles(chosen)
    }

    color: frame.styleColor("ContentBackground")

    Connections {
        target: page.uiData
        // A session can hold a second chat page out of sight (its side
        // pane while the chat is the whole page): only the shown one asks,
        // or two dialogs open and the one left over drops the choice.
        function onOpenFileSelectionDialog() {
            if (!page.visible)
                return
            page.pickingFor = page.uiData
            fileDialog.open()
        }
    }

    FileDialog {
        id: fileDialog

        objectName: "chatFileDialog"
        title: qsTr("Attach files") + page.frame.lc
        selectExisting: true
        selectMultiple: true
        onAccepted: page.filesChosen(fileUrls)
        onRejected: page.pickingFor = null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ChatMessageList {
            objectName: "chatMessageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            messageModel: page.messages
            uiData: page.uiData
        }

        Text {
            objectName: "typingLine"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: Metrics.spacingLarge
            Layout.rightMargin: Metrics.spacingLarge
            visible: text.length > 0
            text: page.messages && page.messages.sourceModel ? page.messages.sourceModel.typingNotification : ""
            elide: Text.ElideRight
            font.family: page.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: page.frame.styleColor("SecondaryText")
        }

        ChatAttachmentsRow {
            objectName: "attachmentsRow"
            Layout.fillWidth: true
            Layout.leftMargin: Metrics.spacingMedium
            Layout.rightMargin: Metrics.spacingMedium
            Layout.topMargin: Metrics.spacingMedium
            visible: page.attachmentsShown
            frame: page.frame
            attachments: page.attachmentsShown ? page.attachments : null
        }

        ChatInput {
            id: input

            objectName: "chatInputBar"
            Layout.fillWidth: true
            frame: page.frame
            uiData: page.uiData
            onSendRequested: page.send()
        }
    }
}
