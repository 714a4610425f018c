import QtQuick 2.15
import Quorvane.Styles 2.0
import Quorvane 2.0 as Lumeris

// One video stream of a session: its remote video, or the own preview when
// isLocal is set. The picture keeps the video's proportions, fills the
// area's height or width and sits in its centre; the rest of the area is the
// call background. Until the first frame arrives the area says it waits.
// The session helper (commsSessionUiHelper, published by the window)
// attaches the item's renderer to the session's media, again whenever the
// item makes a new renderer.
Rectangle {
    id: area

    property QtObject session: null
    property bool isLocal: false
    readonly property alias videoItem: video

    property QtObject uiHelper: typeof commsSessionUiHelper !== "undefined" ? commsSessionUiHelper : null
    readonly property QtObject uiStyle: typeof newLmrsStyle !== "undefined" ? newLmrsStyle : null
    readonly property string lc: typeof rootWindow !== "undefined" && rootWindow ? rootWindow.languageChangeProperty : ""
    property int styleRevision: 0

    function styleColor(name) {
        return styleRevision >= 0 && uiStyle ? uiStyle.getColor(name) : "transparent"
    }

    function attachRenderer() {
        if (uiHelper && session)
            uiHelper.setVideoRenderer(isLocal, video, session)
    }

    color: styleColor("CallBackground")
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: (isLocal ? qsTr("Your video") : qsTr("Video")) + lc

    onSessionChanged: attachRenderer()
    onIsLocalChanged: attachRenderer()
    onUiHelperChanged: attachRenderer()
    Component.onCompleted: attachRenderer()

    Connections {
        target: typeof rootWindow !== "undefined" ? rootWindow : null
        ignoreUnknownSignals: true

        function onStyleChanged() { area.styleRevision++ }
    }

    Lumeris.Video {
        id: video

        objectName: "video"
        // A ratio the renderer does not know yet reads as 16:9.
        readonly property real ratio: videoAspectRatio > 0 ? videoAspectRatio : 16 / 9

        anchors.centerIn: parent
        width: Math.min(area.width, area.height * ratio)
        height: width / ratio
        useConferaRenderer: area.session !== null && area.session.useConferaVideo === true
        onRendererChanged: area.attachRenderer()
    }

    Binding {
        target: video.renderer
        property: "previewing"
        value: area.isLocal
    }

    Text {
        objectName: "waitingText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, area.width - 2 * Metrics.spacingLarge)
        visible: !(video.renderer && video.renderer.firstFrameRendered)
        text: qsTr("Waiting for video") + area.lc
        elide: Text.ElideRight
        font.family: "Roboto"
        font.pixelSize: Metrics.fontPixelSize
        color: area.styleColor("CallControlButtonReverse")
    }
}
