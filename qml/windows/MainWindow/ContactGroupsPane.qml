import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import Quorvane 2.0 as Lumeris

// The Contacts view's groups: a section header whose chevron folds the
// part, over one row per contact group (its name and member count, a
// chevron that expands it) and, below an expanded group, its members.
// A group row's right click, the Menu key or Shift+F10 open the group's
// menu; Enter, Space or a click on the chevron expand and collapse it.
// Member rows behave as the contact list's rows: a click selects the
// contact, a double click or Enter carries out its default action, the
// right click or the Menu key opens its context menu.
ColumnLayout {
    id: pane

    property Item frame
    property var model: null
    property bool open: true
    // The group rows take at most this height; the contact list the rest.
    property real maxListHeight: 240

    // A member's default action (the selection holds the member).
    signal openRequested()

    readonly property alias view: groupsView

    // Whether the pane has groups to show, whatever its parents show: the
    // contact list below it goes by this, not by the pane's visibility,
    // which also turns false while the whole view is hidden (the list
    // would then grow and make rows no one sees).
    readonly property bool shown: model !== null && groupsView.count > 0

    spacing: 0
    visible: shown

    // The group or member contact of a row, asked of the model where the
    // row is acted on: a row that held its object would keep it, and its
    // script wrapper, for as long as the object lives.
    function rowObject(row, role) {
        return pane.model ? Lumeris.QmlHelper.rowObject(pane.model, row, role) || null : null
    }
    function selectMember(contact) {
        if (typeof contactSelectionHandler !== "undefined" && contactSelectionHandler)
            contactSelectionHandler.selectByContact(contact)
    }
    // The menu of a row: the group's, or the selection's for a member. It
    // opens at the pointer, or at the row when asked by keyboard.
    function openMenu(item) {
        if (!item || typeof menuHandler === "undefined" || !menuHandler)
            return
        rootWindow.hideContactMouseOver()
        if (item.isGroup) {
            menuHandler.popupGroupMenu(pane.rowObject(item.rowIndex, "group"))
        } else {
            pane.selectMember(pane.rowObject(item.rowIndex, "contact"))
            menuHandler.showPopupMenu()
        }
    }
    function activate(item) {
        if (!item)
            return
        if (item.isGroup) {
            pane.model.toggleExpanded(item.rowIndex)
        } else {
            pane.selectMember(pane.rowObject(item.rowIndex, "contact"))
            pane.openRequested()
        }
    }

    // The section header.
    Rectangle {
        id: header

        objectName: "groupsHeader"
        Layout.fillWidth: true
        implicitHeight: 32
        color: headerMouse.containsMouse ? pane.frame.styleColor("ListHoverBackground") : "transparent"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Groups") + pane.frame.lc
        Accessible.description: (pane.open ? qsTr("Collapse") : qsTr("Expand")) + pane.frame.lc
        Keys.onPressed: {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                pane.open = !pane.open
                event.accepted = true
            } else if (event.key === Qt.Key_Down && pane.open) {
                groupsView.forceActiveFocus(Qt.TabFocusReason)
                if (groupsView.currentIndex < 0)
                    groupsView.currentIndex = 0
                event.accepted = true
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Metrics.spacingLarge
            anchors.rightMargin: Metrics.spacingLarge
            spacing: Metrics.spacingSmall

            Image {
                width: 16
                height: 16
                sourceSize: Qt.size(16, 16)
                source: pane.frame.iconPrefix + "components/arrows/arrow_right_normal.png"
                rotation: pane.open ? 90 : 0
                Accessible.ignored: true
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Groups") + pane.frame.lc
                elide: Text.ElideRight
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                font.weight: Font.Medium
                font.capitalization: Font.AllUppercase
                color: pane.frame.styleColor("SecondaryText")
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: Metrics.radius
            color: "transparent"
            visible: header.activeFocus
            border.width: Metrics.focusRingWidth
            border.color: pane.frame.styleColor("FocusRing")
        }

        MouseArea {
            id: headerMouse

            anchors.fill: parent
            hoverEnabled: true
            onClicked: pane.open = !pane.open
        }
    }

    ListView {
        id: groupsView

        objectName: "groupsView"
        Layout.fillWidth: true
        Layout.preferredHeight: pane.open ? Math.min(contentHeight, pane.maxListHeight) : 0
        visible: pane.open
        clip: true
        model: pane.model
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        currentIndex: -1
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Groups") + pane.frame.lc

        ScrollBar.vertical: ScrollBar {
            id: scrollBar

            policy: ScrollBar.AsNeeded
            contentItem: Rectangle {
                implicitWidth: Metrics.spacingMedium
                radius: Metrics.radius
                color: pane.frame.styleColor("ScrollBar")
                opacity: scrollBar.size < 1.0 ? (scrollBar.active ? 1 : 0.6) : 0
            }
        }

        onActiveFocusChanged: {
            if (activeFocus && currentIndex < 0 && count > 0)
                currentIndex = 0
        }

        function moveBy(step) {
            if (count === 0)
                return
            currentIndex = Math.max(0, Math.min(count - 1, currentIndex + step))
            positionViewAtIndex(currentIndex, ListView.Contain)
        }

        Keys.onPressed: {
            var item = currentItem
            switch (event.key) {
            case Qt.Key_Up:
                if (currentIndex <= 0) {
                    header.forceActiveFocus(Qt.BacktabFocusReason)
                    break
                }
                moveBy(-1)
                break
            case Qt.Key_Down:
                moveBy(1)
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
                pane.activate(item)
                break
            case Qt.Key_Space:
                if (!item || !item.isGroup)
                    return
                pane.activate(item)
                break
            case Qt.Key_Right:
            case Qt.Key_Left:
                if (!item || !item.isGroup || item.expanded === (event.key === Qt.Key_Right))
                    return
                pane.activate(item)
                break
            case Qt.Key_Menu:
                pane.frame.openMenuByKeyboard(item, function() { pane.openMenu(item) })
                break
            case Qt.Key_F10:
                if (!(event.modifiers & Qt.ShiftModifier))
                    return
                pane.frame.openMenuByKeyboard(item, function() { pane.openMenu(item) })
                break
            default:
                return
            }
            event.accepted = true
        }

        delegate: Rectangle {
            id: row

            objectName: isGroup ? "groupRow" : "groupMemberRow"
            // Row kinds: 0 a group, 1 a member of the expanded group above.
            readonly property bool isGroup: model.rowKind === 0
            readonly property bool expanded: model.expanded
            readonly property int rowIndex: index
            readonly property string title: isGroup
                ? Lumeris.QmlHelper.groupDisplayName(model.groupId, model.displayName || "") + pane.frame.lc
                : (model.displayName || "")

            width: ListView.view ? ListView.view.width : 0
            implicitHeight: isGroup ? 36 : 48
            color: rowMouse.containsMouse ? pane.frame.styleColor("ListHoverBackground") : "transparent"
            Accessible.role: isGroup ? Accessible.Button : Accessible.ListItem
            Accessible.name: isGroup ? title + ", " + model.memberCount : title

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: row.isGroup ? Metrics.spacingLarge : Metrics.spacingLarge * 2
                anchors.rightMargin: Metrics.spacingLarge
                spacing: Metrics.spacingMedium

                Image {
                    visible: row.isGroup
                    width: 16
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: row.isGroup ? pane.frame.iconPrefix + "components/arrows/arrow_right_normal.png" : ""
                    rotation: row.expanded ? 90 : 0
                    Accessible.ignored: true
                }
                Avatar {
                    visible: !row.isGroup
                    frame: pane.frame
                    size: 32
                    avatarKey: row.isGroup ? "" : (model.address || "")
                    presenceColorName: !row.isGroup && model.presenceState !== undefined
                                       ? rootWindow.stateColorName(model.presenceState) : ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 0

                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.title
                        elide: Text.ElideRight
                        font.family: pane.frame.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        font.weight: Font.Medium
                        color: pane.frame.styleColor("PrimaryText")
                    }
                    // A member's presence, as in the contact list.
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: !row.isGroup && text.length > 0
                        text: !row.isGroup && presenceHelper && model.presenceState !== undefined
                              ? presenceHelper.availabilityText(model.presenceState) + pane.frame.lc : ""
                        elide: Text.ElideRight
                        font.family: pane.frame.fontFamily
                        font.pixelSize: Metrics.captionPixelSize
                        color: pane.frame.styleColor("SecondaryText")
                    }
                }
                Text {
                    objectName: "groupMemberCount"
                    visible: row.isGroup
                    textFormat: Text.PlainText
                    text: model.memberCount !== undefined ? model.memberCount : 0
                    font.family: pane.frame.fontFamily
                    font.pixelSize: Metrics.captionPixelSize
                    color: pane.frame.styleColor("DimmedText")
                    Accessible.ignored: true
                }
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: Metrics.radius
                color: "transparent"
                visible: row.ListView.isCurrentItem && groupsView.activeFocus
                border.width: Metrics.focusRingWidth
                border.color: pane.frame.styleColor("FocusRing")
            }

            MouseArea {
                id: rowMouse

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: {
                    groupsView.forceActiveFocus(Qt.MouseFocusReason)
                    groupsView.currentIndex = row.rowIndex
                    if (mouse.button === Qt.RightButton) {
                        pane.openMenu(row)
                        return
                    }
                    if (row.isGroup)
                        pane.activate(row)
                    else
                        pane.selectMember(pane.rowObject(row.rowIndex, "contact"))
                }
                onDoubleClicked: {
                    if (mouse.button === Qt.LeftButton && !row.isGroup)
                        pane.activate(row)
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: pane.frame.styleColor("Separators")
    }
}
