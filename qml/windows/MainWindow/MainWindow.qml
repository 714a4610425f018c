import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The main window of the signed-in client: who is signed in, with the own
// presence and the presence menu of the presence helper, and the account
// menu (Sign Out, Exit).
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    property string iconPrefix: brandedImgs.pathPrefix()

    // The account menu was opened from its button: the button's tooltip
    // stays away until the pointer leaves the button, so that it never
    // covers the menu's first entry.
    property bool accountMenuRequested: false

    function openAccountMenu() {
        accountMenuRequested = true
        var point = menuButton.mapToItem(null, menuButton.width - 1, menuButton.height + 2)
        rootWindow.openAccountMenu(Qt.point(Math.round(point.x), Math.round(point.y)))
    }

    // The presence menu, below the presence text of the header.
    function openPresenceMenu() {
        if (!presenceHelper)
            return
        presenceMenu.popup(presenceButton, 0, presenceButton.height + 2)
    }

    // The style colour of a presence menu entry's mark, by its icon.
    function presenceMarkColor(iconSource) {
        switch (iconSource) {
        case "presence_present.png": return styleColor("SymbolicGreen", "#2e7d32")
        case "presence_away.png": return styleColor("SymbolicOrange", "#b35c00")
        case "presence_busy.png": return styleColor("SymbolicRed", "#c62828")
        case "automatic_presence.png": return styleColor("AccentText", "#1d5fc2")
        default: return styleColor("WidgetOff", "#808894")
        }
    }

    implicitWidth: rootWindow.maxWidthExcludingTabs
    implicitHeight: rootWindow.getMinimumHeight()
    backgroundColor: styleColor("MainBackground", "#f4f5f7")

    Connections {
        target: uiStyle
        ignoreUnknownSignals: true
        function onColorsChanged() { Qt.callLater(function() { page.iconPrefix = brandedImgs.pathPrefix() }) }
    }

    // A round picture of the user: the initials on the avatar colour, with
    // the presence mark at the lower right.
    component Avatar: Item {
        id: avatar

        property int size: 40
        property bool showPresence: true

        implicitWidth: size
        implicitHeight: size

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: page.styleColor("AvatarBackground", "#cdd1d7")

            Text {
                anchors.centerIn: parent
                text: rootWindow.ownInitials
                font.family: page.fontFamily
                font.pixelSize: Math.round(avatar.size * 0.38)
                font.weight: Font.Medium
                color: page.styleColor("PrimaryText", "#16181b")
            }
        }

        Rectangle {
            visible: avatar.showPresence
            width: Math.max(10, Math.round(avatar.size * 0.3))
            height: width
            radius: width / 2
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: page.styleColor(rootWindow.ownPresenceColorName, "#808894")
            border.width: 2
            border.color: page.styleColor("ContentBackground", "#ffffff")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header: the signed-in user and the account menu.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            color: page.styleColor("ContentBackground", "#ffffff")

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Metrics.spacingLarge
                anchors.rightMargin: Metrics.spacingMedium
                spacing: 12

                Avatar {
                    size: 40
                    Accessible.ignored: true
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: rootWindow.ownDisplayName + ", " + rootWindow.ownPresenceText + page.lc

                    Text {
                        Layout.fillWidth: true
                        text: rootWindow.ownDisplayName
                        font.family: page.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Medium
                        color: page.styleColor("PrimaryText", "#16181b")
                        elide: Text.ElideRight
                    }

                    AbstractButton {
                        id: presenceButton

                        objectName: "presenceButton"
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        implicitWidth: presenceLabel.implicitWidth + presenceArrow.width + Metrics.spacingSmall
                        implicitHeight: presenceLabel.implicitHeight
                        enabled: presenceHelper !== null
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.ButtonMenu
                        Accessible.name: qsTr("Presence: %1").arg(rootWindow.ownPresenceText) + page.lc
                        Accessible.description: qsTr("Change your presence") + page.lc

                        onClicked: page.openPresenceMenu()
                        Keys.onReturnPressed: page.openPresenceMenu()
                        Keys.onEnterPressed: page.openPresenceMenu()
                        Keys.onSpacePressed: page.openPresenceMenu()

                        contentItem: Row {
                            spacing: Metrics.spacingSmall

                            Text {
                                id: presenceLabel
                                objectName: "ownPresenceText"
                                width: Math.min(implicitWidth, presenceButton.width - presenceArrow.width - parent.spacing)
                                text: rootWindow.ownPresenceText + page.lc
                                font.family: page.fontFamily
                                font.pixelSize: 12
                                font.underline: presenceButton.hovered
                                color: page.styleColor("SecondaryText", "#434952")
                                elide: Text.ElideRight
                            }

                            Image {
                                id: presenceArrow
                                anchors.verticalCenter: parent.verticalCenter
                                visible: presenceButton.enabled
                                width: visible ? 12 : 0
                                source: page.iconPrefix + "components/arrows/dropdown_arrow_normal.png"
                                sourceSize: Qt.size(12, 12)
                            }
                        }

                        background: Rectangle {
                            anchors.fill: parent
                            anchors.margins: -2
                            radius: Metrics.radius
                            color: "transparent"
                            border.width: presenceButton.visualFocus ? Metrics.focusRingWidth : 0
                            border.color: page.styleColor("FocusRing", "#1d5fc2")
                        }
                    }
                }

                ToolButton {
                    id: menuButton
                    objectName: "accountMenuButton"

                    implicitWidth: 36
                    implicitHeight: 36
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.name: qsTr("Account menu") + page.lc
                    Accessible.description: qsTr("Sign out or exit") + page.lc
                    ToolTip.visible: hovered && !page.accountMenuRequested && !page.contextMenuOpen
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Account menu") + page.lc

                    onClicked: page.openAccountMenu()
                    onHoveredChanged: {
                        if (!hovered)
                            page.accountMenuRequested = false
                    }
                    Keys.onReturnPressed: page.openAccountMenu()
                    Keys.onEnterPressed: page.openAccountMenu()
                    Keys.onSpacePressed: page.openAccountMenu()

                    contentItem: Image {
                        source: page.iconPrefix + "components/window/menu_normal.png"
                        sourceSize: Qt.size(16, 16)
                        fillMode: Image.Pad
                        horizontalAlignment: Image.AlignHCenter
                        verticalAlignment: Image.AlignVCenter
                    }

                    background: Rectangle {
                        radius: Metrics.radius
                        color: menuButton.down ? page.styleColor("HighlightedBackground", "#e6e8ec")
                                               : menuButton.hovered ? page.styleColor("HoverBackground", "#0f000000")
                                                                    : "transparent"
                        border.width: menuButton.visualFocus ? Metrics.focusRingWidth : 0
                        border.color: page.styleColor("FocusRing", "#1d5fc2")
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators", "#e6e8ec")
        }

        // The signed-in account at a glance.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                id: card

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 48
                width: parent.width - 2 * Metrics.spacingLarge * 2
                height: cardContent.implicitHeight + 2 * 24
                radius: 8
                color: page.styleColor("ContentBackground", "#ffffff")
                border.width: Metrics.borderWidth
                border.color: page.styleColor("Separators", "#e6e8ec")
                Accessible.role: Accessible.Grouping
                Accessible.name: qsTr("Signed in as %1").arg(rootWindow.ownDisplayName) + page.lc

                ColumnLayout {
                    id: cardContent

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 24
                    spacing: Metrics.spacingMedium

                    Avatar {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: Metrics.spacingSmall
                        size: 72
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: rootWindow.ownDisplayName
                        font.family: page.fontFamily
                        font.pixelSize: 20
                        font.weight: Font.Medium
                        color: page.styleColor("Headers", "#16181b")
                        elide: Text.ElideRight
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: rootWindow.ownUserName
                        font.family: page.fontFamily
                        font.pixelSize: 13
                        color: page.styleColor("SecondaryText", "#434952")
                        elide: Text.ElideMiddle
                    }

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: Metrics.spacingSmall
                        implicitWidth: presenceRow.implicitWidth + 2 * 12
                        implicitHeight: 28
                        radius: height / 2
                        color: page.styleColor("MainBackground", "#f4f5f7")

                        Row {
                            id: presenceRow

                            anchors.centerIn: parent
                            spacing: Metrics.spacingMedium

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 10
                                height: 10
                                radius: 5
                                color: page.styleColor(rootWindow.ownPresenceColorName, "#808894")
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: rootWindow.ownPresenceText + page.lc
                                font.family: page.fontFamily
                                font.pixelSize: 13
                                color: page.styleColor("PrimaryText", "#16181b")
                            }
                        }
                    }
                }
            }

            Text {
                anchors.top: card.bottom
                anchors.topMargin: Metrics.spacingLarge
                anchors.horizontalCenter: parent.horizontalCenter
                width: card.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("To sign out or exit, open the account menu at the top right.") + page.lc
                font.family: page.fontFamily
                font.pixelSize: 12
                color: page.styleColor("DimmedText", "#5c6370")
            }
        }
    }

    // The presence menu: the helper's entries (states, the automatic entry,
    // headers and dividers) and, where the provider publishes locations,
    // the location entry.
    Menu {
        id: presenceMenu

        objectName: "presenceMenu"
        width: Metrics.menuMinimumWidth + 2 * Metrics.spacingLarge
        topPadding: Metrics.menuVerticalPadding
        bottomPadding: Metrics.menuVerticalPadding
        title: qsTr("Presence") + page.lc

        background: Rectangle {
            implicitWidth: Metrics.menuMinimumWidth
            color: page.styleColor("ContentBackground", "#ffffff")
            border.color: page.styleColor("Separators", "#d0d7de")
            border.width: Metrics.borderWidth
            radius: Metrics.radius
        }

        Instantiator {
            model: presenceHelper ? presenceHelper.menuModel : null
            onObjectAdded: presenceMenu.insertItem(index, object)
            onObjectRemoved: presenceMenu.removeItem(object)

            delegate: MenuItem {
                id: entry

                readonly property QtObject item: model.menuItem
                readonly property bool divider: item.isSeparator
                // ItemType.ESpecial: a header of the menu.
                readonly property bool header: item.itemType === 1

                objectName: "presenceEntry"
                visible: item.visible
                height: visible ? implicitHeight : 0
                enabled: item.enabled && !divider && !header
                implicitHeight: divider ? Metrics.menuSeparatorHeight : Metrics.menuItemHeight
                text: item.text
                Accessible.name: item.text
                onTriggered: item.deferredTrigger()

                contentItem: Item {
                    implicitWidth: entryRow.implicitWidth

                    Rectangle {
                        visible: entry.divider
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: page.styleColor("Separators", "#d8dee4")
                    }

                    RowLayout {
                        id: entryRow

                        visible: !entry.divider
                        anchors.fill: parent
                        spacing: Metrics.spacingMedium

                        Rectangle {
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            radius: 5
                            opacity: entry.item.iconSource.length > 0 ? 1 : 0
                            color: page.presenceMarkColor(entry.item.iconSource)
                        }

                        Text {
                            Layout.fillWidth: true
                            text: entry.item.text
                            font.family: page.fontFamily
                            font.pixelSize: entry.header ? 11 : 13
                            font.weight: entry.header ? Font.Medium : Font.Normal
                            color: entry.header ? page.styleColor("DimmedText", "#5c6370")
                                                : page.styleColor("PrimaryText", "#16181b")
                            elide: Text.ElideRight
                        }

                        Text {
                            text: entry.item.shortcut
                            font.family: page.fontFamily
                            font.pixelSize: 11
                            color: page.styleColor("DimmedText", "#5c6370")
                        }
                    }
                }

                background: Rectangle {
                    color: entry.highlighted && entry.enabled ? page.styleColor("HoverBackground", "#e7eefa")
                                                              : "transparent"
                }
            }
        }

        MenuSeparator {
            visible: locationEntry.visible
            height: visible ? implicitHeight : 0
            contentItem: Rectangle {
                implicitHeight: 1
                color: page.styleColor("Separators", "#d8dee4")
            }
        }

        MenuItem {
            id: locationEntry

            objectName: "locationEntry"
            visible: configXml !== null && configXml.presenceEnabled && configXml.locationEnabled
            height: visible ? implicitHeight : 0
            implicitHeight: Metrics.menuItemHeight
            text: qsTr("Share location...") + page.lc
            Accessible.name: text
            onTriggered: presenceHelper.showLocationPublish()

            contentItem: Text {
                leftPadding: 10 + Metrics.spacingMedium
                text: locationEntry.text
                font.family: page.fontFamily
                font.pixelSize: 13
                color: page.styleColor("PrimaryText", "#16181b")
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            background: Rectangle {
                color: locationEntry.highlighted ? page.styleColor("HoverBackground", "#e7eefa") : "transparent"
            }
        }
    }
}
