import QtQuick 2.15

// An item that acts as a button on the login page: a click, Return, Enter
// or Space runs it, it takes the keyboard focus with Tab and with a click,
// and assistive technology can press it. The page draws its look as
// children. A plain item rather than a control: the page shows several in
// its first frame, and the control templates would cost that frame the
// loading of their whole module.
Item {
    id: pressable

    readonly property bool hovered: pointer.containsMouse
    readonly property bool down: pointer.pressed
    // Whether Return and Enter run the item; a holder that gives them
    // another meaning turns this off and handles them itself.
    property bool returnClicks: true

    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.onPressAction: if (enabled) pressable.clicked()

    Keys.onPressed: {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space
                || (returnClicks && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter))) {
            event.accepted = true
            pressable.clicked()
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            pressable.forceActiveFocus(Qt.MouseFocusReason)
            pressable.clicked()
        }
    }
}
