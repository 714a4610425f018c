import QtQuick 2.15
import Quorvane.Styles 2.0

// A count in a pill of the style's badge colour; nothing while the count is
// 0. With drawFromImage the badge is the provider's "infoBadge" picture with
// a "-" on top, for states that have no number.
Rectangle {
    id: badge

    property Item frame
    property int count: 0
    property bool drawFromImage: false
    // The picture's size in both directions; 0 for the standard 18 pixels.
    property int badgeSize: 0

    readonly property int pictureSize: badgeSize > 0 ? badgeSize : 18

    visible: drawFromImage || count > 0
    implicitHeight: drawFromImage ? pictureSize : 16
    implicitWidth: drawFromImage ? pictureSize : Math.max(implicitHeight, label.implicitWidth + 2 * Metrics.spacingSmall + 2)
    radius: height / 2
    color: drawFromImage ? "transparent" : frame.styleColor("BadgeBackground")
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        visible: badge.drawFromImage
        source: badge.drawFromImage ? "image://badge/infoBadge" : ""
        sourceSize: Qt.size(badge.pictureSize, badge.pictureSize)
    }

    Text {
        id: label
        textFormat: Text.PlainText

        anchors.centerIn: parent
        text: badge.drawFromImage ? "-" : (badge.count > 99 ? "99+" : String(badge.count))
        font.family: badge.frame.fontFamily
        font.pixelSize: 11
        font.weight: Font.Medium
        color: badge.frame.styleColor("BadgeText")
    }
}
