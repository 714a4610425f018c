import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// The top of the main window: the signed-in user's avatar with the presence
// mark, the display name (the user name on hover) and the own presence,
// which opens the presence menu, then the own room and the account menu.
// The user's name, presence and room come from the window's controller
// (rootWindow); the menus belong to the page, which opens them on the
// header's requests.
Rectangle {
    id: header

    property Item frame
    // The presence helper; without one the presence cannot change.
    property QtObject presence: null
    // The own room's tooltip text as the core had it when last asked.
    property string myRoomToolTip: ""
    // A context menu of the window is open: no tooltip covers it.
    property bool menuOpen: false
    // The presence text's button, for the presence menu to open below.
    readonly property Item presenceAnchor: presenceButton

    // The account menu was opened from its button: the button's tooltip
    // stays away until the pointer leaves the button, so that it never
    // covers the menu's first entry.
    property bool accountMenuOpened: false

    signal presenceMenuRequested()
    // At the point of the window where the menu's top right corner goes.
    signal accountMenuRequested(point position)
    // The own room's button wants its tooltip text anew.
    signal myRoomToolTipNeeded()

    // The Menu key or Shift+F10.
    function isMenuKey(event) {
        return KeyHelpers.isContextMenuKey(event.key, event.modifiers)
    }
    function openOwnContactMenu() {
        if (typeof menuHandler !== "undefined" && menuHandler)
            menuHandler.showOwnContactMenu(true)
    }
    function openMyRoomMenu() {
        if (typeof menuHandler !== "undefined" && menuHandler)
            menuHandler.showMyRoomMenu(true)
    }

    function openAccountMenu() {
        accountMenuOpened = true
        var point = menuButton.mapToItem(null, menuButton.width - 1, menuButton.height + 2)
        accountMenuRequested(Qt.point(Math.round(point.x), Math.round(point.y)))
    }

    implicitHeight: 64
    color: header.frame.styleColor("ContentBackground")

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingMedium
        spacing: 12

        Avatar {
            objectName: "ownAvatar"
            frame: header.frame
            size: 40
            initials: rootWindow.ownInitials
            // The picture the user chose; the initials while there is none.
            avatarKey: rootWindow.ownPicture ? rootWindow.ownPicture.avatarKey : ""
            revision: rootWindow.ownPicture ? rootWindow.ownPicture.revision : 0
            presenceColorName: rootWindow.ownPresenceColorName

            // The own contact's menu: presence, location and picture.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: header.openOwnContactMenu()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: rootWindow.ownDisplayName + ", " + rootWindow.ownPresenceText + header.frame.lc
            Accessible.description: rootWindow.ownUserName

            // The account's user name shows on hover.
            Text {
                objectName: "ownName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: rootWindow.ownDisplayName
                font.family: header.frame.fontFamily
                font.pixelSize: Metrics.subtitlePixelSize
                font.weight: Font.Medium
                color: header.frame.styleColor("PrimaryText")
                elide: Text.ElideRight

                HoverHandler { id: ownNameHover }
                ToolTip.visible: ownNameHover.hovered
                ToolTip.delay: 600
                ToolTip.text: rootWindow.ownUserName
            }

            AbstractButton {
                id: presenceButton

                objectName: "presenceButton"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                implicitWidth: presenceLabel.implicitWidth + presenceArrow.width + Metrics.spacingSmall
                implicitHeight: presenceLabel.implicitHeight
                enabled: header.presence !== null
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.ButtonMenu
                Accessible.name: qsTr("Presence: %1").arg(rootWindow.ownPresenceText) + header.frame.lc
                Accessible.description: qsTr("Change your presence") + header.frame.lc

                onClicked: header.presenceMenuRequested()
                Keys.onPressed: {
                    if (header.isMenuKey(event)) {
                        event.accepted = true
                        header.frame.openMenuByKeyboard(presenceButton, header.openOwnContactMenu)
                    }
                }
                Keys.onReturnPressed: header.presenceMenuRequested()
                Keys.onEnterPressed: header.presenceMenuRequested()
                Keys.onSpacePressed: header.presenceMenuRequested()

                contentItem: Row {
                    spacing: Metrics.spacingSmall

                    Text {
                        id: presenceLabel
                        objectName: "ownPresenceText"
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, presenceButton.width - presenceArrow.width - parent.spacing)
                        text: rootWindow.ownPresenceText + header.frame.lc
                        font.family: header.frame.fontFamily
                        font.pixelSize: 12
                        font.underline: presenceButton.hovered
                        color: header.frame.styleColor("SecondaryText")
                        elide: Text.ElideRight
                    }

                    Image {
                        id: presenceArrow
                        anchors.verticalCenter: parent.verticalCenter
                        visible: presenceButton.enabled
                        width: visible ? 12 : 0
                        source: header.frame.iconPrefix + "components/arrows/dropdown_arrow_normal.png"
                        sourceSize: Qt.size(12, 12)
                    }
                }

                background: Rectangle {
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: Metrics.radius
                    color: "transparent"
                    border.width: presenceButton.visualFocus ? Metrics.focusRingWidth : 0
                    border.color: header.frame.styleColor("FocusRing")
                }
            }
        }

        ToolButton {
            id: myRoomButton

            objectName: "myRoomButton"
            visible: rootWindow.myRoomReady
            implicitWidth: 36
            implicitHeight: 36
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.name: qsTr("My room") + header.frame.lc
            Accessible.description: header.myRoomToolTip
            ToolTip.visible: hovered && header.myRoomToolTip.length > 0 && !header.menuOpen
            ToolTip.delay: 600
            ToolTip.text: header.myRoomToolTip

            onHoveredChanged: {
                if (hovered)
                    header.myRoomToolTipNeeded()
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    header.myRoomToolTipNeeded()
            }
            onClicked: rootWindow.startMyRoom()
            Keys.onPressed: {
                if (header.isMenuKey(event)) {
                    event.accepted = true
                    header.frame.openMenuByKeyboard(myRoomButton, header.openMyRoomMenu)
                }
            }
            Keys.onReturnPressed: rootWindow.startMyRoom()
            Keys.onEnterPressed: rootWindow.startMyRoom()
            Keys.onSpacePressed: rootWindow.startMyRoom()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: header.openMyRoomMenu()
            }

            contentItem: Image {
                source: header.frame.iconPrefix + "mainwindow/actions/room_normal.png"
                sourceSize: Qt.size(16, 16)
                fillMode: Image.Pad
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignVCenter
            }

            background: Rectangle {
                radius: Metrics.radius
                color: myRoomButton.down ? header.frame.styleColor("HighlightedBackground")
                                         : myRoomButton.hovered ? header.frame.styleColor("HoverBackground")
                                                                : "transparent"
                border.width: myRoomButton.visualFocus ? Metrics.focusRingWidth : 0
                border.color: header.frame.styleColor("FocusRing")
            }
        }

        ToolButton {
            id: menuButton
            objectName: "accountMenuButton"

            implicitWidth: 36
            implicitHeight: 36
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.name: qsTr("Account menu") + header.frame.lc
            Accessible.description: qsTr("Sign out or exit") + header.frame.lc
            ToolTip.visible: hovered && !header.accountMenuOpened && !header.menuOpen
            ToolTip.delay: 600
            ToolTip.text: qsTr("Account menu") + header.frame.lc

            onClicked: header.openAccountMenu()
            onHoveredChanged: {
                if (!hovered)
                    header.accountMenuOpened = false
            }
            Keys.onReturnPressed: header.openAccountMenu()
            Keys.onEnterPressed: header.openAccountMenu()
            Keys.onSpacePressed: header.openAccountMenu()

            contentItem: Image {
                source: header.frame.iconPrefix + "components/window/menu_normal.png"
                sourceSize: Qt.size(16, 16)
                fillMode: Image.Pad
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignVCenter
            }

            background: Rectangle {
                radius: Metrics.radius
                color: menuButton.down ? header.frame.styleColor("HighlightedBackground")
                                       : menuButton.hovered ? header.frame.styleColor("HoverBackground")
                                                            : "transparent"
                border.width: menuButton.visualFocus ? Metrics.focusRingWidth : 0
                border.color: header.frame.styleColor("FocusRing")
            }
        }
    }
}
