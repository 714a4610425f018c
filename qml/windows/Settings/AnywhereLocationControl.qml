import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One remote location: whether it is on and its number, its description
// below them, with the description and the three call-handling switches in details that
// open below it; or the free row, which takes only the number of a new
// location. Number and description come from the provider and are shown as
// plain text, elided. Needs `newLmrsStyle`.
ColumnLayout {
    id: location

    // The AnywhereLocationItem shown.
    property QtObject item: null
    property Item focusTarget: number
    property bool detailsOpen: false
    readonly property bool expandable: item !== null && item.allowExpansion

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    spacing: Metrics.spacingSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Metrics.spacingMedium

        SettingsCheck {
            objectName: "settingsLocationActive"
            visible: location.expandable
            checked: location.item !== null && location.item.active
            Accessible.name: qsTr("Calls reach %1").arg(number.text)
            onToggled: {
                location.item.active = checked
                checked = Qt.binding(function() { return location.item !== null && location.item.active })
            }
        }
        SettingsNumberField {
            id: number
            objectName: "settingsLocationNumber"
            Layout.fillWidth: true
            text: location.item ? location.item.phoneNumber : ""
            placeholderText: location.expandable ? "" : qsTr("Add a location's phone number")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            validator: RegularExpressionValidator {
                regularExpression: location.item ? location.item.validatorRegExp : /.*/
            }
            Accessible.name: qsTr("Phone number of the location")
            onEditingFinished: {
                var shown = location.item
                if (!shown || text === shown.phoneNumber)
                    return
                shown.phoneNumber = text
                if (location.item === shown)
                    text = Qt.binding(function() { return location.item ? location.item.phoneNumber : "" })
            }
        }
        Text {
            id: detailsLink
            objectName: "settingsLocationDetails"
            visible: location.expandable
            activeFocusOnTab: visible
            textFormat: Text.PlainText
            // The mark says whether they are open; one word keeps the row short.
            text: (location.detailsOpen ? "\u25BE " : "\u25B8 ") + qsTr("Details")
            font.family: newLmrsStyle.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.underline: detailsArea.containsMouse || activeFocus
            color: location.styleColor("AccentText")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Details")
            Accessible.onPressAction: location.detailsOpen = !location.detailsOpen
            Keys.onReturnPressed: location.detailsOpen = !location.detailsOpen
            Keys.onSpacePressed: location.detailsOpen = !location.detailsOpen

            MouseArea {
                id: detailsArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: location.detailsOpen = !location.detailsOpen
            }
        }
        Text {
            objectName: "settingsLocationRemove"
            visible: location.expandable
            activeFocusOnTab: visible
            textFormat: Text.PlainText
            text: qsTr("Remove")
            font.family: newLmrsStyle.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            font.underline: removeArea.containsMouse || activeFocus
            color: location.styleColor("AccentText")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Remove the location")
            Accessible.onPressAction: location.item.phoneNumber = ""
            Keys.onReturnPressed: location.item.phoneNumber = ""
            Keys.onSpacePressed: location.item.phoneNumber = ""

            MouseArea {
                id: removeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: location.item.phoneNumber = ""
            }
        }
    }

    // The description under the number while the details are closed.
    Text {
        objectName: "settingsLocationDescription"
        Layout.fillWidth: true
        // The row's width takes the description, never the other way.
        Layout.preferredWidth: 80
        Layout.leftMargin: 16 + Metrics.spacingMedium
        visible: location.expandable && !location.detailsOpen && text.length > 0
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        text: location.item ? location.item.locationDescription : ""
        font.family: newLmrsStyle.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        color: location.styleColor("SecondaryText")
    }

    ColumnLayout {
        objectName: "settingsLocationDetailsPane"
        Layout.fillWidth: true
        Layout.leftMargin: 16 + Metrics.spacingMedium
        spacing: Metrics.spacingSmall
        visible: location.expandable && location.detailsOpen

        SettingsNumberField {
            id: description
            objectName: "settingsLocationDescriptionField"
            Layout.fillWidth: true
            text: location.item ? location.item.locationDescription : ""
            maximumLength: location.item ? location.item.maximumDescriptionLength : 32767
            placeholderText: qsTr("Description")
            Accessible.name: qsTr("Description of the location")
            onEditingFinished: {
                var shown = location.item
                if (!shown || text === shown.locationDescription)
                    return
                shown.locationDescription = text
                if (location.item === shown)
                    text = Qt.binding(function() { return location.item ? location.item.locationDescription : "" })
            }
        }
        SettingsCheck {
            objectName: "settingsLocationDontDivert"
            // Long labels wrap within the pane.
            Layout.fillWidth: true
            text: qsTr("Do not divert calls to this phone")
            checked: location.item !== null && location.item.dontDivertCalls
            onToggled: {
                location.item.dontDivertCalls = checked
                checked = Qt.binding(function() { return location.item !== null && location.item.dontDivertCalls })
            }
        }
        SettingsCheck {
            objectName: "settingsLocationConfirmation"
            Layout.fillWidth: true
            text: qsTr("Ask me to confirm answering there")
            checked: location.item !== null && location.item.answerConfirmation
            onToggled: {
                location.item.answerConfirmation = checked
                checked = Qt.binding(function() { return location.item !== null && location.item.answerConfirmation })
            }
        }
        SettingsCheck {
            objectName: "settingsLocationCallControl"
            Layout.fillWidth: true
            text: qsTr("Control the calls there from this computer")
            checked: location.item !== null && location.item.callControl
            onToggled: {
                location.item.callControl = checked
                checked = Qt.binding(function() { return location.item !== null && location.item.callControl })
            }
        }
    }
}
