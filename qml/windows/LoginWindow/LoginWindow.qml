import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0
import Quorvane.Controls 2.0 as Controls
import Quorvane.Styles 2.0

// The login window's page: the product's logo and name over the sign-in
// form, or the settings view of the signed-out client.
//
// From the window's context it reads `loginHandler` (the core's login
// object: state, failure reason, remember-password option), `menuBarHandler`
// (the window's menu, opened from the menu button) and the window's own
// properties and invokables (help links, settings view, preferences).
//
// The password lives only in its field: it goes to the login object when a
// sign-in starts and the field is emptied at once. Nothing on this page
// writes it anywhere else or logs it.
//
// The page has no size of its own: the window gives it the login window's
// size. Every colour comes from the style.
Controls.Window {
    id: page

    // Appended to every translated text, so that texts follow a language change.
    readonly property string languageMark: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    property string iconPrefix: brandedImgs.pathPrefix()
    // The margin between the window's edges and the form.
    readonly property int pageMargin: Metrics.spacingLarge + Metrics.spacingMedium

    readonly property bool hasLogin: typeof loginHandler !== "undefined" && loginHandler !== null
    readonly property int loginState: hasLogin ? loginHandler.state : LoginHandler.SignedOut
    // An attempt runs (it can be cancelled).
    readonly property bool attempting: hasLogin && loginHandler.attemptRunning
    // Nothing may start now: an attempt runs, or an account is signed in or
    // signing out.
    readonly property bool busy: hasLogin && !loginHandler.readyForSignIn
    readonly property string failureReason: hasLogin ? loginHandler.failureReason : ""
    // The reason stays until the user edits a field or tries again.
    property bool failureDismissed: false
    readonly property bool showFailure: failureReason !== "" && !failureDismissed && !busy
    readonly property bool settingsShown: rootWindow.settingsVisible || rootWindow.settingsOnlyMode
    readonly property bool footerLinksShown: rootWindow.showPreferencesLink || rootWindow.showHelpLink
    // Once shown, the settings view stays made.
    property bool settingsWanted: false
    onSettingsShownChanged: if (settingsShown) settingsWanted = true

    // Which entries the shown failure is about: an empty one that the login
    // object refused at once, or both when the provider refused the account
    // (it never says which of the two was wrong). A cancelled attempt is
    // about neither.
    property bool userNameRefused: false
    property bool passwordRefused: false
    // The last step a running attempt reached; the credentials are checked
    // in the last one.
    property int lastAttemptStep: LoginHandler.SignedOut

    readonly property alias userNameField: userNameField
    readonly property alias passwordField: passwordField
    readonly property alias signInButton: signInButton
    readonly property alias rememberBox: rememberBox
    readonly property alias menuButton: menuButton
    readonly property alias form: scroller

    function stateText(state) {
        switch (state) {
        case LoginHandler.Initializing:
            return qsTr("Starting\u2026") + languageMark
        case LoginHandler.DetectingProxy:
            return qsTr("Checking the network\u2026") + languageMark
        case LoginHandler.FetchingPreLoginInfo:
            return qsTr("Contacting the server\u2026") + languageMark
        case LoginHandler.FetchingIntraLoginInfo:
            return qsTr("Preparing your account\u2026") + languageMark
        case LoginHandler.SigningIn:
            return qsTr("Signing in\u2026") + languageMark
        case LoginHandler.SigningOut:
            return qsTr("Signing out\u2026") + languageMark
        default:
            return qsTr("Please wait\u2026") + languageMark
        }
    }

    // How far an attempt has come, 0 to 1.
    function progressOf(state) {
        if (state >= LoginHandler.Initializing && state <= LoginHandler.SigningIn)
            return (state + 1) / 5
        return busy ? 1 : 0
    }

    // Starts a sign-in with what the form holds. The login object checks
    // the entries and explains a refusal in failureReason.
    function signIn() {
        if (!hasLogin || busy || settingsShown)
            return
        failureDismissed = false
        var userNameEmpty = userNameField.value().trim() === ""
        var passwordEmpty = passwordField.value() === ""
        var started = loginHandler.signIn(userNameField.value(), passwordField.value())
        if (started) {
            userNameRefused = false
            passwordRefused = false
            passwordField.clear()
            signInButton.forceActiveFocus()
            return
        }
        // Refused at once: the login object asks for the first empty entry.
        userNameRefused = userNameEmpty
        passwordRefused = !userNameEmpty && passwordEmpty
        if (userNameEmpty)
            userNameField.focusInput()
        else
            passwordField.focusInput()
    }

    function cancelSignIn() {
        if (attempting)
            loginHandler.cancelSignIn()
    }

    function focusForm() {
        if (userNameField.value().trim() === "")
            userNameField.focusInput()
        else
            passwordField.focusInput()
    }

    // The window's menu was opened from the menu button: the keyboard goes
    // back to the button when the menu closes.
    property bool menuFromButton: false

    // Opens the window's menu below the menu button.
    function openWindowMenu() {
        if (typeof menuBarHandler === "undefined" || !menuBarHandler || !menuBarHandler.menuModel)
            return
        menuFromButton = true
        var point = menuButton.mapToItem(null, 0, menuButton.height)
        rootWindow.openContextMenu(null, Qt.point(Math.max(1, Math.round(point.x)), Math.round(point.y)), false,
                            menuBarHandler.menuModel)
    }

    function refreshIconPrefix() {
        iconPrefix = brandedImgs.pathPrefix()
    }

    // A style colour with its alpha scaled by `opacity`.
    function translucent(name, opacity) {
        var color = styleColor(name)
        return Qt.rgba(color.r, color.g, color.b, color.a * opacity)
    }

    menuModel: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.menuModel : null
    windowContext: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.windowContext : -1
    backgroundColor: styleColor("ContentBackground")

    Accessible.name: rootWindow.title

    Component.onCompleted: {
        if (settingsShown)
            settingsWanted = true
        if (hasLogin && loginHandler.userName !== "")
            userNameField.setValue(loginHandler.userName)
        if (!settingsShown)
            focusForm()
    }

    onContextMenuOpenChanged: {
        if (contextMenuOpen || !menuFromButton)
            return
        menuFromButton = false
        if (menuButton.visible)
            menuButton.forceActiveFocus()
    }

    Keys.onEscapePressed: {
        if (page.attempting) {
            page.cancelSignIn()
            event.accepted = true
        } else if (rootWindow.settingsVisible && !rootWindow.settingsOnlyMode) {
            rootWindow.hideSettings()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    Connections {
        target: page.hasLogin ? loginHandler : null
        // The window's menu asks for a sign-in with what the form holds.
        function onSignInRequested() { page.signIn() }
        function onStateChanged(state) {
            if (state !== LoginHandler.SignedOut)
                page.lastAttemptStep = state
        }
        function onSignInFailed(reason) {
            page.failureDismissed = false
            // Refusals at once are sorted out by signIn(); this is the end
            // of a running attempt.
            var refused = page.lastAttemptStep === LoginHandler.SigningIn
            page.userNameRefused = refused
            page.passwordRefused = refused
            page.lastAttemptStep = LoginHandler.SignedOut
            if (!page.settingsShown)
                page.focusForm()
        }
        function onUserNameChanged() {
            if (!userNameField.activeFocus && loginHandler.userName !== "")
                userNameField.setValue(loginHandler.userName)
        }
    }

    Connections {
        target: rootWindow
        function onStyleChanged() { Qt.callLater(page.refreshIconPrefix) }
        function onSettingsVisibleChanged(visible) {
            if (visible)
                return
            // Left at a page: the next settings open at the list.
            if (settingsLoader.item)
                settingsLoader.item.closePage()
            Qt.callLater(page.focusForm)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // --- The brand band ----------------------------------------------
        // Large above the form; one compact line above the settings view.
        Rectangle {
            id: brand

            Layout.fillWidth: true
            implicitHeight: bandLayout.implicitHeight + 2 * Metrics.spacingMedium
            color: page.styleColor("LoginBackground")

            // Held at the top rather than filling the band: the band takes
            // its height from this layout.
            ColumnLayout {
                id: bandLayout

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Metrics.spacingMedium
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Metrics.spacingMedium

                    Image {
                        visible: page.settingsShown
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        Layout.leftMargin: Metrics.spacingMedium
                        sourceSize.width: 72
                        sourceSize.height: 72
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                        // Hidden images load nothing: the first frame waits
                        // for every image that has a source.
                        source: page.settingsShown ? page.logoImage : ""
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("%1 logo").arg(rootWindow.title) + page.languageMark
                    }

                    // The compact title, made only above the settings view:
                    // each font size costs the first frame a font of its own.
                    // The empty loader keeps the menu button at the right.
                    Loader {
                        Layout.fillWidth: true
                        active: page.settingsShown
                        sourceComponent: Text {
                            textFormat: Text.PlainText
                            text: rootWindow.title
                            color: page.styleColor("PrimaryLoginText")
                            font.family: page.fontFamily
                            font.pixelSize: Metrics.subtitlePixelSize
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }

                    // The window's menu: Sign In, Cancel Sign-In, Settings,
                    // Exit, the edit commands and Help.
                    LoginPressable {
                        id: menuButton

                        visible: page.menuModel !== null
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        Accessible.role: Accessible.ButtonMenu
                        Accessible.name: qsTr("Menu") + page.languageMark
                        onClicked: page.openWindowMenu()

                        Rectangle {
                            anchors.fill: parent
                            radius: Metrics.radius
                            color: menuButton.down ? page.translucent("PrimaryLoginText", 0.2)
                                                   : menuButton.hovered ? page.translucent("PrimaryLoginText", 0.12)
                                                                        : "transparent"
                            border.width: menuButton.activeFocus ? Metrics.focusRingWidth : 0
                            border.color: page.styleColor("PrimaryLoginText")
                        }
                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: Metrics.spacingSmall - 1
                            Repeater {
                                model: 3
                                Rectangle {
                                    Layout.preferredWidth: 16
                                    Layout.preferredHeight: 2
                                    radius: 1
                                    color: page.styleColor("PrimaryLoginText")
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    visible: !page.settingsShown
                    Layout.fillWidth: true
                    Layout.bottomMargin: Metrics.spacingLarge
                    spacing: Metrics.spacingSmall

                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64
                        Layout.bottomMargin: Metrics.spacingMedium
                        sourceSize.width: 128
                        sourceSize.height: 128
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                        source: page.logoImage
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("%1 logo").arg(rootWindow.title) + page.languageMark
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: rootWindow.title
                        color: page.styleColor("PrimaryLoginText")
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.titlePixelSize
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Sign in to your account") + page.languageMark
                        color: page.styleColor("SecondaryLoginText")
                        font.family: page.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        elide: Text.ElideRight
                    }
                }
            }
        }

        // --- The sign-in form ----------------------------------------------
        Flickable {
            id: scroller

            visible: !page.settingsShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            // At least the visible height, so that the form's footer sits at the bottom.
            contentHeight: Math.max(height, form.implicitHeight + 2 * page.pageMargin)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // The form's scroll bar, made while the form is taller than the
            // window. It shows while the form moves or the pointer is over
            // it, and it can be dragged.
            Loader {
                parent: scroller
                active: scroller.contentHeight > scroller.height
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: Metrics.spacingMedium

                sourceComponent: MouseArea {
                    id: scrollArea

                    property real pressY: 0
                    property real pressContentY: 0

                    hoverEnabled: true
                    // The drag moves the bar, not the form under it.
                    preventStealing: true
                    onPressed: {
                        pressY = mouse.y
                        pressContentY = scroller.contentY
                    }
                    onPositionChanged: {
                        if (!pressed || height <= 0)
                            return
                        var contentY = pressContentY + (mouse.y - pressY) * scroller.contentHeight / height
                        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, contentY))
                    }

                    Rectangle {
                        objectName: "formScrollBar"
                        readonly property real track: scrollArea.height - 2

                        x: 1
                        y: 1 + scroller.visibleArea.yPosition * track
                        width: parent.width - 2
                        height: Math.max(0.1 * track, scroller.visibleArea.heightRatio * track)
                        radius: width / 2
                        color: page.styleColor("Gray50")
                        // Faint while still: the form goes on below the
                        // window's edge (its footer at a large scale).
                        opacity: scrollArea.pressed ? 0.9 : scroller.moving || scrollArea.containsMouse ? 0.6 : 0.3
                        Behavior on opacity {
                            NumberAnimation { duration: 150 }
                        }
                    }
                }
            }

            FocusScope {
                id: body

                x: page.pageMargin
                y: page.pageMargin
                width: scroller.width - 2 * page.pageMargin
                height: scroller.contentHeight - 2 * page.pageMargin
                focus: !page.settingsShown

                FocusScope {
                    id: form

                    enabled: scroller.visible
                    focus: true
                    anchors.fill: parent

                    // The layout's height, copied after it changes rather than
                    // bound: reading it makes the layout measure its rows, and a
                    // row that wraps anew (every text changes at once in a
                    // language switch) changes it during that very read.
                    function takeLayoutHeight() {
                        implicitHeight = formLayout.implicitHeight
                    }
                    Component.onCompleted: takeLayoutHeight()
                    Connections {
                        target: formLayout
                        function onImplicitHeightChanged() { Qt.callLater(form.takeLayoutHeight) }
                    }

                    ColumnLayout {
                        id: formLayout

                        anchors.fill: parent
                        spacing: Metrics.spacingLarge

                        LoginField {
                            id: userNameField

                            Layout.fillWidth: true
                            focus: true
                            label: qsTr("User name") + page.languageMark
                            placeholderText: qsTr("name@company.com") + page.languageMark
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                              | Qt.ImhNoPredictiveText
                            readOnly: page.busy
                            invalid: page.showFailure && page.userNameRefused
                            editActions: rootWindow.textFieldActionsHandler
                            fontFamily: page.fontFamily
                            iconPrefix: page.iconPrefix
                            textColor: page.styleColor("PrimaryText")
                            labelColor: page.styleColor("SecondaryText")
                            placeholderColor: page.styleColor("DimmedText")
                            fieldColor: page.styleColor("LoginCellBackground")
                            borderColor: page.styleColor("PrimarySeparator")
                            focusColor: page.styleColor("FocusRing")
                            errorColor: page.styleColor("ErrorText")
                            selectionColor: page.styleColor("PrimaryButton")
                            selectedTextColor: page.styleColor("PrimaryButtonReverse")
                            onAccepted: page.signIn()
                            onEdited: page.failureDismissed = page.failureReason !== ""
                        }

                        LoginField {
                            id: passwordField

                            Layout.fillWidth: true
                            secret: true
                            label: qsTr("Password") + page.languageMark
                            showText: qsTr("Show password") + page.languageMark
                            hideText: qsTr("Hide password") + page.languageMark
                            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                              | Qt.ImhNoAutoUppercase
                            readOnly: page.busy
                            invalid: page.showFailure && page.passwordRefused
                            fontFamily: page.fontFamily
                            iconPrefix: page.iconPrefix
                            textColor: page.styleColor("PrimaryText")
                            labelColor: page.styleColor("SecondaryText")
                            placeholderColor: page.styleColor("DimmedText")
                            fieldColor: page.styleColor("LoginCellBackground")
                            borderColor: page.styleColor("PrimarySeparator")
                            focusColor: page.styleColor("FocusRing")
                            errorColor: page.styleColor("ErrorText")
                            selectionColor: page.styleColor("PrimaryButton")
                            selectedTextColor: page.styleColor("PrimaryButtonReverse")
                            onAccepted: page.signIn()
                            onEdited: page.failureDismissed = page.failureReason !== ""
                        }

                        // Why the last sign-in did not work, in the core's words.
                        // Made when there is a reason to show.
                        Loader {
                            id: failureNotice

                            active: page.showFailure
                            visible: active
                            Layout.fillWidth: true

                            // Placed by anchors, not a layout: a layout would
                            // measure the wrapped reason again with every width
                            // it hands it, and the height would chase itself.
                            sourceComponent: Rectangle {
                                implicitHeight: Math.max(failureIcon.height, failureText.implicitHeight)
                                                + 2 * Metrics.spacingMedium
                                radius: Metrics.radius
                                color: page.styleColor("ErrorBackground")
                                border.width: Metrics.borderWidth
                                border.color: page.styleColor("ErrorText")
                                Accessible.role: Accessible.AlertMessage
                                Accessible.name: page.failureReason

                                Item {
                                    anchors.fill: parent
                                    anchors.margins: Metrics.spacingMedium

                                    Image {
                                        id: failureIcon

                                        width: 16
                                        height: 16
                                        sourceSize.width: 16
                                        sourceSize.height: 16
                                        source: page.iconPrefix === "" ? ""
                                                : page.iconPrefix + "components/status/error_normal.png"
                                        Accessible.ignored: true
                                    }
                                    Text {
                                        id: failureText

                                        textFormat: Text.PlainText
                                        anchors.left: failureIcon.right
                                        anchors.leftMargin: Metrics.spacingMedium
                                        anchors.right: parent.right
                                        text: page.failureReason
                                        wrapMode: Text.WordWrap
                                        color: page.styleColor("PrimaryText")
                                        font.family: page.fontFamily
                                        font.pixelSize: Metrics.fontPixelSize
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }

                        LoginPressable {
                            id: rememberBox

                            readonly property bool checked: page.hasLogin && loginHandler.rememberPassword
                            readonly property string text: qsTr("Remember password") + page.languageMark

                            visible: page.hasLogin && loginHandler.rememberPasswordAvailable
                            Layout.fillWidth: true
                            implicitHeight: Math.max(indicator.height, label.implicitHeight)
                            enabled: !page.busy
                            // Return and Enter sign in, as from the fields; Space and a click toggle.
                            returnClicks: false
                            Accessible.role: Accessible.CheckBox
                            Accessible.name: text
                            Accessible.checkable: true
                            Accessible.checked: checked
                            // The login object keeps the choice; the box only shows it.
                            onClicked: loginHandler.rememberPassword = !checked
                            Keys.onReturnPressed: page.signIn()
                            Keys.onEnterPressed: page.signIn()

                            Rectangle {
                                id: indicator

                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                radius: Metrics.radius
                                color: page.styleColor("LoginCellBackground")
                                border.width: rememberBox.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                                border.color: rememberBox.activeFocus || rememberBox.checked
                                              ? page.styleColor("FocusRing")
                                              : page.styleColor("Gray50")
                                Image {
                                    anchors.centerIn: parent
                                    visible: rememberBox.checked
                                    width: 12
                                    height: 12
                                    sourceSize.width: 12
                                    sourceSize.height: 12
                                    source: !rememberBox.checked || page.iconPrefix === "" ? ""
                                            : page.iconPrefix + "components/inputs/check_active.png"
                                    Accessible.ignored: true
                                }
                            }
                            Text {
                                id: label
                                textFormat: Text.PlainText

                                anchors.left: indicator.right
                                anchors.leftMargin: Metrics.spacingMedium
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: rememberBox.text
                                color: rememberBox.enabled ? page.styleColor("PrimaryText")
                                                           : page.styleColor("DisabledText")
                                font.family: page.fontFamily
                                font.pixelSize: Metrics.fontPixelSize
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                                Accessible.ignored: true
                            }
                        }

                        LoginButton {
                            id: signInButton

                            Layout.fillWidth: true
                            Layout.topMargin: Metrics.spacingSmall
                            text: qsTr("Sign in") + page.languageMark
                            busy: page.busy
                            busyText: page.stateText(page.loginState)
                            fontFamily: page.fontFamily
                            fillColor: page.styleColor("PrimaryButton")
                            textColor: page.styleColor("PrimaryButtonReverse")
                            focusColor: page.styleColor("FocusRing")
                            pressColor: page.styleColor("Overlay")
                            onClicked: page.signIn()
                        }

                        // The steps of a running attempt. The bar keeps its
                        // place in the form and is made while an attempt runs.
                        Loader {
                            id: progress

                            active: page.busy
                            Layout.fillWidth: true
                            Layout.preferredHeight: Metrics.spacingSmall
                            Accessible.role: Accessible.ProgressBar
                            Accessible.name: page.busy ? page.stateText(page.loginState) : ""
                            Accessible.ignored: !page.busy

                            sourceComponent: Rectangle {
                                radius: height / 2
                                color: page.styleColor("Separators")

                                Rectangle {
                                    width: parent.width * page.progressOf(page.loginState)
                                    height: parent.height
                                    radius: height / 2
                                    color: page.styleColor("PrimaryButton")
                                    Behavior on width {
                                        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                                    }
                                }
                            }
                        }

                        // Made while an attempt runs.
                        Loader {
                            id: cancelLink

                            active: page.attempting
                            visible: active
                            Layout.alignment: Qt.AlignHCenter

                            sourceComponent: LoginLink {
                                text: qsTr("Cancel") + page.languageMark
                                fontFamily: page.fontFamily
                                textColor: page.styleColor("AccentText")
                                focusColor: page.styleColor("FocusRing")
                                Accessible.name: qsTr("Cancel sign-in") + page.languageMark
                                onClicked: page.cancelSignIn()
                            }
                        }

                        LoginLink {
                            id: passwordHelpLink

                            Layout.alignment: Qt.AlignHCenter
                            visible: !page.busy && rootWindow.showPwHelpLink
                            text: qsTr("Forgot your password?") + page.languageMark
                            fontFamily: page.fontFamily
                            textColor: page.styleColor("AccentText")
                            focusColor: page.styleColor("FocusRing")
                            onClicked: rootWindow.showPwHelp()
                        }

                        // Pushes the footer to the bottom of the window.
                        Item {
                            Layout.fillHeight: true
                        }

                        // Settings and help, as the window offers them, and the version.
                        // Each visible reads what the window offers, never another
                        // item's visible: that one is also false while the settings
                        // hide the form, and would keep the footer hidden after.
                        Rectangle {
                            visible: page.footerLinksShown || Qt.application.version !== ""
                            Layout.fillWidth: true
                            implicitHeight: Metrics.borderWidth
                            color: page.styleColor("Separators")
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Metrics.spacingSmall

                            RowLayout {
                                id: footerLinks

                                visible: page.footerLinksShown
                                Layout.alignment: Qt.AlignHCenter
                                spacing: Metrics.spacingSmall

                                LoginLink {
                                    id: settingsLink
                                    visible: rootWindow.showPreferencesLink
                                    text: qsTr("Settings") + page.languageMark
                                    fontFamily: page.fontFamily
                                    textColor: page.styleColor("AccentText")
                                    focusColor: page.styleColor("FocusRing")
                                    onClicked: rootWindow.triggerPreferencesAction()
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: rootWindow.showPreferencesLink && rootWindow.showHelpLink
                                    text: "\u00b7"
                                    color: page.styleColor("DimmedText")
                                    font.family: page.fontFamily
                                    font.pixelSize: Metrics.fontPixelSize
                                    Accessible.ignored: true
                                }
                                LoginLink {
                                    id: helpLink
                                    visible: rootWindow.showHelpLink
                                    text: qsTr("Help") + page.languageMark
                                    fontFamily: page.fontFamily
                                    textColor: page.styleColor("AccentText")
                                    focusColor: page.styleColor("FocusRing")
                                    onClicked: rootWindow.showHelpClicked()
                                }
                            }

                            Text {
                                id: versionText
                                textFormat: Text.PlainText

                                visible: Qt.application.version !== ""
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Version %1").arg(Qt.application.version) + page.languageMark
                                color: page.styleColor("DimmedText")
                                font.family: page.fontFamily
                                font.pixelSize: Metrics.captionPixelSize
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        // --- The settings view -------------------------------------------
        // Made when it is first shown, and kept: most starts never open it,
        // and the window's first frame does not wait for it.
        Loader {
            id: settingsLoader

            active: page.settingsWanted
            visible: page.settingsShown
            enabled: visible
            focus: visible
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: page.pageMargin

            // Loaded by its address, so that the form's start does not
            // even compile the view.
            source: "LoginSettingsView.qml"
            onLoaded: {
                item.focus = true
                item.model = Qt.binding(function() { return rootWindow.settingsModel })
                item.canGoBack = Qt.binding(function() { return !rootWindow.settingsOnlyMode })
                item.fontFamily = Qt.binding(function() { return page.fontFamily })
                item.iconPrefix = Qt.binding(function() { return page.iconPrefix })
                item.languageMark = Qt.binding(function() { return page.languageMark })
                item.titleColor = Qt.binding(function() { return page.styleColor("Headers") })
                item.textColor = Qt.binding(function() { return page.styleColor("PrimaryText") })
                item.secondaryTextColor = Qt.binding(function() { return page.styleColor("SecondaryText") })
                item.selectedColor = Qt.binding(function() { return page.styleColor("ListSelectedBackground") })
                item.hoverColor = Qt.binding(function() { return page.styleColor("ListHoverBackground") })
                item.focusColor = Qt.binding(function() { return page.styleColor("FocusRing") })
                item.accentColor = Qt.binding(function() { return page.styleColor("AccentText") })
                item.backRequested.connect(rootWindow.hideSettings)
            }
        }
    }
}
