import QtQuick 2.15
import QtQuick.Window 2.15
import Quorvane.Styles 2.0

// The own picture over a video call's stage. It sits in one corner of the
// stage (bottom right unless the account kept another place) and follows
// that corner when the stage changes size. The user drags it anywhere on
// the stage; let go, it settles into the nearest corner, and that place is
// kept (uiData.selfviewPipLocation, the picture's top-left corner on the
// stage) for the account's next video call.
//
// Without a camera of its own the picture is a plain surface with a camera.
Item {
    id: area

    // The window: its style, language tick and icons.
    property Item frame
    // The session's CommsSessionUiData, where the place is kept.
    property QtObject uiData: null
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right; -1 until the
    // stage is laid out and the kept place is read.
    property int corner: -1
    readonly property int defaultCorner: 3
    readonly property int margin: Metrics.spacingLarge
    readonly property bool hasRoom: width >= picture.width + 2 * margin && height >= picture.height + 2 * margin
    readonly property alias picture: picture

    function cornerPoint(which) {
        return Qt.point(which % 2 === 1 ? width - picture.width - margin : margin,
                        which >= 2 ? height - picture.height - margin : margin)
    }

    function nearestCorner(x, y) {
        return (x + picture.width / 2 >= width / 2 ? 1 : 0) + (y + picture.height / 2 >= height / 2 ? 2 : 0)
    }

    // The kept place picks the corner. The origin is what an empty or
    // unreadable kept value reads as; a settled picture never sits there, as
    // the corners keep a margin. A place where the whole picture would not
    // fit on this stage (kept from a larger one, or not a place at all)
    // falls back to the default corner.
    function placeFromKept() {
        if (corner >= 0 || !hasRoom)
            return
        var kept = uiData ? uiData.selfviewPipLocation : Qt.point(0, 0)
        var fits = (kept.x > 0 || kept.y > 0)
            && kept.x + picture.width <= width && kept.y + picture.height <= height
        corner = fits ? nearestCorner(kept.x, kept.y) : defaultCorner
    }

    // Let go after a drag: into the nearest corner, and keep that place.
    function settle() {
        var which = nearestCorner(picture.x, picture.y)
        var target = cornerPoint(which)
        corner = which
        settleAnimation.stop()
        settleX.to = target.x
        settleY.to = target.y
        settleAnimation.start()
        if (uiData)
            uiData.selfviewPipLocation = target
    }

    function followCorner() {
        picture.x = Qt.binding(function() { return area.cornerPoint(area.corner).x })
        picture.y = Qt.binding(function() { return area.cornerPoint(area.corner).y })
    }

    // Sizes are final only once the window has laid the page out for a
    // frame (layouts settle while polishing): a page made for a call that
    // already shows video would otherwise read the kept place against a
    // stage that is about to grow.
    Connections {
        target: area.corner < 0 ? area.Window.window : null
        function onAfterAnimating() { area.placeFromKept() }
    }

    Rectangle {
        id: picture

        objectName: "selfViewPicture"
        visible: area.corner >= 0
        width: 160
        height: 90
        x: area.cornerPoint(area.corner).x
        y: area.cornerPoint(area.corner).y
        radius: 8
        color: area.frame.styleColor("AvatarBackground")
        border.width: Metrics.borderWidth
        border.color: area.frame.styleColor("Separators")
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Your video") + area.frame.lc

        Image {
            anchors.centerIn: parent
            source: area.frame.iconPrefix + "call/camera_normal.png"
            sourceSize: Qt.size(20, 20)
            Accessible.ignored: true
        }

        MouseArea {
            id: dragArea

            objectName: "selfViewDragArea"
            anchors.fill: parent
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            drag.target: picture
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: area.width - picture.width
            drag.maximumY: area.height - picture.height
            drag.onActiveChanged: {
                if (drag.active)
                    settleAnimation.stop()
                else
                    area.settle()
            }
        }
    }

    ParallelAnimation {
        id: settleAnimation

        NumberAnimation {
            id: settleX
            target: picture
            property: "x"
            duration: 150
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: settleY
            target: picture
            property: "y"
            duration: 150
            easing.type: Easing.OutCubic
        }
        onFinished: area.followCorner()
    }
}
