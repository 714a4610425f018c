import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The contact card of a session's party (or of a new contact): the name,
// the start buttons of the card's actions, the field rows in the card's
// order and a footer with Edit, Save, Cancel, Delete, Add and Import, all
// bound to a ContactCardData (cardData). Values from outside are plain
// text on one line, elided; typed values are checked by the card before
// anything is stored.
ColumnLayout {
    id: card

    property Item frame
    property QtObject cardData: null
    // False where the card is a page of its own (a creation tab's new
    // contact): the note about an unknown number does not apply there.
    property bool shownInInfoPane: true

    // ContactCardModes: 1 view, 2 add, 3 edit, 4 read-only.
    readonly property int mode: cardData !== null ? cardData.mode : 0
    readonly property bool editing: cardData !== null && cardData.addOrEditMode
    // Bumped when the contact changes, so that the rows read their values
    // again.
    property int revision: 0
    // The typed values by field type, and the refused ones' reasons.
    property var edits: ({})
    property var errors: ({})
    property string saveError: ""

    spacing: Metrics.spacingMedium

    function actionOf(kind) {
        var provider = cardData !== null ? cardData.actionsProvider : null
        return provider !== null ? provider.getActionById(kind) : null
    }

    function dropEdits() {
        edits = ({})
        errors = ({})
        saveError = ""
        revision++
    }

    function save() {
        if (cardData === null)
            return
        var refused = ({})
        var any = false
        for (var type in edits) {
            var reason = cardData.fieldError(Number(type), edits[type])
            if (reason.length > 0) {
                refused[type] = reason
                any = true
            }
        }
        errors = refused
        if (any)
            return
        if (cardData.saveFields(edits)) {
            dropEdits()
        } else {
            saveError = qsTr("The contact could not be saved.")
        }
    }

    function cancel() {
        var adding = mode === 2
        dropEdits()
        if (cardData === null)
            return
        if (adding)
            cardData.close()
        else
            cardData.mode = 1
    }

    Connections {
        target: card.cardData
        function onContactChanged() { card.revision++ }
        function onSaveDetails() { card.save() }
        function onCancelEdit() { card.dropEdits(); if (card.cardData.mode === 3) card.cardData.mode = 1 }
    }

    Text {
        objectName: "contactCardName"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: card.cardData !== null ? (card.revision, card.cardData.displayName) : ""
        maximumLineCount: 1
        elide: Text.ElideRight
        font.family: card.frame.fontFamily
        font.pixelSize: Metrics.subtitlePixelSize
        font.weight: Font.Medium
        color: card.frame.styleColor("PrimaryText")
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        objectName: "contactCardNotice"
        Layout.fillWidth: true
        visible: text.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: (card.mode === 2 && card.shownInInfoPane ? qsTr("This number or address is not in your contacts.")
               : card.mode === 4 ? qsTr("This contact cannot be changed.") : "") + card.frame.lc
        font.family: card.frame.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        color: card.frame.styleColor("SecondaryText")
    }

    // The card's start buttons.
    Flow {
        objectName: "contactCardActions"
        Layout.fillWidth: true
        spacing: Metrics.spacingSmall
        visible: !card.editing

        Repeater {
            model: [
                { "kind": 4, "label": QT_TR_NOOP("Call") },
                { "kind": 6, "label": QT_TR_NOOP("Video call") },
                { "kind": 36, "label": QT_TR_NOOP("Chat") }
            ]
            delegate: FormButton {
                readonly property QtObject coreAction: (card.revision, card.actionOf(modelData.kind))
                objectName: "contactCardAction" + modelData.kind
                frame: card.frame
                visible: coreAction !== null
                enabled: coreAction !== null && coreAction.enabled
                text: qsTr(modelData.label) + card.frame.lc
                onClicked: coreAction.trigger()
            }
        }
    }

    // The fields in the card's order.
    Repeater {
        objectName: "contactCardFields"
        model: card.cardData !== null ? card.cardData.fieldsModel : null

        delegate: ColumnLayout {
            id: row

            readonly property string value: card.cardData !== null ? (card.revision, card.cardData.fieldValue(fieldType))
                                                                   : ""
            readonly property bool editable: card.editing && fieldEditable
            readonly property string error: card.errors[fieldType] !== undefined ? card.errors[fieldType] : ""

            objectName: "contactCardField" + fieldType
            Layout.fillWidth: true
            spacing: Metrics.spacingSmall
            visible: editable || value.length > 0

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: fieldName
                elide: Text.ElideRight
                font.family: card.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: card.frame.styleColor("SecondaryText")
            }

            Text {
                objectName: "contactCardValue"
                Layout.fillWidth: true
                visible: !row.editable
                textFormat: Text.PlainText
                text: row.value
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: card.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: card.frame.styleColor("PrimaryText")
                Accessible.role: Accessible.StaticText
                Accessible.name: fieldName + " " + text
            }

            TextField {
                id: editor

                objectName: "contactCardEditor"
                Layout.fillWidth: true
                visible: row.editable
                text: row.value
                maximumLength: 256
                selectByMouse: true
                color: card.frame.styleColor("PrimaryText")
                font.family: card.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                Accessible.name: fieldName
                Accessible.description: row.error
                onTextEdited: {
                    var changed = card.edits
                    changed[fieldType] = text
                    card.edits = changed
                }
                // A value the card takes is looked up in the directory; a
                // refused one is not.
                onEditingFinished: {
                    if (card.mode === 2 && card.cardData !== null && text.length > 0
                            && card.cardData.fieldError(fieldType, text).length === 0)
                        card.cardData.trySyncing(fieldType)
                }

                background: Rectangle {
                    implicitHeight: 32
                    radius: Metrics.radius
                    color: card.frame.styleColor("MainBackground")
                    border.width: editor.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: row.error.length > 0 ? card.frame.styleColor("SymbolicRed")
                                  : editor.activeFocus ? card.frame.styleColor("FocusRing")
                                                       : card.frame.styleColor("Separators")
                }
            }

            Text {
                Layout.fillWidth: true
                visible: row.error.length > 0
                textFormat: Text.PlainText
                text: row.error
                wrapMode: Text.Wrap
                font.family: card.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: card.frame.styleColor("SymbolicRed")
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    Text {
        objectName: "contactCardSaveError"
        Layout.fillWidth: true
        visible: card.saveError.length > 0
        textFormat: Text.PlainText
        text: card.saveError
        wrapMode: Text.Wrap
        font.family: card.frame.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        color: card.frame.styleColor("SymbolicRed")
    }

    // The footer.
    Flow {
        objectName: "contactCardFooter"
        Layout.fillWidth: true
        Layout.topMargin: Metrics.spacingMedium
        spacing: Metrics.spacingSmall

        FormButton {
            objectName: "contactCardEdit"
            visible: card.mode === 1 && card.cardData !== null && !card.cardData.newContact
            text: qsTr("Edit") + card.frame.lc
            frame: card.frame
            onClicked: { card.dropEdits(); card.cardData.mode = 3 }
        }

        FormButton {
            objectName: "contactCardAdd"
            visible: card.mode === 1 && card.cardData !== null && card.cardData.newContact
            text: qsTr("Add to contacts") + card.frame.lc
            frame: card.frame
            onClicked: card.cardData.mode = 2
        }

        FormButton {
            objectName: "contactCardSave"
            visible: card.editing
            text: (card.mode === 2 ? qsTr("Add to contacts") : qsTr("Save")) + card.frame.lc
            frame: card.frame
            primary: true
            onClicked: card.save()
        }

        FormButton {
            objectName: "contactCardCancel"
            visible: card.editing
            text: qsTr("Cancel") + card.frame.lc
            frame: card.frame
            onClicked: card.cancel()
        }

        FormButton {
            objectName: "contactCardImport"
            visible: card.cardData !== null && card.cardData.importFromDirectoryPossible && card.mode !== 4
            text: qsTr("Import from directory") + card.frame.lc
            frame: card.frame
            onClicked: card.cardData.importFromDirectory()
        }

        FormButton {
            objectName: "contactCardDelete"
            visible: card.mode === 1 && card.cardData !== null && !card.cardData.newContact
            text: qsTr("Delete") + card.frame.lc
            frame: card.frame
            onClicked: card.cardData.deleteContact()
        }
    }
}
