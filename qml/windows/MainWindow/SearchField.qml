import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0 as Lumeris
import Quorvane.Styles 2.0
import Quorvane.Utils 2.0

// The search field of the main window: a rounded field with the search
// icon, a clear button while it holds text, Escape to clear it and the
// down arrow to go on to the list below. While the empty field offers the
// recent searches, the arrows walk them and "Clear recent searches" (the
// keyboard stays in the field), and Return chooses. What is typed goes to
// the search manager; it is no property of the field itself.
FocusScope {
    id: field

    property Item frame
    property var searchManager: null
    // The window's edit commands (Cut, Copy, Paste, Select All).
    property QtObject editActions: null

    readonly property bool empty: input.length === 0
    // The recent search the arrows are on (0 the newest); one past the last
    // is "Clear recent searches"; -1 none.
    property int recentIndex: -1

    // The list below takes the keyboard.
    signal leaveDown()

    function openMenu() {
        if (typeof menuHandler !== "undefined" && menuHandler)
            menuHandler.openSearchFieldMenu()
    }
    function clear() {
        input.clear()
    }
    function focusInput() {
        input.forceActiveFocus(Qt.ShortcutFocusReason)
    }
    // Type-ahead from a list: the typed text goes on at the field's end.
    function appendTyped(text) {
        input.insert(input.length, text)
        focusInput()
    }
    function chooseRecent() {
        if (recentIndex === recentRepeater.count)
            searchManager.clearRecentSearches()
        else if (recentIndex >= 0 && recentRepeater.itemAt(recentIndex))
            appendTyped(recentRepeater.itemAt(recentIndex).text)
        recentIndex = -1
    }

    implicitHeight: 32
    implicitWidth: 200

    // The last searches, offered while the field is empty and has the
    // keyboard; a click searches again.
    Rectangle {
        id: recentList

        readonly property var recentModel: field.searchManager ? field.searchManager.recentSearches : null

        objectName: "recentSearches"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.bottom
        anchors.topMargin: Metrics.spacingSmall
        z: 1
        visible: input.activeFocus && input.length === 0 && recentModel !== null && recentRepeater.count > 0
        onVisibleChanged: field.recentIndex = -1
        height: recentColumn.implicitHeight + 2 * Metrics.spacingSmall
        radius: 8
        color: field.frame.styleColor("ContentBackground")
        border.width: Metrics.borderWidth
        border.color: field.frame.styleColor("Separators")

        Column {
            id: recentColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Metrics.spacingSmall

            RowLayout {
                width: parent.width

                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: Metrics.spacingMedium
                    textFormat: Text.PlainText
                    text: qsTr("Recent searches") + field.frame.lc
                    elide: Text.ElideRight
                    font.family: field.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: Font.Medium
                    color: field.frame.styleColor("DimmedText")
                }
                AbstractButton {
                    id: clearRecent

                    objectName: "clearRecentSearches"
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    Accessible.role: Accessible.Link
                    Accessible.name: clearRecentText.text
                    readonly property bool keyboardCurrent: field.recentIndex === recentRepeater.count

                    onClicked: field.searchManager.clearRecentSearches()
                    contentItem: Text {
                        id: clearRecentText

                        textFormat: Text.PlainText
                        text: qsTr("Clear recent searches") + field.frame.lc
                        font.family: field.frame.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        font.underline: clearRecent.hovered || clearRecent.keyboardCurrent
                        color: field.frame.styleColor("AccentText")
                    }
                    background: Rectangle {
                        radius: Metrics.radius
                        color: "transparent"
                        border.width: clearRecent.keyboardCurrent ? Metrics.focusRingWidth : 0
                        border.color: field.frame.styleColor("FocusRing")
                    }
                }
            }

            Repeater {
                id: recentRepeater

                model: recentList.recentModel
                delegate: AbstractButton {
                    id: recentEntry

                    readonly property bool keyboardCurrent: field.recentIndex === index

                    objectName: "recentSearch"
                    text: modelItem ? modelItem.text : ""
                    width: recentColumn.width
                    implicitHeight: 28
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: field.appendTyped(text)

                    contentItem: Text {
                        id: recentText

                        leftPadding: Metrics.spacingMedium
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        text: recentEntry.text
                        elide: Text.ElideRight
                        font.family: field.frame.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        color: field.frame.styleColor("PrimaryText")
                    }
                    background: Rectangle {
                        radius: Metrics.radius
                        color: recentEntry.hovered || recentEntry.keyboardCurrent
                               ? field.frame.styleColor("ListHoverBackground") : "transparent"
                        border.width: recentEntry.keyboardCurrent ? Metrics.focusRingWidth : 0
                        border.color: field.frame.styleColor("FocusRing")
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: input.activeFocus ? field.frame.styleColor("SearchBackgroundFocus") : field.frame.styleColor("SearchBackground")
        border.width: input.activeFocus ? Metrics.focusRingWidth : 0
        border.color: field.frame.styleColor("FocusRing")

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Metrics.spacingMedium + Metrics.spacingSmall
            anchors.rightMargin: Metrics.spacingSmall
            spacing: Metrics.spacingMedium

            Image {
                source: field.frame.iconPrefix + "components/inputs/search_normal.png"
                sourceSize: Qt.size(16, 16)
            }

            TextInput {
                id: input

                objectName: "searchInput"
                Layout.fillWidth: true
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                focus: true
                // A Tab stop of its own: the keyboard reaches the search
                // without typing into a list first.
                activeFocusOnTab: true
                selectByMouse: true
                font.family: field.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: field.frame.styleColor("PrimaryText")
                selectionColor: field.frame.styleColor("ListSelectedBackground")
                selectedTextColor: field.frame.styleColor("PrimaryText")
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Search") + field.frame.lc
                Accessible.description: qsTr("Search contacts and history") + field.frame.lc
                // A pasted tab becomes a blank, as a search word knows none.
                validator: Lumeris.TabRemoverRegExpValidator {}

                onTextEdited: {
                    if (!field.searchManager)
                        return
                    // Opened first, so that the text runs the search.
                    if (text.length > 0 && !field.searchManager.active)
                        field.searchManager.active = true
                    field.searchManager.searchText = text
                }
                // A cleared field clears the search at once, without
                // waiting for the typing to rest.
                onTextChanged: {
                    if (text.length === 0 && field.searchManager && field.searchManager.searchText.length > 0)
                        field.searchManager.clearSearches()
                }
                onActiveFocusChanged: {
                    if (field.editActions)
                        field.editActions.setEnabled(activeFocus, input)
                    // Readied while the user has yet to type.
                    if (activeFocus && field.searchManager)
                        field.searchManager.prepareSearch()
                }
                onSelectedTextChanged: {
                    if (field.editActions && field.editActions.checkContext(input))
                        field.editActions.selectedText = selectedText
                }
                Component.onDestruction: {
                    if (field.editActions)
                        field.editActions.setEnabled(false, input)
                }

                Keys.onEscapePressed: {
                    if (field.recentIndex >= 0) {
                        field.recentIndex = -1
                        event.accepted = true
                    } else if (length > 0) {
                        clear()
                        event.accepted = true
                    } else {
                        event.accepted = false
                    }
                }
                Keys.onDownPressed: {
                    if (recentList.visible)
                        field.recentIndex = Math.min(field.recentIndex + 1, recentRepeater.count)
                    else
                        field.leaveDown()
                }
                Keys.onUpPressed: {
                    if (recentList.visible && field.recentIndex >= 0)
                        field.recentIndex = field.recentIndex - 1
                    else
                        event.accepted = false
                }
                Keys.onReturnPressed: {
                    if (recentList.visible && field.recentIndex >= 0)
                        field.chooseRecent()
                    else
                        event.accepted = false
                }
                Keys.onEnterPressed: {
                    if (recentList.visible && field.recentIndex >= 0)
                        field.chooseRecent()
                    else
                        event.accepted = false
                }
                // The field's menu: the search's entries and the editing
                // commands, by right click, the Menu key or Shift+F10.
                Keys.onPressed: {
                    if (KeyHelpers.isContextMenuKey(event.key, event.modifiers)) {
                        event.accepted = true
                        field.frame.openMenuByKeyboard(field, field.openMenu)
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    cursorShape: Qt.IBeamCursor
                    onClicked: {
                        input.forceActiveFocus()
                        field.openMenu()
                    }
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: input.length === 0 && !input.inputMethodComposing
                    text: qsTr("Search") + field.frame.lc
                    elide: Text.ElideRight
                    font: input.font
                    color: field.frame.styleColor("DimmedText")
                }
            }

            AbstractButton {
                id: clearButton

                objectName: "searchClearButton"
                visible: input.length > 0
                implicitWidth: 24
                implicitHeight: 24
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Clear search") + field.frame.lc
                onClicked: {
                    input.clear()
                    input.forceActiveFocus()
                }

                contentItem: Image {
                    source: field.frame.iconPrefix + "components/inputs/clear"
                            + (clearButton.hovered ? "_hover.png" : "_normal.png")
                    sourceSize: Qt.size(16, 16)
                    fillMode: Image.Pad
                }
                background: Item {}
            }
        }
    }
}
