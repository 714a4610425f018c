import QtQuick 2.15

// Where the session's side panes go (the chat, the participants), at the
// right of the stage and as tall as it. Until they are built it stays
// hidden and takes no room in the layout.
Item {
    visible: false
}
