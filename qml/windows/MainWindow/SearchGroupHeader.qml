import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The header of one group of search results: its title, how many rows it
// has and a spinner while it searches. A group with no rows that does not
// search shows nothing at all.
Item {
    id: header

    property Item frame
    property string title: ""
    property int count: 0
    property bool searching: false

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
    }
}
