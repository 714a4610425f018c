import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane 2.0
import Quorvane.Controls 2.0 as Controls
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0
import "../LoginWindow" as Login

// The meeting-guest client's start-up page: why the last meeting ended or
// cannot be joined yet, the joining progress, and the guest's name when the
// meeting asks for it.
//
// From the window (rootWindow) it reads lmSession (the core's live-meeting
// session, may be null), closeCode, connectingAnimationVisibility and
// guestName, and it follows askForGuestName. The window's context also
// holds menuBarHandler (the window's menu).
Controls.Window {
    id: page

    // Appended to every translated text, so that texts follow a language change.
    readonly property string languageMark: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"

    readonly property QtObject session: rootWindow.lmSession
    readonly property int closeCode: rootWindow.closeCode
    readonly property string closeText: closeTextFor(closeCode)
    // The meeting exists but has not begun; the guest waits for it.
    readonly property bool waitingForStart: closeText === "" && session !== null
                                            && session.errorCode === LiveMeetingSession.NotStarted
    readonly property string errorText: closeText !== "" ? closeText
                                        : waitingForStart ? qsTr("Meeting has not yet started.") + languageMark
                                                          : ""
    readonly property bool hasError: errorText !== ""
    readonly property bool joining: !hasError && session !== null && rootWindow.connectingAnimationVisibility
                                    && (session.state === LiveMeetingSession.Connecting
                                        || session.ownParticipantName !== "")
    property bool guestAreaOpen: false

    readonly property string termsUrl: AppInfo.termsUrl
    readonly property string privacyUrl: QmlHelper.resolvePrivacyPolicyUrl(AppInfo.privacyPolicyUrl)

    readonly property alias errorBox: errorBox
    readonly property alias guestArea: guestArea
    readonly property alias guestNameField: guestNameField
    readonly property alias joinButton: joinButton

    function closeTextFor(code) {
        switch (code) {
        case LiveMeeting.Dismissed:
            return qsTr("The owner has dismissed you from the meeting.") + languageMark
        case LiveMeeting.Closed:
            return qsTr("The meeting was closed by the owner.") + languageMark
        case LiveMeeting.TimeLimitReached:
            return qsTr("Meeting ended. The meeting time limit was reached.") + languageMark
        case LiveMeeting.NotFound:
            return qsTr("Meeting cannot be found. Contact meeting organizer.") + languageMark
        case LiveMeeting.NotStarted:
            return qsTr("Meeting has not yet started.") + languageMark
        case LiveMeeting.NetworkLost:
            return qsTr("Cannot join meeting. Network connection problem.") + languageMark
        }
        return ""
    }

    function openGuestArea() {
        guestNameField.text = rootWindow.guestName
        guestAreaOpen = true
        guestNameField.selectAll()
        guestNameField.forceActiveFocus()
    }

    // Hands the name to the window (which keeps it and passes it on to the
    // meeting) and closes the guest area.
    function join() {
        var name = guestNameField.text.trim()
        if (!guestAreaOpen || name === "")
            return
        rootWindow.guestName = name
        guestAreaOpen = false
    }

    // Attribute-safe form of an address for the rich-text line.
    function escapeAttribute(text) {
        return String(text).replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;")
                           .replace(/>/g, "&gt;")
    }

    menuModel: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.menuModel : null
    windowContext: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.windowContext : -1
    backgroundColor: styleColor("ContentBackground")
    Accessible.name: rootWindow.title

    Connections {
        target: rootWindow
        function onAskForGuestName() { page.openGuestArea() }
        // A new meeting asks again when it wants the name.
        function onLmSessionChanged(session) { page.guestAreaOpen = false }
    }

    Flickable {
        id: scroller

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: termsLine.top
        anchors.bottomMargin: Metrics.spacingMedium
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 2 * Metrics.spacingLarge)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        Column {
            id: content

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Metrics.spacingLarge, (scroller.contentHeight - implicitHeight) / 2)
            width: Math.min(scroller.width - 4 * Metrics.spacingLarge, 380)
            spacing: Metrics.spacingLarge

            // Why the meeting ended, or why it cannot be joined yet.
            Rectangle {
                id: errorBox

                objectName: "errorBox"
                visible: page.hasError
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(340, Math.min(content.width,
                                              Math.max(errorLabel.implicitWidth, descriptionLabel.implicitWidth)
                                              + 2 * Metrics.spacingLarge))
                height: errorColumn.implicitHeight + 2 * Metrics.spacingMedium
                radius: Metrics.radius
                color: "transparent"
                border.width: Metrics.borderWidth
                border.color: page.styleColor("ErrorText")
                Accessible.role: Accessible.AlertMessage
                Accessible.name: page.errorText
                Accessible.description: descriptionLabel.visible ? descriptionLabel.text : ""

                Column {
                    id: errorColumn

                    x: Metrics.spacingLarge
                    y: Metrics.spacingMedium
                    width: parent.width - 2 * Metrics.spacingLarge
                    spacing: Metrics.spacingSmall

                    Text {
                        id: errorLabel

                        objectName: "errorText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.errorText
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: page.styleColor("ErrorText")
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        font.weight: Font.Medium
                        Accessible.ignored: true
                    }
                    Text {
                        id: descriptionLabel

                        objectName: "errorDescription"
                        visible: page.waitingForStart
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("You will be taken to the meeting when it starts.") + page.languageMark
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: page.styleColor("SecondaryText")
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize - 1
                        Accessible.ignored: true
                    }
                }
            }

            Image {
                id: logo

                objectName: "meetingLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.guestAreaOpen ? 48 : 72
                height: width
                sourceSize.width: 144
                sourceSize.height: 144
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                source: page.logoImage
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("%1 logo").arg(rootWindow.title) + page.languageMark
            }

            // The meeting is being joined.
            Row {
                id: joiningRow

                objectName: "joiningIndicator"
                visible: page.joining
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Metrics.spacingMedium
                Accessible.role: Accessible.ProgressBar
                Accessible.name: joiningLabel.text

                Login.BusySpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    color: page.styleColor("AccentText")
                }
                Text {
                    id: joiningLabel
                    textFormat: Text.PlainText

                    objectName: "joiningText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Joining Meeting...") + page.languageMark
                    color: page.styleColor("PrimaryText")
                    font.family: page.fontFamily
                    font.pixelSize: Metrics.fontPixelSize + 1
                    Accessible.ignored: true
                }
            }

            // The meeting wants the guest's name before it lets them in.
            FocusScope {
                id: guestArea

                objectName: "guestArea"
                visible: page.guestAreaOpen
                enabled: visible
                width: parent.width
                height: visible ? guestColumn.implicitHeight : 0
                Accessible.role: Accessible.Grouping
                Accessible.name: guestHeading.text

                Column {
                    id: guestColumn

                    width: parent.width
                    spacing: Metrics.spacingMedium

                    Text {
                        id: guestHeading
                        textFormat: Text.PlainText

                        objectName: "guestHeading"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Enter your name to join the meeting") + page.languageMark
                        wrapMode: Text.WordWrap
                        color: page.styleColor("Headers")
                        font.family: page.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "meetingName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.session && page.session.name !== "" ? page.session.name : rootWindow.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: page.styleColor("SecondaryText")
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Item {
                        width: parent.width
                        height: Metrics.spacingSmall
                    }

                    TextField {
                        id: guestNameField

                        objectName: "guestNameField"
                        width: parent.width
                        height: 36
                        focus: true
                        maximumLength: 200
                        selectByMouse: true
                        placeholderText: qsTr("First Name Last Name") + page.languageMark
                        placeholderTextColor: page.styleColor("DimmedText")
                        inputMethodHints: Qt.ImhNoPredictiveText
                        color: page.styleColor("PrimaryText")
                        selectionColor: page.styleColor("PrimaryButton")
                        selectedTextColor: page.styleColor("PrimaryButtonReverse")
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize + 1
                        leftPadding: 10
                        rightPadding: 10
                        Accessible.name: guestHeading.text
                        Accessible.description: placeholderText

                        onAccepted: page.join()
                        // The window's edit commands follow the field while it
                        // has the focus.
                        onActiveFocusChanged: {
                            if (rootWindow.textFieldActionsHandler)
                                rootWindow.textFieldActionsHandler.setEnabled(activeFocus, guestNameField)
                        }
                        onVisibleChanged: {
                            if (rootWindow.textFieldActionsHandler)
                                rootWindow.textFieldActionsHandler.setEnabled(visible && activeFocus, guestNameField)
                        }
                        onSelectedTextChanged: {
                            var handler = rootWindow.textFieldActionsHandler
                            if (handler && handler.checkContext(guestNameField))
                                handler.selectedText = selectedText
                        }

                        background: Rectangle {
                            radius: Metrics.radius
                            color: page.styleColor("ContentBackground")
                            border.width: guestNameField.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                            border.color: guestNameField.activeFocus ? page.styleColor("FocusRing")
                                                                     : page.styleColor("PrimarySeparator")
                        }
                    }

                    AbstractButton {
                        id: joinButton

                        objectName: "joinButton"
                        width: parent.width
                        height: 36
                        enabled: guestNameField.text.trim() !== ""
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        text: qsTr("Join Meeting") + page.languageMark
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        onClicked: page.join()
                        Keys.onReturnPressed: page.join()
                        Keys.onEnterPressed: page.join()

                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: joinButton.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: joinButton.enabled ? page.styleColor("PrimaryButtonReverse")
                                                      : page.styleColor("DisabledText")
                            font.family: page.fontFamily
                            font.pixelSize: Metrics.fontPixelSize + 1
                            font.weight: Font.Medium
                            Accessible.ignored: true
                        }
                        background: Rectangle {
                            radius: Metrics.radius
                            color: joinButton.enabled ? page.styleColor("PrimaryButton")
                                                      : page.styleColor("Separators")

                            // Hover and press darken the fill a little.
                            Rectangle {
                                anchors.fill: parent
                                radius: parent.radius
                                color: page.styleColor("PureBlack")
                                opacity: !joinButton.enabled ? 0 : joinButton.down ? 0.16
                                                                  : joinButton.hovered ? 0.08 : 0
                            }
                            // The focus ring sits just outside the button.
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: -3
                                radius: parent.radius + 3
                                color: "transparent"
                                visible: joinButton.activeFocus
                                border.width: Metrics.focusRingWidth
                                border.color: page.styleColor("FocusRing")
                            }
                        }
                    }
                }
            }
        }
    }

    // What joining agrees to. Tab reaches the line and then moves from the
    // first link to the second; Return or Space opens the focused one.
    Text {
        id: termsLine

        objectName: "termsLine"
        // 0: no link focused, 1: Terms, 2: Privacy Policy.
        property int focusedLink: 0
        readonly property var links: [page.termsUrl, page.privacyUrl]

        function openFocused() {
            if (focusedLink > 0)
                rootWindow.openLink(links[focusedLink - 1])
        }
        // The address of link `index` for the line's href attribute, with
        // the link's look (rich text takes no link colour of its own); the
        // focused link gets the hover colour behind it.
        function markup(index) {
            var style = "color:" + page.styleColor("AccentText")
            if (focusedLink === index + 1)
                style += ";background-color:" + page.styleColor("HoverBackground")
            return page.escapeAttribute(links[index]) + "\" style=\"" + style
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 2 * Metrics.spacingLarge
        anchors.rightMargin: 2 * Metrics.spacingLarge
        anchors.bottomMargin: Metrics.spacingLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        // Both addresses go in in one pass, so that a "%" of an address is
        // never taken for a place marker.
        text: Markup.contained(qsTr("By joining this meeting you agree to the <a href=\"%1\">Terms</a> and <a href=\"%2\">Privacy Policy</a>.")
                               .replace(/%([12])/g, function(marker, number) { return markup(Number(number) - 1) })
                               + page.languageMark)
        color: page.styleColor("SecondaryText")
        font.family: page.fontFamily
        font.pixelSize: Metrics.fontPixelSize - 1
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: focusedLink === 1 ? qsTr("Terms") + page.languageMark
                         : focusedLink === 2 ? qsTr("Privacy Policy") + page.languageMark
                                             : qsTr("Terms and Privacy Policy") + page.languageMark

        onLinkActivated: rootWindow.openLink(link)
        onActiveFocusChanged: focusedLink = activeFocus ? (focusedLink > 0 ? focusedLink : 1) : 0
        Keys.onTabPressed: {
            if (focusedLink === 1) {
                focusedLink = 2
                event.accepted = true
            } else {
                event.accepted = false
            }
        }
        Keys.onBacktabPressed: {
            if (focusedLink === 2) {
                focusedLink = 1
                event.accepted = true
            } else {
                event.accepted = false
            }
        }
        Keys.onReturnPressed: openFocused()
        Keys.onEnterPressed: openFocused()
        Keys.onSpacePressed: openFocused()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
