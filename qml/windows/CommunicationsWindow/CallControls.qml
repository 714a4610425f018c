import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The call controls below the stage: mute, hold, and end, or leave for a
// meeting's guest. End and leave close the window through the controller
// (rootWindow.endSession, rootWindow.leave).
Rectangle {
    id: controls

    property Item frame
    property bool sessionOver: false
    // CommunicationsWindowMenuActions ids of the call controls.
    readonly property int muteActionId: 2
    readonly property int holdActionId: 3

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
            objectName: "muteButton"
            frame: controls.frame
            sessionOver: controls.sessionOver
            actionId: controls.muteActionId
            iconName: checked ? "microphone_muted" : "microphone"
            text: (checked ? qsTr("Unmute") : qsTr("Mute")) + controls.frame.lc
        }

        CallControl {
            objectName: "holdButton"
            frame: controls.frame
            sessionOver: controls.sessionOver
            actionId: controls.holdActionId
            iconName: "hold"
            text: (checked ? qsTr("Resume") : qsTr("Hold")) + controls.frame.lc
        }

        CallControl {
            id: endButton

            objectName: "endButton"
            frame: controls.frame
            sessionOver: controls.sessionOver
            visible: !rootWindow.canLeave
            iconName: "end_call"
            danger: true
            enabled: rootWindow.canEndSession
            text: qsTr("End") + controls.frame.lc
            Accessible.description: qsTr("Ends the call and closes this window") + controls.frame.lc
            onClicked: rootWindow.endSession()
        }

        Button {
            id: leaveButton

            objectName: "leaveButton"
            visible: rootWindow.canLeave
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

            onClicked: rootWindow.leave()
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
