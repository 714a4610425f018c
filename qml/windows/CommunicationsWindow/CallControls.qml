import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The call controls below the stage: answer and decline while an incoming
// call rings (uiData.canAnswer), otherwise mute, hold, and end, or leave
// for a meeting's guest. Decline and end go through the session's UI data
// (uiData.declineCall, endSession), whose session's end closes its tab or
// window; leave is the window's (leaveRequested); mute and hold are the
// session's call-menu actions, enabled as the call allows.
Rectangle {
    id: controls

    property Item frame
    // The session's CommsSessionUiData.
    property QtObject uiData: null
    property bool canLeave: false
    property bool sessionOver: false
    signal leaveRequested()
    // CommunicationsWindowMenuActions ids of the mute and hold controls.
    readonly property int muteActionId: 2
    readonly property int holdActionId: 3
    // Hold is offered only where the session's menus offer it: the
    // provider's configuration and the core decide that once per session.
    readonly property bool holdOffered: uiData !== null && uiData.callAction(holdActionId) !== null
    readonly property bool incomingCall: uiData !== null && uiData.canAnswer && !controls.sessionOver

    implicitHeight: controlsRow.implicitHeight + 2 * Metrics.spacingLarge
    color: controls.frame.styleColor("ContentBackground")

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Metrics.borderWidth
        color: controls.frame.styleColor("Separators")
    }

    RowLayout {
        id: controlsRow

        anchors.centerIn: parent
        spacing: Metrics.spacingLarge

        CallControl {
            id: answerButton

            objectName: "answerButton"
            frame: controls.frame
            uiData: controls.uiData
            visible: controls.incomingCall
            enabled: visible
            focus: visible
            positive: true
            iconName: "call"
            text: qsTr("Answer") + controls.frame.lc
            Accessible.description: qsTr("Answers the incoming call") + controls.frame.lc
            onClicked: controls.uiData.answerCall()
        }

        CallControl {
            objectName: "declineButton"
            frame: controls.frame
            uiData: controls.uiData
            visible: controls.incomingCall
            enabled: visible
            danger: true
            iconName: "end_call"
            text: qsTr("Decline") + controls.frame.lc
            Accessible.description: qsTr("Declines the incoming call and closes this window") + controls.frame.lc
            onClicked: controls.uiData.declineCall()
        }

        CallControl {
            objectName: "muteButton"
            visible: !controls.incomingCall
            frame: controls.frame
            uiData: controls.uiData
            sessionOver: controls.sessionOver
            actionId: controls.muteActionId
            active: checked || (controls.uiData !== null && controls.uiData.callMuted)
            iconName: active ? "microphone_muted" : "microphone"
            text: (active ? qsTr("Unmute") : qsTr("Mute")) + controls.frame.lc
        }

        CallControl {
            objectName: "holdButton"
            visible: !controls.incomingCall && controls.holdOffered
            frame: controls.frame
            uiData: controls.uiData
            sessionOver: controls.sessionOver
            actionId: controls.holdActionId
            active: controls.uiData !== null && controls.uiData.callHeld
            // Pause to hold, play to resume.
            iconName: active ? "resume" : "hold"
            text: (active ? qsTr("Resume") : qsTr("Hold")) + controls.frame.lc
        }

        // Transfer and Add participants open the session's sub-menus of the
        // user's other calls (CommunicationsWindowMenuActions ids 4 and 6).
        CallSubMenuControl {
            objectName: "transferButton"
            frame: controls.frame
            uiData: controls.uiData
            sessionOver: controls.sessionOver
            menuId: 4
            visible: !controls.incomingCall && holder !== null
            iconName: "transfer"
            text: qsTr("Transfer") + controls.frame.lc
        }

        CallSubMenuControl {
            objectName: "addParticipantsButton"
            frame: controls.frame
            uiData: controls.uiData
            sessionOver: controls.sessionOver
            menuId: 6
            visible: !controls.incomingCall && holder !== null
            iconName: "add_participants"
            text: qsTr("Add participants") + controls.frame.lc
        }

        CallControl {
            id: endButton

            objectName: "endButton"
            frame: controls.frame
            uiData: controls.uiData
            sessionOver: controls.sessionOver
            visible: !controls.canLeave && !controls.incomingCall
            iconName: "end_call"
            danger: true
            enabled: controls.uiData !== null && controls.uiData.canEndSession
            text: qsTr("End") + controls.frame.lc
            Accessible.description: qsTr("Ends the call and closes this window") + controls.frame.lc
            onClicked: controls.uiData.endSession()
        }

        Button {
            id: leaveButton

            objectName: "leaveButton"
            visible: controls.canLeave
            text: qsTr("Leave meeting") + controls.frame.lc
            implicitHeight: 36
            implicitWidth: Math.max(120, contentItem.implicitWidth + 48)
            font.family: controls.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.weight: Font.Medium
            focusPolicy: Qt.StrongFocus
            activeFocusOnTab: true
            focus: visible
            Accessible.name: text
            Accessible.description: qsTr("Leaves the meeting and closes this window") + controls.frame.lc

            onClicked: controls.leaveRequested()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            contentItem: Text {
                textFormat: Text.PlainText
                text: leaveButton.text
                font: leaveButton.font
                color: controls.frame.styleColor("PureWhite")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            background: Rectangle {
                radius: Metrics.radius
                color: {
                    var base = controls.frame.styleColor("SymbolicRed")
                    return leaveButton.down ? Qt.darker(base, 1.2)
                                            : leaveButton.hovered ? Qt.darker(base, 1.1) : base
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: Metrics.radius + 3
                    color: "transparent"
                    border.width: Metrics.focusRingWidth
                    border.color: controls.frame.styleColor("FocusRing")
                    visible: leaveButton.visualFocus
                }
            }
        }
    }
}
