import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0
import "../MainWindow" as MainParts

// One communication session in a window of its own: a header with who or
// what it is (the window's title) and where the session stands
// (rootWindow.sessionState and sessionStateText; SessionHeader), the stage
// where the call's video and a share go (SessionStage, with the side panes'
// place beside it), and the call controls below it (CallControls). A
// meeting's guest leaves the meeting here (rootWindow.leave); any other
// session is ended (rootWindow.endSession). Once the session is over the
// page says so. People dragged from a list onto the stage join the session
// when commsDragDropHandler agrees.
//
// A detached creation tab (rootWindow.isCreationWindow) shows its name only:
// its form is the main window's.
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    // The themed icons are drawn anew for every colour change.
    property string iconPrefix: brandedImgs.pathPrefix()
    readonly property string sessionTitle: rootWindow.title
    readonly property string sessionInitials: initials(sessionTitle)
    readonly property int sessionState: rootWindow.sessionState
    readonly property bool creationWindow: rootWindow.isCreationWindow
    // CommunicationSession states: 1 ringing, 2 connected, 3 held, 4 ended.
    readonly property bool sessionOver: !creationWindow && sessionState === 4

    // Drag formats of people from the lists and of active communications.
    readonly property string contactDragFormat: "application/lmrs.contact"
    readonly property string activeDragFormat: "application/lmrs.activecomm.contact"

    // The first letters of the first and last word of a name; empty when
    // the title is no name (a number or an address), which then shows the
    // picture of a call.
    function initials(text) {
        var words = text.trim().split(/\s+/)
        var first = words.length > 0 ? words[0].charAt(0) : ""
        if (first.length === 0 || first.toUpperCase() === first.toLowerCase())
            return ""
        var last = words.length > 1 ? words[words.length - 1].charAt(0) : ""
        if (last.toUpperCase() === last.toLowerCase())
            last = ""
        return (first + last).toUpperCase()
    }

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
        var session = rootWindow.coreSession
        if (!session || !commsDragDropHandler)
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
        commsDragDropHandler.handleDropOnCommunication(rootWindow.coreSession, text, fromContactList)
        return true
    }

    menuModel: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.menuModel : null
    windowContext: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.windowContext : -1

    implicitWidth: 756
    implicitHeight: 598
    backgroundColor: styleColor("MainBackground")

    // The debug shortcuts open the session's debug windows.
    Connections {
        target: rootWindow
        function onShowLMSessionDebugWindow() {
            if (typeof commsSessionUiData !== "undefined" && commsSessionUiData)
                commsSessionUiData.onDebugWindowRequested()
        }
    }

    Connections {
        target: uiStyle
        ignoreUnknownSignals: true
        function onColorsChanged() { Qt.callLater(function() { page.iconPrefix = brandedImgs.pathPrefix() }) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The window's own menus (menuBarHandler).
        MainParts.MainMenuBar {
            objectName: "menuBar"
            Layout.fillWidth: true
            visible: page.menuModel !== null && count > 0
            frame: page
            menuModel: page.menuModel
        }

        // Who or what the session is, and where it stands.
        SessionHeader {
            objectName: "sessionHeader"
            Layout.fillWidth: true
            frame: page
            title: page.sessionTitle
            initials: page.sessionInitials
            stateText: rootWindow.sessionStateText
            stateColorName: page.stateColorName()
            sessionOver: page.sessionOver
            creationWindow: page.creationWindow
        }

        // The session's tabs go here when a window shows several; a detached
        // window shows one.
        Item {
            id: tabArea

            objectName: "tabArea"
            Layout.fillWidth: true
            visible: false
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            SessionStage {
                id: stage

                objectName: "stage"
                Layout.fillWidth: true
                Layout.fillHeight: true
                frame: page
                session: rootWindow.coreSession
                title: page.sessionTitle
                initials: page.sessionInitials
                stateText: rootWindow.sessionStateText
                sessionOver: page.sessionOver
                creationWindow: page.creationWindow
                ringing: page.sessionState === 1
                held: rootWindow.callHeld
            }

            SidePanesSlot {
                objectName: "sidePanesSlot"
                Layout.fillHeight: true
            }
        }

        CallControls {
            objectName: "callControls"
            Layout.fillWidth: true
            visible: !page.creationWindow
            frame: page
            sessionOver: page.sessionOver
        }
    }
}
