import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../MainWindow" as Banner

// One line of the session's warning area: an icon, its text elided at the
// right (the whole text in a tool tip) and one link. Hidden while its text
// is empty.
Rectangle {
    id: line

    property Item frame
    property string text
    property string backgroundColorName
    property string iconPath
    property string linkName
    property string linkText
    signal linkClicked()

    visible: text.length > 0
    implicitHeight: row.implicitHeight + 2 * Metrics.spacingSmall
    color: frame.styleColor(backgroundColorName)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingMedium
        spacing: Metrics.spacingMedium

        Image {
            source: line.frame.iconPrefix + line.iconPath
            sourceSize: Qt.size(16, 16)
        }

        Text {
            id: label
            textFormat: Text.PlainText

            objectName: line.objectName + "Text"
            Layout.fillWidth: true
            text: line.text
            elide: Text.ElideRight
            font.family: line.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: line.frame.styleColor("PrimaryText")

            HoverHandler { id: textHover }
            ToolTip.visible: textHover.hovered && label.truncated
            ToolTip.delay: 600
            ToolTip.text: line.text
        }

        Banner.BannerLink {
            objectName: line.linkName
            frame: line.frame
            text: line.linkText
            Accessible.description: line.text
            onClicked: line.linkClicked()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Metrics.borderWidth
        color: line.frame.styleColor("Separators")
    }
}
