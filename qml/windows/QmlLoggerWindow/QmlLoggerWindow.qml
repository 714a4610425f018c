import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The QML warnings of this run, newest last, as the Logger singleton reports
// them, with a switch for showing the window at every start and a button
// that empties the list.
Window {
    id: page

    readonly property string fontFamily: "Roboto"

    backgroundColor: styleColor("ContentBackground")

    ListModel { id: messages }

    Connections {
        target: Logger
        function onQmlWarningMessageAdded(message) {
            messages.append({ "message": message })
            list.positionViewAtEnd()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingMedium

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingLarge

            CheckBox {
                id: alwaysShow
                objectName: "alwaysShowCheckBox"
                text: "Show at every start"
                font.family: page.fontFamily
                checked: rootWindow.alwaysShowOnStartup
                Accessible.name: text
                onToggled: rootWindow.alwaysShowOnStartup = checked
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "messageCount"
                textFormat: Text.PlainText
                text: messages.count + (messages.count === 1 ? " warning" : " warnings")
                font.family: page.fontFamily
                font.pixelSize: 13
                color: page.styleColor("SecondaryText")
                Accessible.name: text
            }
            Button {
                objectName: "clearButton"
                text: "Clear"
                font.family: page.fontFamily
                enabled: messages.count > 0
                Accessible.name: text
                onClicked: messages.clear()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: page.styleColor("MainBackground")
            border.width: Metrics.borderWidth
            border.color: page.styleColor("PrimarySeparator")
            radius: Metrics.radius

            ListView {
                id: list
                objectName: "messageList"
                anchors.fill: parent
                anchors.margins: Metrics.borderWidth
                clip: true
                model: messages
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: "QML warnings"

                delegate: TextEdit {
                    width: ListView.view.width
                    padding: Metrics.spacingMedium
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                    text: model.message
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: page.styleColor("PrimaryContentText")
                    Accessible.role: Accessible.ListItem
                    Accessible.name: text
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: messages.count === 0
                    text: "No QML warnings so far"
                    font.family: page.fontFamily
                    font.pixelSize: 14
                    color: page.styleColor("SecondaryText")
                }
                ScrollBar.vertical: ScrollBar { Accessible.name: "Scroll the warnings" }
            }
        }
    }
}
