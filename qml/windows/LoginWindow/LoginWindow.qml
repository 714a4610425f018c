import QtQuick 2.15
import QtQuick.Controls 2.15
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
Controls.Window {
    id: page

    // Appended to every translated text, so that texts follow a language change.
    readonly property string languageMark: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    property string iconPrefix: brandedImgs.pathPrefix()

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

    readonly property alias userNameField: userNameField
    readonly property alias passwordField: passwordField
    readonly property alias signInButton: signInButton
    readonly property alias rememberBox: rememberBox
    readonly property alias menuButton: menuButton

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
        var started = loginHandler.signIn(userNameField.value(), passwordField.value())
        if (started) {
            passwordField.clear()
            signInButton.forceActiveFocus()
        } else if (userNameField.value().trim() === "") {
            userNameField.focusInput()
        } else {
            passwordField.focusInput()
        }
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

    // Opens the window's menu below the menu button.
    function openWindowMenu() {
        if (typeof menuBarHandler === "undefined" || !menuBarHandler || !menuBarHandler.menuModel)
            return
        var point = menuButton.mapToItem(null, 0, menuButton.height)
        rootWindow.openMenu(null, Qt.point(Math.max(1, Math.round(point.x)), Math.round(point.y)), false,
                            menuBarHandler.menuModel)
    }

    width: 280
    height: 618
    menuModel: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.menuModel : null
    windowContext: typeof menuBarHandler !== "undefined" && menuBarHandler ? menuBarHandler.windowContext : -1
    backgroundColor: styleColor("ContentBackground", "#ffffff")

    Accessible.name: rootWindow.title

    Component.onCompleted: {
        if (hasLogin && loginHandler.userName !== "")
            userNameField.setValue(loginHandler.userName)
        if (!settingsShown)
            focusForm()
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
        function onSignInFailed(reason) {
            page.failureDismissed = false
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
            if (!visible)
                Qt.callLater(page.focusForm)
        }
    }

    function refreshIconPrefix() {
        iconPrefix = brandedImgs.pathPrefix()
    }

    // --- The brand band --------------------------------------------------
    Rectangle {
        id: brand

        width: parent.width
        height: page.settingsShown ? 72 : 196
        color: page.styleColor("LoginBackground", "#12325e")
        Accessible.ignored: true

        Behavior on height {
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }

        Image {
            id: logo
            y: page.settingsShown ? (parent.height - height) / 2 : 44
            x: page.settingsShown ? 20 : (parent.width - width) / 2
            width: page.settingsShown ? 36 : 64
            height: width
            sourceSize.width: 128
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            source: page.uiStyle ? page.uiStyle.logoSource : ""
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("%1 logo").arg(rootWindow.title) + page.languageMark
        }

        Column {
            visible: !page.settingsShown
            anchors.top: logo.bottom
            anchors.topMargin: 12
            width: parent.width
            spacing: 2

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: rootWindow.title
                color: page.styleColor("PrimaryLoginText", "#ffffff")
                font.family: page.fontFamily
                font.pixelSize: 22
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Sign in to your account") + page.languageMark
                color: page.styleColor("SecondaryLoginText", "#e6e8ec")
                font.family: page.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }

        Text {
            visible: page.settingsShown
            anchors.left: logo.right
            anchors.leftMargin: 12
            anchors.right: menuButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: rootWindow.title
            color: page.styleColor("PrimaryLoginText", "#ffffff")
            font.family: page.fontFamily
            font.pixelSize: 18
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        // The window's menu: Sign In, Cancel Sign-In, Settings, Exit, the
        // edit commands and Help.
        AbstractButton {
            id: menuButton

            visible: page.menuModel !== null
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: page.settingsShown ? (parent.height - height) / 2 : 8
            width: 32
            height: 32
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: qsTr("Menu") + page.languageMark
            onClicked: page.openWindowMenu()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()

            contentItem: Item {
                Column {
                    anchors.centerIn: parent
                    spacing: 3
                    Repeater {
                        model: 3
                        Rectangle {
                            width: 16
                            height: 2
                            radius: 1
                            color: page.styleColor("PrimaryLoginText", "#ffffff")
                        }
                    }
                }
            }
            background: Rectangle {
                radius: Metrics.radius
                color: menuButton.down ? Qt.rgba(1, 1, 1, 0.2) : menuButton.hovered ? Qt.rgba(1, 1, 1, 0.12)
                                                                                      : "transparent"
                border.width: menuButton.activeFocus ? Metrics.focusRingWidth : 0
                border.color: page.styleColor("PrimaryLoginText", "#ffffff")
            }
        }
    }

    // --- The form or the settings view -------------------------------------
    Flickable {
        id: scroller

        anchors.top: brand.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight + 2 * body.y)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        FocusScope {
            id: body

            x: 24
            y: 24
            width: scroller.width - 48
            height: scroller.contentHeight - 2 * y
            implicitHeight: page.settingsShown ? settingsView.implicitHeight : form.implicitHeight
            focus: true

            // The sign-in form.
            FocusScope {
                id: form

                visible: !page.settingsShown
                enabled: visible
                focus: visible
                width: parent.width
                height: parent.height
                implicitHeight: formColumn.implicitHeight + Metrics.spacingLarge + links.implicitHeight

                Column {
                    id: formColumn

                    width: parent.width
                    spacing: 14

                    LoginField {
                        id: userNameField

                        width: parent.width
                        focus: true
                        label: qsTr("User name") + page.languageMark
                        placeholderText: qsTr("name@company.com") + page.languageMark
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        readOnly: page.busy
                        invalid: page.showFailure
                        editActions: rootWindow.textFieldActionsHandler
                        fontFamily: page.fontFamily
                        iconPrefix: page.iconPrefix
                        textColor: page.styleColor("PrimaryText", "#16181b")
                        labelColor: page.styleColor("SecondaryText", "#434952")
                        placeholderColor: page.styleColor("DimmedText", "#5c6370")
                        fieldColor: page.styleColor("ContentBackground", "#ffffff")
                        borderColor: page.styleColor("PrimarySeparator", "#cdd1d7")
                        focusColor: page.styleColor("FocusRing", "#1d5fc2")
                        errorColor: page.styleColor("ErrorText", "#d02e2e")
                        selectionColor: page.styleColor("PrimaryButton", "#1d5fc2")
                        onAccepted: page.signIn()
                        onEdited: page.failureDismissed = page.failureReason !== ""
                    }

                    LoginField {
                        id: passwordField

                        width: parent.width
                        secret: true
                        label: qsTr("Password") + page.languageMark
                        showText: qsTr("Show password") + page.languageMark
                        hideText: qsTr("Hide password") + page.languageMark
                        inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                          | Qt.ImhNoAutoUppercase
                        readOnly: page.busy
                        invalid: page.showFailure
                        fontFamily: page.fontFamily
                        iconPrefix: page.iconPrefix
                        textColor: page.styleColor("PrimaryText", "#16181b")
                        labelColor: page.styleColor("SecondaryText", "#434952")
                        placeholderColor: page.styleColor("DimmedText", "#5c6370")
                        fieldColor: page.styleColor("ContentBackground", "#ffffff")
                        borderColor: page.styleColor("PrimarySeparator", "#cdd1d7")
                        focusColor: page.styleColor("FocusRing", "#1d5fc2")
                        errorColor: page.styleColor("ErrorText", "#d02e2e")
                        selectionColor: page.styleColor("PrimaryButton", "#1d5fc2")
                        onAccepted: page.signIn()
                        onEdited: page.failureDismissed = page.failureReason !== ""
                    }

                    // Why the last sign-in did not work, in the core's words.
                    Rectangle {
                        id: failureNotice

                        visible: page.showFailure
                        width: parent.width
                        height: visible ? failureText.implicitHeight + 2 * 10 : 0
                        radius: Metrics.radius
                        color: page.styleColor("ErrorBackground", "#fbeaea")
                        border.width: Metrics.borderWidth
                        border.color: page.styleColor("ErrorText", "#d02e2e")
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: page.failureReason

                        Image {
                            id: failureIcon
                            x: 10
                            y: 10 + Math.max(0, (Math.min(failureText.implicitHeight, 18) - height) / 2)
                            width: 16
                            height: 16
                            sourceSize.width: 16
                            sourceSize.height: 16
                            source: page.iconPrefix === "" ? "" : page.iconPrefix + "components/status/error_normal.png"
                            Accessible.ignored: true
                        }
                        Text {
                            id: failureText
                            anchors.left: failureIcon.right
                            anchors.leftMargin: Metrics.spacingMedium
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            y: 10
                            text: page.failureReason
                            wrapMode: Text.WordWrap
                            color: page.styleColor("PrimaryText", "#16181b")
                            font.family: page.fontFamily
                            font.pixelSize: 13
                            lineHeight: 1.1
                            Accessible.ignored: true
                        }
                    }

                    CheckBox {
                        id: rememberBox

                        visible: page.hasLogin && loginHandler.rememberPasswordAvailable
                        width: parent.width
                        enabled: !page.busy
                        checked: page.hasLogin && loginHandler.rememberPassword
                        text: qsTr("Remember password") + page.languageMark
                        padding: 0
                        spacing: Metrics.spacingMedium
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: text
                        // The login object keeps the choice; the box only shows it.
                        onToggled: {
                            loginHandler.rememberPassword = checked
                            checked = Qt.binding(function() {
                                return page.hasLogin && loginHandler.rememberPassword
                            })
                        }
                        Keys.onReturnPressed: page.signIn()
                        Keys.onEnterPressed: page.signIn()

                        indicator: Rectangle {
                            x: rememberBox.leftPadding
                            y: (rememberBox.height - height) / 2
                            width: 18
                            height: 18
                            radius: 3
                            color: page.styleColor("ContentBackground", "#ffffff")
                            border.width: rememberBox.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                            border.color: rememberBox.activeFocus || rememberBox.checked
                                          ? page.styleColor("FocusRing", "#1d5fc2")
                                          : page.styleColor("Gray50", "#808894")
                            Image {
                                anchors.centerIn: parent
                                visible: rememberBox.checked
                                width: 14
                                height: 14
                                sourceSize.width: 14
                                sourceSize.height: 14
                                source: page.iconPrefix === "" ? "" : page.iconPrefix + "components/inputs/check_active.png"
                                Accessible.ignored: true
                            }
                        }
                        contentItem: Text {
                            leftPadding: rememberBox.indicator.width + rememberBox.spacing
                            text: rememberBox.text
                            color: rememberBox.enabled ? page.styleColor("PrimaryText", "#16181b")
                                                       : page.styleColor("DisabledText", "#a6adb7")
                            font.family: page.fontFamily
                            font.pixelSize: 13
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                    }

                    Item {
                        width: parent.width
                        height: 2
                    }

                    LoginButton {
                        id: signInButton

                        width: parent.width
                        text: qsTr("Sign in") + page.languageMark
                        busy: page.busy
                        busyText: page.stateText(page.loginState)
                        fontFamily: page.fontFamily
                        fillColor: page.styleColor("PrimaryButton", "#1d5fc2")
                        textColor: page.styleColor("PrimaryButtonReverse", "#ffffff")
                        focusColor: page.styleColor("FocusRing", "#1d5fc2")
                        onClicked: page.signIn()
                    }

                    // The steps of a running attempt.
                    Item {
                        id: progress

                        width: parent.width
                        height: 4
                        opacity: page.busy ? 1 : 0
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: page.busy ? page.stateText(page.loginState) : ""
                        Accessible.ignored: !page.busy

                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: page.styleColor("Separators", "#e6e8ec")
                        }
                        Rectangle {
                            width: parent.width * page.progressOf(page.loginState)
                            height: parent.height
                            radius: 2
                            color: page.styleColor("PrimaryButton", "#1d5fc2")
                            Behavior on width {
                                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
                            }
                        }
                    }

                    LoginLink {
                        id: cancelLink

                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: page.attempting
                        text: qsTr("Cancel") + page.languageMark
                        fontFamily: page.fontFamily
                        textColor: page.styleColor("AccentText", "#1d5fc2")
                        focusColor: page.styleColor("FocusRing", "#1d5fc2")
                        Accessible.name: qsTr("Cancel sign-in") + page.languageMark
                        onClicked: page.cancelSignIn()
                    }

                    LoginLink {
                        id: passwordHelpLink

                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !page.busy && rootWindow.showPwHelpLink
                        text: qsTr("Forgot your password?") + page.languageMark
                        fontFamily: page.fontFamily
                        textColor: page.styleColor("AccentText", "#1d5fc2")
                        focusColor: page.styleColor("FocusRing", "#1d5fc2")
                        onClicked: rootWindow.showPwHelp()
                    }
                }

                // Settings and help, as the window offers them, and the version.
                Column {
                    id: links

                    anchors.bottom: parent.bottom
                    width: parent.width
                    spacing: Metrics.spacingSmall

                    Rectangle {
                        visible: footerLinks.visible || versionText.visible
                        width: parent.width
                        height: 1
                        color: page.styleColor("Separators", "#e6e8ec")
                    }

                    Row {
                        id: footerLinks

                        visible: settingsLink.visible || helpLink.visible
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Metrics.spacingSmall

                        LoginLink {
                            id: settingsLink
                            visible: rootWindow.showPreferencesLink
                            text: qsTr("Settings") + page.languageMark
                            fontFamily: page.fontFamily
                            textColor: page.styleColor("AccentText", "#1d5fc2")
                            focusColor: page.styleColor("FocusRing", "#1d5fc2")
                            onClicked: rootWindow.triggerPreferencesAction()
                        }
                        Text {
                            visible: settingsLink.visible && helpLink.visible
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u00b7"
                            color: page.styleColor("DimmedText", "#5c6370")
                            font.family: page.fontFamily
                            font.pixelSize: 13
                            Accessible.ignored: true
                        }
                        LoginLink {
                            id: helpLink
                            visible: rootWindow.showHelpLink
                            text: qsTr("Help") + page.languageMark
                            fontFamily: page.fontFamily
                            textColor: page.styleColor("AccentText", "#1d5fc2")
                            focusColor: page.styleColor("FocusRing", "#1d5fc2")
                            onClicked: rootWindow.showHelpClicked()
                        }
                    }

                    Text {
                        id: versionText

                        visible: Qt.application.version !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Version %1").arg(Qt.application.version) + page.languageMark
                        color: page.styleColor("DimmedText", "#5c6370")
                        font.family: page.fontFamily
                        font.pixelSize: 11
                        elide: Text.ElideRight
                    }
                }
            }

            LoginSettingsView {
                id: settingsView

                visible: page.settingsShown
                enabled: visible
                focus: visible
                width: parent.width
                model: rootWindow.settingsModel
                canGoBack: !rootWindow.settingsOnlyMode
                fontFamily: page.fontFamily
                iconPrefix: page.iconPrefix
                languageMark: page.languageMark
                titleColor: page.styleColor("Headers", "#16181b")
                textColor: page.styleColor("PrimaryText", "#16181b")
                secondaryTextColor: page.styleColor("SecondaryText", "#434952")
                separatorColor: page.styleColor("Separators", "#e6e8ec")
                selectedColor: page.styleColor("ListSelectedBackground", "#e7eefa")
                hoverColor: page.styleColor("ListHoverBackground", "#f4f5f7")
                focusColor: page.styleColor("FocusRing", "#1d5fc2")
                accentColor: page.styleColor("AccentText", "#1d5fc2")
                onBackRequested: rootWindow.hideSettings()
            }
        }
    }
}
