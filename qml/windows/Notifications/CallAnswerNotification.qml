import QtQuick 2.15

// An incoming call: who calls, with Decline and Answer. Answering goes to
// the session (its call-answered signal brings the call's tab forward);
// declining ends the call and stops the ring. A click on the card shows
// the call without answering it.
CommunicationNotification {
    id: call

    readonly property QtObject uiData: typeof commsSessionUiData !== "undefined" ? commsSessionUiData : null

    objectName: "callNotification"
    title: rootWindow.partyName.length > 0 ? rootWindow.partyName : qsTr("Unknown caller") + lc
    subtitle: (rootWindow.session && rootWindow.session.hasVideoCall ? qsTr("Incoming video call")
                                                                     : qsTr("Incoming call")) + lc
    avatarKey: rootWindow.avatarKey
    initials: rootWindow.initials
    dismissible: false

    onAccepted: {
        if (uiData)
            uiData.callNotificationAccepted()
    }

    actions: [
        NotificationButton {
            objectName: "declineButton"
            frame: call
            danger: true
            text: qsTr("Decline") + call.lc
            Accessible.description: qsTr("Declines the incoming call") + call.lc
            onClicked: {
                if (!call.uiData)
                    return
                call.uiData.declineCall()
                call.uiData.callNotificationIgnored()
            }
        },
        NotificationButton {
            objectName: "answerButton"
            frame: call
            positive: true
            text: qsTr("Answer") + call.lc
            Accessible.description: qsTr("Answers the incoming call") + call.lc
            onClicked: {
                if (!call.uiData)
                    return
                call.uiData.aboutToAnswerCall()
                // The answered call brings its tab forward; a call that could
                // not be answered is brought forward as it is.
                if (!call.uiData.answerCall())
                    call.uiData.callNotificationAccepted()
            }
        }
    ]
}
