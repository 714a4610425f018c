import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// The end-user agreement: the agreement text, "Cancel" and "I Agree". The
// first press of "I Agree" brings the end of the text into view; the second
// accepts. "Cancel" asks whether to quit before it closes the window. The
// keyboard starts on "I Agree".
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    property int agreePresses: 0
    // Where the keyboard goes back to when the quit question is dismissed:
    // the item it was on, or "I Agree" when that was Cancel, so that the
    // next Return does not ask again.
    property Item focusBeforeQuestion: null
    readonly property bool confirmationOpen: confirmation.opened

    function scrollToEnd() {
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    function agree() {
        if (agreePresses === 0) {
            agreePresses = 1
            scrollToEnd()
            agreeButton.forceActiveFocus()
            return
        }
        rootWindow.onLicenseAccepted()
        rootWindow.close()
    }

    function askToQuit() {
        var item = rootWindow.activeFocusItem
        focusBeforeQuestion = item && item !== cancelButton ? item : agreeButton
        confirmation.open()
    }

    function quit() {
        confirmation.close()
        rootWindow.onCloseClicked()
        rootWindow.close()
    }

    implicitWidth: 625
    implicitHeight: 450
    backgroundColor: styleColor("ContentBackground")

    // A push button of the page: as wide as its text plus 48 pixels.
    component PageButton: Button {
        id: control

        property bool primary: false
        property int minimumWidth: 72

        implicitHeight: 36
        implicitWidth: Math.max(minimumWidth, contentItem.implicitWidth + 48)
        font.family: page.fontFamily
        font.pixelSize: 14
        font.weight: Font.Medium
        focusPolicy: Qt.StrongFocus
        Accessible.name: text

        Keys.onReturnPressed: control.clicked()
        Keys.onEnterPressed: control.clicked()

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
                anchors.margins: -(Metrics.focusRingWidth + 2)
                radius: Metrics.radius + Metrics.focusRingWidth + 2
                color: "transparent"
                border.width: Metrics.focusRingWidth
                border.color: page.styleColor("FocusRing")
                visible: control.visualFocus
            }
            // The ring outside has the primary fill's colour: a ring in the
            // label's colour on the fill shows which button has the focus.
            Rectangle {
                objectName: "innerFocusRing"
                anchors.fill: parent
                anchors.margins: Metrics.focusRingWidth
                radius: Math.max(0, Metrics.radius - Metrics.focusRingWidth)
                color: "transparent"
                border.width: Metrics.focusRingWidth
                border.color: page.styleColor("PrimaryButtonReverse")
                visible: control.primary && control.visualFocus
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: !page.confirmationOpen
        onActivated: page.askToQuit()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            id: titleLine
            textFormat: Text.PlainText
            visible: Qt.platform.os !== "windows"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 20
            text: rootWindow.eulaDialogTitle + page.lc
            font.family: page.fontFamily
            font.pixelSize: 22
            font.weight: Font.Medium
            color: page.styleColor("Headers")
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flickable {
            id: flick
            objectName: "agreementView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextArea.flickable: TextArea {
                id: agreementArea
                objectName: "agreementText"

                readonly property QtObject actions: rootWindow.textFieldActionsHandler
                // The focus came from the keyboard (a text area has no
                // visualFocus of its own).
                readonly property bool keyboardFocus: activeFocus
                    && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason
                        || focusReason === Qt.ShortcutFocusReason)

                readOnly: true
                activeFocusOnTab: true
                selectByMouse: true
                selectByKeyboard: true
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                // With the text document's own margin of 4 pixels, the text
                // stands 24 pixels from the window's edges, in line with the title.
                padding: 20
                topPadding: titleLine.visible ? 8 : 20
                font.family: page.fontFamily
                font.pixelSize: 14
                color: page.styleColor("PrimaryContentText")
                selectionColor: page.styleColor("ListSelectedBackground")
                selectedTextColor: page.styleColor("PrimaryContentText")
                // The keyboard's focus on the text shows as a ring round it.
                background: Rectangle {
                    objectName: "agreementFocusRing"
                    color: "transparent"
                    radius: Metrics.radius
                    border.width: agreementArea.keyboardFocus ? Metrics.focusRingWidth : 0
                    border.color: page.styleColor("FocusRing")
                }
                text: Markup.contained(rootWindow.agreementText + page.lc)
                Accessible.name: qsTr("Agreement text") + page.lc

                onLinkActivated: rootWindow.openLink(link)
                // The only text of the page stays the target of the window's
                // text actions once it had the focus: its context menu takes
                // the focus while it is open.
                onActiveFocusChanged: {
                    if (actions && activeFocus)
                        actions.setEnabled(true, agreementArea)
                }
                onSelectedTextChanged: {
                    if (actions && actions.checkContext(agreementArea))
                        actions.selectedText = selectedText
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    cursorShape: agreementArea.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
                    onClicked: {
                        agreementArea.forceActiveFocus()
                        var point = mapToItem(null, mouse.x, mouse.y)
                        rootWindow.openTextMenu(Qt.point(Math.round(point.x), Math.round(point.y)))
                    }
                }
            }

            ScrollBar.vertical: ScrollBar {
                // Always shown while there is more text, so that it is plain
                // that the agreement goes on below.
                policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                Accessible.name: qsTr("Scroll the agreement") + page.lc
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Metrics.spacingLarge
            spacing: 12

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: page.agreePresses > 0
                text: qsTr("Press I Agree again to accept the agreement.") + page.lc
                font.family: page.fontFamily
                font.pixelSize: 13
                color: page.styleColor("SecondaryText")
                wrapMode: Text.WordWrap
            }

            Item {
                Layout.fillWidth: true
                visible: page.agreePresses === 0
            }

            PageButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel") + page.lc
                minimumWidth: 72
                onClicked: page.askToQuit()
            }

            PageButton {
                id: agreeButton
                objectName: "agreeButton"
                primary: true
                // The keyboard starts here, so that Return goes on to the
                // end of the text and then accepts.
                focus: true
                text: qsTr("I Agree") + page.lc
                minimumWidth: 84
                onClicked: page.agree()
            }
        }
    }

    Popup {
        id: confirmation

        anchors.centerIn: Overlay.overlay
        width: Math.min(page.width - 2 * Metrics.spacingLarge, 400)
        padding: 24
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: continueButton.forceActiveFocus()
        onClosed: {
            var item = page.focusBeforeQuestion ? page.focusBeforeQuestion : agreeButton
            page.focusBeforeQuestion = null
            item.forceActiveFocus(Qt.TabFocusReason)
        }

        Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.35)
        }

        background: Rectangle {
            radius: 8
            color: page.styleColor("NotificationBackground")
            border.width: Metrics.borderWidth
            border.color: page.styleColor("NotificationOutline")
        }

        contentItem: ColumnLayout {
            spacing: Metrics.spacingLarge
            Accessible.role: Accessible.Dialog
            Accessible.name: confirmationTitle.text

            Text {
                id: confirmationTitle
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Confirmation") + page.lc
                font.family: page.fontFamily
                font.pixelSize: 18
                font.weight: Font.Medium
                color: page.styleColor("Headers")
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Are you sure you want to quit %1 Setup?").arg(rootWindow.productName) + page.lc
                font.family: page.fontFamily
                font.pixelSize: 14
                color: page.styleColor("PrimaryText")
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Metrics.spacingSmall
                spacing: 12

                Item { Layout.fillWidth: true }

                PageButton {
                    id: quitButton
                    objectName: "quitButton"
                    text: qsTr("Quit") + page.lc
                    onClicked: page.quit()
                }

                PageButton {
                    id: continueButton
                    objectName: "continueButton"
                    primary: true
                    text: qsTr("Continue Setup") + page.lc
                    onClicked: confirmation.close()
                }
            }
        }
    }
}
