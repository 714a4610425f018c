import QtQuick 2.15
import Quorvane.Controls 2.0

Window {
    id: page
    width: 400
    height: 300
    property int requests: 0
    property point lastRequest: Qt.point(0, 0)
    property alias field: field
    onContextMenuRequested: {
        requests++
        lastRequest = position
    }

    TextInput {
        id: field
        x: 40
        y: 30
        width: 200
        height: 24
        focus: true
        text: "field"
    }
}
