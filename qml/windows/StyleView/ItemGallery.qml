import QtQuick 2.15
import Quorvane 2.0
import "../Settings"

// The client's own item types at work, for developers: the list delegates'
// drag area, a thumbnail that arrives later, the outside press area of
// pop-ups, the presence watcher, the centred flow, the corner shade and the
// progress ring, and a section of settings items of every kind, bound to
// stored values. Needs the module "Quorvane", `newLmrsStyle` and
// `settingsItemGallery`.
Rectangle {
    id: itemGallery

    readonly property string fontFamily: newLmrsStyle.fontFamily
    property int clicks: 0
    property int drags: 0

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    width: 1000
    height: column.implicitHeight + 48
    color: styleColor("MainBackground")

    component SectionTitle: Text {
        textFormat: Text.PlainText
        font.family: itemGallery.fontFamily
        font.pixelSize: 18
        font.weight: Font.Medium
        color: itemGallery.styleColor("Headers")
    }

    component Note: Text {
        textFormat: Text.PlainText
        font.family: itemGallery.fontFamily
        font.pixelSize: 13
        color: itemGallery.styleColor("SecondaryText")
    }

    component Tile: Rectangle {
        property string label

        width: 64
        height: 32
        radius: 4
        color: itemGallery.styleColor("PrimaryButton")

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font.family: itemGallery.fontFamily
            font.pixelSize: 13
            color: itemGallery.styleColor("PrimaryButtonReverse")
            text: parent.label
        }
    }

    // Over the whole page while the pop-up is open; outside the column, so
    // that its size does not feed back into the layout.
    Loader {
        active: popup.visible
        sourceComponent: OutsideItemPressArea {
            objectName: "outsidePressArea"
            parent: itemGallery
            anchors.fill: parent
            item: popup
            onPressOutsideItem: popup.visible = false
            onWindowDeactivated: popup.visible = false
        }
    }

    Column {
        id: column

        x: 24
        y: 24
        width: itemGallery.width - 48
        spacing: 16

        Text {
            textFormat: Text.PlainText
            font.family: itemGallery.fontFamily
            font.pixelSize: 24
            font.weight: Font.Bold
            color: itemGallery.styleColor("Headers")
            text: qsTr("Item gallery")
        }

        SectionTitle { text: qsTr("Drag area") }

        Row {
            spacing: 16

            Rectangle {
                objectName: "dragTile"
                width: 240
                height: 48
                radius: 6
                color: dragArea.containsMouse ? itemGallery.styleColor("HighlightedBackground")
                                              : itemGallery.styleColor("ContentBackground")
                border.width: 1
                border.color: itemGallery.styleColor("Separators")

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    font.family: itemGallery.fontFamily
                    font.pixelSize: 14
                    color: itemGallery.styleColor("PrimaryText")
                    text: qsTr("Click or drag me")
                }

                DragArea {
                    id: dragArea

                    objectName: "dragArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
                    mimeType: "text/plain"
                    onClicked: itemGallery.clicks += 1
                    onStartDrag: itemGallery.drags += 1
                }
            }

            Note {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Clicks: %1, drags started: %2").arg(itemGallery.clicks).arg(itemGallery.drags)
            }
        }

        SectionTitle { text: qsTr("Future image") }

        Row {
            spacing: 16

            Rectangle {
                width: 160
                height: 90
                radius: 4
                color: itemGallery.styleColor("ContentBackground")

                FutureImage {
                    id: applicationImage

                    objectName: "applicationImage"
                    anchors.fill: parent
                    radius: 4
                    Component.onCompleted: loadApplicationImage(4242)
                }

                Note {
                    anchors.centerIn: parent
                    visible: !applicationImage.imageLoaded
                    text: qsTr("Loading…")
                }
            }

            Rectangle {
                width: 160
                height: 90
                radius: 4
                color: itemGallery.styleColor("ContentBackground")

                FutureImage {
                    objectName: "displayImage"
                    anchors.fill: parent
                    radius: 4
                    Component.onCompleted: loadDisplayImage(0)
                }
            }

            Note {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("An application window and the first display")
            }
        }

        SectionTitle { text: qsTr("Outside press area") }

        Row {
            spacing: 16

            Tile {
                objectName: "popupOpener"
                width: 120
                label: qsTr("Open pop-up")

                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.visible = true
                }
            }

            Rectangle {
                id: popup

                objectName: "popup"
                width: 200
                height: 40
                radius: 6
                visible: false
                color: itemGallery.styleColor("TooltipBackground")

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    font.family: itemGallery.fontFamily
                    font.pixelSize: 13
                    color: itemGallery.styleColor("TooltipText")
                    text: qsTr("Press elsewhere to close")
                }
            }

        }

        SectionTitle { text: qsTr("Presence watcher") }

        Note {
            text: qsTr("Tells the core which contacts a list shows; it draws nothing")

            PresenceWatcherContext {
                objectName: "presenceWatcher"
                Component.onCompleted: updateVisibleContacts([])
            }
        }

        SectionTitle { text: qsTr("Centred flow") }

        Rectangle {
            width: 320
            height: flow.implicitHeight + 16
            color: itemGallery.styleColor("ContentBackground")
            border.width: 1
            border.color: itemGallery.styleColor("Separators")

            CenteredFlow {
                id: flow

                objectName: "centeredFlow"
                y: 8
                width: parent.width
                spacing: 8

                Repeater {
                    model: 7

                    Tile { label: String(index + 1) }
                }
            }
        }

        SectionTitle { text: qsTr("Corner shade") }

        Row {
            spacing: 16

            Repeater {
                model: [
                    { "left": true, "bottom": true, "full": false, "radius": 10 },
                    { "left": false, "bottom": false, "full": true, "radius": 10 },
                    { "left": true, "bottom": true, "full": false, "radius": 0 }
                ]

                Rectangle {
                    width: 120
                    height: 72
                    color: itemGallery.styleColor("ContentBackground")
                    border.width: 1
                    border.color: itemGallery.styleColor("Separators")

                    CornerShade {
                        anchors.fill: parent
                        squareLeft: modelData.left
                        squareBottom: modelData.bottom
                        squareFullHeight: modelData.full
                        radius: modelData.radius
                    }
                }
            }
        }

        SectionTitle { text: qsTr("Progress ring") }

        Row {
            spacing: 16

            CircularProgressBar {
                objectName: "progressFromZero"
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                minimumValue: 0
                maximumValue: 100
                currentValue: 25
                color: itemGallery.styleColor("PrimaryButton")
            }

            CircularProgressBar {
                width: 56
                height: 56
                minimumValue: 50
                maximumValue: 150
                currentValue: 125
                color: itemGallery.styleColor("PrimaryButton")
            }

            Note {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("25 of 0 to 100, and 125 of 50 to 150")
            }
        }

        SectionTitle { text: qsTr("Settings items") }

        Note { text: qsTr("Link clicks: %1").arg(settingsItemGallery.linkClicks) }

        Rectangle {
            width: 560
            height: sectionBox.height
            radius: 8
            color: itemGallery.styleColor("ContentBackground")
            border.width: 1
            border.color: itemGallery.styleColor("Separators")

            Column {
                id: sectionBox

                width: parent.width
                padding: 16

                SettingsSectionView {
                    objectName: "settingsSection"
                    width: sectionBox.width - 2 * sectionBox.padding
                    section: settingsItemGallery.section
                }
            }
        }
    }
}
