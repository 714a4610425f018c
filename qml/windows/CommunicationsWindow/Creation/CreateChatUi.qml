import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A new chat: the people, the chat that exists with them already (its
// recent messages), the first message and Start, which sends it and opens
// the chat. A refused start leaves everything as it was and says why.
ColumnLayout {
    id: page

    property Item frame
    property QtObject creationData: null
    readonly property bool hasInputData: people.hasInput || messageField.text.length > 0

    spacing: Metrics.spacingMedium

    // Puts the smiley where the message's cursor is and gives the message
    // the keys again.
    function insertSmiley(smiley) {
        smileyPopup.close()
        messageField.insert(messageField.cursorPosition, smiley)
        messageField.forceActiveFocus()
    }

    // The first field takes the keys as the form opens. The message starts
    // with the tab's text, given once, not bound: a language change
    // re-evaluates every binding and would put it over what the user typed.
    Component.onCompleted: {
        if (creationData !== null)
            messageField.text = creationData.initialText
        people.focusSearch()
    }

    CreationPeople {
        id: people

        Layout.fillWidth: true
        frame: page.frame
        creationData: page.creationData
    }

    ListView {
        id: preview

        // The selection across the preview's messages, which Copy takes.
        readonly property QtObject selectionHelper: page.creationData !== null ? page.creationData.textSelectionHelper
                                                                              : null

        objectName: "creationChatPreview"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: Metrics.spacingSmall
        model: page.creationData !== null ? page.creationData.messageModel : null
        onCountChanged: positionViewAtEnd()
        // Another chat in the preview: nothing of the last one stays chosen.
        onModelChanged: if (selectionHelper !== null) selectionHelper.clearSelection()
        Keys.onPressed: {
            if (event.matches(StandardKey.Copy) && selectionHelper !== null) {
                selectionHelper.copy()
                event.accepted = true
            }
        }
        delegate: TextEdit {
            objectName: "creationPreviewMessage"
            width: preview.width
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            horizontalAlignment: model.direction === 0 ? Text.AlignRight : Text.AlignLeft
            text: model.messageText !== undefined ? model.messageText : ""
            font.family: page.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: page.frame.styleColor("PrimaryText")
            selectionColor: page.frame.styleColor("HighlightedBackground")
            selectedTextColor: page.frame.styleColor("PrimaryText")
            onSelectedTextChanged: {
                var helper = preview.selectionHelper
                if (helper === null)
                    return
                if (selectedText.length > 0)
                    helper.updateSelection(index, selectedText, selectionStart, selectionEnd)
                else
                    helper.deselectIndex(index)
            }
            // Copy reaches the whole selection, whichever message has the keys.
            Keys.forwardTo: [preview]
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Metrics.spacingSmall

        TextArea {
            id: messageField

            objectName: "creationMessageField"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(implicitHeight, 64)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            placeholderText: qsTr("Write a first message") + page.frame.lc
            font.family: page.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: page.frame.styleColor("PrimaryText")
            selectionColor: page.frame.styleColor("HighlightedBackground")
            selectedTextColor: page.frame.styleColor("PrimaryText")
            placeholderTextColor: page.frame.styleColor("DimmedText")
            Accessible.name: placeholderText
            background: Rectangle {
                radius: Metrics.radius
                color: page.frame.styleColor("ContentBackground")
                border.width: messageField.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: page.frame.styleColor(messageField.activeFocus ? "FocusRing" : "Separators")
            }
        }

        // The smileys a first message may carry, put where the cursor is.
        ToolButton {
            id: smileyButton

            objectName: "creationSmileyButton"
            Layout.alignment: Qt.AlignBottom
            visible: page.creationData !== null && page.creationData.smileyModel !== null
            text: "\u263A"
            font.pixelSize: Metrics.titlePixelSize
            Accessible.name: qsTr("Insert a smiley") + page.frame.lc
            ToolTip.visible: hovered && !smileyPopup.opened
            ToolTip.delay: 600
            ToolTip.text: Accessible.name
            contentItem: Text {
                textFormat: Text.PlainText
                text: smileyButton.text
                font: smileyButton.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: page.frame.styleColor("PrimaryText")
            }
            background: Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: Metrics.radius
                color: smileyButton.hovered ? page.frame.styleColor("HoverBackground") : "transparent"
                border.width: smileyButton.visualFocus ? Metrics.focusRingWidth : 0
                border.color: page.frame.styleColor("FocusRing")
            }
            onClicked: smileyPopup.open()

            Popup {
                id: smileyPopup

                objectName: "creationSmileyPopup"
                y: -height - Metrics.spacingSmall
                x: smileyButton.width - width
                padding: Metrics.spacingSmall
                focus: true
                background: Rectangle {
                    radius: Metrics.radius
                    color: page.frame.styleColor("ContentBackground")
                    border.width: Metrics.borderWidth
                    border.color: page.frame.styleColor("Separators")
                }

                contentItem: GridView {
                    id: smileyGrid

                    objectName: "creationSmileyGrid"
                    implicitWidth: 6 * cellWidth
                    implicitHeight: Math.ceil(count / 6) * cellHeight
                    cellWidth: 32
                    cellHeight: 32
                    interactive: false
                    model: page.creationData !== null ? page.creationData.smileyModel : null

                    delegate: ItemDelegate {
                        objectName: "creationSmiley"
                        width: smileyGrid.cellWidth
                        height: smileyGrid.cellHeight
                        padding: 0
                        Accessible.name: model.description
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: model.description
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: model.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            // The colour emoji font where the desktop has one.
                            font.family: "Noto Color Emoji"
                            font.pixelSize: Metrics.titlePixelSize
                            color: page.frame.styleColor("PrimaryText")
                        }
                        background: Rectangle {
                            radius: Metrics.radius
                            color: parent.hovered || parent.visualFocus ? page.frame.styleColor("HighlightedBackground")
                                                                        : "transparent"
                        }
                        onClicked: page.insertSmiley(model.text)
                    }
                }
            }
        }
    }

    CreationError {
        frame: page.frame
        creationData: page.creationData
    }

    CreationButton {
        objectName: "creationStart"
        frame: page.frame
        enabled: page.creationData !== null && people.selection !== null && people.selection.count > 0
                 && !page.creationData.hasInvalidNames && messageField.text.trim().length > 0
        text: qsTr("Start") + page.frame.lc
        onClicked: page.creationData.startChatAndCloseUi(messageField.text)
    }
}
