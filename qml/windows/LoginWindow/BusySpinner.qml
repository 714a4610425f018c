import QtQuick 2.15

// A small turning arc that says "working": drawn, so that it takes the
// colour of the surface it sits on.
Item {
    id: spinner

    // Set by the surface it sits on.
    property color color
    property bool running: visible

    implicitWidth: 16
    implicitHeight: 16
    Accessible.ignored: true

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            var context = getContext("2d")
            context.reset()
            var radius = Math.min(width, height) / 2 - 1.5
            context.lineWidth = 2
            context.lineCap = "round"
            context.strokeStyle = Qt.rgba(spinner.color.r, spinner.color.g, spinner.color.b, 0.3)
            context.beginPath()
            context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            context.stroke()
            context.strokeStyle = spinner.color
            context.beginPath()
            context.arc(width / 2, height / 2, radius, -Math.PI / 2, Math.PI / 3)
            context.stroke()
        }
        Connections {
            target: spinner
            function onColorChanged() { arc.requestPaint() }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running
        }
    }
}
