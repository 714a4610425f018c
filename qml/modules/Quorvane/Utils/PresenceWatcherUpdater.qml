import QtQuick 2.15
import Quorvane 2.0
import "ListHelper.js" as ListHelper

// Tells the core which contacts a list view shows, while presence comes
// from the messaging service (which watches only the contacts on screen).
// The list is read 300 ms after it last scrolled, changed its rows or its
// height, or came into view, so that a fling reports once.
Item {
    id: updater

    // The list view whose rows are reported: the contacts of its model's
    // rows whose delegates say they show one (`showsContact`, `rowIndex`).
    property Flickable list: null
    property var helper: null
    readonly property bool active: helper !== null && helper !== undefined && helper.useConferaPresence === true

    function restart() {
        if (updater.active && updater.list && updater.list.visible)
            timer.restart()
    }

    visible: false

    Loader {
        id: watcher

        active: updater.active
        sourceComponent: Component {
            PresenceWatcherContext {
                objectName: "presenceWatcherContext"
            }
        }
        onLoaded: updater.restart()
    }

    Timer {
        id: timer

        interval: 300
        onTriggered: {
            if (watcher.item && updater.list)
                watcher.item.updateVisibleRows(updater.list.model, ListHelper.getVisibleContactRows(updater.list))
        }
    }

    Connections {
        target: updater.list
        ignoreUnknownSignals: true
        function onContentYChanged() { updater.restart() }
        function onCountChanged() { updater.restart() }
        function onHeightChanged() { updater.restart() }
        function onVisibleChanged() { updater.restart() }
    }

    Component.onCompleted: restart()
}
