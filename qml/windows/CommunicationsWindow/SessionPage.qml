import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One communication session, the same in a window of its own and in a tab
// of the main window: a header with who or what it is and where the session
// stands (SessionHeader), the stage where the call's video and a share go
// (SessionStage, with the right pane of information or chat beside it,
// SidePanesSlot, which the header's toggles open and close), and the call
// controls below it (CallControls), and the call's dial pad over the stage
// when it is asked for (CallDialpad). Everything binds to the session's UI
// data (uiData): its state, its texts and its commands. People dragged from
// a list onto the stage join the session when commsDragDropHandler agrees.
//
// A detached creation tab (creationWindow) shows its name only: its form is
// the main window's.
Item {
    id: sessionPage

    // The window that shows the page: its style, language tick and icons.
    property Item frame
    // The session's CommsSessionUiData; null for a creation tab, and once
    // the session's UI has gone.
    property QtObject uiData: null
    property string title: uiData ? uiData.title : ""
    property bool creationWindow: false
    // A meeting's guest leaves the meeting (leaveRequested) instead of
    // ending the session.
    property bool canLeave: false
    // The session helper that attaches the video renderers.
    property QtObject uiHelper: null
    signal leaveRequested()

    // The initials of the name that heads the title (a conference's first
    // party); the session helper knows the names behind a joined title.
    readonly property string sessionInitials: {
        if (!uiHelper)
            return ""
        var session = uiData ? uiData.session : null
        if (session && title.length > 0)
            return uiHelper.getTitleInitials(session)
        return uiHelper.initialsOf(title)
    }
    readonly property int sessionState: uiData ? uiData.sessionState : 4
    // CommunicationSession states: 1 ringing, 2 connected, 3 held, 4 ended.
    readonly property bool sessionOver: !creationWindow && sessionState === 4
    // A session that is only a chat shows the chat as its whole page.
    readonly property bool chatOnly: !creationWindow && uiData !== null && uiData.chatOnly

    // Drag formats of people from the lists and of active communications.
    readonly property string contactDragFormat: "application/lmrs.contact"
    readonly property string activeDragFormat: "application/lmrs.activecomm.contact"

    function stateColorName() {
        switch (sessionState) {
        case 1: return "SymbolicOrange"
        case 2: return "SymbolicGreen"
        case 3: return "SymbolicOrange"
        default: return "DimmedText"
        }
    }

    // The texts a drag or drop offers in the two formats.
    function dragDataOf(event) {
        var data = {}
        var formats = [contactDragFormat, activeDragFormat]
        for (var i = 0; i < formats.length; ++i) {
            if (event.formats.indexOf(formats[i]) >= 0)
                data[formats[i]] = event.getDataAsString(formats[i])
        }
        return data
    }

    // Whether the dragged people may join the session: it takes people, a
    // video call only in the own room or with group video, and the handler
    // agrees.
    function dropAllowed(data) {
        var session = uiData ? uiData.session : null
        if (!session || typeof commsDragDropHandler === "undefined" || !commsDragDropHandler)
            return false
        var fromContactList = data[contactDragFormat] !== undefined
        var text = data[activeDragFormat] !== undefined ? data[activeDragFormat] : data[contactDragFormat]
        if (text === undefined || !session.canAddParticipants)
            return false
        if (session.hasVideoCall && !session.isOwnRoom && !session.groupVideoEnabled)
            return false
        return commsDragDropHandler.checkDropAllowed(session, text, fromContactList)
    }

    function drop(data) {
        if (!dropAllowed(data))
            return false
        var fromContactList = data[contactDragFormat] !== undefined
        var text = data[activeDragFormat] !== undefined ? data[activeDragFormat] : data[contactDragFormat]
        commsDragDropHandler.handleDropOnCommunication(uiData.session, text, fromContactList)
        return true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Who or what the session is, and where it stands.
        SessionHeader {
            objectName: "sessionHeader"
            Layout.fillWidth: true
            frame: sessionPage.frame
            title: sessionPage.title
            initials: sessionPage.sessionInitials
            stateText: sessionPage.chatOnly ? qsTr("Chat") + sessionPage.frame.lc
                                            : sessionPage.uiData ? sessionPage.uiData.sessionStateText : ""
            stateColorName: sessionPage.stateColorName()
            recordingState: sessionPage.uiData !== null ? sessionPage.uiData.callRecording : 0
            sessionOver: sessionPage.sessionOver
            creationWindow: sessionPage.creationWindow
            panesAvailable: sessionPage.uiData !== null && !sessionPage.creationWindow && !sessionPage.chatOnly
            infoPaneOpen: sessionPage.uiData !== null && sessionPage.uiData.infoPaneVisible
                          && sessionPage.uiData.infoPaneView !== 4
            participantsAvailable: sessionPage.uiData !== null && sessionPage.uiData.groupedParticipants !== null
            participantsOpen: sessionPage.uiData !== null && sessionPage.uiData.infoPaneView === 4
            // CommsUIDefs.Participants is 4.
            onParticipantsToggled: sessionPage.uiData.infoPaneView = participantsOpen ? 0 : 4
            chatOpen: sessionPage.uiData !== null && sessionPage.uiData.rightPaneChatVisible
            // CommsUIDefs.RoomInfo is 2, None 0.
            onInfoPaneToggled: sessionPage.uiData.infoPaneView = infoPaneOpen ? 0 : 2
            onChatToggled: sessionPage.uiData.rightPaneChatVisible = !chatOpen
            hubAvailable: sessionPage.uiData !== null && sessionPage.uiData.hubAvailable
            hubOpen: sessionPage.uiData !== null && sessionPage.uiData.hubVisible
            onHubToggled: sessionPage.uiData.hubVisible = !hubOpen
        }

        // The session's errors and how the user takes part in a meeting.
        SessionWarnings {
            objectName: "sessionWarnings"
            Layout.fillWidth: true
            frame: sessionPage.frame
            uiData: sessionPage.creationWindow ? null : sessionPage.uiData
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: sessionPage.chatOnly
            active: sessionPage.chatOnly
            // By address: a page without a chat never compiles the chat's.
            Component.onCompleted: setSource("Chat/ChatPage.qml", {
                                                 "objectName": "sessionChatPage",
                                                 "frame": sessionPage.frame,
                                                 "uiData": sessionPage.uiData
                                             })
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !sessionPage.chatOnly
            spacing: 0

            SessionStage {
                id: stage

                objectName: "stage"
                Layout.fillWidth: true
                Layout.fillHeight: true
                frame: sessionPage.frame
                sessionPage: sessionPage
                uiHelper: sessionPage.uiHelper
                uiData: sessionPage.uiData
                session: sessionPage.uiData ? sessionPage.uiData.session : null
                title: sessionPage.title
                initials: sessionPage.sessionInitials
                stateText: sessionPage.uiData ? sessionPage.uiData.sessionStateText : ""
                sessionOver: sessionPage.sessionOver
                creationWindow: sessionPage.creationWindow
                ringing: sessionPage.sessionState === 1
                held: sessionPage.uiData !== null && sessionPage.uiData.callHeld

                // The call's dial pad lies over the stage, the controls
                // below stay free.
                CallDialpad {
                    objectName: "callDialpad"
                    anchors.centerIn: parent
                    frame: sessionPage.frame
                    uiData: sessionPage.creationWindow ? null : sessionPage.uiData
                }
            }

            SidePanesSlot {
                objectName: "sidePanesSlot"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
                frame: sessionPage.frame
                uiData: sessionPage.uiData
                title: sessionPage.title
                stateText: sessionPage.uiData ? sessionPage.uiData.sessionStateText : ""
            }
        }

        CallControls {
            objectName: "callControls"
            Layout.fillWidth: true
            visible: !sessionPage.creationWindow && !sessionPage.chatOnly
            frame: sessionPage.frame
            uiData: sessionPage.uiData
            canLeave: sessionPage.canLeave
            sessionOver: sessionPage.sessionOver
            onLeaveRequested: sessionPage.leaveRequested()
        }
    }

    // The call overlays the call menu opens (Transfer or Add participants
    // ▸ Someone Else…, Park); one at most shows.
    Repeater {
        model: sessionPage.creationWindow || sessionPage.uiData === null ? 0 : 3

        CallOverlay {
            // The name stays a text while the repeater lets its overlays go.
            objectName: ["callTransferOverlay", "addParticipantsOverlay", "callParkOverlay"][index] || ""
            anchors.fill: parent
            frame: sessionPage.frame
            uiData: sessionPage.uiData
            mode: index
        }
    }
}
