import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// A call control that opens one of the session's call sub-menus: Transfer
// (menuId 4) or Add participants (6). The menu lists the user's other calls
// that this one can be handed to or merged with, then Someone Else where
// the session offers it (alone, Someone Else follows "No other calls");
// choosing a call transfers to it or merges with it.
// The entries are asked for anew each time the menu opens, so a call that
// ended meanwhile is never offered.
CallControl {
    id: control

    // CommunicationsWindowMenuActions id of the sub-menu's action.
    property int menuId: -1
    // The session's action that the sub-menu hangs from (null when the
    // session offers none: the control is hidden then).
    readonly property QtObject holder: menuId >= 0 && !control.sessionOver && uiData !== null
                                       ? uiData.callAction(menuId) : null
    // The entries of the open menu (actions of the session's call menu).
    property var entries: []

    visible: holder !== null
    enabled: holder !== null && holder.enabled
    Accessible.role: Accessible.ButtonMenu

    onClicked: {
        if (control.uiData === null)
            return
        control.entries = control.uiData.getCallSubMenu(control.menuId)
        subMenu.popup(control, 0, control.height)
    }

    Menu {
        id: subMenu

        objectName: "callSubMenu"
        topPadding: Metrics.menuVerticalPadding
        bottomPadding: Metrics.menuVerticalPadding

        background: Rectangle {
            implicitWidth: Metrics.menuMinimumWidth
            color: control.frame.styleColor("ContentBackground")
            border.color: control.frame.styleColor("Separators")
            border.width: Metrics.borderWidth
            radius: Metrics.radius
        }

        // Nothing to transfer to or merge with.
        MenuItem {
            objectName: "callSubMenuEmpty"
            text: qsTr("No other calls") + control.frame.lc
            enabled: false
            visible: control.entries.length === 0
            height: visible ? implicitHeight : 0
            contentItem: Text {
                textFormat: Text.PlainText
                text: parent.text
                font.family: control.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: control.frame.styleColor("SecondaryText")
                elide: Text.ElideRight
            }
        }

        // Alone, the menu still offers Someone Else (the session's follow-up
        // action: 5 for transfer, 7 for add participants), which opens the
        // number overlay; with other calls the entries carry it themselves.
        MenuItem {
            id: followUpItem

            readonly property QtObject followUp: control.uiData !== null && control.menuId >= 0
                                                 ? control.uiData.callAction(control.menuId + 1) : null
            objectName: "callSubMenuFollowUp"
            text: followUp ? followUp.text : ""
            enabled: followUp !== null && followUp.enabled
            visible: control.entries.length === 0 && followUp !== null
            height: visible ? implicitHeight : 0
            Accessible.name: text
            onTriggered: {
                if (followUp)
                    followUp.trigger()
            }
            contentItem: Text {
                textFormat: Text.PlainText
                text: followUpItem.text
                font.family: control.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: followUpItem.enabled ? control.frame.styleColor("PrimaryText")
                                            : control.frame.styleColor("SecondaryText")
                elide: Text.ElideRight
            }
        }

        Instantiator {
            model: control.entries
            onObjectAdded: subMenu.insertItem(index, object)
            onObjectRemoved: subMenu.removeItem(object)

            delegate: MenuItem {
                id: entryItem

                // The entry's action; a name from outside, shown as it came.
                readonly property QtObject entry: modelData
                objectName: "callSubMenuEntry"
                text: entry ? entry.text : ""
                enabled: entry !== null && entry.enabled
                Accessible.name: text
                onTriggered: {
                    if (entry)
                        entry.trigger()
                }

                contentItem: Text {
                    textFormat: Text.PlainText
                    text: entryItem.text
                    font.family: control.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: entryItem.enabled ? control.frame.styleColor("PrimaryText")
                                             : control.frame.styleColor("SecondaryText")
                    elide: Text.ElideRight
                }
            }
        }
    }
}
