import QtQuick 2.15
import Quorvane.Controls 2.0

// The meeting-guest client's start-up page: why the last meeting ended, or
// that the meeting is being joined.
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property int closeCode: rootWindow.closeCode

    function closeText(code) {
        switch (code) {
        case 1: return qsTr("The owner has dismissed you from the meeting.") + lc
        case 2: return qsTr("The meeting was closed by the owner.") + lc
        case 3: return qsTr("Meeting ended. The meeting time limit was reached.") + lc
        case 4: return qsTr("Meeting cannot be found. Contact meeting organizer.") + lc
        case 5: return qsTr("Meeting has not yet started.") + lc
        case 6: return qsTr("Cannot join meeting. Network connection problem.") + lc
        }
        return ""
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Rectangle {
            objectName: "errorBox"
            visible: errorText.text !== ""
            width: Math.max(340, errorText.implicitWidth + 24)
            height: errorText.implicitHeight + 16
            border.color: "red"
            color: "transparent"

            Text {
                id: errorText
                objectName: "errorText"
                anchors.centerIn: parent
                color: "red"
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: page.closeText(page.closeCode)
            }
        }

        Text {
            objectName: "joiningText"
            visible: errorText.text === "" && rootWindow.connectingAnimationVisibility
                     && rootWindow.lmSession !== null
            text: qsTr("Joining Meeting...") + lc
        }
    }
}
