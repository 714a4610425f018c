import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The header of one group of search results: its title, how many rows it
// has, a spinner while it searches, and "More" while the group shows only
// its first rows ("Less" once it shows them all). A group with no rows that
// does not search shows nothing at all.
Item {
    id: header

    property Item frame
    property string title: ""
    property int count: 0
    property bool searching: false
    property bool expandable: false
    property bool expanded: false

    // "More" or "Less" was chosen.
    signal toggleRequested()

    readonly property bool shown: count > 0 || searching

    visible: shown
    implicitHeight: shown ? 32 : 0
    Accessible.role: Accessible.Heading
    Accessible.name: title

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingLarge
        anchors.topMargin: Metrics.spacingSmall
        spacing: Metrics.spacingSmall

        Text {
            objectName: "groupTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: header.title
            elide: Text.ElideRight
            font.family: header.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            font.weight: Font.Medium
            font.capitalization: Font.AllUppercase
            color: header.frame.styleColor("SecondaryText")
        }

        BusyIndicator {
            objectName: "groupSpinner"
            visible: header.searching
            running: visible
            implicitWidth: 16
            implicitHeight: 16
        }

        Text {
            objectName: "groupCount"
            textFormat: Text.PlainText
            visible: header.count > 0
            text: header.count
            font.family: header.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: header.frame.styleColor("DimmedText")
        }

        BannerLink {
            objectName: "groupMoreLess"
            visible: header.expandable || header.expanded
            frame: header.frame
            text: (header.expanded ? qsTr("Less") : qsTr("More")) + header.frame.lc
            Accessible.description: header.title
            onClicked: header.toggleRequested()
        }
    }
}
