import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// One communication session in a window of its own: who or what it is (the
// window's title), and where the session stands (rootWindow.sessionState and
// sessionStateText). A meeting's guest can leave it here (rootWindow.leave).
// Once the session is over the page says so.
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    readonly property string sessionTitle: rootWindow.title
    readonly property int sessionState: rootWindow.sessionState
    // CommunicationSession states: 1 ringing, 2 connected, 3 held, 4 ended.
    readonly property bool sessionOver: sessionState === 4

    function stateColor() {
        switch (sessionState) {
        case 1: return styleColor("SymbolicOrange", "#d97a00")
        case 2: return styleColor("SymbolicGreen", "#1e8a3a")
        case 3: return styleColor("SymbolicOrange", "#d97a00")
        default: return styleColor("DimmedText", "#8c959f")
        }
    }

    implicitWidth: 756
    implicitHeight: 598
    backgroundColor: styleColor("MainBackground", "#f4f5f7")

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The session itself, centred in the remaining space.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: Metrics.spacingLarge

                Rectangle {
                    objectName: "sessionAvatar"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 96
                    implicitHeight: 96
                    radius: width / 2
                    color: page.styleColor("AvatarBackground", "#d0d7de")
                    opacity: page.sessionOver ? 0.6 : 1.0
                    Accessible.ignored: true

                    Text {
                        anchors.centerIn: parent
                        text: page.sessionTitle.length > 0 ? page.sessionTitle.charAt(0).toUpperCase() : ""
                        font.family: page.fontFamily
                        font.pixelSize: 40
                        font.weight: Font.Medium
                        color: page.styleColor("AvatarIcon", "#ffffff")
                    }
                }

                Text {
                    objectName: "sessionTitle"
                    Layout.fillWidth: true
                    text: page.sessionTitle
                    horizontalAlignment: Text.AlignHCenter
                    font.family: page.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.Medium
                    color: page.styleColor("PrimaryContentText", "#16181b")
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                // Where the session stands; reachable with Tab so that a
                // screen reader reads it out.
                FocusScope {
                    id: stateLine
                    objectName: "sessionState"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: stateRow.implicitWidth + 2 * Metrics.spacingMedium
                    implicitHeight: stateRow.implicitHeight + 2 * Metrics.spacingSmall
                    activeFocusOnTab: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: stateText.text
                    Accessible.focusable: true

                    Row {
                        id: stateRow
                        anchors.centerIn: parent
                        spacing: Metrics.spacingMedium

                        Rectangle {
                            objectName: "stateIndicator"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 5
                            color: page.stateColor()
                        }

                        Text {
                            id: stateText
                            objectName: "sessionStateText"
                            text: rootWindow.sessionStateText + page.lc
                            font.family: page.fontFamily
                            font.pixelSize: 14
                            color: page.styleColor("SecondaryContentText", "#434952")
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: Metrics.radius
                        color: "transparent"
                        border.width: Metrics.focusRingWidth
                        border.color: page.styleColor("FocusRing", "#1d5fc2")
                        visible: stateLine.activeFocus
                    }
                }

                Button {
                    id: leaveButton
                    objectName: "leaveButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Metrics.spacingLarge
                    visible: rootWindow.canLeave
                    text: qsTr("Leave meeting") + page.lc
                    implicitHeight: 36
                    implicitWidth: Math.max(120, contentItem.implicitWidth + 48)
                    font.family: page.fontFamily
                    font.pixelSize: 14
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
                        text: leaveButton.text
                        font: leaveButton.font
                        color: page.styleColor("PureWhite", "#ffffff")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    background: Rectangle {
                        radius: Metrics.radius
                        color: {
                            var base = page.styleColor("SymbolicRed", "#c62828")
                            return leaveButton.down ? Qt.darker(base, 1.2)
                                                    : leaveButton.hovered ? Qt.darker(base, 1.1) : base
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: Metrics.radius + 3
                            color: "transparent"
                            border.width: Metrics.focusRingWidth
                            border.color: page.styleColor("FocusRing", "#1d5fc2")
                            visible: leaveButton.visualFocus
                        }
                    }
                }
            }
        }
    }
}
