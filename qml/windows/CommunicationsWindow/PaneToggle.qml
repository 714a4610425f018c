import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A square icon button of the session header that opens or closes one of
// the right pane's contents; marked while its content is open. Its text is
// the tooltip and the name a screen reader reads.
AbstractButton {
    id: toggle

    property Item frame
    property string iconPath: ""

    implicitWidth: 32
    implicitHeight: 32
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    ToolTip.visible: hovered && text.length > 0
    ToolTip.text: text
    ToolTip.delay: 500
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Metrics.radius
        color: toggle.checked ? toggle.frame.styleColor("ListSelectedBackground")
                              : toggle.hovered ? toggle.frame.styleColor("HoverBackground") : "transparent"
        border.width: toggle.visualFocus ? Metrics.focusRingWidth : 0
        border.color: toggle.frame.styleColor("FocusRing")
    }

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            source: toggle.iconPath.length > 0 ? toggle.frame.iconPrefix + toggle.iconPath : ""
            sourceSize: Qt.size(16, 16)
            Accessible.ignored: true
        }
    }
}
