import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A pill-shaped tab that chooses what a list shows, with an optional count.
// Enter and Space choose it; Left and Right ask for the neighbouring chip,
// Down for the list below.
AbstractButton {
    id: chip

    property Item frame
    property bool current: false
    property int count: 0

    signal chosen()
    signal neighbourRequested(int step)
    signal leaveDown()

    implicitHeight: 28
    implicitWidth: chipContent.implicitWidth + 2 * 12
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.description: count > 0 ? qsTr("%n new", "", count) + frame.lc : ""
    Accessible.selected: current

    onClicked: chosen()
    Keys.onReturnPressed: chosen()
    Keys.onEnterPressed: chosen()
    Keys.onSpacePressed: chosen()
    Keys.onLeftPressed: neighbourRequested(-1)
    Keys.onRightPressed: neighbourRequested(1)
    Keys.onDownPressed: leaveDown()

    ToolTip.visible: hovered && ToolTip.text.length > 0
    ToolTip.delay: 600

    contentItem: Item {
        implicitWidth: chipContent.implicitWidth
        implicitHeight: chipContent.implicitHeight

        RowLayout {
            id: chipContent

            anchors.centerIn: parent
            spacing: Metrics.spacingSmall + 2

            Text {
                textFormat: Text.PlainText
                text: chip.text
                font.family: chip.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: chip.current ? Font.Medium : Font.Normal
                color: chip.current ? chip.frame.styleColor("SelectedTab") : chip.frame.styleColor("UnselectedTabText")
            }

            Badge {
                objectName: "chipCountBadge"
                frame: chip.frame
                count: chip.count
            }
        }
    }

    background: Rectangle {
        radius: height / 2
        color: chip.current ? chip.frame.styleColor("SelectedNavIconBackground")
                            : chip.hovered ? chip.frame.styleColor("HoverBackground") : "transparent"
        border.width: chip.visualFocus ? Metrics.focusRingWidth : 0
        border.color: chip.frame.styleColor("FocusRing")
    }
}
