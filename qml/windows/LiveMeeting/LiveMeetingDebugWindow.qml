import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The technical data of a live meeting (rootWindow.lmSession): its service
// and SIP addresses, ids, dial-in numbers and participants, and the last
// error a command reported. The meeting's owner may mute, unmute or dismiss
// participants and close the conference. Every value passes through
// rootWindow.maskedValue, which keeps the authentication token and the
// secrets inside addresses off the screen.
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: "Roboto"
    readonly property QtObject session: rootWindow.lmSession
    readonly property QtObject own: session && session.ownParticipant ? session.ownParticipant : null
    readonly property var pstnNumbers: session && session.pstnNumbers ? session.pstnNumbers : []
    readonly property bool isOwner: own ? own.isOwner : false
    property string lastError: ""

    backgroundColor: styleColor("ContentBackground")

    // Every new session starts without an error.
    onSessionChanged: lastError = ""

    Connections {
        target: page.session
        ignoreUnknownSignals: true
        function onLiveMeetingError(command, responseCode) {
            page.lastError = qsTr("%1 failed with response %2").arg(command).arg(responseCode)
        }
    }

    function field(name) {
        if (!session)
            return ""
        var value = session[name]
        return rootWindow.maskedValue(name, value === undefined || value === null ? "" : String(value))
    }

    component Heading: Text {
        textFormat: Text.PlainText
        font.family: page.fontFamily
        font.pixelSize: Metrics.subtitlePixelSize
        font.weight: Font.Medium
        color: page.styleColor("Headers")
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    component Card: Rectangle {
        default property alias content: inner.data
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 2 * Metrics.spacingMedium
        radius: 8
        color: page.styleColor("MainBackground")
        border.width: Metrics.borderWidth
        border.color: page.styleColor("Separators")

        // Anchored at the top only: its height stays its own, so that the
        // card's height never feeds back into it.
        ColumnLayout {
            id: inner
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Metrics.spacingMedium
            anchors.leftMargin: Metrics.spacingLarge
            anchors.rightMargin: Metrics.spacingLarge
            spacing: Metrics.spacingSmall
        }
    }

    component CommandButton: Button {
        id: control

        property bool destructive: false

        implicitHeight: 28
        implicitWidth: Math.max(64, contentItem.implicitWidth + 2 * Metrics.spacingLarge)
        font.family: page.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        focusPolicy: Qt.StrongFocus
        Accessible.name: text
        Keys.onReturnPressed: control.clicked()
        Keys.onEnterPressed: control.clicked()

        contentItem: Text {
            textFormat: Text.PlainText
            text: control.text
            font: control.font
            color: control.destructive ? page.styleColor("ErrorText") : page.styleColor("PrimaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: Metrics.radius
            color: control.down ? page.styleColor("HighlightedBackground")
                                : control.hovered ? page.styleColor("HoverBackground") : page.styleColor("ContentBackground")
            border.width: Metrics.borderWidth
            border.color: page.styleColor("PrimarySeparator")

            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: Metrics.radius + 3
                color: "transparent"
                border.width: Metrics.focusRingWidth
                border.color: page.styleColor("FocusRing")
                visible: control.visualFocus
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.margins: Metrics.spacingLarge
            Layout.bottomMargin: Metrics.spacingMedium
            text: qsTr("Live meeting") + page.lc
            font.family: page.fontFamily
            font.pixelSize: Metrics.titlePixelSize
            font.weight: Font.Medium
            color: page.styleColor("Headers")
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "noSession"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.session
            text: qsTr("The meeting has ended.") + page.lc
            font.family: page.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: page.styleColor("SecondaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.name: text
        }

        Flickable {
            id: scroller
            objectName: "details"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !!page.session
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
                spacing: Metrics.spacingMedium

                Heading { text: qsTr("Connection") + page.lc }
                Card {
                    Repeater {
                        objectName: "connectionTable"
                        model: [["mssUrl", qsTr("Service address")],
                                ["sipRequestUri", qsTr("SIP request URI")],
                                ["sipOutboundProxy", qsTr("SIP outbound proxy")],
                                ["participantId", qsTr("Participant ID")],
                                ["authToken", qsTr("Authentication token")],
                                ["sessionName", qsTr("Session name")],
                                ["numbersUrl", qsTr("Dial-in numbers page")]]
                        delegate: Item {
                            // The label, then the value, which wraps. Their widths
                            // come from the window, never from the layout, so that
                            // the wrapped height does not feed back into it.
                            readonly property real rowWidth: sections.width - 2 * Metrics.spacingLarge
                            Layout.fillWidth: true
                            implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)

                            Text {
                                id: label
                                textFormat: Text.PlainText
                                width: parent.rowWidth * 0.35
                                text: modelData[1] + page.lc
                                font.family: page.fontFamily
                                font.pixelSize: Metrics.fontPixelSize
                                color: page.styleColor("SecondaryText")
                                elide: Text.ElideRight
                                Accessible.role: Accessible.RowHeader
                                Accessible.name: text
                            }
                            Text {
                                id: value
                                objectName: "value_" + modelData[0]
                                textFormat: Text.PlainText
                                x: parent.rowWidth * 0.35 + Metrics.spacingLarge
                                width: parent.rowWidth * 0.65 - Metrics.spacingLarge
                                text: page.field(modelData[0]) || "–"
                                font.family: page.fontFamily
                                font.pixelSize: Metrics.fontPixelSize
                                color: page.styleColor("PrimaryContentText")
                                wrapMode: Text.WrapAnywhere
                                Accessible.role: Accessible.Cell
                                Accessible.name: modelData[0] === "authToken" ? qsTr("Hidden") + page.lc : text
                            }
                        }
                    }
                }

                Heading { text: qsTr("Dial-in numbers") + page.lc }
                Card {
                    Repeater {
                        objectName: "pstnNumbers"
                        model: page.pstnNumbers
                        delegate: Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: page.rootMasked(modelData)
                            font.family: page.fontFamily
                            font.pixelSize: Metrics.fontPixelSize
                            color: page.styleColor("PrimaryContentText")
                            elide: Text.ElideRight
                            Accessible.name: text
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: page.pstnNumbers.length === 0
                        text: qsTr("No dial-in numbers") + page.lc
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        color: page.styleColor("SecondaryText")
                        Accessible.name: text
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Metrics.spacingMedium

                    Heading {
                        Layout.fillWidth: true
                        text: qsTr("Participants (%1)").arg(participantList.count) + page.lc
                    }
                    CommandButton {
                        objectName: "muteAllButton"
                        visible: page.isOwner
                        text: qsTr("Mute all") + page.lc
                        onClicked: page.session.muteAll(true)
                    }
                    CommandButton {
                        objectName: "unmuteAllButton"
                        visible: page.isOwner
                        text: qsTr("Unmute all") + page.lc
                        onClicked: page.session.muteAll(false)
                    }
                }
                Card {
                    ColumnLayout {
                        id: participantList
                        objectName: "participantList"
                        readonly property alias count: participantRows.count
                        Layout.fillWidth: true
                        spacing: 0
                        Accessible.role: Accessible.List
                        Accessible.name: qsTr("Participants") + page.lc

                        Repeater {
                            id: participantRows
                            model: page.session && page.session.participants ? page.session.participants : null

                            delegate: RowLayout {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 36
                                spacing: Metrics.spacingMedium
                                readonly property bool isSelf: model.participant === page.own
                                Accessible.role: Accessible.ListItem
                                Accessible.name: model.name + (model.isMuted ? ", " + qsTr("muted") : "") + page.lc

                                Text {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: model.name + (parent.isSelf ? " " + qsTr("(you)") : "") + page.lc
                                    font.family: page.fontFamily
                                    font.pixelSize: Metrics.fontPixelSize
                                    font.weight: Font.Medium
                                    color: page.styleColor("PrimaryContentText")
                                    elide: Text.ElideRight
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: model.isOwner
                                    text: qsTr("Owner") + page.lc
                                    font.family: page.fontFamily
                                    font.pixelSize: Metrics.captionPixelSize
                                    color: page.styleColor("AccentText")
                                }
                                Text {
                                    objectName: "mutedState"
                                    textFormat: Text.PlainText
                                    text: (model.isMuted ? qsTr("Muted") : qsTr("Unmuted")) + page.lc
                                    font.family: page.fontFamily
                                    font.pixelSize: Metrics.captionPixelSize
                                    color: model.isMuted ? page.styleColor("SymbolicOrange") : page.styleColor("SecondaryText")
                                }
                                CommandButton {
                                    objectName: "muteButton"
                                    visible: page.isOwner && !parent.isSelf
                                    text: (model.isMuted ? qsTr("Unmute") : qsTr("Mute")) + page.lc
                                    onClicked: page.session.muteParticipant(model.participant, !model.isMuted)
                                }
                                CommandButton {
                                    objectName: "dismissButton"
                                    visible: page.isOwner && !parent.isSelf
                                    destructive: true
                                    text: qsTr("Dismiss") + page.lc
                                    onClicked: page.session.dismissParticipant(model.participant)
                                }
                            }
                        }
                    }
                }

                CommandButton {
                    objectName: "closeConferenceButton"
                    Layout.alignment: Qt.AlignRight
                    visible: page.isOwner
                    destructive: true
                    text: qsTr("Close conference") + page.lc
                    onClicked: page.session.closeConference()
                }
            }

            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the meeting details") + page.lc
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
            text: (page.lastError.length > 0 ? qsTr("Error: %1").arg(page.lastError) : qsTr("Error: None")) + page.lc
            font.family: page.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: page.lastError.length > 0 ? page.styleColor("ErrorText") : page.styleColor("SecondaryText")
            elide: Text.ElideRight
            Accessible.name: text
        }
    }

    function rootMasked(text) {
        return rootWindow.maskedValue("pstnNumber", text)
    }
}
