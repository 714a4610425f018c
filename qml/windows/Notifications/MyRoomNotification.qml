import QtQuick 2.15

// An invitation to a room: who invites, with Join; the close button
// ignores it. Accepting goes to the session when the invitation came
// through its chat, else to the core by the room's contact.
CommunicationNotification {
    id: room

    readonly property QtObject uiData: typeof commsSessionUiData !== "undefined" ? commsSessionUiData : null

    objectName: "roomNotification"
    title: rootWindow.partyName
    subtitle: qsTr("Invites you to a room") + lc
    avatarKey: rootWindow.avatarKey
    initials: rootWindow.initials

    function join() {
        if (uiData) {
            uiData.chatNotificationAccepted()
        } else {
            rootWindow.uCaaSMyRoomNotificationAccepted(rootWindow.uCaaSMyRoomContact)
            rootWindow.close()
        }
    }

    onAccepted: join()
    onDismissed: {
        if (uiData)
            uiData.chatNotificationIgnored()
        else
            rootWindow.close()
    }

    actions: [
        NotificationButton {
            objectName: "joinButton"
            frame: room
            positive: true
            text: qsTr("Join") + room.lc
            onClicked: room.join()
        }
    ]
}
