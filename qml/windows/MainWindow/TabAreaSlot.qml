import QtQuick 2.15

// Where the sessions open in tabs go: at the right of the window, beside
// everything below the menu bar, once the window is wider than its width
// without tabs. Until the tab area is built it stays hidden and takes no
// room in the layout.
Item {
    visible: false
}
