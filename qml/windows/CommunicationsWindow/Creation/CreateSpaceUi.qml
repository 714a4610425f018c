import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A new space: its name, its people and Start.
ColumnLayout {
    id: page

    property Item frame
    property QtObject creationData: null
    readonly property bool hasInputData: people.hasInput || nameField.text.length > 0

    spacing: Metrics.spacingMedium

    // The first field takes the keys as the form opens, with the name the
    // tab proposes. Given once, not bound: a language change re-evaluates
    // every binding and would put the proposal over what the user typed.
    Component.onCompleted: {
        if (creationData !== null)
            nameField.text = creationData.spaceName
        nameField.forceActiveFocus()
    }

    CreationTextField {
        id: nameField

        objectName: "creationSpaceName"
        Layout.fillWidth: true
        frame: page.frame
        placeholderText: qsTr("Name of the space") + page.frame.lc
        maximumLength: 256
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
        objectName: "creationStart"
        frame: page.frame
        enabled: page.creationData !== null && people.selection !== null && people.selection.count > 0
                 && !page.creationData.hasInvalidNames
        text: qsTr("Start") + page.frame.lc
        onClicked: page.creationData.startConferaConversationAndCloseUi(nameField.text)
    }
}
