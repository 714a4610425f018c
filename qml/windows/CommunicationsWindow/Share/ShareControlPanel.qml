import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0 as Lumeris
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The floating control bar of the user's own share: what is shared (a
// preview of the share, which the user can hide) and for whom, a way to
// pick something else to share and to stop sharing. The bar has no window
// frame: it is dragged by its header and, with the preview, resized by its
// corner. Closing it stops the share (the session's UI data does that).
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property QtObject share: rootWindow.share
    // A share that does not say shows its preview, as the window assumes.
    readonly property bool previewShown: !share || share.previewEnabled === undefined || share.previewEnabled

    function setPreviewShown(shown) {
        if (!share || share.previewEnabled === undefined)
            return
        share.previewEnabled = shown
        if (shown)
            rootWindow.resizeTo(rootWindow.getPreviousSize())
        rootWindow.ensurePanelFitsScreen(Qt.size(rootWindow.width, rootWindow.height))
    }

    function stopSharing() {
        rootWindow.close()
    }

    // The window follows this item (it sizes itself to its page), and the
    // window's own size changes come back here.
    width: rootWindow.width
    height: rootWindow.height
    backgroundColor: styleColor("ContentBackground")

    Component.onCompleted: {
        if (previewShown)
            rootWindow.resizeTo(rootWindow.getPreviousSize())
    }

    component PanelButton: Button {
        id: control

        property bool danger: false

        implicitHeight: 32
        leftPadding: Metrics.spacingLarge
        rightPadding: Metrics.spacingLarge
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
            color: control.danger ? page.styleColor("SharingBarText") : page.styleColor("PrimaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: Metrics.radius
            color: {
                var base = control.danger ? page.styleColor("SharingBarBackground")
                                          : page.styleColor("MainBackground")
                return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
            }
            border.width: control.danger ? 0 : Metrics.borderWidth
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

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: Metrics.borderWidth
        border.color: page.styleColor("Separators")
        z: 1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingMedium
        spacing: Metrics.spacingMedium

        // The header: dragging it moves the panel.
        Item {
            objectName: "panelHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight

            MouseArea {
                anchors.fill: parent
                property point pressPoint
                cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                onPressed: function(mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
                onPositionChanged: function(mouse) {
                    rootWindow.moveBy(mouse.x - pressPoint.x, mouse.y - pressPoint.y)
                }
            }

            RowLayout {
                id: headerRow
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: Metrics.spacingMedium

                Rectangle {
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: page.styleColor("SymbolicRed")
                    Accessible.ignored: true
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Text {
                        objectName: "sharingTitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: qsTr("You are sharing") + page.lc
                        font.family: "Roboto"
                        font.pixelSize: Metrics.fontPixelSize
                        font.weight: Font.Medium
                        color: page.styleColor("PrimaryText")
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Text {
                        objectName: "sessionTitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: rootWindow.sessionTitle
                        visible: text.length > 0
                        font.family: "Roboto"
                        font.pixelSize: Metrics.captionPixelSize
                        color: page.styleColor("SecondaryText")
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Switch {
                    id: previewSwitch
                    objectName: "previewSwitch"
                    visible: page.share !== null && page.share.previewEnabled !== undefined
                    checked: page.previewShown
                    focusPolicy: Qt.StrongFocus
                    text: qsTr("Preview") + page.lc
                    font.family: "Roboto"
                    font.pixelSize: Metrics.captionPixelSize
                    padding: 0
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: qsTr("Show preview") + page.lc
                    indicator: Rectangle {
                        implicitWidth: 28
                        implicitHeight: 16
                        x: previewSwitch.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 8
                        color: previewSwitch.checked ? page.styleColor("WidgetOn") : page.styleColor("WidgetOff")
                        border.width: previewSwitch.visualFocus ? Metrics.focusRingWidth : 0
                        border.color: page.styleColor("FocusRing")

                        Rectangle {
                            x: previewSwitch.checked ? parent.width - width - 2 : 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            radius: 6
                            color: page.styleColor("WidgetReverse")
                            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
                        }
                    }

                    onToggled: {
                        page.setPreviewShown(checked)
                        checked = Qt.binding(function() { return page.previewShown })
                    }

                    contentItem: Text {
                        textFormat: Text.PlainText
                        leftPadding: previewSwitch.indicator.width + Metrics.spacingSmall
                        text: previewSwitch.text
                        font: previewSwitch.font
                        color: page.styleColor("SecondaryText")
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        // What is shared, as the others see it.
        Rectangle {
            objectName: "previewArea"
            visible: page.previewShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Metrics.radius
            color: page.styleColor("CallBackground")
            clip: true

            Lumeris.ViewShareUss {
                id: preview

                // The share has sent its first picture.
                property bool started: false
                objectName: "sharePreview"
                anchors.fill: parent
                share: page.share
                backgroundColor: page.styleColor("CallBackground")
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Preview of your share") + page.lc

                function resizeToItem() {
                    // The view item of the share follows the preview's size.
                    if (typeof preview.resizeViewShare === "function")
                        preview.resizeViewShare(width, height)
                }
                onShareStarted: started = true
                onWidthChanged: resizeToItem()
                onHeightChanged: resizeToItem()
                Component.onCompleted: resizeToItem()
            }

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 2 * Metrics.spacingLarge
                visible: !preview.started
                text: (page.share ? qsTr("Waiting for the first picture of your share")
                                  : qsTr("Nothing is shared yet")) + page.lc
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: "Roboto"
                font.pixelSize: Metrics.captionPixelSize
                color: page.styleColor("CallControlButtonReverse")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingMedium

            PanelButton {
                objectName: "shareOtherButton"
                Layout.fillWidth: true
                text: qsTr("Share other") + page.lc
                onClicked: rootWindow.showShareSelector()
            }

            PanelButton {
                objectName: "stopSharingButton"
                Layout.fillWidth: true
                danger: true
                text: qsTr("Stop sharing") + page.lc
                onClicked: page.stopSharing()
            }
        }
    }

    // The corner grip: with the preview the panel can be resized.
    MouseArea {
        objectName: "resizeGrip"
        visible: page.previewShown
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Metrics.spacingLarge
        height: Metrics.spacingLarge
        z: 2
        cursorShape: Qt.SizeFDiagCursor
        property point pressPoint
        onPressed: function(mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function(mouse) {
            // The grip moves with the corner: its press point stays under the pointer.
            rootWindow.resizeBy(mouse.x - pressPoint.x, mouse.y - pressPoint.y)
        }
        Accessible.ignored: true
    }
}
