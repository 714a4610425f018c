import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The update question, or the answer that there is no update: a bold
// heading, a description and the buttons the case allows. While a required
// update downloads, a progress bar stands in place of the buttons.
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    readonly property bool optionalOffer: rootWindow.updateAvailable && !rootWindow.mandatory

    implicitWidth: 565
    implicitHeight: content.implicitHeight + 2 * 24
    backgroundColor: styleColor("ContentBackground")

    // A push button of the page: as wide as its text plus 48 pixels.
    component PageButton: Button {
        id: control

        property bool primary: false

        implicitHeight: 36
        implicitWidth: Math.max(84, contentItem.implicitWidth + 48)
        font.family: page.fontFamily
        font.pixelSize: 14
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
            color: control.primary ? page.styleColor("PrimaryButtonReverse")
                                   : page.styleColor("PrimaryText")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: Metrics.radius
            color: {
                if (control.primary) {
                    var base = page.styleColor("PrimaryButton")
                    return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
                }
                return control.down ? page.styleColor("HighlightedBackground")
                                    : control.hovered ? page.styleColor("MainBackground")
                                                      : page.styleColor("ContentBackground")
            }
            border.width: control.primary ? 0 : Metrics.borderWidth
            border.color: page.styleColor("PrimarySeparator")

            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: Metrics.radius + 3
                color: "transparent"
                border.width: Metrics.focusRingWidth
                border.color: page.styleColor("FocusRing")
                visible: control.visualFocus
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: !rootWindow.showProgressBar
        onActivated: rootWindow.reject()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 24
        spacing: Metrics.spacingLarge

        Text {
            id: heading
            objectName: "updateHeading"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: rootWindow.contentTextTitle + page.lc
            font.family: page.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: page.styleColor("Headers")
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            id: description
            objectName: "updateDescription"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: text.length > 0
            text: rootWindow.contentText + page.lc
            font.family: page.fontFamily
            font.pixelSize: 14
            color: page.styleColor("PrimaryText")
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ProgressBar {
            id: progress
            objectName: "updateProgress"
            Layout.fillWidth: true
            visible: rootWindow.showProgressBar
            from: 0
            to: 100
            indeterminate: rootWindow.downloadProgress < 0
            value: Math.max(0, rootWindow.downloadProgress)
            Accessible.name: (indeterminate ? qsTr("Downloading the update")
                                            : qsTr("Downloaded %1 percent").arg(Math.round(value))) + page.lc
        }

        RowLayout {
            objectName: "updateButtons"
            Layout.fillWidth: true
            visible: !rootWindow.showProgressBar
            spacing: 12

            PageButton {
                id: skipButton
                objectName: "skipButton"
                visible: page.optionalOffer && !rootWindow.triggeredByMenu
                text: qsTr("Skip This Version") + page.lc
                onClicked: rootWindow.skipVersion()
            }

            Item { Layout.fillWidth: true }

            PageButton {
                id: declineButton
                objectName: "declineButton"
                visible: rootWindow.updateAvailable
                text: (rootWindow.mandatory ? qsTr("Quit")
                                            : rootWindow.triggeredByMenu ? qsTr("Close")
                                                                         : qsTr("Remind Me Later")) + page.lc
                onClicked: rootWindow.reject()
            }

            PageButton {
                id: acceptButton
                objectName: "acceptButton"
                primary: true
                focus: true
                text: (rootWindow.buttonText.length > 0 ? rootWindow.buttonText : qsTr("Update Now")) + page.lc
                onClicked: rootWindow.accept()
            }
        }
    }
}
