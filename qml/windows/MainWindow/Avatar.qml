import QtQuick 2.15
import Quorvane.Styles 2.0

// A round picture of a person: the avatar provider's picture for
// `avatarKey`, or the person's initials where there is no key, with the
// presence mark at the lower right in the style's colour for
// `presenceColorName` (no mark when it is empty).
Item {
    id: avatar

    property Item frame
    property int size: 32
    // The core key of the person; empty for the initials alone. Kept as the
    // script value it is given (var): a string property would make a new
    // script string for every reused row that scrolls in, and another when
    // the picture's address reads it.
    property var avatarKey: ""
    // Changes when the picture under the same key changes, so that the
    // picture is asked for anew (0: the key alone).
    property int revision: 0
    property string initials: ""
    property string presenceColorName: ""

    // Whether the picture has come. Image.Ready is read once per avatar:
    // read in the bindings that follow a reused row's picture, the type
    // would be looked up again, one more object to collect, for every row
    // that scrolls in.
    readonly property int readyStatus: Image.Ready
    readonly property bool pictureShown: picture.status === readyStatus

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: avatar.frame.styleColor("AvatarBackground")

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: !avatar.pictureShown
            text: avatar.initials
            font.family: avatar.frame.fontFamily
            font.pixelSize: Math.round(avatar.size * 0.38)
            font.weight: Font.Medium
            color: avatar.frame.styleColor("PrimaryText")
        }
    }

    Image {
        id: picture

        anchors.fill: parent
        visible: avatar.pictureShown
        asynchronous: true
        cache: true
        source: {
            var key = avatar.avatarKey
            return key ? "image://avatars/" + encodeURIComponent(key)
                                    + (avatar.revision > 0 ? "/" + avatar.revision : "") + "/_small/avatar" : ""
        }
        sourceSize: Qt.size(avatar.size, avatar.size)
    }

    Rectangle {
        visible: avatar.presenceColorName.length > 0
        width: Math.max(10, Math.round(avatar.size * 0.3))
        height: width
        radius: width / 2
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Asked only for a name: an empty one is refused, with a log record.
        color: avatar.presenceColorName.length > 0 ? avatar.frame.styleColor(avatar.presenceColorName)
                                                   : "transparent"
        border.width: 2
        border.color: avatar.frame.styleColor("ContentBackground")
    }
}
