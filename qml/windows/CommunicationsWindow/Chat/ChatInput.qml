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
Rectangle {
    id: inputBar

    property Item frame
    property QtObject uiData: null
    readonly property string text: field.text
    readonly property bool canSend: uiData !== null
                                    && (field.text.trim().length > 0
                                        || (uiData.attachmentsToSendModel && uiData.attachmentsToSendModel.count > 0))

    signal sendRequested()

    function clear() {
        field.clear()
    }
    function focusInput() {
        field.forceActiveFocus()
    }

    implicitHeight: row.implicitHeight + 2 * Metrics.spacingMedium
    color: frame.styleColor("ContentBackground")

    // The text of the session the page shows now.
    onUiDataChanged: field.text = uiData ? uiData.getChatMessageInputText() : ""
    Component.onCompleted: field.text = uiData ? uiData.getChatMessageInputText() : ""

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
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(field.implicitHeight, 120)

            TextArea {
                id: field

                objectName: "chatInput"
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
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
                Keys.onPressed: {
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
