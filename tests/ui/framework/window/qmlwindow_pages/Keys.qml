import QtQuick 2.15

Item {
    width: 200
    height: 100
    focus: true
    property int presses: 0
    Keys.onPressed: {
        presses++
        event.accepted = true
    }
}
