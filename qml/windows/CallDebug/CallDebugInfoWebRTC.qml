import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The media statistics of one call (context property debugInfo): quality
// scores of both ends, the audio path, and the sent and received video
// streams side by side. The figures follow debugInfo; F5 reads the call again.
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: "Roboto"
    readonly property QtObject info: typeof debugInfo !== "undefined" ? debugInfo : null
    // Read by every binding that shows a figure, so that a new sample
    // updates the scores that come from getter methods too.
    readonly property int samples: info ? info.sampleCount : 0

    backgroundColor: styleColor("ContentBackground")

    function number(value, decimals) {
        if (value === undefined || value === null || isNaN(value))
            return "–"
        return Number(value).toLocaleString(Qt.locale(), "f", decimals)
    }
    function withUnit(value, decimals, unit) {
        return value === undefined || value === null ? "–" : number(value, decimals) + " " + unit
    }
    function onOff(value) {
        return (value ? qsTr("On") : qsTr("Off")) + lc
    }
    // A quality score (a getter of debugInfo); none before the first sample.
    function score(getter, decimals) {
        return info && samples > 0 ? number(info[getter](), decimals) : "–"
    }

    // The quality table: one row per score, this end and the remote end.
    readonly property var qualityCells: {
        var rows = [[qsTr("Conversational quality (MOS)"), "getMOSCQLocal", "getMOSCQRemote", 2],
                    [qsTr("Listening quality (MOS)"), "getMOSLQLocal", "getMOSLQRemote", 2],
                    [qsTr("Transmission rating (R)"), "getRFactorLocal", "getRFactorRemote", 1]]
        var cells = [{ text: "", header: true }, { text: qsTr("This end") + lc, header: true },
                     { text: qsTr("Remote end") + lc, header: true }]
        for (var i = 0; i < rows.length; ++i) {
            cells.push({ text: rows[i][0] + lc, header: true, label: true })
            cells.push({ text: score(rows[i][1], rows[i][3]) })
            cells.push({ text: score(rows[i][2], rows[i][3]) })
        }
        return cells
    }

    readonly property var audioCells: {
        var a = info ? info.audio : ({})
        var rows = [[qsTr("Codec"), a.codec || "–"],
                    [qsTr("Echo cancellation"), onOff(a.echoCancellation)],
                    [qsTr("Gain control"), onOff(a.gainControl)],
                    [qsTr("Noise suppression"), onOff(a.noiseSuppression)],
                    [qsTr("Send delay"), withUnit(a.sendDelay, 0, "ms")],
                    [qsTr("Receive delay"), withUnit(a.receiveDelay, 0, "ms")],
                    [qsTr("Send loss"), withUnit(a.sendLossRate, 1, "%")],
                    [qsTr("Receive loss"), withUnit(a.receiveLossRate, 1, "%")]]
        var cells = []
        for (var i = 0; i < rows.length; ++i) {
            cells.push({ text: rows[i][0] + lc, header: true, label: true })
            cells.push({ text: rows[i][1] })
        }
        return cells
    }

    // The video table: one row per figure, the sent stream and then one
    // column per received stream.
    readonly property var videoStreams: info && info.hasVideo ? [info.sentVideo].concat(info.receivedVideo) : []
    readonly property var videoCells: {
        var streams = videoStreams
        if (streams.length === 0)
            return []
        var rows = [[qsTr("Codec"), function(s) { return s.codecName || "–" }],
                    [qsTr("Resolution"), function(s) { return s.width + " × " + s.height }],
                    [qsTr("Payload type"), function(s) { return number(s.payloadType, 0) }],
                    [qsTr("Frame rate"), function(s) { return withUnit(s.frameRate, 0, qsTr("fps")) }],
                    [qsTr("Bit rate"), function(s) { return withUnit(s.bitRate, 0, "kbit/s") }],
                    [qsTr("Key frames"), function(s) { return number(s.keyFrames, 0) }],
                    [qsTr("Delta frames"), function(s) { return number(s.deltaFrames, 0) }],
                    [qsTr("Delay"), function(s) { return withUnit(s.delay, 0, "ms") }],
                    [qsTr("Discarded frames"), function(s) { return number(s.discardedFrames, 0) }],
                    [qsTr("SSRC"), function(s) { return String(s.ssrc) }],
                    [qsTr("CNAME"), function(s) { return s.cname || "–" }],
                    [qsTr("Stream ID"), function(s) { return s.id || "–" }],
                    [qsTr("Active talker"), function(s) { return (s.activeTalker ? qsTr("Yes") : qsTr("No")) + lc }]]
        var cells = [{ text: "", header: true }, { text: qsTr("Sent") + lc, header: true }]
        for (var c = 1; c < streams.length; ++c)
            cells.push({ text: qsTr("Received %1").arg(c) + lc, header: true })
        for (var r = 0; r < rows.length; ++r) {
            cells.push({ text: rows[r][0] + lc, header: true, label: true })
            for (var s = 0; s < streams.length; ++s)
                cells.push({ text: rows[r][1](streams[s]) })
        }
        return cells
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_F5 && page.info) {
            page.info.init()
            event.accepted = true
        }
    }

    // A titled card holding one table of figures.
    component Section: ColumnLayout {
        id: section

        property string title
        property int columns: 2
        property var cells: []
        property string emptyText

        Layout.fillWidth: true
        spacing: Metrics.spacingMedium

        Text {
            textFormat: Text.PlainText
            text: section.title
            font.family: page.fontFamily
            font.pixelSize: Metrics.subtitlePixelSize
            font.weight: Font.Medium
            color: page.styleColor("Headers")
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: table.implicitHeight + 2 * Metrics.spacingMedium
            radius: 8
            color: page.styleColor("MainBackground")
            border.width: Metrics.borderWidth
            border.color: page.styleColor("Separators")

            GridLayout {
                id: table
                objectName: "table"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Metrics.spacingMedium
                anchors.leftMargin: Metrics.spacingLarge
                anchors.rightMargin: Metrics.spacingLarge
                columns: section.columns
                columnSpacing: Metrics.spacingLarge
                rowSpacing: Metrics.spacingSmall
                visible: section.cells.length > 0
                Accessible.role: Accessible.Table
                Accessible.name: section.title

                Repeater {
                    model: section.cells
                    delegate: Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: !!modelData.label
                        Layout.minimumWidth: modelData.label ? 0 : 96
                        text: modelData.text
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        font.weight: modelData.header && !modelData.label ? Font.Medium : Font.Normal
                        color: modelData.header ? page.styleColor("SecondaryText") : page.styleColor("PrimaryContentText")
                        horizontalAlignment: modelData.header && modelData.label ? Text.AlignLeft : Text.AlignRight
                        elide: Text.ElideRight
                        Accessible.role: modelData.header ? (modelData.label ? Accessible.RowHeader : Accessible.ColumnHeader)
                                                          : Accessible.Cell
                        Accessible.name: text
                    }
                }
            }

            Text {
                objectName: "emptyText"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: section.cells.length === 0
                text: section.emptyText
                font.family: page.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: page.styleColor("SecondaryText")
                Accessible.name: text
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: Metrics.spacingLarge
            Layout.bottomMargin: Metrics.spacingMedium
            spacing: Metrics.spacingSmall

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Call statistics") + page.lc
                font.family: page.fontFamily
                font.pixelSize: Metrics.titlePixelSize
                font.weight: Font.Medium
                color: page.styleColor("Headers")
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "statusLine"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: (page.samples > 0 ? qsTr("Samples since the last reset: %1.").arg(page.samples)
                                        : qsTr("Waiting for the call to connect.")) + " "
                      + qsTr("F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.") + page.lc
                font.family: page.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: page.styleColor("SecondaryText")
                wrapMode: Text.WordWrap
                Accessible.name: text
            }
        }

        Flickable {
            id: scroller
            objectName: "statistics"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Taken over when the sections' height settles, not bound: a
            // relayout while the window resizes would otherwise re-enter it.
            contentHeight: 0
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: sections
                onImplicitHeightChanged: scroller.contentHeight = implicitHeight + 2 * Metrics.spacingLarge
                Component.onCompleted: scroller.contentHeight = implicitHeight + 2 * Metrics.spacingLarge
                x: Metrics.spacingLarge
                y: Metrics.spacingSmall
                width: scroller.width - 2 * Metrics.spacingLarge
                spacing: Metrics.spacingLarge

                Section {
                    objectName: "qualitySection"
                    title: qsTr("Quality") + page.lc
                    columns: 3
                    cells: page.qualityCells
                }
                Section {
                    objectName: "audioSection"
                    title: qsTr("Audio") + page.lc
                    columns: 2
                    cells: page.audioCells
                }
                Section {
                    objectName: "videoSection"
                    title: qsTr("Video") + page.lc
                    columns: 1 + page.videoStreams.length
                    cells: page.videoCells
                    emptyText: qsTr("No video in this call.") + page.lc
                }
            }

            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the statistics") + page.lc
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators")
        }

        Text {
            objectName: "lastError"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.margins: Metrics.spacingLarge
            Layout.topMargin: Metrics.spacingMedium
            Layout.bottomMargin: Metrics.spacingMedium
            readonly property string error: page.info ? page.info.lastError : ""
            text: (error.length > 0 ? qsTr("Error: %1").arg(error) : qsTr("Error: None")) + page.lc
            font.family: page.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: error.length > 0 ? page.styleColor("ErrorText") : page.styleColor("SecondaryText")
            elide: Text.ElideRight
            Accessible.name: text
        }
    }
}
