import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A new contact group: its name, its members and Create.
ColumnLayout {
    id: page

    property Item frame
    property QtObject creationData: null
    readonly property bool hasInputData: people.hasInput || nameField.text.length > 0

    spacing: Metrics.spacingMedium

    // The first field takes the keys as the form opens.
    Component.onCompleted: nameField.forceActiveFocus()

    CreationTextField {
        id: nameField

        objectName: "creationGroupName"
        Layout.fillWidth: true
        frame: page.frame
        placeholderText: qsTr("Name of the group") + page.frame.lc
        maximumLength: page.creationData !== null ? page.creationData.maxGroupNameLength : 256
    }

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
        objectName: "creationCreateGroup"
        frame: page.frame
        enabled: page.creationData !== null && nameField.text.trim().length > 0
        text: qsTr("Create") + page.frame.lc
        onClicked: page.creationData.createGroupAndCloseUi(nameField.text)
    }
}
