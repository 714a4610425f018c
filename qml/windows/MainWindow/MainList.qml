import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0
import Quorvane 2.0 as Lumeris

// A list of the main window over one of the controller's models and its
// selection handler: the handler keeps the selection, the list follows its
// current row. Arrows move, Enter opens the selection, Delete asks the page
// to delete, and printable keys go to the search field. Shows its empty
// state while the model has no rows.
FocusScope {
    id: list

    property Item frame
    property var model: null
    property var selectionHandler: null
    property alias delegate: view.delegate
    property alias view: view
    property string emptyIcon: ""
    property string emptyText: ""
    property string accessibleName: ""

    readonly property int count: view.count
    // Whether the empty state shows; a list whose rows include headers
    // tells it itself.
    property bool empty: view.count === 0
    // Advances with every selection change, so that the rows read their
    // selected state again.
    property int selectionRevision: 0

    // Enter on a row; Delete with the selection.
    signal openRequested()
    signal deleteRequested(int key)
    // A printable key that belongs to the search field.
    signal typedAhead(string text)
    // A row's context menu, at a point of the window (a right click, or the
    // Menu key or Shift+F10 on the current row).
    signal contextMenuRequested(point position)
    // The pointer rests on a row with a hover object, or left the rows.
    signal hoverRequested(var object, string message, string time)
    signal hoverEnded()
    // Space asks for the current row's hover card beside the row (`position`
    // in window coordinates); Escape and moving on put it away.
    signal keyboardHoverRequested(var object, string message, string time, point position)
    signal hoverCancelled()

    // Selects a row as a click or a key does.
    function selectRow(row, modifiers) {
        if (row < 0 || row >= view.count)
            return
        if (selectionHandler)
            selectionHandler.select(row, modifiers)
        view.currentIndex = row
        view.positionViewAtIndex(row, ListView.Contain)
    }
    // Whether a row is selected: the wrapper model's selection model knows
    // (Control and Shift select several rows); without one, the current row.
    // While nothing is selected the model is not asked: each call of the
    // model's method from a row's script is one more object to collect, for
    // every row that scrolls in.
    function isRowSelected(row) {
        if (selectionRevision < 0)
            return false
        if (!model || !model.selectionModel)
            return row === view.currentIndex
        return anySelected && model.isRowSelected(row)
    }
    // Whether the selection model holds any row, read once per change of
    // the selection rather than by every row.
    readonly property bool anySelected: model && model.selectionModel ? model.selectionModel.hasSelection : false
    // The current row: the selection handler's, which outlives the view's
    // own when the rows are filtered or reset.
    function currentRow() {
        return selectionHandler ? selectionHandler.currentIndex : view.currentIndex
    }
    function moveBy(step) {
        if (view.count === 0)
            return
        hoverCancelled()
        var current = currentRow()
        var row = current < 0 ? (step > 0 ? 0 : view.count - 1)
                              : Math.max(0, Math.min(view.count - 1, current + step))
        selectRow(row, 0)
    }
    // The context menu of the current row, below the row's middle.
    function requestMenuAtCurrentRow() {
        var row = currentRow()
        if (row < 0)
            return
        view.positionViewAtIndex(row, ListView.Contain)
        var item = view.itemAtIndex(row) || view
        var point = frame.keyboardMenuPoint(item)
        frame.openMenuByKeyboard(item, function() { list.contextMenuRequested(point) })
    }
    // The object a row's hover card shows (its contact or conversation),
    // asked of the model when the card is wanted; null for none.
    function rowObject(row) {
        return model ? Lumeris.QmlHelper.rowObject(model, row, "contact") || null : null
    }
    // The hover card of the current row, at the row's right edge; false
    // when the row has none.
    function requestHoverAtCurrentRow() {
        var row = currentRow()
        var item = row >= 0 ? view.itemAtIndex(row) : null
        var object = item && item.hasHoverCard ? rowObject(row) : null
        if (!object)
            return false
        var point = item.mapToItem(null, item.width, item.height / 2)
        keyboardHoverRequested(object, item.hoverMessage, item.hoverTime,
                               Qt.point(Math.round(point.x), Math.round(point.y)))
        return true
    }
    function takeFocus() {
        view.forceActiveFocus(Qt.TabFocusReason)
        if (currentRow() < 0 && view.count > 0)
            selectRow(0, 0)
    }

    ListView {
        id: view

        objectName: "mainListView"
        anchors.fill: parent
        clip: true
        focus: true
        model: list.model
        reuseItems: true
        // Rows beyond the view are made ahead only while the list has
        // room: a list of no height yet (one that shows once it has rows)
        // would make a buffer's worth of them at once, in the frame that
        // gives it its height, rather than the few it shows.
        cacheBuffer: height > 0 ? 320 : 0
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        currentIndex: -1
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: list.accessibleName

        // Shown while there is something to scroll; stronger while in use.
        ScrollBar.vertical: ScrollBar {
            id: scrollBar

            policy: ScrollBar.AsNeeded
            contentItem: Rectangle {
                implicitWidth: Metrics.spacingMedium
                radius: Metrics.radius
                color: list.frame.styleColor("ScrollBar")
                opacity: scrollBar.size < 1.0 ? (scrollBar.active ? 1 : 0.6) : 0
            }
        }

        // A reset or a new filter may move the view's own current row.
        onCountChanged: {
            if (currentIndex !== list.currentRow())
                currentIndex = list.currentRow()
        }

        Keys.onUpPressed: list.moveBy(-1)
        Keys.onDownPressed: list.moveBy(1)
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_PageUp:
                list.moveBy(-Math.max(1, Math.floor(view.height / 48)))
                break
            case Qt.Key_PageDown:
                list.moveBy(Math.max(1, Math.floor(view.height / 48)))
                break
            case Qt.Key_Home:
                list.selectRow(0, 0)
                break
            case Qt.Key_End:
                list.selectRow(view.count - 1, 0)
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
                list.openRequested()
                break
            case Qt.Key_Delete:
                list.deleteRequested(event.key)
                break
            case Qt.Key_Menu:
                list.requestMenuAtCurrentRow()
                break
            case Qt.Key_Space:
                if (!list.requestHoverAtCurrentRow())
                    return
                break
            case Qt.Key_Escape:
                // The card goes; Escape still reaches whoever else wants it.
                list.hoverCancelled()
                return
            case Qt.Key_F10:
                if (!(event.modifiers & Qt.ShiftModifier))
                    return
                list.requestMenuAtCurrentRow()
                break
            default:
                if (event.text.length === 1 && event.text.charCodeAt(0) > 32
                        && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
                    list.typedAhead(event.text)
                    break
                }
                return
            }
            event.accepted = true
        }
    }

    // The handler's current row moves the list (a selection made elsewhere,
    // or the selection cleared by a view switch).
    Connections {
        target: list.selectionHandler
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() {
            if (view.currentIndex !== list.selectionHandler.currentIndex)
                view.currentIndex = list.selectionHandler.currentIndex
        }
        function onSelectionChanged() {
            list.selectionRevision++
        }
    }

    EmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: list.empty
        frame: list.frame
        icon: list.emptyIcon
        text: list.emptyText
    }
}
