import QtQuick 2.15

// Chat activity, a file on offer or a screen share in a session: who, and
// the first line of the message (or what is on offer). A click opens the
// session; the close button ignores it. In single-click mode a one-to-one
// chat has no close button and goes by itself 5 s after its text last
// changed.
CommunicationNotification {
    id: chat

    readonly property QtObject uiData: typeof commsSessionUiData !== "undefined" ? commsSessionUiData : null
    readonly property int kind: rootWindow.type
    readonly property bool oneToOneChat: kind === 1 && !(rootWindow.session && rootWindow.session.isGroup)
    readonly property bool closesByItself: rootWindow.singleClickMode && oneToOneChat

    objectName: "chatNotification"
    title: rootWindow.partyName
    subtitle: {
        if (kind === 2)
            return qsTr("Offers you a file") + lc
        if (kind === 5)
            return qsTr("Shares a screen with you") + lc
        return rootWindow.previewText
    }
    subtitleIsOwnText: kind === 2 || kind === 5
    avatarKey: rootWindow.avatarKey
    initials: rootWindow.initials
    dismissible: !closesByItself

    function ignore() {
        if (uiData)
            uiData.chatNotificationIgnored()
        else
            rootWindow.close()
    }

    onAccepted: {
        if (uiData)
            uiData.chatNotificationAccepted()
        else
            rootWindow.chatNotificationAccepted()
    }
    onDismissed: ignore()
    onSubtitleChanged: if (closesByItself) closeTimer.restart()

    Timer {
        id: closeTimer

        interval: 5000
        running: chat.closesByItself
        onTriggered: chat.ignore()
    }
}
