import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// An invitation to the user's own room: the people and Send.
ColumnLayout {
    id: page

    property Item frame
    property QtObject creationData: null
    readonly property bool hasInputData: people.hasInput

    spacing: Metrics.spacingMedium

    // The first field takes the keys as the form opens.
    Component.onCompleted: people.focusSearch()

    CreationPeople {
        id: people

        Layout.fillWidth: true
        frame: page.frame
        creationData: page.creationData
    }

    Item { Layout.fillHeight: true }

    CreationError {
        frame: page.frame
        creationData: page.creationData
    }

    CreationButton {
        objectName: "creationSendInvitation"
        frame: page.frame
        enabled: page.creationData !== null && people.selection !== null && people.selection.count > 0
                 && !page.creationData.hasInvalidNames
        text: qsTr("Send invitation") + page.frame.lc
        onClicked: page.creationData.sendMyRoomInviteAndCloseUi()
    }
}
