import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The frame every notification page is built on: a card with the party's
// picture (or initials), a title and one line below it, the page's buttons
// at the right and, where the page allows it, a close button that ignores
// the notification. A click on the card outside the buttons accepts.
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"

    property string title: ""
    property string subtitle: ""
    property string avatarKey: ""
    property string initials: ""
    property bool dismissible: true
    // The page's buttons, in order.
    property alias actions: actionRow.data

    signal accepted()
    signal dismissed()

    // False where the line below the title comes from outside (a message's
    // first line): it is then elided like the title.
    property bool subtitleIsOwnText: true

    // Wide enough that the page's own texts (the line below the title and
    // the buttons) show whole in every language; a long name or message is
    // elided instead of widening the card.
    implicitWidth: Math.min(maximumCardWidth, Math.max(minimumCardWidth, Math.ceil(
        Metrics.spacingLarge + avatar.implicitWidth + 2 * content.spacing
        + (subtitleIsOwnText ? subtitleText.implicitWidth : 0) + actionRow.implicitWidth
        + (dismissible ? content.spacing + dismissButton.implicitWidth : 0) + Metrics.spacingMedium)))
    implicitHeight: 72
    readonly property int minimumCardWidth: 350
    readonly property int maximumCardWidth: 560
    backgroundColor: styleColor("ContentBackground")
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title + ", " + subtitle

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: Metrics.borderWidth
        border.color: page.styleColor("PrimarySeparator")
        radius: Metrics.radius
    }

    MouseArea {
        objectName: "notificationCard"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: page.accepted()
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingMedium
        spacing: 12

        Item {
            id: avatar

            objectName: "notificationAvatar"
            implicitWidth: 40
            implicitHeight: 40
            Accessible.ignored: true

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: page.styleColor("AvatarBackground")

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: picture.status !== Image.Ready
                    text: page.initials
                    font.family: page.fontFamily
                    font.pixelSize: Metrics.subtitlePixelSize
                    font.weight: Font.Medium
                    color: page.styleColor("PrimaryText")
                }
            }

            Image {
                id: picture

                anchors.fill: parent
                visible: status === Image.Ready
                asynchronous: true
                source: page.avatarKey.length > 0
                        ? "image://avatars/" + encodeURIComponent(page.avatarKey) + "/_small/avatar" : ""
                sourceSize: Qt.size(40, 40)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "notificationTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.title
                font.family: page.fontFamily
                font.pixelSize: Metrics.subtitlePixelSize
                font.weight: Font.Medium
                color: page.styleColor("PrimaryText")
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                id: subtitleText

                objectName: "notificationSubtitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: page.subtitle
                font.family: page.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: page.styleColor("SecondaryText")
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        RowLayout {
            id: actionRow

            spacing: Metrics.spacingMedium
        }

        ToolButton {
            id: dismissButton

            objectName: "dismissButton"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Metrics.spacingSmall
            visible: page.dismissible
            implicitWidth: 24
            implicitHeight: 24
            text: "\u00d7"
            font.pixelSize: Metrics.subtitlePixelSize
            Accessible.name: qsTr("Close") + page.lc
            onClicked: page.dismissed()

            contentItem: Text {
                textFormat: Text.PlainText
                text: parent.text
                font: parent.font
                color: page.styleColor("SecondaryText")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Metrics.radius
                color: parent.hovered ? page.styleColor("HoverBackground") : "transparent"
            }
        }
    }
}
