import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "Video" as Video

// The stage: the call's video and a share, or the party's picture, name
// and state; over a video call's video the own picture (SelfView), which
// the user moves from corner to corner. People dragged from a list onto it
// join the session when the page's drop check agrees.
Rectangle {
    id: stage

    // The window: its style, language tick and icons.
    property Item frame
    // The session page: the drag formats and drop checks (dragDataOf,
    // dropAllowed, drop).
    property Item sessionPage
    // The session helper that attaches the video renderer; null leaves the
    // video area to find it.
    property QtObject uiHelper: null
    // The session whose video or share shows; none once it is over.
    property QtObject session: null
    // The session's UI data: whether the own video shows, and where.
    property QtObject uiData: null
    property string title: ""
    // The title's initials; empty when the title is no name.
    property string initials: ""
    property string stateText: ""
    property bool sessionOver: false
    property bool creationWindow: false
    // The call is being set up: no media flow yet, so the party card says
    // who calls (or is called) until it connects.
    property bool ringing: false
    // A held call carries no media either: the card shows until it resumes.
    property bool held: false

    color: stage.frame.styleColor("MainBackground")

    // A share fills the stage; otherwise a video call shows the other
    // side's picture. Neither is made before the session has it, nor while
    // the call rings or is held.
    Item {
        id: mediaArea

        readonly property QtObject session: stage.sessionOver || stage.ringing || stage.held ? null : stage.session
        readonly property QtObject share: session ? session.share : null
        // The user's own share (also one still waiting for its target, and
        // any share running in state 5, or 6 while the user picks its next
        // target) shows in its share panel; the stage shows what others
        // share.
        readonly property bool ownShareRuns: share !== null
                                             && (share.ownShare || share.state === 5 || share.state === 6)
        readonly property bool showsMedia: shareLoader.active || videoLoader.active

        objectName: "mediaArea"
        anchors.fill: parent

        // Made from their files only when needed, so that a window
        // without media never loads the media item types.
        Loader {
            id: shareLoader

            anchors.fill: parent
            active: mediaArea.share !== null && !mediaArea.ownShareRuns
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
                if (stage.uiHelper !== null)
                    item.uiHelper = stage.uiHelper
                item.session = Qt.binding(function() { return mediaArea.session })
            }
        }
    }

    // Whose screen the share shows, over its top edge.
    Rectangle {
        objectName: "sharerBanner"
        visible: shareLoader.active && stage.uiData !== null && stage.uiData.currentSharerName.length > 0
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Metrics.spacingLarge
        width: Math.min(sharerText.implicitWidth + 2 * Metrics.spacingLarge, parent.width - 2 * Metrics.spacingLarge)
        height: sharerText.implicitHeight + Metrics.spacingLarge
        radius: height / 2
        color: stage.frame.styleColor("MainBackground")
        opacity: 0.9

        Text {
            id: sharerText
            objectName: "sharerText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 2 * Metrics.spacingLarge
            horizontalAlignment: Text.AlignHCenter
            text: stage.uiData !== null ? qsTr("%1 is sharing").arg(stage.uiData.currentSharerName) + stage.frame.lc : ""
            font.family: stage.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: stage.frame.styleColor("PrimaryText")
            elide: Text.ElideRight
        }
    }

    // The own picture shows while the other side's video does, unless the
    // user turned the own video off.
    Loader {
        id: selfViewLoader

        anchors.fill: parent
        active: videoLoader.active && stage.uiData !== null && stage.uiData.showOwnVideo
        sourceComponent: Video.SelfView {
            objectName: "selfView"
            frame: stage.frame
            uiData: stage.uiData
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
            color: stage.frame.styleColor("AvatarBackground")
            opacity: stage.sessionOver ? 0.6 : 1.0
            Accessible.ignored: true

            Text {
                id: stageInitials
                textFormat: Text.PlainText

                anchors.centerIn: parent
                text: stage.initials
                font.family: stage.frame.fontFamily
                font.pixelSize: 36
                font.weight: Font.Medium
                color: stage.frame.styleColor("PrimaryText")
            }

            Image {
                anchors.centerIn: parent
                visible: stageInitials.text.length === 0
                source: visible ? stage.frame.iconPrefix + "presence/avatar_callonly_regular.png" : ""
                sourceSize: Qt.size(48, 48)
            }
        }

        Text {
            objectName: "stageTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: stage.title
            horizontalAlignment: Text.AlignHCenter
            font.family: stage.frame.fontFamily
            font.pixelSize: Metrics.titlePixelSize
            font.weight: Font.Medium
            color: stage.frame.styleColor("PrimaryText")
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Text {
            objectName: "stageState"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: !stage.creationWindow
            text: stage.stateText + stage.frame.lc
            horizontalAlignment: Text.AlignHCenter
            font.family: stage.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: stage.frame.styleColor("SecondaryText")
            Accessible.ignored: true
        }
    }

    DropArea {
        objectName: "sessionDropArea"
        anchors.fill: parent
        enabled: !stage.creationWindow && !stage.sessionOver
        keys: [stage.sessionPage.contactDragFormat, stage.sessionPage.activeDragFormat]
        onEntered: drag.accepted = stage.sessionPage.dropAllowed(stage.sessionPage.dragDataOf(drag))
        onDropped: {
            if (stage.sessionPage.drop(stage.sessionPage.dragDataOf(drop)))
                drop.accept(Qt.CopyAction)
        }
    }
}
