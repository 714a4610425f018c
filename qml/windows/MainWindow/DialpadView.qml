import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The dial pad: the number field, the keypad and the call buttons of the
// window's call actions. Every change of the number reaches the window
// (setDialpadLastDialedNumber), which makes the number the target of the
// call actions; Enter or the default call button dials it. The field
// starts with the last dialled number, and the window's dialpadText fills
// it.
FocusScope {
    id: dialpad

    property Item frame
    // The dial pad's call actions (actionId, text, enabled, isDefaultAction).
    property var buttons: null

    readonly property alias number: numberField.text
    readonly property bool hasNumber: numberField.text.trim().length > 0

    function setNumber(text) {
        numberField.text = text
        numberField.cursorPosition = numberField.text.length
    }
    // Takes the keyboard: the field, with the last dialled number when it
    // is still empty.
    function takeFocus() {
        if (numberField.text.length === 0) {
            var last = rootWindow.lastDialedNumber
            if (last.length > 0) {
                setNumber(last)
                // Typing replaces the offered number.
                numberField.selectAll()
            }
        }
        numberField.forceActiveFocus(Qt.TabFocusReason)
    }
    function append(key) {
        if (numberField.selectedText.length > 0)
            numberField.remove(numberField.selectionStart, numberField.selectionEnd)
        numberField.insert(numberField.cursorPosition, key)
        numberField.forceActiveFocus(Qt.MouseFocusReason)
    }
    function dial() {
        if (hasNumber)
            rootWindow.dialNumber(numberField.text.trim())
    }
    function trigger(actionId, isDefault) {
        if (!hasNumber)
            return
        if (isDefault || typeof actionsProvider === "undefined" || !actionsProvider)
            dial()
        else
            actionsProvider.triggerAction(actionId)
    }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Dial pad") + frame.lc

    Connections {
        target: rootWindow
        function onDialpadText(text) { dialpad.setNumber(text) }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingLarge

        // The number, with the key that takes its last character away.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 44
            radius: Metrics.radius
            color: dialpad.frame.styleColor("SearchBackground")
            border.width: numberField.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
            border.color: numberField.activeFocus ? dialpad.frame.styleColor("FocusRing")
                                                  : dialpad.frame.styleColor("Separators")

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Metrics.spacingMedium
                anchors.rightMargin: Metrics.spacingSmall
                spacing: Metrics.spacingSmall

                TextInput {
                    id: numberField

                    objectName: "dialpadNumber"
                    Layout.fillWidth: true
                    focus: true
                    clip: true
                    font.family: dialpad.frame.fontFamily
                    font.pixelSize: 20
                    color: dialpad.frame.styleColor("PrimaryText")
                    selectionColor: dialpad.frame.styleColor("AccentText")
                    selectedTextColor: dialpad.frame.styleColor("ContentBackground")
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Number to call") + dialpad.frame.lc

                    onTextChanged: rootWindow.setDialpadLastDialedNumber(text)
                    Keys.onReturnPressed: dialpad.dial()
                    Keys.onEnterPressed: dialpad.dial()

                    Text {
                        textFormat: Text.PlainText
                        anchors.fill: parent
                        visible: numberField.text.length === 0
                        text: qsTr("Enter a number or address") + dialpad.frame.lc
                        font.family: dialpad.frame.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        color: dialpad.frame.styleColor("DimmedText")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }

                ToolButton {
                    objectName: "dialpadBackspace"
                    implicitWidth: 32
                    implicitHeight: 32
                    visible: numberField.text.length > 0
                    focusPolicy: Qt.NoFocus
                    Accessible.name: qsTr("Delete the last character") + dialpad.frame.lc
                    icon.source: dialpad.frame.iconPrefix + "mainwindow/actions/backspace_normal.png"
                    icon.color: "transparent"
                    icon.width: 16
                    icon.height: 16
                    onClicked: numberField.remove(numberField.text.length - 1, numberField.text.length)
                    background: Rectangle {
                        radius: Metrics.radius
                        color: parent.hovered ? dialpad.frame.styleColor("HoverBackground") : "transparent"
                    }
                }
            }
        }

        // The keypad; the keys answer the mouse, the field the keyboard.
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            rowSpacing: Metrics.spacingMedium
            columnSpacing: Metrics.spacingLarge

            Repeater {
                model: [{ key: "1", letters: "" }, { key: "2", letters: "ABC" }, { key: "3", letters: "DEF" },
                        { key: "4", letters: "GHI" }, { key: "5", letters: "JKL" }, { key: "6", letters: "MNO" },
                        { key: "7", letters: "PQRS" }, { key: "8", letters: "TUV" }, { key: "9", letters: "WXYZ" },
                        { key: "*", letters: "" }, { key: "0", letters: "+" }, { key: "#", letters: "" }]

                delegate: AbstractButton {
                    id: keyButton

                    objectName: "dialpadKey"
                    implicitWidth: 56
                    implicitHeight: 56
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    text: modelData.key
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.key

                    onClicked: dialpad.append(modelData.key)
                    // A long press on 0 gives the international prefix.
                    onPressAndHold: {
                        if (modelData.key === "0")
                            dialpad.append("+")
                    }
                    autoRepeat: false

                    background: Rectangle {
                        radius: width / 2
                        color: keyButton.pressed ? dialpad.frame.styleColor("ListSelectedBackground")
                               : keyButton.hovered ? dialpad.frame.styleColor("HoverBackground")
                               : "transparent"
                        border.width: Metrics.borderWidth
                        border.color: dialpad.frame.styleColor("Separators")
                    }

                    contentItem: Column {
                        Text {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.key
                            font.family: dialpad.frame.fontFamily
                            font.pixelSize: 20
                            color: dialpad.frame.styleColor("PrimaryText")
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.letters
                            font.family: dialpad.frame.fontFamily
                            font.pixelSize: 11
                            color: dialpad.frame.styleColor("DimmedText")
                        }
                    }
                }
            }
        }

        // The call buttons; without any call action, one that dials. They
        // wrap onto a second line when the pane is narrow.
        Flow {
            Layout.fillWidth: true
            spacing: Metrics.spacingMedium

            Repeater {
                id: callButtons

                model: dialpad.buttons

                delegate: CallButton {
                    frame: dialpad.frame
                    objectName: "dialpadCallButton"
                    label: model.text
                    iconName: model.actionId === 6 ? "video" : model.actionId === 5 ? "other_call" : "call"
                    prominent: model.isDefaultAction === true
                    enabled: model.enabled && dialpad.hasNumber
                    onClicked: dialpad.trigger(model.actionId, model.isDefaultAction === true)
                }
            }

            CallButton {
                frame: dialpad.frame
                objectName: "dialpadCallButton"
                visible: callButtons.count === 0
                label: qsTr("Call") + dialpad.frame.lc
                iconName: "call"
                prominent: true
                enabled: dialpad.hasNumber
                onClicked: dialpad.dial()
            }
        }

        Item { Layout.fillHeight: true }
    }

    component CallButton: AbstractButton {
        id: callButton

        property Item frame
        property string label: ""
        property string iconName: "call"
        property bool prominent: false

        implicitWidth: Math.max(96, callRow.implicitWidth + 2 * Metrics.spacingLarge)
        implicitHeight: 40
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        opacity: enabled ? 1 : 0.5
        Accessible.role: Accessible.Button
        Accessible.name: label
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        background: Rectangle {
            radius: height / 2
            color: callButton.prominent ? callButton.frame.styleColor("CallButton")
                   : callButton.hovered ? callButton.frame.styleColor("HoverBackground") : "transparent"
            border.width: callButton.prominent ? 0 : Metrics.borderWidth
            border.color: callButton.frame.styleColor("Separators")

            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: height / 2
                color: "transparent"
                visible: callButton.visualFocus
                border.width: Metrics.focusRingWidth
                border.color: callButton.frame.styleColor("FocusRing")
            }
        }

        contentItem: Item {
            implicitWidth: callRow.implicitWidth
            implicitHeight: callRow.implicitHeight

            RowLayout {
                id: callRow

                anchors.centerIn: parent
                spacing: Metrics.spacingSmall

                Image {
                    // The prominent button's icon is drawn in its reverse colour.
                    source: callButton.prominent && callButton.iconName === "call"
                            ? callButton.frame.iconPrefix + "call/call_normal.png"
                            : callButton.frame.iconPrefix + "mainwindow/actions/" + callButton.iconName + "_normal.png"
                    sourceSize: Qt.size(16, 16)
                }
                Text {
                    textFormat: Text.PlainText
                    text: callButton.label
                    font.family: callButton.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: Font.Medium
                    color: callButton.prominent ? callButton.frame.styleColor("CallButtonReverse")
                                                : callButton.frame.styleColor("PrimaryText")
                }
            }
        }
    }
}
