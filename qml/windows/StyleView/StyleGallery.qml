import QtQuick 2.15

// Shows the style at a glance: text on the main surfaces, buttons and
// notices, the themed icons in their four states, and every named colour of
// the palette. Needs only the context properties every window publishes:
// `newLmrsStyle` and `brandedImgs`.
Rectangle {
    id: gallery

    // Bumped on every colour change, so that every colour binding is read again.
    property int revision: 0
    property string iconPrefix: brandedImgs.pathPrefix()
    property int paletteLevel: 2
    readonly property string fontFamily: newLmrsStyle.fontFamily

    function refreshIconPrefix() {
        gallery.iconPrefix = brandedImgs.pathPrefix()
    }

    function styleColor(name) {
        return gallery.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    // The item gallery takes the page's place once asked for.
    property bool itemsShown: false

    width: 1000
    height: itemsShown ? itemGalleryLoader.height : content.implicitHeight + 48
    color: styleColor("MainBackground")

    Connections {
        target: newLmrsStyle
        function onColorsChanged() {
            gallery.revision += 1
            // QML handlers run before the loader's own connection has moved
            // the prefix on, so it is read once this change is through.
            Qt.callLater(gallery.refreshIconPrefix)
        }
    }

    component SectionTitle: Text {
        textFormat: Text.PlainText
        font.family: gallery.fontFamily
        font.pixelSize: 18
        font.weight: Font.Medium
        color: gallery.styleColor("Headers")
    }

    // A filled surface with a line of text in the colour meant for it.
    component Sample: Rectangle {
        property string background
        property string foreground
        property string label
        property string outline: ""

        width: 220
        height: 40
        radius: 6
        color: gallery.styleColor(background)
        border.width: outline.length > 0 ? 1 : 0
        border.color: outline.length > 0 ? gallery.styleColor(outline) : "transparent"

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            elide: Text.ElideRight
            font.family: gallery.fontFamily
            font.pixelSize: 14
            text: parent.label
            color: gallery.styleColor(parent.foreground)
        }
    }

    // One themed icon in its four states, on the surface it is meant for.
    component IconStates: Rectangle {
        id: iconStates

        property string path
        property string background: "ContentBackground"

        width: 4 * 36 + 16
        height: 44
        radius: 6
        color: gallery.styleColor(background)

        Row {
            anchors.centerIn: parent
            spacing: 12

            Repeater {
                model: ["_normal.png", "_hover.png", "_active.png", "_active_hover.png"]

                Image {
                    width: 24
                    height: 24
                    sourceSize.width: 24
                    sourceSize.height: 24
                    source: gallery.iconPrefix + iconStates.path + modelData
                }
            }
        }
    }

    Loader {
        id: itemGalleryLoader

        active: gallery.itemsShown
        source: "ItemGallery.qml"
    }

    Column {
        id: content

        x: 24
        y: 24
        width: gallery.width - 48
        spacing: 16
        visible: !gallery.itemsShown

        Row {
            spacing: 16

            Image {
                width: 48
                height: 48
                source: "image://logo/" + encodeURIComponent(newLmrsStyle.logoSource)
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    textFormat: Text.PlainText
                    font.family: gallery.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: gallery.styleColor("Headers")
                    text: qsTr("Style gallery")
                }
                Text {
                    textFormat: Text.PlainText
                    font.family: gallery.fontFamily
                    font.pixelSize: 13
                    color: gallery.styleColor("SecondaryText")
                    text: qsTr("Font: %1").arg(gallery.fontFamily)
                }
                Text {
                    objectName: "itemGalleryLink"
                    textFormat: Text.PlainText
                    font.family: gallery.fontFamily
                    font.pixelSize: 13
                    font.underline: true
                    color: gallery.styleColor("AccentText")
                    text: qsTr("Show the item gallery")
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Keys.onReturnPressed: gallery.itemsShown = true
                    Keys.onSpacePressed: gallery.itemsShown = true

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -2
                        color: "transparent"
                        radius: 4
                        border.width: parent.activeFocus ? 2 : 0
                        border.color: gallery.styleColor("FocusRing")
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gallery.itemsShown = true
                    }
                }
            }
        }

        SectionTitle { text: qsTr("Text and surfaces") }

        Flow {
            width: content.width
            spacing: 10

            Sample { background: "ContentBackground"; foreground: "PrimaryText"; label: qsTr("Primary text") }
            Sample { background: "ContentBackground"; foreground: "SecondaryText"; label: qsTr("Secondary text") }
            Sample { background: "ContentBackground"; foreground: "DimmedText"; label: qsTr("Dimmed text") }
            Sample { background: "ContentBackground"; foreground: "AccentText"; label: qsTr("Accent text") }
            Sample { background: "ContentBackground"; foreground: "AccentMissedCalls"; label: qsTr("Missed call") }
            Sample { background: "ContentBackground"; foreground: "DisabledText"; label: qsTr("Disabled text") }
            Sample { background: "ListSelectedBackground"; foreground: "PrimaryText"; label: qsTr("Selected list row") }
            Sample { background: "HighlightedBackground"; foreground: "PrimaryText"; label: qsTr("Highlighted row") }
            Sample { background: "SearchBackground"; foreground: "SecondaryText"; label: qsTr("Search") }
            Sample { background: "ChatBackground"; foreground: "IncomingChatText"; label: qsTr("Incoming message"); outline: "Separators" }
            Sample { background: "ErrorBackground"; foreground: "ErrorText"; label: qsTr("Something went wrong") }
            Sample { background: "NotificationBackground"; foreground: "NotificationText"; label: qsTr("Notification"); outline: "NotificationOutline" }
            Sample { background: "ToasterBackground"; foreground: "ToasterText"; label: qsTr("Toaster"); outline: "ToasterOutline" }
            Sample { background: "TooltipBackground"; foreground: "TooltipText"; label: qsTr("Tooltip") }
            Sample { background: "AppNotificationBackground"; foreground: "AppNotificationText"; label: qsTr("App notification") }
            Sample { background: "SharingBarBackground"; foreground: "SharingBarText"; label: qsTr("You are sharing your screen") }
            Sample { background: "UnselectedTabBackground"; foreground: "UnselectedTabText"; label: qsTr("Unselected tab") }
            Sample { background: "LoginBackground"; foreground: "PrimaryLoginText"; label: qsTr("Sign in") }
        }

        SectionTitle { text: qsTr("Buttons") }

        Flow {
            width: content.width
            spacing: 10

            Sample { background: "PrimaryButton"; foreground: "PrimaryButtonReverse"; label: qsTr("Primary") }
            Sample { background: "CallButton"; foreground: "CallButtonReverse"; label: qsTr("Call") }
            Sample { background: "ChatButton"; foreground: "ChatButtonReverse"; label: qsTr("Chat") }
            Sample { background: "InfoButton"; foreground: "InfoButtonReverse"; label: qsTr("Info") }
            Sample { background: "BadgeBackground"; foreground: "BadgeText"; label: qsTr("Badge 3") }
            Sample { background: "CallBackground"; foreground: "CallControlButtonReverse"; label: qsTr("In a call") }
        }

        SectionTitle { text: qsTr("Icons: normal, hover, active, active hover") }

        Flow {
            width: content.width
            spacing: 10

            IconStates { path: "components/inputs/close" }
            IconStates { path: "components/inputs/search" }
            IconStates { path: "components/arrows/dropdown_arrow" }
            IconStates { path: "components/window/more"; background: "MainHeaderButton" }
            IconStates { path: "navigation/chats"; background: "MainBackground" }
            IconStates { path: "navigation/contacts"; background: "MainBackground" }
            IconStates { path: "navigation/settings"; background: "MainBackground" }
            IconStates { path: "call/call"; background: "CallButton" }
            IconStates { path: "call/microphone_muted"; background: "CallBackground" }
            IconStates { path: "components/status/warning" }
            IconStates { path: "components/status/error" }
        }

        SectionTitle { text: qsTr("Palette") }

        Flow {
            width: content.width
            spacing: 8

            Repeater {
                model: gallery.revision >= 0 ? newLmrsStyle.colorNames(gallery.paletteLevel) : []

                Rectangle {
                    width: 184
                    height: 44
                    radius: 6
                    color: gallery.styleColor("ContentBackground")
                    border.width: 1
                    border.color: gallery.styleColor("Separators")

                    Rectangle {
                        id: swatch

                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        radius: 4
                        color: gallery.styleColor(modelData)
                        border.width: 1
                        border.color: gallery.styleColor("PrimarySeparator")
                    }

                    Column {
                        anchors.left: swatch.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter

                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            elide: Text.ElideRight
                            font.family: gallery.fontFamily
                            font.pixelSize: 12
                            color: gallery.styleColor("PrimaryText")
                            text: modelData
                        }
                        Text {
                            textFormat: Text.PlainText
                            font.family: gallery.fontFamily
                            font.pixelSize: 11
                            color: gallery.styleColor("SecondaryText")
                            text: {
                                const c = gallery.styleColor(modelData)
                                const hex = Qt.rgba(c.r, c.g, c.b, 1).toString()
                                return c.a < 1 ? hex + " " + Math.round(c.a * 100) + "%" : hex
                            }
                        }
                    }
                }
            }
        }
    }
}
