import QtQuick 2.15

// A guest asks to join the user's room: Refuse or Admit, then the window
// closes.
CommunicationNotification {
    id: guest

    objectName: "guestNotification"
    title: rootWindow.partyName.length > 0 ? rootWindow.partyName : qsTr("A guest") + lc
    subtitle: qsTr("Asks to join your room") + lc
    avatarKey: rootWindow.avatarKey
    initials: rootWindow.initials
    dismissible: false

    actions: [
        NotificationButton {
            objectName: "refuseButton"
            frame: guest
            danger: true
            text: qsTr("Refuse") + guest.lc
            onClicked: {
                if (rootWindow.session)
                    rootWindow.session.handleNewGuestRequestRejected(rootWindow.sourceKeyNumber)
                rootWindow.close()
            }
        },
        NotificationButton {
            objectName: "admitButton"
            frame: guest
            positive: true
            text: qsTr("Admit") + guest.lc
            onClicked: {
                if (rootWindow.session)
                    rootWindow.session.handleNewGuestRequestAccepted(rootWindow.sourceKeyNumber)
                rootWindow.close()
            }
        }
    ]
}
