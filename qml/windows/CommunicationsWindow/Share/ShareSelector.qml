import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
// Gives Qt.application.screens its element type (the screen list is the
// model of the targets).
import QtQuick.Window 2.15 as QtWindow
import Quorvane 2.0
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The dialog in which the user picks the screen to share. "Share" starts
// the share (rootWindow.accept); "Cancel", Escape or the window's close
// button leave it (dismissed); while a share already runs the user can go
// back to its controls (returnToPanel).
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property QtObject share: rootWindow.share
    // The user's own share already runs.
    readonly property bool sharing: share !== null && share.state === ShareBase.OwnShareRunningState

    function dismiss() {
        rootWindow.dismissed()
        rootWindow.close()
    }

    function accept() {
        if (targets.currentIndex < 0)
            return
        rootWindow.accept()
    }

    implicitWidth: 608
    implicitHeight: 448
    backgroundColor: styleColor("ContentBackground")

    Keys.onEscapePressed: page.dismiss()

    component DialogButton: Button {
        id: control

        property bool primary: false

        implicitHeight: 36
        implicitWidth: Math.max(72, contentItem.implicitWidth + 48)
        font.family: "Roboto"
        font.pixelSize: Metrics.fontPixelSize
        font.weight: Font.Medium
        focusPolicy: Qt.StrongFocus
        Accessible.name: text
        Keys.onReturnPressed: control.clicked()
        Keys.onEnterPressed: control.clicked()

        contentItem: Text {
            textFormat: Text.PlainText
            text: control.text
            font: control.font
            color: !control.enabled ? page.styleColor("DisabledText")
                 : control.primary ? page.styleColor("PrimaryButtonReverse") : page.styleColor("PrimaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: Metrics.radius
            color: {
                if (!control.enabled)
                    return page.styleColor("DisabledBackground")
                var base = control.primary ? page.styleColor("PrimaryButton") : page.styleColor("ContentBackground")
                if (!control.primary)
                    return control.down ? page.styleColor("HighlightedBackground")
                                        : control.hovered ? page.styleColor("MainBackground") : base
                return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
            }
            border.width: control.primary ? 0 : Metrics.borderWidth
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
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingLarge

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingSmall

            Text {
                objectName: "selectorTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Choose what to share") + page.lc
                font.family: "Roboto"
                font.pixelSize: Metrics.titlePixelSize
                font.weight: Font.Medium
                color: page.styleColor("Headers")
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Everyone in the session sees the screen you pick.") + page.lc
                wrapMode: Text.WordWrap
                font.family: "Roboto"
                font.pixelSize: Metrics.fontPixelSize
                color: page.styleColor("SecondaryText")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        GridView {
            id: targets
            objectName: "shareTargets"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: Qt.application.screens
            cellWidth: Math.floor(width / 3)
            cellHeight: 136
            currentIndex: count > 0 ? 0 : -1
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Screens") + page.lc
            Keys.onReturnPressed: page.accept()
            Keys.onEnterPressed: page.accept()

            delegate: Item {
                id: tile

                readonly property bool selected: GridView.isCurrentItem
                readonly property string screenName: qsTr("Screen %1").arg(index + 1) + page.lc

                objectName: "shareTarget" + index
                width: targets.cellWidth
                height: targets.cellHeight
                Accessible.role: Accessible.ListItem
                Accessible.name: screenName + ", " + modelData.width + " × " + modelData.height
                Accessible.selected: selected

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Metrics.spacingSmall
                    radius: 8
                    color: tile.selected ? page.styleColor("HighlightedBackground")
                         : tileMouse.containsMouse ? page.styleColor("MainBackground") : "transparent"
                    border.width: tile.selected ? Metrics.focusRingWidth : Metrics.borderWidth
                    border.color: tile.selected ? page.styleColor("FocusRing") : page.styleColor("Separators")

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: Metrics.spacingMedium
                        spacing: Metrics.spacingSmall

                        // The screen's outline in its own proportions.
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Rectangle {
                                readonly property real ratio: modelData.height > 0 ? modelData.width / modelData.height : 1.6
                                anchors.centerIn: parent
                                width: Math.min(parent.width, parent.height * ratio)
                                height: width / ratio
                                radius: Metrics.radius
                                color: page.styleColor("CallBackground")
                                border.width: Metrics.borderWidth
                                border.color: page.styleColor("PrimarySeparator")

                                Text {
                                    textFormat: Text.PlainText
                                    anchors.centerIn: parent
                                    text: index + 1
                                    font.family: "Roboto"
                                    font.pixelSize: Metrics.titlePixelSize
                                    font.weight: Font.Medium
                                    color: page.styleColor("CallControlButtonReverse")
                                }
                            }
                        }

                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: tile.screenName
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            font.family: "Roboto"
                            font.pixelSize: Metrics.fontPixelSize
                            font.weight: Font.Medium
                            color: page.styleColor("PrimaryText")
                        }

                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: modelData.width + " × " + modelData.height
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            font.family: "Roboto"
                            font.pixelSize: Metrics.captionPixelSize
                            color: page.styleColor("SecondaryText")
                        }
                    }
                }

                MouseArea {
                    id: tileMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        targets.currentIndex = index
                        targets.forceActiveFocus()
                    }
                    onDoubleClicked: page.accept()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingMedium

            DialogButton {
                objectName: "backToPanelButton"
                visible: page.sharing
                text: qsTr("Back to sharing controls") + page.lc
                onClicked: rootWindow.returnToPanel()
            }

            Item { Layout.fillWidth: true }

            DialogButton {
                objectName: "cancelButton"
                text: qsTr("Cancel") + page.lc
                onClicked: page.dismiss()
            }

            DialogButton {
                objectName: "shareButton"
                primary: true
                enabled: targets.currentIndex >= 0
                text: qsTr("Share") + page.lc
                onClicked: page.accept()
            }
        }
    }
}
