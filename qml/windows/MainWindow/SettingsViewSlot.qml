import QtQuick 2.15

// Where the settings view goes in the view stack beside the left pane,
// filling the place of the list while the settings button is active. Until
// the view is built it stays hidden and the view placeholder says so.
Item {
    visible: false
}
