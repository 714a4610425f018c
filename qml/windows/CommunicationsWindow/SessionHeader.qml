import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// Who or what the session is (the window's title), with the party's
// initials or the picture of a call, and where the session stands. A
// detached creation tab shows its name only.
Rectangle {
    id: header

    property Item frame
    property string title: ""
    // The title's initials; empty when the title is no name.
    property string initials: ""
    property string stateText: ""
    // The style colour of the state's mark.
    property string stateColorName: "DimmedText"
    // How the call is recorded (Call::RecordingState): 1 recording, 2
    // paused, anything else not at all.
    property int recordingState: 0
    property bool sessionOver: false
    property bool creationWindow: false
    // The toggles of the right pane's information and chat, shown when the
    // session has a pane to show; each asks the page to switch its pane.
    property bool panesAvailable: false
    property bool infoPaneOpen: false
    property bool chatOpen: false
    // The session is a conference with a participant list, and that list
    // is open.
    property bool participantsAvailable: false
    property bool participantsOpen: false
    // The session's hub page can be shown (the hub is usable and has an
    // address), and it is open.
    property bool hubAvailable: false
    property bool hubOpen: false
    signal hubToggled()
    signal participantsToggled()
    signal infoPaneToggled()
    signal chatToggled()

    implicitHeight: headerRow.implicitHeight + 2 * Metrics.spacingLarge
    color: header.frame.styleColor("ContentBackground")

    RowLayout {
        id: headerRow

        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingLarge
        spacing: Metrics.spacingLarge

        Rectangle {
            objectName: "headerAvatar"
            implicitWidth: 40
            implicitHeight: 40
            radius: width / 2
            color: header.frame.styleColor("AvatarBackground")
            opacity: header.sessionOver ? 0.6 : 1.0
            Accessible.ignored: true

            Text {
                id: headerInitials
                textFormat: Text.PlainText

                anchors.centerIn: parent
                text: header.initials
                font.family: header.frame.fontFamily
                font.pixelSize: Metrics.subtitlePixelSize
                font.weight: Font.Medium
                color: header.frame.styleColor("PrimaryText")
            }

            Image {
                anchors.centerIn: parent
                visible: headerInitials.text.length === 0
                source: visible ? header.frame.iconPrefix + "presence/avatar_callonly_small.png" : ""
                sourceSize: Qt.size(20, 20)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingSmall

            Text {
                objectName: "sessionTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: header.title
                font.family: header.frame.fontFamily
                font.pixelSize: Metrics.subtitlePixelSize
                font.weight: Font.Medium
                color: header.frame.styleColor("Headers")
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // Where the session stands; reachable with Tab so that a
            // screen reader reads it out.
            FocusScope {
                id: stateLine

                objectName: "sessionState"
                visible: !header.creationWindow
                Layout.fillWidth: true
                implicitHeight: stateRow.implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.StaticText
                Accessible.name: stateText.text
                Accessible.focusable: true

                RowLayout {
                    id: stateRow

                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Metrics.spacingMedium

                    Rectangle {
                        objectName: "stateIndicator"
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: header.frame.styleColor(header.stateColorName)
                    }

                    Text {
                        id: stateText
                        textFormat: Text.PlainText

                        objectName: "sessionStateText"
                        Layout.fillWidth: true
                        text: header.stateText + header.frame.lc
                        font.family: header.frame.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        color: header.frame.styleColor("SecondaryText")
                        elide: Text.ElideRight
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -Metrics.spacingSmall / 2
                    radius: Metrics.radius
                    color: "transparent"
                    border.width: Metrics.focusRingWidth
                    border.color: header.frame.styleColor("FocusRing")
                    visible: stateLine.activeFocus
                }
            }
        }

        // The call is recorded, by the provider or by the user's command:
        // shown for as long as it is, paused or not.
        Rectangle {
            id: recordingIndicator

            objectName: "recordingIndicator"
            readonly property bool paused: header.recordingState === 2
            visible: !header.sessionOver && (header.recordingState === 1 || paused)
            implicitWidth: recordingRow.implicitWidth + 2 * Metrics.spacingMedium
            implicitHeight: recordingRow.implicitHeight + Metrics.spacingSmall
            radius: height / 2
            color: "transparent"
            border.width: Metrics.borderWidth
            border.color: header.frame.styleColor(paused ? "Separators" : "SymbolicRed")
            Accessible.role: Accessible.StaticText
            Accessible.name: recordingText.text

            RowLayout {
                id: recordingRow

                anchors.centerIn: parent
                spacing: Metrics.spacingSmall

                // A red dot while it records, a ring while paused.
                Rectangle {
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: recordingIndicator.paused ? "transparent" : header.frame.styleColor("SymbolicRed")
                    border.width: Metrics.borderWidth
                    border.color: header.frame.styleColor(recordingIndicator.paused ? "SecondaryText" : "SymbolicRed")
                    Accessible.ignored: true
                }

                Text {
                    id: recordingText

                    objectName: "recordingText"
                    textFormat: Text.PlainText
                    text: (recordingIndicator.paused ? qsTr("Recording paused") : qsTr("Recording")) + header.frame.lc
                    font.family: header.frame.fontFamily
                    font.pixelSize: Metrics.captionPixelSize
                    font.weight: Font.Medium
                    color: header.frame.styleColor(recordingIndicator.paused ? "SecondaryText" : "SymbolicRed")
                }
            }
        }

        PaneToggle {
            objectName: "infoPaneToggle"
            visible: header.panesAvailable
            frame: header.frame
            iconPath: "components/status/info_normal.png"
            text: (header.infoPaneOpen ? qsTr("Hide information") : qsTr("Show information")) + header.frame.lc
            checked: header.infoPaneOpen
            onClicked: header.infoPaneToggled()
        }

        PaneToggle {
            objectName: "participantsPaneToggle"
            visible: header.panesAvailable && header.participantsAvailable
            frame: header.frame
            iconPath: "navigation/contacts_normal.png"
            text: (header.participantsOpen ? qsTr("Hide participants") : qsTr("Show participants")) + header.frame.lc
            checked: header.participantsOpen
            onClicked: header.participantsToggled()
        }

        PaneToggle {
            objectName: "hubPaneToggle"
            visible: header.panesAvailable && header.hubAvailable
            frame: header.frame
            iconPath: "mainwindow/actions/web_normal.png"
            text: (header.hubOpen ? qsTr("Hide the hub") : qsTr("Show the hub")) + header.frame.lc
            checked: header.hubOpen
            onClicked: header.hubToggled()
        }

        PaneToggle {
            objectName: "chatPaneToggle"
            visible: header.panesAvailable
            frame: header.frame
            iconPath: "mainwindow/actions/chat_normal.png"
            text: (header.chatOpen ? qsTr("Hide chat") : qsTr("Show chat")) + header.frame.lc
            checked: header.chatOpen
            onClicked: header.chatToggled()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Metrics.borderWidth
        color: header.frame.styleColor("Separators")
    }
}
