import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// One communication session in a window of its own: a header with who or
// what it is (the window's title) and where the session stands
// (rootWindow.sessionState and sessionStateText), the stage where the call's
// video and a share go (mediaArea), and the call controls below it. A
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
    readonly property int sessionState: rootWindow.sessionState
    readonly property bool creationWindow: rootWindow.isCreationWindow
    // CommunicationSession states: 1 ringing, 2 connected, 3 held, 4 ended.
    readonly property bool sessionOver: !creationWindow && sessionState === 4
    // CommunicationsWindowMenuActions ids of the call controls.
    readonly property int muteActionId: 2
    readonly property int holdActionId: 3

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

        // Who or what the session is, and where it stands.
        Rectangle {
            objectName: "sessionHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 2 * Metrics.spacingLarge
            color: page.styleColor("ContentBackground")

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
                    color: page.styleColor("AvatarBackground")
                    opacity: page.sessionOver ? 0.6 : 1.0
                    Accessible.ignored: true

                    Text {
                        id: headerInitials
                        textFormat: Text.PlainText

                        anchors.centerIn: parent
                        text: page.initials(page.sessionTitle)
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.subtitlePixelSize
                        font.weight: Font.Medium
                        color: page.styleColor("PrimaryText")
                    }

                    Image {
                        anchors.centerIn: parent
                        visible: headerInitials.text.length === 0
                        source: visible ? page.iconPrefix + "presence/avatar_callonly_small.png" : ""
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
                        text: page.sessionTitle
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.subtitlePixelSize
                        font.weight: Font.Medium
                        color: page.styleColor("Headers")
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    // Where the session stands; reachable with Tab so that a
                    // screen reader reads it out.
                    FocusScope {
                        id: stateLine

                        objectName: "sessionState"
                        visible: !page.creationWindow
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
                                color: page.styleColor(page.stateColorName())
                            }

                            Text {
                                id: stateText
                                textFormat: Text.PlainText

                                objectName: "sessionStateText"
                                Layout.fillWidth: true
                                text: rootWindow.sessionStateText + page.lc
                                font.family: page.fontFamily
                                font.pixelSize: Metrics.fontPixelSize
                                color: page.styleColor("SecondaryText")
                                elide: Text.ElideRight
                            }
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -Metrics.spacingSmall / 2
                            radius: Metrics.radius
                            color: "transparent"
                            border.width: Metrics.focusRingWidth
                            border.color: page.styleColor("FocusRing")
                            visible: stateLine.activeFocus
                        }
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Metrics.borderWidth
                color: page.styleColor("Separators")
            }
        }

        // The session's tabs go here when a window shows several; a detached
        // window shows one.
        Item {
            id: tabArea

            objectName: "tabArea"
            Layout.fillWidth: true
            visible: false
        }

        // The stage: the call's video and a share, or the party's picture.
        Rectangle {
            id: stage

            objectName: "stage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: page.styleColor("MainBackground")

            // A share fills the stage; otherwise a video call shows the other
            // side's picture. Neither is made before the session has it.
            Item {
                id: mediaArea

                readonly property QtObject session: page.sessionOver ? null : rootWindow.coreSession
                readonly property QtObject share: session ? session.share : null
                readonly property bool showsMedia: shareLoader.active || videoLoader.active

                objectName: "mediaArea"
                anchors.fill: parent

                // Made from their files only when needed, so that a window
                // without media never loads the media item types.
                Loader {
                    id: shareLoader

                    anchors.fill: parent
                    active: mediaArea.share !== null
                    source: active ? "Share/ShareUssWidget.qml" : ""
                    onLoaded: {
                        item.objectName = "shareArea"
                        item.shareObj = Qt.binding(function() { return mediaArea.share })
                    }
                }

                Loader {
                    id: videoLoader

                    anchors.fill: parent
                    active: !shareLoader.active && mediaArea.session !== null && mediaArea.session.hasVideoCall
                    source: active ? "Video/VideoArea.qml" : ""
                    onLoaded: {
                        item.objectName = "videoArea"
                        item.session = Qt.binding(function() { return mediaArea.session })
                    }
                }
            }

            ColumnLayout {
                objectName: "partyCard"
                visible: !mediaArea.showsMedia
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Metrics.spacingLarge, 420)
                spacing: Metrics.spacingLarge

                Rectangle {
                    objectName: "sessionAvatar"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 96
                    implicitHeight: 96
                    radius: width / 2
                    color: page.styleColor("AvatarBackground")
                    opacity: page.sessionOver ? 0.6 : 1.0
                    Accessible.ignored: true

                    Text {
                        id: stageInitials
                        textFormat: Text.PlainText

                        anchors.centerIn: parent
                        text: page.initials(page.sessionTitle)
                        font.family: page.fontFamily
                        font.pixelSize: 36
                        font.weight: Font.Medium
                        color: page.styleColor("PrimaryText")
                    }

                    Image {
                        anchors.centerIn: parent
                        visible: stageInitials.text.length === 0
                        source: visible ? page.iconPrefix + "presence/avatar_callonly_regular.png" : ""
                        sourceSize: Qt.size(48, 48)
                    }
                }

                Text {
                    objectName: "stageTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: page.sessionTitle
                    horizontalAlignment: Text.AlignHCenter
                    font.family: page.fontFamily
                    font.pixelSize: Metrics.titlePixelSize
                    font.weight: Font.Medium
                    color: page.styleColor("PrimaryText")
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                Text {
                    objectName: "stageState"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: !page.creationWindow
                    text: rootWindow.sessionStateText + page.lc
                    horizontalAlignment: Text.AlignHCenter
                    font.family: page.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: page.styleColor("SecondaryText")
                    Accessible.ignored: true
                }
            }

            DropArea {
                objectName: "sessionDropArea"
                anchors.fill: parent
                enabled: !page.creationWindow && !page.sessionOver
                keys: [page.contactDragFormat, page.activeDragFormat]
                onEntered: drag.accepted = page.dropAllowed(page.dragDataOf(drag))
                onDropped: {
                    if (page.drop(page.dragDataOf(drop)))
                        drop.accept(Qt.CopyAction)
                }
            }
        }

        // The call controls.
        Rectangle {
            objectName: "callControls"
            Layout.fillWidth: true
            visible: !page.creationWindow
            implicitHeight: controlsRow.implicitHeight + 2 * Metrics.spacingLarge
            color: page.styleColor("ContentBackground")

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: Metrics.borderWidth
                color: page.styleColor("Separators")
            }

            RowLayout {
                id: controlsRow

                anchors.centerIn: parent
                spacing: Metrics.spacingLarge

                CallControl {
                    objectName: "muteButton"
                    actionId: page.muteActionId
                    iconName: checked ? "microphone_muted" : "microphone"
                    text: (checked ? qsTr("Unmute") : qsTr("Mute")) + page.lc
                }

                CallControl {
                    objectName: "holdButton"
                    actionId: page.holdActionId
                    iconName: "hold"
                    text: (checked ? qsTr("Resume") : qsTr("Hold")) + page.lc
                }

                CallControl {
                    id: endButton

                    objectName: "endButton"
                    visible: !rootWindow.canLeave
                    iconName: "end_call"
                    danger: true
                    enabled: rootWindow.canEndSession
                    text: qsTr("End") + page.lc
                    Accessible.description: qsTr("Ends the call and closes this window") + page.lc
                    onClicked: rootWindow.endSession()
                }

                Button {
                    id: leaveButton

                    objectName: "leaveButton"
                    visible: rootWindow.canLeave
                    text: qsTr("Leave meeting") + page.lc
                    implicitHeight: 36
                    implicitWidth: Math.max(120, contentItem.implicitWidth + 48)
                    font.family: page.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: Font.Medium
                    focusPolicy: Qt.StrongFocus
                    activeFocusOnTab: true
                    focus: visible
                    Accessible.name: text
                    Accessible.description: qsTr("Leaves the meeting and closes this window") + page.lc

                    onClicked: rootWindow.leave()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: leaveButton.text
                        font: leaveButton.font
                        color: page.styleColor("PureWhite")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    background: Rectangle {
                        radius: Metrics.radius
                        color: {
                            var base = page.styleColor("SymbolicRed")
                            return leaveButton.down ? Qt.darker(base, 1.2)
                                                    : leaveButton.hovered ? Qt.darker(base, 1.1) : base
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: Metrics.radius + 3
                            color: "transparent"
                            border.width: Metrics.focusRingWidth
                            border.color: page.styleColor("FocusRing")
                            visible: leaveButton.visualFocus
                        }
                    }
                }
            }
        }
    }

    // A round call control with its caption below. With an actionId it
    // stands for the session's call-menu action of that id: enabled and
    // checked as the action is, and triggering it; without the action it
    // shows disabled.
    component CallControl: AbstractButton {
        id: control

        property int actionId: -1
        property string iconName: ""
        property bool danger: false
        // The session's action (null when the session offers none).
        readonly property QtObject sessionAction: actionId >= 0 && !page.sessionOver
                                                  ? rootWindow.callAction(actionId) : null

        enabled: sessionAction !== null && sessionAction.enabled
        checkable: sessionAction !== null && sessionAction.checkable
        checked: sessionAction !== null && sessionAction.checked
        focusPolicy: Qt.StrongFocus
        activeFocusOnTab: true
        implicitWidth: Math.max(circle.implicitWidth, caption.implicitWidth)
        implicitHeight: column.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.checkable: checkable
        Accessible.checked: checked

        onClicked: {
            if (sessionAction !== null)
                sessionAction.trigger()
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: ColumnLayout {
            id: column

            spacing: Metrics.spacingSmall
            opacity: control.enabled ? 1.0 : 0.4

            Rectangle {
                id: circle

                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 48
                implicitHeight: 48
                radius: width / 2
                color: {
                    var base = control.danger ? page.styleColor("SymbolicRed")
                                              : control.checked ? page.styleColor("PrimaryButton")
                                                                : page.styleColor("Gray70")
                    return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
                }

                Image {
                    anchors.centerIn: parent
                    source: control.iconName.length > 0 ? page.iconPrefix + "call/" + control.iconName + "_normal.png" : ""
                    sourceSize: Qt.size(24, 24)
                    Accessible.ignored: true
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: width / 2
                    color: "transparent"
                    border.width: Metrics.focusRingWidth
                    border.color: page.styleColor("FocusRing")
                    visible: control.visualFocus
                }
            }

            Text {
                id: caption
                textFormat: Text.PlainText

                Layout.alignment: Qt.AlignHCenter
                text: control.text
                font.family: page.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: page.styleColor("SecondaryText")
            }
        }

        background: null
    }
}
