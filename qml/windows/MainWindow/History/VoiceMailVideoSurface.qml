import QtQuick 2.15
import Quorvane.Styles 2.0

// Plays a voice mail's video the way the client's provider hands it out:
// the media location's time fragment ("#t=0,71", seconds) gives the
// message's length (else fallbackDuration), and playing moves the position
// with a timer. The
// picture shows the progress as a moving mark with the time below it. It
// offers what a media element offers its pages: source, position, duration,
// playing, play(), pause(), seek(ms) and stopped() at the end.
Rectangle {
    id: video

    property url source
    // The length (ms) when the media location names none.
    property real fallbackDuration: 0
    property real position: 0
    readonly property real duration: lengthOf(source) || fallbackDuration
    readonly property bool playing: clock.running

    property color markColor: "transparent"
    property color textColor: "transparent"
    property string fontFamily: "Roboto"

    // The media reached its end while playing.
    signal stopped()

    function lengthOf(location) {
        var match = String(location).match(/#t=([0-9.]*),([0-9.]+)$/)
        return match ? Math.round(parseFloat(match[2]) * 1000) : 0
    }
    function play() {
        if (duration <= 0)
            return
        if (position >= duration)
            position = 0
        clock.start()
    }
    function pause() {
        clock.stop()
    }
    function seek(ms) {
        position = Math.max(0, Math.min(duration, ms))
    }
    function timeText(ms) {
        var seconds = Math.floor(ms / 1000)
        var rest = seconds % 60
        return Math.floor(seconds / 60) + ":" + (rest < 10 ? "0" : "") + rest
    }

    onSourceChanged: {
        pause()
        position = 0
    }

    Timer {
        id: clock

        interval: 100
        repeat: true
        onTriggered: {
            video.position = Math.min(video.duration, video.position + interval)
            if (video.position >= video.duration) {
                stop()
                video.stopped()
            }
        }
    }

    // The moving mark: it crosses the picture once over the message.
    Rectangle {
        readonly property real share: video.duration > 0 ? video.position / video.duration : 0

        width: Math.min(video.width, video.height) / 4
        height: width
        radius: width / 2
        x: (video.width - width) * share
        y: (video.height - height) / 2
        color: video.markColor
    }

    Text {
        objectName: "videoTime"
        textFormat: Text.PlainText
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Metrics.spacingMedium
        text: video.timeText(video.position) + " / " + video.timeText(video.duration)
        font.family: video.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        color: video.textColor
    }
}
