import QtQuick 2.15
import Quorvane.Styles 2.0

// A row of the history: the picture of the entry's kind, the other party's
// name (Medium while the entry is missed or not yet seen, in the missed-call
// colour while missed), the detail below it, and the time at the right with
// a dot while the entry has not been seen. A detail too long for one line
// (a long text in German, with the call's length at its end) goes on to a
// second line, and the row grows with it.
ListRow {
    id: row

    // "incoming", "outgoing", "missed", "voicemail" or "chat". Held as the
    // script value it is given (var): a string property would make a new
    // script string each time a reused row takes its next entry, and again
    // each time it is read.
    property var kind: "incoming"
    // The texts go straight to the items that show them: a reused row
    // takes new ones for every entry that scrolls in, and each pass through
    // a property of its own would be one more script string to collect.
    property alias name: nameText.text
    // Kept as given, like the kind: it is read again for hasDetail.
    property var detail: ""
    property alias timeText: timeLabel.text
    property bool unread: false

    // The picture of the entry's kind and direction.
    property alias iconSource: picture.source

    // A missed call: its name in Medium and the missed-call colour.
    property bool missed: kind === "missed"
    readonly property bool hasDetail: !!detail

    // The weights, spacings and colours of the style, read once per row:
    // read in the bindings that follow the entries a reused row shows, each
    // type name would be looked up, and each colour asked of the style,
    // again for every entry that scrolls in, one more object each to
    // collect.
    readonly property int plainWeight: Font.Normal
    readonly property int emphasisWeight: Font.Medium
    readonly property int textMargin: Metrics.spacingMedium
    readonly property int markSpacing: Metrics.spacingSmall
    readonly property color nameColor: frame.styleColor("PrimaryText")
    readonly property color missedColor: frame.styleColor("AccentMissedCalls")

    Accessible.role: Accessible.ListItem
    Accessible.name: [name, detail, timeText].filter(function(part) { return part.length > 0 }).join(", ")
    Accessible.selected: selected

    // From the texts themselves: the column's own height is the row's.
    implicitHeight: Math.max(48, texts.height + 2 * textMargin)

    // Anchors, not layouts: a reused row is rebound as a list
    // scrolls, and layouts would arrange every row again on each change.
    Rectangle {
        id: icon

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 16
        color: row.frame.styleColor("HighlightedBackground")

        Image {
            id: picture

            anchors.centerIn: parent
            sourceSize: Qt.size(16, 16)
        }
    }

    // The name and the detail take what the time leaves, whatever their
    // own widths.
    // The texts' own heights, not their implicit ones: reading those would
    // lay a text out in the middle of this binding.
    Item {
        id: texts

        anchors.left: icon.right
        anchors.leftMargin: Metrics.spacingMedium + Metrics.spacingSmall
        anchors.right: times.left
        anchors.rightMargin: Metrics.spacingMedium + Metrics.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        height: nameText.height + (row.hasDetail ? 2 + detailText.height : 0)

        Text {
            id: nameText

            objectName: "entryName"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.weight: row.missed || row.unread ? row.emphasisWeight : row.plainWeight
            color: row.missed ? row.missedColor : row.nameColor
        }

        // A detail too long for one line goes on to a second.
        Text {
            id: detailText

            objectName: "entryDetail"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: nameText.bottom
            anchors.topMargin: 2
            visible: row.hasDetail
            text: row.detail || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: row.frame.styleColor("SecondaryText")
        }
    }

    // The time at the right, never squeezed by a long name or detail, and
    // the dot below it while the entry has not been seen.
    Item {
        id: times

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(timeLabel.width, row.unread ? 8 : 0)
        height: timeLabel.height + (row.unread ? row.markSpacing + 8 : 0)

        Text {
            id: timeLabel

            anchors.right: parent.right
            anchors.top: parent.top
            textFormat: Text.PlainText
            font.family: row.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: row.frame.styleColor("DimmedText")
        }

        Rectangle {
            objectName: "unreadMark"
            anchors.right: parent.right
            anchors.top: timeLabel.bottom
            anchors.topMargin: Metrics.spacingSmall
            visible: row.unread
            width: 8
            height: 8
            radius: 4
            color: row.frame.styleColor("AccentUnread")
        }
    }
}
