import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../MainWindow" as MainParts

// The participants of the session's conference, grouped as the conference
// groups them (organiser, presenters, attendees): picture, presence, name
// and mute state. Click selects (Ctrl toggles, Shift extends); a right
// click, the Menu key or Shift+F10 opens the menu of the selection, or of
// the user's own entry.
ListView {
    id: view

    property Item frame
    // The session's CommsSessionUiData.
    property QtObject uiData: null
    readonly property QtObject delegateSelectionHandler: uiData !== null ? uiData.participantSelectionHandler : null

    clip: true
    focus: true
    activeFocusOnTab: true
    model: uiData !== null ? uiData.participants : null
    currentIndex: delegateSelectionHandler !== null ? delegateSelectionHandler.currentIndex : -1
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Participants") + frame.lc

    function groupTitle(group) {
        return group === "0" ? qsTr("Organiser") : group === "1" ? qsTr("Presenters") : qsTr("Attendees")
    }

    function openMenu(row, own, position) {
        if (uiData === null || delegateSelectionHandler === null)
            return
        if (own) {
            uiData.showOwnParticipantPopupMenu(position)
            return
        }
        var selected = delegateSelectionHandler.selectionAsParticipantsList()
        uiData.showParticipantPopupMenu(selected !== null ? selected : [], position)
    }

    function openMenuByKeyboard() {
        if (currentIndex < 0 || currentItem === null)
            return
        var item = currentItem
        frame.openMenuByKeyboard(item, function() { view.openMenu(currentIndex, item.own, Qt.point(0, 0)) })
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            openMenuByKeyboard()
            event.accepted = true
        } else if ((event.key === Qt.Key_Down || event.key === Qt.Key_Up) && delegateSelectionHandler !== null) {
            var row = Math.max(0, Math.min(count - 1, currentIndex + (event.key === Qt.Key_Down ? 1 : -1)))
            delegateSelectionHandler.select(row, event.modifiers)
            event.accepted = true
        }
    }

    section.property: "group"
    section.delegate: Text {
        width: view.width
        topPadding: Metrics.spacingMedium
        bottomPadding: Metrics.spacingSmall
        textFormat: Text.PlainText
        text: view.groupTitle(section) + view.frame.lc
        font.family: view.frame.fontFamily
        font.pixelSize: Metrics.captionPixelSize
        font.weight: Font.Medium
        color: view.frame.styleColor("SecondaryText")
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    delegate: Rectangle {
        id: row

        readonly property bool own: model.own === true
        readonly property bool selected: view.delegateSelectionHandler !== null
                                         && view.delegateSelectionHandler.selection.indexOf(model.participant) >= 0
        readonly property string shownName: own ? qsTr("You") + view.frame.lc : (model.name || "")

        objectName: "participantRow"
        width: view.width
        height: 40
        color: selected ? view.frame.styleColor("ListSelectedBackground") : rowArea.containsMouse ? view.frame.styleColor("ListHoverBackground")
                                                                                      : "transparent"
        Accessible.role: Accessible.ListItem
        Accessible.name: shownName + (model.muted ? ", " + qsTr("muted") + view.frame.lc : "")
        Accessible.selected: selected

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Metrics.spacingSmall
            anchors.rightMargin: Metrics.spacingSmall
            spacing: Metrics.spacingMedium

            MainParts.Avatar {
                frame: view.frame
                size: 28
                avatarKey: model.contact ? model.contact.address : ""
                initials: row.shownName.length > 0 ? row.shownName.charAt(0).toUpperCase() : ""
                presenceColorName: model.presenceColor || ""
            }

            Text {
                objectName: "participantName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: row.shownName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: view.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: view.frame.styleColor("PrimaryText")
            }

            Image {
                objectName: "participantMuted"
                visible: model.muted === true
                source: view.frame.iconPrefix + "mainlist/participant_muted_normal.png"
                sourceSize: Qt.size(16, 16)
                Accessible.ignored: true
            }
        }

        MouseArea {
            id: rowArea

            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                view.forceActiveFocus()
                if (view.delegateSelectionHandler === null)
                    return
                if (mouse.button === Qt.RightButton) {
                    if (!row.selected)
                        view.delegateSelectionHandler.select(index, 0)
                    view.openMenu(index, row.own, Qt.point(0, 0))
                } else {
                    view.delegateSelectionHandler.select(index, mouse.modifiers)
                }
            }
            onContainsMouseChanged: {
                if (containsMouse && view.uiData !== null)
                    view.uiData.showParticipantMouseOver(model.participant)
                else if (view.uiData !== null)
                    view.uiData.hideParticipantMouseOver()
            }
        }
    }
}
