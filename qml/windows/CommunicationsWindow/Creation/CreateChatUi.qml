import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A new chat: the people, the chat that exists with them already (its
// recent messages), the first message and Start, which sends it and opens
// the chat. A refused start leaves everything as it was and says why.
ColumnLayout {
    id: page

    property Item frame
    property QtObject creationData: null
    readonly property bool hasInputData: people.hasInput || messageField.text.length > 0

    spacing: Metrics.spacingMedium

    // The first field takes the keys as the form opens.
    Component.onCompleted: people.focusSearch()

    CreationPeople {
        id: people

        Layout.fillWidth: true
        frame: page.frame
        creationData: page.creationData
    }

    ListView {
        id: preview

        objectName: "creationChatPreview"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: Metrics.spacingSmall
        model: page.creationData !== null ? page.creationData.messageModel : null
        onCountChanged: positionViewAtEnd()
        delegate: Text {
            width: preview.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            horizontalAlignment: model.direction === 0 ? Text.AlignRight : Text.AlignLeft
            text: model.messageText !== undefined ? model.messageText : ""
            font.family: page.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            color: page.frame.styleColor("PrimaryText")
        }
    }

    TextArea {
        id: messageField

        objectName: "creationMessageField"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(implicitHeight, 64)
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        placeholderText: qsTr("Write a first message") + page.frame.lc
        text: page.creationData !== null ? page.creationData.initialText : ""
        font.family: page.frame.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        color: page.frame.styleColor("PrimaryText")
        selectionColor: page.frame.styleColor("HighlightedBackground")
        selectedTextColor: page.frame.styleColor("PrimaryText")
        placeholderTextColor: page.frame.styleColor("DimmedText")
        Accessible.name: placeholderText
        background: Rectangle {
            radius: Metrics.radius
            color: page.frame.styleColor("ContentBackground")
            border.width: messageField.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
            border.color: page.frame.styleColor(messageField.activeFocus ? "FocusRing" : "Separators")
        }
    }

    CreationError {
        frame: page.frame
        creationData: page.creationData
    }

    CreationButton {
        objectName: "creationStart"
        frame: page.frame
        enabled: page.creationData !== null && people.selection !== null && people.selection.count > 0
                 && !page.creationData.hasInvalidNames && messageField.text.trim().length > 0
        text: qsTr("Start") + page.frame.lc
        onClicked: page.creationData.startChatAndCloseUi(messageField.text)
    }
}
