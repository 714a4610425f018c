import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// One number of simultaneous ring: the number (an emptied number takes it
// away; the free row adds what is typed) and, where the provider offers it,
// whether answering there is to be confirmed. Needs `newLmrsStyle`.
RowLayout {
    id: row

    // The SimultaneousRingDetailItem shown.
    property QtObject item: null
    property Item focusTarget: number

    spacing: Metrics.spacingMedium

    SettingsNumberField {
        id: number
        objectName: "settingsRingNumber"
        Layout.fillWidth: true
        text: row.item ? row.item.phoneNumber : ""
        placeholderText: qsTr("Add a phone number")
        inputMethodHints: Qt.ImhDialableCharactersOnly
        validator: RegularExpressionValidator { regularExpression: row.item ? row.item.validatorRegExp : /.*/ }
        Accessible.name: qsTr("Number that rings with your calls")
        onEditingFinished: {
            var shown = row.item
            if (!shown || text === shown.phoneNumber)
                return
            shown.phoneNumber = text
            if (row.item === shown)
                text = Qt.binding(function() { return row.item ? row.item.phoneNumber : "" })
        }
    }
    SettingsCheck {
        objectName: "settingsRingConfirmation"
        visible: row.item !== null && row.item.showAnswerConfirmation
        text: qsTr("Ask me to confirm")
        checked: row.item !== null && row.item.answerConfirmation
        onToggled: {
            row.item.answerConfirmation = checked
            checked = Qt.binding(function() { return row.item !== null && row.item.answerConfirmation })
        }
    }
}
