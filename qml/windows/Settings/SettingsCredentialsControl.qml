import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0
import Quorvane.Styles 2.0

// A user name with its password. The password field shows only where the
// user may change the credentials; it never shows the stored password, only
// that one is stored. Editing the user name empties the password field; the
// item stores both when the user finishes editing either. Needs `newLmrsStyle`.
ColumnLayout {
    id: credentials

    // The CredentialsItem shown.
    property QtObject item: null
    property bool stacked: false
    property Item focusTarget: userName.field

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    spacing: Metrics.spacingSmall

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: credentials.item ? credentials.item.description : ""
        font.family: newLmrsStyle.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        font.bold: true
        color: credentials.styleColor("PrimaryText")
    }
    SettingsLabelledField {
        id: userName
        objectName: "credentialsUserName"
        Layout.fillWidth: true
        stacked: credentials.stacked
        label: qsTr("User name")
        text: credentials.item ? credentials.item.username : ""
        field.readOnly: credentials.item !== null && credentials.item.readOnly
        onEdited: {
            credentials.item.username = text
            credentials.item.password = ""
        }
        onCommitted: credentials.item.editingFinished()
    }
    SettingsLabelledField {
        objectName: "credentialsPassword"
        Layout.fillWidth: true
        visible: credentials.item !== null && !credentials.item.readOnly
        stacked: credentials.stacked
        password: true
        label: qsTr("Password")
        placeholder: credentials.item && credentials.item.passwordStored ? qsTr("Stored") : ""
        text: credentials.item ? credentials.item.password : ""
        onEdited: credentials.item.password = text
        onCommitted: credentials.item.editingFinished()
    }
}
