import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One presence request: the person's picture (initials), name and address,
// then Decline and Accept.
FocusScope {
    id: row

    // The asking contact (the request list's "contact").
    property QtObject contact: null
    property string name
    property string address
    property string initials
    property string fontFamily: "Roboto"
    property string languageMark
    // The page's colour lookup: colorOf(name, fallback).
    property var colorOf: function(name, fallback) { return fallback }
    property bool current: false

    signal acceptClicked()
    signal declineClicked()

    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("%1, %2").arg(name).arg(address) + languageMark

    // A push button of the row; the primary one carries the accent colour.
    component RowButton: Button {
        id: control

        property bool primary: false

        implicitHeight: 28
        implicitWidth: Math.max(72, contentItem.implicitWidth + 2 * Metrics.spacingLarge)
        font.family: row.fontFamily
        font.pixelSize: 13
        font.weight: Font.Medium
        focusPolicy: Qt.StrongFocus
        Accessible.name: text

        Keys.onReturnPressed: control.clicked()
        Keys.onEnterPressed: control.clicked()
        Keys.onSpacePressed: control.clicked()

        contentItem: Text {
            text: control.text
            font: control.font
            color: control.primary ? row.colorOf("PrimaryButtonReverse", "#ffffff")
                                   : row.colorOf("PrimaryText", "#16181b")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: Metrics.radius
            color: {
                if (control.primary) {
                    var base = row.colorOf("PrimaryButton", "#1d5fc2")
                    return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
                }
                return control.down ? row.colorOf("HighlightedBackground", "#e6e8ec")
                                    : control.hovered ? row.colorOf("HoverBackground", "#f4f5f7")
                                                      : row.colorOf("ContentBackground", "#ffffff")
            }
            border.width: control.primary ? 0 : Metrics.borderWidth
            border.color: control.visualFocus ? row.colorOf("FocusRing", "#1d5fc2")
                                              : row.colorOf("PrimarySeparator", "#cdd1d7")
        }
    }

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? row.colorOf("ListHoverBackground", "#f4f5f7") : "transparent"
        border.width: row.current ? Metrics.focusRingWidth : 0
        border.color: row.colorOf("FocusRing", "#1d5fc2")

        HoverHandler {
            id: hover
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Metrics.spacingLarge
        anchors.rightMargin: Metrics.spacingLarge
        spacing: 12

        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: width / 2
            color: row.colorOf("AvatarBackground", "#cdd1d7")
            Accessible.ignored: true

            Text {
                anchors.centerIn: parent
                text: row.initials
                font.family: row.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
                color: row.colorOf("PrimaryText", "#16181b")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Text {
                objectName: "requestName"
                Layout.fillWidth: true
                text: row.name
                font.family: row.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
                color: row.colorOf("PrimaryText", "#16181b")
                elide: Text.ElideRight
            }

            Text {
                Layout.fillWidth: true
                text: row.address
                font.family: row.fontFamily
                font.pixelSize: 11
                color: row.colorOf("SecondaryText", "#434952")
                elide: Text.ElideMiddle
            }
        }

        RowButton {
            objectName: "declineButton"
            text: qsTr("Decline") + row.languageMark
            Accessible.description: qsTr("Decline the request of %1").arg(row.name) + row.languageMark
            onClicked: row.declineClicked()
        }

        RowButton {
            objectName: "acceptButton"
            primary: true
            text: qsTr("Accept") + row.languageMark
            Accessible.description: qsTr("Let %1 see your presence").arg(row.name) + row.languageMark
            onClicked: row.acceptClicked()
        }
    }
}
