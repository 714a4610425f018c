import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import ".."

// The files picked for the next message of a session, as a strip of cards
// above the input: each with its name and size and a button that takes it
// off again. File names come from the user's disk: plain text.
Flickable {
    id: strip

    property Item frame
    // The session's AttachmentsToSendModel.
    property QtObject attachments: null

    // A size as people read it.
    function sizeText(bytes) {
        var kb = 1024, mb = kb * 1024, gb = mb * 1024
        if (bytes < mb)
            return qsTr("%1 KB").arg(Math.max(1, Math.ceil(bytes / kb)))
        if (bytes < gb)
            return qsTr("%1 MB").arg((bytes / mb).toFixed(1))
        return qsTr("%1 GB").arg((bytes / gb).toFixed(1))
    }

    implicitHeight: cards.implicitHeight
    contentWidth: cards.implicitWidth
    contentHeight: cards.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Files to send") + strip.frame.lc

    Row {
        id: cards

        spacing: Metrics.spacingMedium

        Repeater {
            model: strip.attachments

            Rectangle {
                id: card

                objectName: "attachmentCard"
                readonly property string name: model.fileName || ""

                width: Math.min(cardRow.implicitWidth + 2 * Metrics.spacingMedium, 240)
                height: cardRow.implicitHeight + 2 * Metrics.spacingMedium
                radius: 8
                color: strip.frame.styleColor("ChatBackground")
                border.width: Metrics.borderWidth
                border.color: strip.frame.styleColor("Separators")
                Accessible.role: Accessible.ListItem
                Accessible.name: name + ", " + strip.sizeText(model.fileSize || 0) + strip.frame.lc

                RowLayout {
                    id: cardRow

                    anchors.fill: parent
                    anchors.margins: Metrics.spacingMedium
                    spacing: Metrics.spacingMedium

                    Image {
                        source: strip.frame.iconPrefix + "components/inputs/file_normal.png"
                        sourceSize: Qt.size(16, 16)
                        Accessible.ignored: true
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            objectName: "attachmentName"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            Layout.maximumWidth: 160
                            text: card.name
                            elide: Text.ElideMiddle
                            font.family: strip.frame.fontFamily
                            font.pixelSize: Metrics.fontPixelSize
                            font.weight: Font.Medium
                            color: strip.frame.styleColor("PrimaryText")
                        }

                        Text {
                            objectName: "attachmentSize"
                            textFormat: Text.PlainText
                            text: strip.sizeText(model.fileSize || 0) + strip.frame.lc
                            font.family: strip.frame.fontFamily
                            font.pixelSize: Metrics.captionPixelSize
                            color: strip.frame.styleColor("SecondaryText")
                        }
                    }

                    PaneToggle {
                        objectName: "removeAttachment"
                        frame: strip.frame
                        implicitWidth: 24
                        implicitHeight: 24
                        iconPath: "components/inputs/close_normal.png"
                        text: qsTr("Remove %1").arg(card.name) + strip.frame.lc
                        Accessible.checkable: false
                        onClicked: strip.attachments.removeAttachment(index)
                    }
                }
            }
        }
    }
}
