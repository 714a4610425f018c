import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The core's sessions of the signed-in account, one row each: number, kind,
// remote party, state and start time (the session model's roles sessionId,
// kind, remoteParty, state and started).
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: "Roboto"
    readonly property QtObject sessions: rootWindow.sessionModel
    readonly property var columnWidths: [60, 110, 250, 120]

    backgroundColor: styleColor("ContentBackground")

    // A model value as text; a row that is being removed reads undefined.
    function field(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    component Cell: Text {
        textFormat: Text.PlainText
        property int column: 0
        Layout.preferredWidth: column < page.columnWidths.length ? page.columnWidths[column] : -1
        Layout.fillWidth: column >= page.columnWidths.length
        font.family: page.fontFamily
        font.pixelSize: 13
        color: page.styleColor("PrimaryContentText")
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "headerRow"
            Layout.fillWidth: true
            Layout.leftMargin: Metrics.spacingLarge
            Layout.rightMargin: Metrics.spacingLarge
            Layout.preferredHeight: 32
            spacing: Metrics.spacingMedium

            Repeater {
                model: [qsTr("No.") + page.lc, qsTr("Kind") + page.lc, qsTr("Remote party") + page.lc,
                        qsTr("State") + page.lc, qsTr("Started") + page.lc]
                delegate: Cell {
                    column: index
                    text: modelData
                    font.weight: Font.Medium
                    color: page.styleColor("SecondaryText")
                    Accessible.role: Accessible.ColumnHeader
                    Accessible.name: text
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators")
        }

        ListView {
            id: list
            objectName: "sessionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.sessions
            activeFocusOnTab: true
            keyNavigationEnabled: true
            currentIndex: -1
            Accessible.role: Accessible.Table
            Accessible.name: qsTr("Sessions") + page.lc

            delegate: Rectangle {
                width: ListView.view.width
                height: 28
                color: ListView.isCurrentItem ? page.styleColor("HighlightedBackground")
                                              : "transparent"
                Accessible.role: Accessible.Row
                Accessible.name: page.field(model.kind) + " " + page.field(model.remoteParty) + ", " + page.field(model.state)

                MouseArea {
                    anchors.fill: parent
                    onClicked: list.currentIndex = index
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Metrics.spacingLarge
                    anchors.rightMargin: Metrics.spacingLarge
                    spacing: Metrics.spacingMedium
                    Cell { column: 0; text: page.field(model.sessionId) }
                    Cell { column: 1; text: page.field(model.kind) }
                    Cell { column: 2; text: page.field(model.remoteParty) }
                    Cell { column: 3; text: page.field(model.state) }
                    Cell { column: 4; text: page.field(model.started) }
                }
            }

            Text {
                objectName: "emptyText"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: list.count === 0
                text: (page.sessions ? qsTr("No sessions") : qsTr("No signed-in account")) + page.lc
                font.family: page.fontFamily
                font.pixelSize: 14
                color: page.styleColor("SecondaryText")
                Accessible.name: text
            }
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the sessions") + page.lc }
        }
    }
}
