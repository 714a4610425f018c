import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One presence request: the person's picture (initials), name and address,
// then Decline and Accept.
FocusScope {
    id: row

    // The request's row of the request list, by its roles. Required, so
    // that the list hands them over instead of a binding to the row reading
    // them again: a row that went while the window was hidden keeps its item
    // until the list lays out again, and every binding is read again on a
    // language switch. The contact (the list's "contact") is held as a
    // value, so that its going after its answer changes nothing here.
    required property var contact
    required property string displayName
    required property string address
    property string initials
    property string fontFamily: "Roboto"
    property string languageMark
    // The page's colour lookup: colorOf(name).
    property var colorOf: function(name) { return "transparent" }
    property bool current: false

    signal acceptClicked()
    signal declineClicked()

    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("%1, %2").arg(displayName).arg(address) + languageMark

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
            textFormat: Text.PlainText
            text: control.text
            font: control.font
            color: control.primary ? row.colorOf("PrimaryButtonReverse")
                                   : row.colorOf("PrimaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: Metrics.radius
            color: {
                if (control.primary) {
                    var base = row.colorOf("PrimaryButton")
                    return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
                }
                return control.down ? row.colorOf("HighlightedBackground")
                                    : control.hovered ? row.colorOf("HoverBackground")
                                                      : row.colorOf("ContentBackground")
            }
            border.width: control.primary ? 0 : Metrics.borderWidth
            border.color: control.visualFocus ? row.colorOf("FocusRing")
                                              : row.colorOf("PrimarySeparator")
        }
    }

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? row.colorOf("ListHoverBackground") : "transparent"
        border.width: row.current ? Metrics.focusRingWidth : 0
        border.color: row.colorOf("FocusRing")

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
            color: row.colorOf("AvatarBackground")
            Accessible.ignored: true

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: row.initials
                font.family: row.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
                color: row.colorOf("PrimaryText")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Text {
                objectName: "requestName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.displayName
                font.family: row.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
                color: row.colorOf("PrimaryText")
                elide: Text.ElideRight
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.address
                font.family: row.fontFamily
                font.pixelSize: 11
                color: row.colorOf("SecondaryText")
                elide: Text.ElideMiddle
            }
        }

        RowButton {
            objectName: "declineButton"
            text: qsTr("Decline") + row.languageMark
            Accessible.description: qsTr("Decline the request of %1").arg(row.displayName) + row.languageMark
            onClicked: row.declineClicked()
        }

        RowButton {
            objectName: "acceptButton"
            primary: true
            text: qsTr("Accept") + row.languageMark
            Accessible.description: qsTr("Let %1 see your presence").arg(row.displayName) + row.languageMark
            onClicked: row.acceptClicked()
        }
    }
}
