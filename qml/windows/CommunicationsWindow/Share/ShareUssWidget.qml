import QtQuick 2.15
import Quorvane.Styles 2.0
import Quorvane 2.0 as Lumeris

// The screen another participant shares (shareObj, the session's share),
// placed and zoomed by the share; the rest of the area is the call
// background. Until the first frame arrives the area says it waits.
// aspectRatio is the area's own width over height.
Rectangle {
    id: shareUssWidget

    property QtObject shareObj: null
    readonly property alias aspectRatio: viewShareUss.aspectRatio
    // Set by the first frame.
    property bool shareShown: false

    readonly property QtObject uiStyle: typeof newLmrsStyle !== "undefined" ? newLmrsStyle : null
    readonly property string lc: typeof rootWindow !== "undefined" && rootWindow ? rootWindow.languageChangeProperty : ""
    property int styleRevision: 0

    function styleColor(name) {
        return styleRevision >= 0 && uiStyle ? uiStyle.getColor(name) : "transparent"
    }

    function handleShareStarted() {
        shareShown = true
    }

    color: styleColor("CallBackground")
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Shared screen") + lc

    onWidthChanged: viewShareUss.resizeViewShare(width, height)
    onHeightChanged: viewShareUss.resizeViewShare(width, height)
    onShareObjChanged: viewShareUss.share = shareObj

    Connections {
        target: typeof rootWindow !== "undefined" ? rootWindow : null
        ignoreUnknownSignals: true

        function onStyleChanged() { shareUssWidget.styleRevision++ }
    }

    Lumeris.ViewShareUss {
        id: viewShareUss

        objectName: "viewShareUss"
        anchors.fill: parent
        backgroundColor: shareUssWidget.color
        clip: true
        onShareStarted: shareUssWidget.handleShareStarted()
        Component.onCompleted: {
            viewShareUss.share = shareUssWidget.shareObj
            viewShareUss.resizeViewShare(width, height)
        }
    }

    Text {
        objectName: "waitingText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, shareUssWidget.width - 2 * Metrics.spacingLarge)
        visible: !shareUssWidget.shareShown
        text: qsTr("Waiting for the shared screen") + shareUssWidget.lc
        elide: Text.ElideRight
        font.family: "Roboto"
        font.pixelSize: Metrics.fontPixelSize
        color: shareUssWidget.styleColor("CallControlButtonReverse")
    }
}
