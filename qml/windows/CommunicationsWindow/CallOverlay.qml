import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One of the session's call overlays over the page: transfer the call to a
// number (blind), add a number to the call, or park the call. It shows
// while its flag of the session's UI data is set (callTransferVisible,
// addParticipantsVisible, callParkVisible) and hands what the user typed to
// the UI data, which checks it: a bad number leaves a line that says why
// and changes nothing. Escape or Cancel closes it, Enter confirms.
Rectangle {
    id: overlay

    property Item frame
    // The session's CommsSessionUiData.
    property QtObject uiData: null
    // What the overlay does.
    readonly property int transferMode: 0
    readonly property int addMode: 1
    readonly property int parkMode: 2
    property int mode: transferMode
    // The result of the last confirmation (CommsSessionUiData.OverlayResult).
    property int result: 0
    property bool tried: false
    readonly property bool open: uiData !== null && (mode === transferMode ? uiData.callTransferVisible
                                                     : mode === addMode ? uiData.addParticipantsVisible
                                                                        : uiData.callParkVisible)
    // Where the call waits once parked.
    readonly property string parkedSlot: mode === parkMode && uiData !== null ? uiData.parkedSlot : ""
    readonly property bool parked: parkedSlot.length > 0
    readonly property string errorText: {
        if (!tried || result === 0)
            return ""
        var lc = overlay.frame.lc
        if (result === 1)
            return qsTr("Enter a number.") + lc
        if (result === 2)
            return (mode === parkMode ? qsTr("Enter the park slot in digits only.")
                                      : qsTr("Enter a phone number: digits, with + * # where needed.")) + lc
        if (mode === transferMode)
            return qsTr("The call cannot be transferred now.") + lc
        if (mode === addMode)
            return qsTr("The number cannot be added to the call now.") + lc
        return qsTr("The call cannot be parked there.") + lc
    }

    visible: open
    // The page shows faintly through.
    color: {
        var base = overlay.frame.styleColor("MainBackground")
        return Qt.rgba(base.r, base.g, base.b, 0.85)
    }

    function close() {
        if (overlay.uiData !== null)
            overlay.uiData.closeContactList()
    }

    function confirm() {
        if (overlay.uiData === null)
            return
        if (overlay.parked) {
            overlay.close()
            return
        }
        var text = numberField.text
        overlay.result = mode === transferMode ? overlay.uiData.transferCallToNumber(text)
                       : mode === addMode ? overlay.uiData.addParticipantNumber(text)
                                          : overlay.uiData.parkCall(text)
        overlay.tried = true
    }

    // Each opening starts empty, with the key focus in the field.
    function reset() {
        numberField.text = ""
        overlay.tried = false
        overlay.result = 0
        numberField.forceActiveFocus()
    }

    onOpenChanged: {
        if (open)
            reset()
    }
    Component.onCompleted: {
        if (open)
            reset()
    }

    // Parked: the field goes, the key focus moves to Close.
    onParkedChanged: {
        if (parked && open)
            confirmButton.forceActiveFocus()
    }

    // The page below takes no clicks while the overlay shows.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Keys.onEscapePressed: overlay.close()

    Rectangle {
        id: card

        objectName: "callOverlayCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Metrics.spacingLarge,
                        Math.max(320, cardColumn.implicitWidth + 2 * Metrics.spacingLarge))
        height: cardColumn.implicitHeight + 2 * Metrics.spacingLarge
        radius: 2 * Metrics.radius
        color: overlay.frame.styleColor("ContentBackground")
        border.color: overlay.frame.styleColor("Separators")
        border.width: Metrics.borderWidth

        ColumnLayout {
            id: cardColumn

            anchors.fill: parent
            anchors.margins: Metrics.spacingLarge
            spacing: Metrics.spacingMedium

            Text {
                id: heading

                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: (overlay.mode === overlay.transferMode ? qsTr("Transfer call")
                       : overlay.mode === overlay.addMode ? qsTr("Add participant")
                                                          : qsTr("Park call")) + overlay.frame.lc
                font.family: overlay.frame.fontFamily
                font.pixelSize: Metrics.subtitlePixelSize
                font.weight: Font.Medium
                color: overlay.frame.styleColor("PrimaryText")
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                id: fieldLabel

                Layout.fillWidth: true
                visible: !overlay.parked
                textFormat: Text.PlainText
                text: (overlay.mode === overlay.transferMode ? qsTr("Transfer the call to this number:")
                       : overlay.mode === overlay.addMode ? qsTr("Call this number into the call:")
                                                          : qsTr("Park slot (leave empty to take a free one):"))
                      + overlay.frame.lc
                font.family: overlay.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: overlay.frame.styleColor("SecondaryText")
                wrapMode: Text.Wrap
            }

            TextField {
                id: numberField

                objectName: "callOverlayField"
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                visible: !overlay.parked
                maximumLength: 64
                selectByMouse: true
                placeholderText: (overlay.mode === overlay.parkMode ? qsTr("Slot")
                                                                    : qsTr("Phone number")) + overlay.frame.lc
                placeholderTextColor: overlay.frame.styleColor("DimmedText")
                inputMethodHints: overlay.mode === overlay.parkMode ? Qt.ImhDigitsOnly : Qt.ImhDialableCharactersOnly
                color: overlay.frame.styleColor("PrimaryText")
                font.family: overlay.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                leftPadding: 10
                rightPadding: 10
                Accessible.name: fieldLabel.text
                Accessible.description: overlay.errorText

                onAccepted: overlay.confirm()
                onTextEdited: overlay.tried = false
                Keys.onEscapePressed: overlay.close()

                background: Rectangle {
                    radius: Metrics.radius
                    color: overlay.frame.styleColor("MainBackground")
                    border.width: numberField.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: overlay.errorText.length > 0 ? overlay.frame.styleColor("SymbolicRed")
                                  : numberField.activeFocus ? overlay.frame.styleColor("FocusRing")
                                                            : overlay.frame.styleColor("Separators")
                }
            }

            Text {
                objectName: "callOverlayError"
                Layout.fillWidth: true
                visible: text.length > 0
                textFormat: Text.PlainText
                text: overlay.errorText
                font.family: overlay.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: overlay.frame.styleColor("SymbolicRed")
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Text {
                objectName: "callOverlayResult"
                Layout.fillWidth: true
                visible: overlay.parked
                textFormat: Text.PlainText
                text: qsTr("The call is parked in slot %1. It waits there until someone picks it up.")
                      .arg(overlay.parkedSlot) + overlay.frame.lc
                font.family: overlay.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: overlay.frame.styleColor("PrimaryText")
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: Metrics.spacingMedium
                spacing: Metrics.spacingMedium

                Button {
                    id: cancelButton

                    objectName: "callOverlayCancel"
                    visible: !overlay.parked
                    text: qsTr("Cancel") + overlay.frame.lc
                    font.family: overlay.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: text
                    onClicked: overlay.close()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onEscapePressed: overlay.close()

                    // In the style's colours, light or dark, as the other
                    // secondary buttons of the client.
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: cancelButton.text
                        font: cancelButton.font
                        color: overlay.frame.styleColor("PrimaryText")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    background: Rectangle {
                        implicitWidth: 88
                        implicitHeight: 36
                        radius: Metrics.radius
                        color: cancelButton.down || cancelButton.hovered ? overlay.frame.styleColor("HoverBackground")
                                                                         : overlay.frame.styleColor("ContentBackground")
                        border.width: cancelButton.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                        border.color: cancelButton.visualFocus ? overlay.frame.styleColor("FocusRing")
                                                               : overlay.frame.styleColor("Separators")
                    }
                }

                Button {
                    id: confirmButton

                    objectName: "callOverlayConfirm"
                    text: (overlay.parked ? qsTr("Close")
                           : overlay.mode === overlay.transferMode ? qsTr("Transfer")
                           : overlay.mode === overlay.addMode ? qsTr("Add") : qsTr("Park")) + overlay.frame.lc
                    font.family: overlay.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: Font.Medium
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: text
                    onClicked: overlay.confirm()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onEscapePressed: overlay.close()

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: confirmButton.text
                        font: confirmButton.font
                        color: overlay.frame.styleColor("PrimaryButtonReverse")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    background: Rectangle {
                        implicitWidth: 88
                        implicitHeight: 36
                        radius: Metrics.radius
                        color: {
                            var base = overlay.frame.styleColor("PrimaryButton")
                            return confirmButton.down ? Qt.darker(base, 1.2)
                                                      : confirmButton.hovered ? Qt.darker(base, 1.1) : base
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: Metrics.radius + 3
                            color: "transparent"
                            border.width: Metrics.focusRingWidth
                            border.color: overlay.frame.styleColor("FocusRing")
                            visible: confirmButton.visualFocus
                        }
                    }
                }
            }
        }
    }
}
