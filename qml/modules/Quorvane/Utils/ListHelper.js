.pragma library

// Helpers for list views that several pages share.

// The contacts of the rows a list view shows now: the `contact` of every
// visible delegate that overlaps the view's visible area, top to bottom.
// Only the delegates the view has made are looked at (the rows in view and
// its small cache), never the model, so this stays cheap however long the
// list is.
function getVisibleContacts(view) {
    var contacts = []
    if (!view || !view.visible || !view.contentItem || view.height <= 0)
        return contacts
    var top = view.contentY
    var bottom = top + view.height
    var rows = []
    var children = view.contentItem.children
    for (var i = 0; i < children.length; ++i) {
        var row = children[i]
        if (!row.visible || !row.contact || row.height <= 0)
            continue
        if (row.y + row.height <= top || row.y >= bottom)
            continue
        rows.push(row)
    }
    rows.sort(function (a, b) { return a.y - b.y })
    for (var j = 0; j < rows.length; ++j)
        contacts.push(rows[j].contact)
    return contacts
}
