import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The advanced presence dialog: the custom state chosen in the presence
// menu, how long it lasts, where calls go meanwhile (the recent transfer
// numbers of recentNumbersModel, or a new number) and whether the user is
// reminded or alerted first. It opens while the window's
// showNordicPresenceDialog is true and sets it back to false when it
// closes; "Set" publishes through the presence helper, Escape or Cancel
// publish nothing.
Popup {
    id: dialog

    property Item frame
    // The window's recent transfer numbers: "Do Not Transfer", the numbers,
    // then "Add a Number...". The window makes the list when the dialog is
    // first asked for, so it is read as the dialog opens.
    property var numbers: null
    readonly property int stateNumber: presenceHelper ? presenceHelper.advancedPresenceState : 0
    // Minutes the state lasts; 0 for no end, -1 for the end of the day.
    property int duration: 0
    property int numberRow: 0
    readonly property bool addingNumber: numbers !== null && numberRow === numbers.indexOfAddANumber
    property int rings: 2

    // The end of the state for the chosen duration; an invalid date for none.
    function endTime() {
        if (duration === 0)
            return new Date(NaN)
        var end = new Date()
        if (duration < 0)
            end.setHours(23, 59, 0, 0)
        else
            end.setTime(end.getTime() + duration * 60000)
        return end
    }
    function durationText(minutes) {
        if (minutes === 0)
            return qsTr("No end")
        if (minutes < 0)
            return qsTr("End of the day")
        return qsTr("%n hour(s)", "", minutes / 60)
    }
    function transferNumber() {
        if (!numbers || numberRow === numbers.indexOfDoNotTransfer)
            return ""
        if (addingNumber)
            return newNumber.text.trim()
        return numbers.getNumberFromIndex(numberRow)
    }
    function accept() {
        if (!setButton.enabled)
            return
        if (presenceHelper)
            presenceHelper.publishAdvancedPresence(endTime(), transferNumber(), ringReminder.checked,
                                                   alertFirst.checked, alertFirst.checked ? rings : 0)
        close()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(frame.width - 2 * Metrics.spacingLarge, 360)
    padding: Metrics.spacingLarge + Metrics.spacingMedium
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    onAboutToShow: {
        numbers = rootWindow.recentNumbersModel
        duration = 0
        numberRow = numbers ? Math.max(0, numbers.getIndexOfNumber(presenceHelper ? presenceHelper.currentNumber() : "")) : 0
        newNumber.text = ""
        ringReminder.checked = false
        alertFirst.checked = false
        rings = 2
    }
    onOpened: setButton.forceActiveFocus()
    onClosed: rootWindow.showNordicPresenceDialog = false

    // The popup sets its dimmer's opacity itself: the scrim's colour
    // carries the transparency.
    Overlay.modal: Rectangle {
        readonly property color shade: dialog.frame.styleColor("PureBlack")

        color: Qt.rgba(shade.r, shade.g, shade.b, 0.4)
    }

    background: Rectangle {
        radius: 8
        color: dialog.frame.styleColor("ContentBackground")
        border.width: Metrics.borderWidth
        border.color: dialog.frame.styleColor("Separators")
    }

    // A check box of the dialog, in the style's colours.
    component CheckRow: AbstractButton {
        id: check

        checkable: true
        focusPolicy: Qt.StrongFocus
        implicitHeight: 28
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        Accessible.checked: checked
        Keys.onReturnPressed: toggle()
        Keys.onEnterPressed: toggle()

        contentItem: RowLayout {
            spacing: Metrics.spacingMedium

            Rectangle {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                radius: Metrics.radius
                color: check.checked ? dialog.frame.styleColor("PrimaryButton") : dialog.frame.styleColor("ContentBackground")
                border.width: check.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: check.visualFocus ? dialog.frame.styleColor("FocusRing")
                                                : check.checked ? dialog.frame.styleColor("PrimaryButton")
                                                                : dialog.frame.styleColor("PrimarySeparator")

                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    radius: 2
                    visible: check.checked
                    color: dialog.frame.styleColor("PrimaryButtonReverse")
                }
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: check.text
                font.family: dialog.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: check.enabled ? dialog.frame.styleColor("PrimaryText") : dialog.frame.styleColor("DisabledText")
                wrapMode: Text.Wrap
            }
        }
    }

    // A push button at the bottom of the dialog.
    component DialogButton: AbstractButton {
        id: button

        property bool primary: false

        focusPolicy: Qt.StrongFocus
        implicitHeight: 32
        implicitWidth: Math.max(72, label.implicitWidth + 2 * Metrics.spacingLarge)
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Text {
            textFormat: Text.PlainText
            id: label

            text: button.text
            font.family: dialog.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.weight: Font.Medium
            color: !button.enabled ? dialog.frame.styleColor("DisabledText")
                                   : button.primary ? dialog.frame.styleColor("PrimaryButtonReverse")
                                                    : dialog.frame.styleColor("PrimaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: Metrics.radius
            color: !button.enabled ? dialog.frame.styleColor("DisabledBackground")
                                   : button.primary ? dialog.frame.styleColor("PrimaryButton")
                                                    : button.hovered ? dialog.frame.styleColor("HoverBackground")
                                                                     : dialog.frame.styleColor("ContentBackground")
            border.width: button.visualFocus ? Metrics.focusRingWidth : button.primary ? 0 : Metrics.borderWidth
            border.color: button.visualFocus ? dialog.frame.styleColor("FocusRing") : dialog.frame.styleColor("PrimarySeparator")
        }
    }

    // A caption above a group of choices.
    component Caption: Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.topMargin: Metrics.spacingMedium
        font.family: dialog.frame.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        font.weight: Font.Medium
        color: dialog.frame.styleColor("DimmedText")
        wrapMode: Text.Wrap
    }

    contentItem: ColumnLayout {
        spacing: Metrics.spacingSmall
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        Text {
            textFormat: Text.PlainText
            id: title

            Layout.fillWidth: true
            text: qsTr("Availability details") + dialog.frame.lc
            font.family: dialog.frame.fontFamily
            font.pixelSize: Metrics.titlePixelSize
            font.weight: Font.Medium
            color: dialog.frame.styleColor("PrimaryText")
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            objectName: "advancedPresenceState"
            Layout.fillWidth: true
            // The state as the presence menu names it.
            text: (presenceHelper ? presenceHelper.availabilityText(dialog.stateNumber) : "") + dialog.frame.lc
            font.family: dialog.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: dialog.frame.styleColor("SecondaryText")
            wrapMode: Text.Wrap
        }

        Caption {
            text: qsTr("Until") + dialog.frame.lc
        }

        Flow {
            Layout.fillWidth: true
            spacing: Metrics.spacingSmall

            Repeater {
                model: [0, 60, 120, 240, -1]

                FilterChip {
                    objectName: "durationChip"
                    frame: dialog.frame
                    text: dialog.durationText(modelData) + dialog.frame.lc
                    current: dialog.duration === modelData
                    onChosen: dialog.duration = modelData
                }
            }
        }

        Caption {
            text: qsTr("Transfer calls to") + dialog.frame.lc
        }

        ListView {
            id: numberList

            objectName: "transferNumberList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count, 4) * 36
            clip: true
            model: dialog.numbers
            currentIndex: dialog.numberRow
            keyNavigationEnabled: true
            focus: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Transfer calls to") + dialog.frame.lc
            onCurrentIndexChanged: dialog.numberRow = currentIndex

            ScrollBar.vertical: ScrollBar {
                policy: numberList.contentHeight > numberList.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            delegate: AbstractButton {
                id: row

                readonly property bool chosen: ListView.isCurrentItem

                objectName: "transferNumberRow"
                width: ListView.view.width
                height: 36
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.ListItem
                Accessible.name: model.display
                Accessible.selected: chosen
                onClicked: dialog.numberRow = index

                contentItem: Text {
                    leftPadding: Metrics.spacingMedium
                    rightPadding: Metrics.spacingMedium
                    // Contact names come from the provider.
                    textFormat: Text.PlainText
                    text: model.display
                    font.family: dialog.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: row.chosen ? Font.Medium : Font.Normal
                    color: dialog.frame.styleColor("PrimaryText")
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                background: Rectangle {
                    radius: Metrics.radius
                    color: row.chosen ? dialog.frame.styleColor("ListSelectedBackground")
                                      : row.hovered ? dialog.frame.styleColor("ListHoverBackground") : "transparent"
                    border.width: row.chosen && numberList.activeFocus ? Metrics.focusRingWidth : 0
                    border.color: dialog.frame.styleColor("FocusRing")
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            visible: dialog.addingNumber
            radius: Metrics.radius
            color: dialog.frame.styleColor("SearchBackground")
            border.width: newNumber.activeFocus ? Metrics.focusRingWidth : 0
            border.color: dialog.frame.styleColor("FocusRing")

            TextInput {
                id: newNumber

                objectName: "newTransferNumber"
                anchors.fill: parent
                anchors.leftMargin: Metrics.spacingMedium
                anchors.rightMargin: Metrics.spacingMedium
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                selectByMouse: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9+*#() \/.-]{0,40}/ }
                font.family: dialog.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: dialog.frame.styleColor("PrimaryText")
                selectionColor: dialog.frame.styleColor("ListSelectedBackground")
                selectedTextColor: dialog.frame.styleColor("PrimaryText")
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("New transfer number") + dialog.frame.lc
                Keys.onReturnPressed: dialog.accept()
                Keys.onEnterPressed: dialog.accept()

                Text {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: newNumber.text.length === 0
                    text: qsTr("Phone number") + dialog.frame.lc
                    font: newNumber.font
                    color: dialog.frame.styleColor("DimmedText")
                    elide: Text.ElideRight
                }
            }
        }

        Caption {
            text: qsTr("Calls") + dialog.frame.lc
        }

        CheckRow {
            id: ringReminder

            objectName: "ringReminder"
            Layout.fillWidth: true
            text: qsTr("Ring once to remind me") + dialog.frame.lc
        }

        CheckRow {
            id: alertFirst

            objectName: "alertMeFirst"
            Layout.fillWidth: true
            enabled: dialog.transferNumber().length > 0
            text: qsTr("Alert me before the call is transferred") + dialog.frame.lc
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 16 + Metrics.spacingMedium
            spacing: Metrics.spacingSmall
            visible: alertFirst.checked && alertFirst.enabled

            Repeater {
                model: [2, 4, 6]

                FilterChip {
                    frame: dialog.frame
                    text: qsTr("%n ring(s)", "", modelData) + dialog.frame.lc
                    current: dialog.rings === modelData
                    onChosen: dialog.rings = modelData
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Metrics.spacingLarge
            spacing: Metrics.spacingMedium

            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                objectName: "advancedPresenceCancel"
                text: qsTr("Cancel") + dialog.frame.lc
                onClicked: dialog.close()
            }

            DialogButton {
                id: setButton

                objectName: "advancedPresenceSet"
                primary: true
                enabled: !dialog.addingNumber || newNumber.text.trim().length > 0
                text: qsTr("Set") + dialog.frame.lc
                onClicked: dialog.accept()
            }
        }
    }
}
