import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// Why the last finishing step of a creation tab failed (its errorText).
Text {
    id: error

    property Item frame
    property QtObject creationData: null

    objectName: "creationError"
    Layout.fillWidth: true
    visible: text.length > 0
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    text: creationData !== null ? creationData.errorText : ""
    font.family: frame.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    color: frame.styleColor("ErrorText")
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
}
