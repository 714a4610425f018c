import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The strip of current problems of the account above the lists: one line
// per row of the error information model, its text elided at the right, a
// "More" link where the row has a longer explanation and a "Close" link
// where the user may dismiss it. Takes no room while there is nothing.
ColumnLayout {
    id: banner

    property Item frame
    property var model: null

    spacing: 0
    visible: lines.count > 0

    Repeater {
        id: lines

        model: banner.model

        delegate: Rectangle {
            id: line

            readonly property string lineText: model.display || ""
            readonly property bool hasMore: (model.statusTip || "").length > 0
            readonly property bool canClose: model.allowIgnore === true

            objectName: "errorLine"
            Layout.fillWidth: true
            implicitHeight: 28
            color: banner.frame.styleColor("ErrorBackground")
            Accessible.role: Accessible.AlertMessage
            Accessible.name: lineText

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Metrics.spacingLarge
                anchors.rightMargin: Metrics.spacingMedium
                spacing: Metrics.spacingMedium

                Image {
                    source: banner.frame.iconPrefix + "components/status/warning_normal.png"
                    sourceSize: Qt.size(16, 16)
                }

                Text {
                    id: lineLabel
                    textFormat: Text.PlainText

                    Layout.fillWidth: true
                    text: line.lineText
                    elide: Text.ElideRight
                    font.family: banner.frame.fontFamily
                    font.pixelSize: 12
                    color: banner.frame.styleColor("PrimaryText")

                    HoverHandler { id: textHover }
                    ToolTip.visible: textHover.hovered && lineLabel.truncated
                    ToolTip.delay: 600
                    ToolTip.text: line.lineText
                }

                BannerLink {
                    objectName: "errorMore"
                    visible: line.hasMore
                    frame: banner.frame
                    text: qsTr("More") + banner.frame.lc
                    Accessible.description: line.lineText
                    onClicked: banner.model.showExtendedInfo(index)
                }

                BannerLink {
                    objectName: "errorClose"
                    visible: line.canClose
                    frame: banner.frame
                    text: qsTr("Close") + banner.frame.lc
                    Accessible.description: line.lineText
                    onClicked: banner.model.infoIgnored(index)
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Metrics.borderWidth
                color: banner.frame.styleColor("Separators")
            }
        }
    }
}
