import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The dial pad of a connected call (Communications ▸ Dial Pad): each key,
// clicked or typed (0 to 9, * and #), goes to the call as a tone through
// the session's UI data. It shows while the UI data's dialpadVisible is set
// and lies over the stage, leaving the call controls free; Escape or Close
// hides it. The keys sent since it opened show above the keypad.
FocusScope {
    id: dialpad

    property Item frame
    // The session's CommsSessionUiData.
    property QtObject uiData: null
    readonly property bool open: uiData !== null && uiData.dialpadVisible
    // The keys sent since the dial pad opened, and whether the last one
    // was refused (the call takes no tones now).
    property string sent: ""
    property bool refused: false

    readonly property var keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]

    function send(key) {
        if (!dialpad.open)
            return
        dialpad.refused = !dialpad.uiData.sendDialpadTone(key)
        if (!dialpad.refused)
            dialpad.sent += key
    }
    function close() {
        if (dialpad.uiData !== null)
            dialpad.uiData.dialpadVisible = false
    }

    visible: open
    // Closed, it takes no keys even while it still holds the focus.
    enabled: open
    implicitWidth: card.width
    implicitHeight: card.height

    onOpenChanged: {
        sent = ""
        refused = false
        if (open)
            forceActiveFocus()
    }

    Keys.onPressed: {
        if (dialpad.open && dialpad.keys.indexOf(event.text) >= 0) {
            dialpad.send(event.text)
            event.accepted = true
        }
    }
    Keys.onEscapePressed: dialpad.close()

    Accessible.role: Accessible.Pane
    Accessible.name: heading.text

    Rectangle {
        id: card

        objectName: "callDialpadCard"
        width: column.implicitWidth + 2 * Metrics.spacingLarge
        height: column.implicitHeight + 2 * Metrics.spacingLarge
        radius: 2 * Metrics.radius
        color: dialpad.frame.styleColor("ContentBackground")
        border.color: dialpad.frame.styleColor("Separators")
        border.width: Metrics.borderWidth

        // The stage below takes no clicks through the card.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: dialpad.forceActiveFocus()
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Metrics.spacingLarge
            spacing: Metrics.spacingMedium

            RowLayout {
                Layout.fillWidth: true
                spacing: Metrics.spacingMedium

                Text {
                    id: heading

                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("Dial pad") + dialpad.frame.lc
                    font.family: dialpad.frame.fontFamily
                    font.pixelSize: Metrics.subtitlePixelSize
                    font.weight: Font.Medium
                    color: dialpad.frame.styleColor("PrimaryText")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Button {
                    id: closeButton

                    objectName: "callDialpadClose"
                    text: qsTr("Close") + dialpad.frame.lc
                    font.family: dialpad.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    focusPolicy: Qt.NoFocus
                    Accessible.name: text
                    onClicked: dialpad.close()
                }
            }

            // What was sent, or why the last key was not.
            Text {
                objectName: "callDialpadSent"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, 24)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideLeft
                text: dialpad.refused ? qsTr("The call takes no tones now.") + dialpad.frame.lc : dialpad.sent
                font.family: dialpad.frame.fontFamily
                font.pixelSize: dialpad.refused ? Metrics.fontPixelSize : Metrics.titlePixelSize
                color: dialpad.refused ? dialpad.frame.styleColor("SymbolicRed")
                                       : dialpad.frame.styleColor("PrimaryText")
                Accessible.role: dialpad.refused ? Accessible.AlertMessage : Accessible.StaticText
                Accessible.name: text
            }

            GridLayout {
                Layout.alignment: Qt.AlignHCenter
                columns: 3
                rowSpacing: Metrics.spacingMedium
                columnSpacing: Metrics.spacingLarge

                Repeater {
                    model: dialpad.keys

                    delegate: AbstractButton {
                        id: keyButton

                        objectName: "callDialpadKey"
                        implicitWidth: 48
                        implicitHeight: 48
                        // The pad keeps the keyboard: typed keys are tones too.
                        focusPolicy: Qt.NoFocus
                        hoverEnabled: true
                        text: modelData
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData
                        onClicked: dialpad.send(modelData)

                        background: Rectangle {
                            radius: width / 2
                            color: keyButton.pressed ? dialpad.frame.styleColor("ListSelectedBackground")
                                   : keyButton.hovered ? dialpad.frame.styleColor("HoverBackground")
                                   : "transparent"
                            border.width: Metrics.borderWidth
                            border.color: dialpad.frame.styleColor("Separators")
                        }

                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: modelData
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: dialpad.frame.fontFamily
                            font.pixelSize: Metrics.titlePixelSize
                            color: dialpad.frame.styleColor("PrimaryText")
                        }
                    }
                }
            }
        }
    }
}
