import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0
import Quorvane.Styles 2.0

// One labelled text field of the settings items that hold several values
// (the proxy, a user name and password): the label beside the field, or
// above it in a narrow pane. `committed` comes when the user finishes
// editing (Enter or leaving the field). Needs `newLmrsStyle`.
GridLayout {
    id: row

    property string label: ""
    property alias text: field.text
    property alias field: field
    property bool stacked: false
    property bool password: false
    property string placeholder: ""
    property var validator: null
    signal committed(string text)
    signal edited(string text)

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    columns: stacked ? 1 : 2
    columnSpacing: Metrics.spacingMedium
    rowSpacing: Metrics.spacingSmall

    Text {
        Layout.preferredWidth: row.stacked ? -1 : 200
        Layout.minimumWidth: row.stacked ? -1 : 96
        Layout.fillWidth: row.stacked
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: row.label
        font.family: newLmrsStyle.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        color: row.styleColor("PrimaryText")
    }
    TextField {
        id: field
        Layout.fillWidth: true
        selectByMouse: true
        echoMode: row.password ? TextInput.Password : TextInput.Normal
        validator: row.validator
        placeholderText: row.placeholder
        font.family: newLmrsStyle.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        color: row.styleColor("PrimaryText")
        selectionColor: row.styleColor("HighlightedBackground")
        selectedTextColor: row.styleColor("PrimaryText")
        placeholderTextColor: row.styleColor("DimmedText")
        Accessible.name: row.label
        background: Rectangle {
            implicitHeight: 32
            radius: Metrics.radius
            color: row.styleColor("ContentBackground")
            border.width: field.activeFocus ? Metrics.focusRingWidth : Metrics.borderWidth
            border.color: field.activeFocus ? row.styleColor("FocusRing") : row.styleColor("Separators")
        }
        onTextEdited: row.edited(text)
        onEditingFinished: row.committed(text)
    }
}
