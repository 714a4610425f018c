.pragma library

// Helpers for list views that several pages share.

// The rows a list view shows now that show a contact (`showsContact`): the
// `rowIndex` of every visible such delegate that overlaps the view's visible
// area, top to bottom. Only the delegates the view has made are looked at
// (the rows in view and its small cache), never the model, so this stays
// cheap however long the list is; the contacts themselves are read from the
// model in C++, so that no row holds one.
function getVisibleContactRows(view) {
    var rowIndexes = []
    if (!view || !view.visible || !view.contentItem || view.height <= 0)
        return rowIndexes
    var top = view.contentY
    var bottom = top + view.height
    var rows = []
    var children = view.contentItem.children
    for (var i = 0; i < children.length; ++i) {
        var row = children[i]
        if (!row.visible || row.showsContact !== true || row.height <= 0)
            continue
        if (row.y + row.height <= top || row.y >= bottom)
            continue
        rows.push(row)
    }
    rows.sort(function (a, b) { return a.y - b.y })
    for (var j = 0; j < rows.length; ++j)
        rowIndexes.push(rows[j].rowIndex)
    return rowIndexes
}
