import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The connectors (add-ins) that reported themselves: each with its name, its
// description and a switch that enables or disables it. The model's roles
// are name, description and enabled (written back through the model).
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: "Roboto"
    readonly property QtObject connectors: rootWindow.addinsModel

    // The height that shows every connector; the window follows it within
    // its own bounds (the window base keeps it between 160 and 1024).
    readonly property int preferredHeight: Math.ceil(intro.implicitHeight + 24
                                                     + Metrics.spacingLarge + Metrics.borderWidth
                                                     + list.contentHeight + doneButton.implicitHeight
                                                     + 2 * Metrics.spacingLarge)

    backgroundColor: styleColor("ContentBackground")
    onPreferredHeightChanged: fitWindow()
    Component.onCompleted: fitWindow()

    function fitWindow() {
        rootWindow.height = Math.max(160, Math.min(1024, preferredHeight))
    }

    Shortcut {
        sequence: "Escape"
        onActivated: rootWindow.hide()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            id: intro
            objectName: "connectorIntro"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.margins: 24
            Layout.bottomMargin: Metrics.spacingLarge
            wrapMode: Text.WordWrap
            text: qsTr("These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.").arg(Qt.application.name) + page.lc
            font.family: page.fontFamily
            font.pixelSize: 14
            color: page.styleColor("PrimaryContentText")
            Accessible.name: text
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators")
        }

        ListView {
            id: list
            objectName: "connectorList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 56
            clip: true
            model: page.connectors
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Connectors") + page.lc

            delegate: Item {
                id: row
                width: ListView.view.width
                height: Math.max(56, texts.implicitHeight + 2 * Metrics.spacingMedium)
                Accessible.role: Accessible.ListItem
                // A row that is being removed reads undefined for a moment.
                readonly property string connectorName: model.name !== undefined ? model.name : ""
                Accessible.name: connectorName

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    spacing: Metrics.spacingLarge

                    ColumnLayout {
                        id: texts
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: row.connectorName
                            font.family: page.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            color: page.styleColor("PrimaryText")
                            elide: Text.ElideRight
                        }
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: model.description !== undefined && model.description !== null ? model.description : ""
                            font.family: page.fontFamily
                            font.pixelSize: 13
                            color: page.styleColor("SecondaryText")
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }

                    Switch {
                        id: toggle
                        objectName: "connectorSwitch"
                        checked: model.enabled === true
                        focus: row.ListView.isCurrentItem
                        Accessible.name: qsTr("Enable %1").arg(row.connectorName) + page.lc
                        onToggled: model.enabled = checked
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 24
                    height: Metrics.borderWidth
                    color: page.styleColor("Separators")
                }
            }
            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the connectors") + page.lc
            }
        }

        Button {
            id: doneButton
            objectName: "doneButton"
            Layout.alignment: Qt.AlignRight
            Layout.margins: Metrics.spacingLarge
            implicitHeight: 36
            implicitWidth: Math.max(84, contentItem.implicitWidth + 48)
            text: qsTr("Done") + page.lc
            font.family: page.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: rootWindow.hide()

            contentItem: Text {
                textFormat: Text.PlainText
                text: doneButton.text
                font: doneButton.font
                color: page.styleColor("PrimaryButtonReverse")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Metrics.radius
                color: {
                    var base = page.styleColor("PrimaryButton")
                    return doneButton.down ? Qt.darker(base, 1.2) : doneButton.hovered ? Qt.darker(base, 1.1) : base
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: Metrics.radius + 3
                    color: "transparent"
                    border.width: Metrics.focusRingWidth
                    border.color: page.styleColor("FocusRing")
                    visible: doneButton.visualFocus
                }
            }
        }
    }
}
