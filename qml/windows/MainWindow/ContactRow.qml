import QtQuick 2.15
import Quorvane.Styles 2.0

// A row of the contact or directory list: the avatar with the presence
// mark, the name and, below it, the presence text or the address.
ListRow {
    id: row

    // The name and the avatar's key go straight to the items that use
    // them: a reused row takes new ones for every contact that scrolls in,
    // and each pass through a property of its own would be one more script
    // string to collect.
    property alias name: nameText.text
    // Kept as the script value it is given (var): a string property would
    // make one more script string each time a reused row takes its next
    // contact, and again each time the detail line reads it.
    property var detail: ""
    property alias avatarKey: avatar.avatarKey
    // Shown where there is no picture (no avatarKey).
    property string initials: ""
    property string presenceColorName: ""
    property string presenceText: ""

    Accessible.role: Accessible.ListItem
    Accessible.name: {
        var presence = presenceText
        return presence.length > 0 ? name + ", " + presence : name
    }
    Accessible.selected: selected

    // Anchors, not layouts: a reused row is rebound as a list
    // scrolls, and layouts would arrange every row again on each change.
    Avatar {
        id: avatar

        objectName: "rowAvatar"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        frame: row.frame
        size: 32
        initials: row.initials
        presenceColorName: row.presenceColorName
    }

    // The texts' own heights, not their implicit ones: reading those would
    // lay a text out in the middle of this binding.
    Item {
        anchors.left: avatar.right
        anchors.leftMargin: Metrics.spacingMedium + Metrics.spacingSmall
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: nameText.height + (detailText.visible ? 2 + detailText.height : 0)

        Text {
            id: nameText

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.weight: Font.Medium
            color: row.frame.styleColor("PrimaryText")
        }

        Text {
            id: detailText

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: nameText.bottom
            anchors.topMargin: 2
            textFormat: Text.PlainText
            visible: text.length > 0
            // Each read of a text is one more script string to collect.
            text: row.presenceText || row.detail
            elide: Text.ElideRight
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: row.frame.styleColor("SecondaryText")
        }
    }
}
