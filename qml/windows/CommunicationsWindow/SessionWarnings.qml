import QtQuick 2.15
import QtQuick.Layouts 1.15

// The session's warning area below its header: the last error of the
// session's share or meeting (uiData.ussError), which the user may close,
// and how the user takes part in a meeting they run
// (uiData.myroomMeetingMethod), with a link to the settings of the room's
// dial-in number. Takes no room while there is nothing to say.
ColumnLayout {
    id: warnings

    property Item frame
    property QtObject uiData: null

    readonly property string errorText: uiData ? uiData.ussError : ""
    readonly property string meetingMethod: uiData ? uiData.myroomMeetingMethod : ""

    spacing: 0
    // By the texts: a line inside a hidden area reads as hidden itself.
    visible: errorText.length > 0 || meetingMethod.length > 0

    SessionWarningLine {
        id: errorLine

        objectName: "sessionErrorLine"
        Layout.fillWidth: true
        frame: warnings.frame
        text: warnings.errorText
        backgroundColorName: "ErrorBackground"
        iconPath: "components/status/warning_normal.png"
        linkName: "sessionErrorClose"
        linkText: qsTr("Close") + warnings.frame.lc
        onLinkClicked: warnings.uiData.setErrorText("")
    }

    SessionWarningLine {
        id: methodLine

        objectName: "meetingMethodLine"
        Layout.fillWidth: true
        frame: warnings.frame
        text: warnings.meetingMethod
        backgroundColorName: "HighlightedBackground"
        iconPath: "mainwindow/actions/room_normal.png"
        linkName: "dialInSettingsLink"
        linkText: qsTr("Dial-in settings") + warnings.frame.lc
        onLinkClicked: warnings.uiData.openDialInSettings()
    }
}
