import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import ".."

// Where the user writes to a chat: the paperclip that picks files, the text
// (Enter sends, Shift+Enter starts a new line; pasted rich text comes in as
// its plain text) and the send button. What is typed is kept in the
// session's UI data as it is typed, so that a page built again, or another
// session's page shown in between, loses nothing.
// The session's spell checker watches the text: misspelt words are
// underlined, and the context menu (right click, the menu key or
// Shift+F10) offers their corrections above Cut, Copy, Paste and Select All.
Rectangle {
    id: inputBar

    property Item frame
    property QtObject uiData: null
    readonly property string text: field.text
    readonly property bool canSend: uiData !== null
                                    && (field.text.trim().length > 0
                                        || (uiData.attachmentsToSendModel && uiData.attachmentsToSendModel.count > 0))

    readonly property QtObject highlighter: uiData ? uiData.spellCheckerHighlighter : null
    // The highlighter that holds the text's document now.
    property QtObject attachedHighlighter: null
    readonly property QtObject textActions: typeof rootWindow !== "undefined" && rootWindow
                                            ? rootWindow.textFieldActionsHandler : null
    // The word a correction from the open context menu replaces.
    property int correctedBegin: -1
    property int correctedEnd: -1

    signal sendRequested()

    // After sending: the next message starts its word count afresh.
    function clear() {
        field.clear()
        if (highlighter)
            highlighter.clearWordsCount()
    }
    function focusInput() {
        field.forceActiveFocus()
    }

    implicitHeight: row.implicitHeight + 2 * Metrics.spacingMedium
    color: frame.styleColor("ContentBackground")

    // The spell checker of the session shown watches the text's document.
    function attachHighlighter() {
        if (attachedHighlighter === highlighter)
            return
        if (attachedHighlighter)
            attachedHighlighter.setDocument(null)
        attachedHighlighter = highlighter
        if (highlighter)
            highlighter.setDocument(field.textDocument)
    }

    // The text reports to the window's Edit commands.
    function attachTextActions() {
        if (uiData && textActions)
            uiData.attachTextFieldActions(fieldHolder, textActions)
    }

    // The character under a point of the text: positionAt gives the nearer
    // gap between characters, which on the right half of a character is the
    // one after it.
    function characterAt(x, y) {
        var position = field.positionAt(x, y)
        if (position > 0 && x < field.positionToRectangle(position).x)
            return position - 1
        return position
    }

    // The context menu for the character at position, shown at point (in
    // the window).
    function openTextMenu(position, point) {
        if (!uiData)
            return
        correctedBegin = -1
        correctedEnd = -1
        var suggestions = []
        if (highlighter) {
            var word = highlighter.closestWord(position)
            var text = word[highlighter.wordName]
            if (text !== undefined)
                suggestions = highlighter.checkAndSuggest(text)
            if (suggestions.length > 0) {
                correctedBegin = word[highlighter.beginName]
                correctedEnd = word[highlighter.endName]
            }
        }
        uiData.openTextMenu(suggestions, textActions, point)
    }

    function applyCorrection(suggestion) {
        if (correctedBegin < 0 || correctedEnd > field.length)
            return
        field.remove(correctedBegin, correctedEnd)
        field.insert(correctedBegin, suggestion)
        field.cursorPosition = correctedBegin + suggestion.length
        correctedBegin = -1
        correctedEnd = -1
    }

    // The text of the session the page shows now.
    onUiDataChanged: {
        field.text = uiData ? uiData.getChatMessageInputText() : ""
        attachHighlighter()
        attachTextActions()
    }
    Component.onCompleted: {
        field.text = uiData ? uiData.getChatMessageInputText() : ""
        attachHighlighter()
        attachTextActions()
    }
    onTextActionsChanged: attachTextActions()
    Component.onDestruction: {
        if (attachedHighlighter)
            attachedHighlighter.setDocument(null)
    }

    Connections {
        target: inputBar.uiData
        function onTextMenuSuggestionChosen(suggestion) {
            inputBar.applyCorrection(suggestion)
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Metrics.borderWidth
        color: inputBar.frame.styleColor("Separators")
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Metrics.spacingMedium
        spacing: Metrics.spacingMedium

        PaneToggle {
            objectName: "attachButton"
            Layout.alignment: Qt.AlignBottom
            frame: inputBar.frame
            enabled: inputBar.uiData !== null
            iconPath: "components/inputs/attach_normal.png"
            text: qsTr("Attach files") + inputBar.frame.lc
            Accessible.checkable: false
            onClicked: inputBar.uiData.pickFiles()
        }

        ScrollView {
            id: fieldHolder

            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(field.implicitHeight, 120)

            TextArea {
                id: field

                objectName: "chatInput"
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                // Kept while the Edit menu or the text menu is open.
                persistentSelection: true
                placeholderText: qsTr("Write a message") + inputBar.frame.lc
                font.family: inputBar.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: inputBar.frame.styleColor("PrimaryText")
                placeholderTextColor: inputBar.frame.styleColor("DimmedText")
                selectionColor: inputBar.frame.styleColor("ListSelectedBackground")
                selectedTextColor: inputBar.frame.styleColor("PrimaryText")
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Message") + inputBar.frame.lc
                background: Rectangle {
                    radius: Metrics.radius
                    color: inputBar.frame.styleColor("ChatBackground")
                    border.width: field.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: inputBar.frame.styleColor(field.activeFocus ? "FocusRing" : "Separators")
                }

                onTextChanged: {
                    if (inputBar.uiData)
                        inputBar.uiData.setChatMessageInputText(text)
                }
                // The word left behind gets its underline.
                onCursorPositionChanged: {
                    if (inputBar.highlighter)
                        inputBar.highlighter.clearIgnoreHighlightInterval(cursorPosition)
                }
                Keys.onPressed: {
                    if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                        // The word before the cursor when the cursor ends it.
                        var at = cursorPosition
                        var checker = inputBar.highlighter
                        if (at > 0 && checker && checker.closestWord(at)[checker.wordName] === undefined)
                            --at
                        var rect = positionToRectangle(cursorPosition)
                        var point = mapToItem(null, rect.x, rect.y + rect.height)
                        inputBar.openTextMenu(at, Qt.point(Math.round(point.x), Math.round(point.y)))
                        event.accepted = true
                        return
                    }
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                        return
                    if (event.modifiers & Qt.ShiftModifier) {
                        if (field.selectedText.length > 0)
                            field.remove(field.selectionStart, field.selectionEnd)
                        field.insert(field.cursorPosition, "\n")
                    } else {
                        inputBar.sendRequested()
                    }
                    event.accepted = true
                }

                MouseArea {
                    objectName: "chatInputMenuArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    cursorShape: Qt.IBeamCursor
                    onClicked: {
                        field.forceActiveFocus()
                        var point = mapToItem(null, mouse.x, mouse.y)
                        inputBar.openTextMenu(inputBar.characterAt(mouse.x, mouse.y),
                                              Qt.point(Math.round(point.x), Math.round(point.y)))
                    }
                }
            }
        }

        PaneToggle {
            objectName: "sendButton"
            Layout.alignment: Qt.AlignBottom
            frame: inputBar.frame
            enabled: inputBar.canSend
            opacity: enabled ? 1 : 0.5
            iconPath: "components/inputs/send_normal.png"
            text: qsTr("Send") + inputBar.frame.lc
            Accessible.checkable: false
            onClicked: inputBar.sendRequested()
        }
    }
}
