import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// A video voice mail full screen (rootWindow: the voice-mail video window).
// It plays rootWindow.mediaSource from the position the window announces and
// starts when the window asks. Escape, a double click or the end of the
// message leave: the position goes back to the entry and the window hides,
// telling the player whether it was playing and whether the end was reached.
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"

    function leave() {
        var wasPlaying = video.playing
        video.pause()
        rootWindow.setMediaPosition(video.position)
        rootWindow.exitFullScreenAndHide(wasPlaying, video.position === video.duration)
    }

    backgroundColor: styleColor("PureBlack")
    Keys.onEscapePressed: page.leave()

    Connections {
        target: rootWindow

        function onMediaPositionChanged(position) { video.seek(position) }
        function onPlayMedia() { video.play() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingMedium

        VoiceMailVideoSurface {
            id: video

            objectName: "video"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: rootWindow.mediaSource
            color: page.styleColor("CallBackground")
            radius: Metrics.radius * 2
            markColor: page.styleColor("AccentLight")
            textColor: page.styleColor("CallControlButtonReverse")
            fontFamily: page.fontFamily
            Accessible.role: Accessible.Animation
            Accessible.name: qsTr("Video voicemail") + page.lc
            onStopped: page.leave()

            MouseArea {
                objectName: "videoMouseArea"
                anchors.fill: parent
                onDoubleClicked: page.leave()
            }
        }

        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Press Esc or double-click to leave full screen") + page.lc
            font.family: page.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: page.styleColor("CallControlButtonReverse")
        }
    }
}
