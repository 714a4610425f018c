import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A labelled single-line input of the login form. The label sits above the
// field and names it for assistive technology as well. A password field
// (`secret`) hides what is typed, offers a button that shows it, keeps the
// text out of the clipboard and out of the window's edit commands, and
// tells input methods not to learn from it.
//
// What is typed is no property of the field (diagnostic dumps of the page
// read properties): the page asks for it with value() when it needs it.
//
// An `invalid` field keeps a red outline, also while it has the focus, until
// the page takes the mark away. The page sets every colour.
FocusScope {
    id: field

    property string placeholderText: ""
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property string label: ""
    property bool secret: false
    property bool invalid: false
    // Texts of the show-password button.
    property string showText: ""
    property string hideText: ""

    // The window's edit commands (Cut, Copy, Paste, Select All) follow the
    // field with the focus; a password field never takes part.
    property QtObject editActions: null

    property string fontFamily: ""
    property color textColor
    property color labelColor
    property color placeholderColor
    property color fieldColor
    property color borderColor
    property color focusColor
    property color errorColor
    property color selectionColor
    property color selectedTextColor
    property string iconPrefix: ""

    property bool revealed: false
    readonly property bool empty: input.length === 0

    signal accepted()
    // The user changed what the field holds.
    signal edited()

    function value() {
        return input.text
    }
    function setValue(text) {
        input.text = text
    }
    function clear() {
        input.clear()
        revealed = false
    }
    // The text input itself (for focus).
    function inputItem() {
        return input
    }
    function focusInput() {
        input.forceActiveFocus()
    }

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    activeFocusOnTab: false

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: Metrics.spacingSmall

        Text {
            id: caption
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: field.label
            color: field.labelColor
            font.family: field.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        // The input, with the show-password button inside its right end.
        Item {
            Layout.fillWidth: true
            implicitHeight: 36

            // The field's box, under the input.
            Rectangle {
                anchors.fill: parent
                radius: Metrics.radius
                color: field.fieldColor
                border.width: input.activeFocus || field.invalid ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: field.invalid ? field.errorColor
                              : input.activeFocus ? field.focusColor : field.borderColor
            }

            TextInput {
                id: input

                anchors.fill: parent
                focus: true
                activeFocusOnTab: true
                leftPadding: Metrics.spacingMedium + Metrics.spacingSmall
                rightPadding: field.secret ? revealLoader.width + Metrics.spacingMedium : leftPadding
                topPadding: 0
                bottomPadding: 0
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                // Read-only while a sign-in runs: shown quieter, still focusable.
                opacity: readOnly ? 0.6 : 1.0
                echoMode: field.secret && !field.revealed ? TextInput.Password : TextInput.Normal
                passwordCharacter: "\u2022"
                selectByMouse: true
                persistentSelection: false
                font.family: field.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: field.textColor
                selectionColor: field.selectionColor
                selectedTextColor: field.selectedTextColor

                // A password edit keeps its name to itself (so that its text is
                // never read out); its label then goes into the description.
                Accessible.name: field.label
                Accessible.description: field.secret ? field.label : ""
                Accessible.passwordEdit: field.secret

                Text {
                    textFormat: Text.PlainText
                    x: input.leftPadding
                    y: input.topPadding
                    width: input.width - (input.leftPadding + input.rightPadding)
                    height: input.height - (input.topPadding + input.bottomPadding)
                    visible: !input.length && !input.preeditText
                    text: field.placeholderText
                    font: input.font
                    color: field.placeholderColor
                    verticalAlignment: input.verticalAlignment
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                onAccepted: field.accepted()
                onTextEdited: field.edited()
                onActiveFocusChanged: {
                    if (field.editActions && !field.secret)
                        field.editActions.setEnabled(activeFocus, input)
                }
                onSelectedTextChanged: {
                    if (field.editActions && !field.secret && field.editActions.checkContext(input))
                        field.editActions.selectedText = selectedText
                }
                Component.onDestruction: {
                    if (field.editActions && !field.secret)
                        field.editActions.setEnabled(false, input)
                }
            }

            // Shows or hides the password; reachable with Tab right after the
            // field. Made for a password field only.
            Loader {
                id: revealLoader

                active: field.secret
                visible: active
                anchors.right: parent.right
                anchors.rightMargin: Metrics.spacingSmall / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32

                sourceComponent: LoginPressable {
                    id: revealButton

                    enabled: !input.readOnly
                    Accessible.name: field.revealed ? field.hideText : field.showText
                    onClicked: field.revealed = !field.revealed

                    Rectangle {
                        anchors.fill: parent
                        radius: Metrics.radius
                        color: "transparent"
                        border.width: revealButton.activeFocus ? Metrics.focusRingWidth : 0
                        border.color: field.focusColor
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        sourceSize.width: 16
                        sourceSize.height: 16
                        source: field.iconPrefix === "" ? ""
                                : field.iconPrefix + "components/inputs/"
                                  + (field.revealed ? "hide_password" : "show_password")
                                  + (revealButton.hovered || revealButton.activeFocus ? "_hover.png" : "_normal.png")
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
