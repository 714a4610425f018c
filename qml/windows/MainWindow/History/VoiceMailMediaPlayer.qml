import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import Quorvane 2.0 as Lumeris

// The player of the selected voice mail, under the history list: play or
// pause and the time; for a video message also the picture and full screen
// (also by a double click on the picture). Full screen goes on from the
// player's position and hands the position back when it ends; the entry
// keeps it in between. A message that was played is no longer new.
Rectangle {
    id: player

    property Item frame
    property QtObject historyEntry: null
    // The message was played to its end.
    property bool mediaAtEnd: false
    readonly property bool isVideo: historyEntry !== null && historyEntry.subtype === 1

    function play() {
        if (!historyEntry)
            return
        mediaAtEnd = false
        video.play()
        historyEntry.markHeard()
    }

    function goFullScreen() {
        if (!historyEntry)
            return
        var continuePlayback = video.playing
        video.pause()
        historyEntry.setMediaPosition(video.position)
        video.visible = false
        fullScreenVideo.enterFullScreen(continuePlayback)
    }

    implicitHeight: isVideo ? 220 : controls.implicitHeight + 2 * Metrics.spacingMedium
    color: frame.styleColor("ContentBackground")

    onHistoryEntryChanged: {
        mediaAtEnd = false
        video.seek(historyEntry ? historyEntry.mediaPosition : 0)
    }

    Lumeris.FullScreenVideo {
        id: fullScreenVideo

        objectName: "fullScreenVideo"
        entry: player.historyEntry
        onExitFullScreen: {
            video.visible = true
            video.seek(player.historyEntry ? player.historyEntry.mediaPosition : 0)
            player.mediaAtEnd = mediaAtEnd
            if (continuePlayback)
                video.play()
        }
    }

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: Metrics.borderWidth
        color: player.frame.styleColor("Separators")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingMedium
        spacing: Metrics.spacingSmall

        // Keeps the picture's place while it is shown full screen. An audio
        // message has no picture: the surface only keeps its time.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: player.isVideo
            visible: player.isVideo

            VoiceMailVideoSurface {
                id: video

                objectName: "video"
                anchors.fill: parent
                source: player.historyEntry ? player.historyEntry.mediaLocation : ""
                fallbackDuration: player.historyEntry ? player.historyEntry.duration * 1000 : 0
                color: player.frame.styleColor("CallBackground")
                radius: Metrics.radius * 2
                markColor: player.frame.styleColor("AccentLight")
                textColor: player.frame.styleColor("CallControlButtonReverse")
                fontFamily: player.frame.fontFamily
                Accessible.role: Accessible.Animation
                Accessible.name: qsTr("Video voicemail") + player.frame.lc
                onStopped: player.mediaAtEnd = true

                MouseArea {
                    objectName: "videoMouseArea"
                    anchors.fill: parent
                    onDoubleClicked: player.goFullScreen()
                }
            }
        }

        RowLayout {
            id: controls

            Layout.fillWidth: true
            spacing: Metrics.spacingMedium

            ToolButton {
                objectName: "playButton"
                text: (video.playing ? qsTr("Pause") : qsTr("Play")) + player.frame.lc
                font.family: player.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: Font.Medium
                Accessible.name: text
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: parent.text
                    font: parent.font
                    color: player.frame.styleColor("AccentText")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 64
                    implicitHeight: 32
                    radius: Metrics.radius
                    color: parent.hovered ? player.frame.styleColor("HoverBackground") : "transparent"
                }
                onClicked: {
                    if (video.playing)
                        video.pause()
                    else
                        player.play()
                }
            }

            Text {
                objectName: "audioTime"
                textFormat: Text.PlainText
                visible: !player.isVideo
                text: video.timeText(video.position) + " / " + video.timeText(video.duration)
                font.family: player.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: player.frame.styleColor("SecondaryText")
            }

            Item { Layout.fillWidth: true }

            ToolButton {
                objectName: "fullScreenButton"
                visible: player.isVideo
                implicitWidth: 32
                implicitHeight: 32
                Accessible.name: qsTr("Full screen") + player.frame.lc
                icon.source: player.frame.iconPrefix + "components/window/full_screen_normal.png"
                icon.color: "transparent"
                icon.width: 16
                icon.height: 16
                onClicked: player.goFullScreen()
                background: Rectangle {
                    radius: Metrics.radius
                    color: parent.hovered ? player.frame.styleColor("HoverBackground") : "transparent"
                }
            }
        }
    }
}
