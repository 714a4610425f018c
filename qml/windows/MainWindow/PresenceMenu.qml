import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The presence menu: the helper's entries (states, the automatic entry,
// headers and dividers) and, where the provider publishes locations,
// the location entry.
Menu {
    id: presenceMenu

    property Item frame
    // The presence helper whose menu model the entries show.
    property QtObject helper: null
    // Whether the provider publishes locations: the location entry shows.
    property bool locationShared: false

    // The style colour of an entry's mark, by its icon.
    function markColor(iconSource) {
        switch (iconSource) {
        case "presence_present.png": return frame.styleColor("SymbolicGreen")
        case "presence_away.png": return frame.styleColor("SymbolicOrange")
        case "presence_busy.png": return frame.styleColor("SymbolicRed")
        case "automatic_presence.png": return frame.styleColor("AccentText")
        default: return frame.styleColor("WidgetOff")
        }
    }

    // As wide as its widest entry (text and shortcut), never elided. Each
    // entry measures its texts with text metrics, apart from its laid-out
    // row: the row's implicit width moves while the row lays out its elided
    // text, so a width taken from it fed back into itself when every text
    // changed at once (a language switch).
    property real widestEntry: 0
    width: Math.max(Metrics.menuMinimumWidth + 2 * Metrics.spacingLarge, Math.ceil(widestEntry))
    topPadding: Metrics.menuVerticalPadding
    bottomPadding: Metrics.menuVerticalPadding
    title: qsTr("Presence") + presenceMenu.frame.lc

    // Takes the widest entry again once all the entries that change together
    // (a language switch) have measured their texts.
    function measureEntries() {
        Qt.callLater(presenceMenu.takeWidestEntry)
    }

    function takeWidestEntry() {
        var widest = 0
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i)
            if (entry && entry.naturalWidth !== undefined)
                widest = Math.max(widest, entry.naturalWidth)
        }
        widestEntry = widest
    }

    background: Rectangle {
        implicitWidth: Metrics.menuMinimumWidth
        color: presenceMenu.frame.styleColor("ContentBackground")
        border.color: presenceMenu.frame.styleColor("Separators")
        border.width: Metrics.borderWidth
        radius: Metrics.radius
    }

    Instantiator {
        model: presenceMenu.helper ? presenceMenu.helper.menuModel : null
        onObjectAdded: presenceMenu.insertItem(index, object)
        onObjectRemoved: {
            presenceMenu.removeItem(object)
            presenceMenu.measureEntries()
        }

        delegate: MenuItem {
            id: entry

            readonly property QtObject item: model.menuItem
            readonly property bool divider: item.isSeparator
            // ItemType.ESpecial: a header of the menu.
            readonly property bool header: item.itemType === 1

            objectName: "presenceEntry"
            visible: item.visible
            height: visible ? implicitHeight : 0
            enabled: item.enabled && !divider && !header
            implicitHeight: divider ? Metrics.menuSeparatorHeight : Metrics.menuItemHeight
            text: item.text
            Accessible.name: item.text
            onTriggered: item.deferredTrigger()

            // The width the entry needs to show its texts whole.
            readonly property real naturalWidth: !item.visible || divider ? 0
                : leftPadding + rightPadding + contentItem.implicitWidth
            onNaturalWidthChanged: presenceMenu.measureEntries()
            Component.onCompleted: presenceMenu.measureEntries()

            TextMetrics {
                id: labelMetrics
                font: label.font
                text: label.text
            }

            TextMetrics {
                id: shortcutMetrics
                font: shortcut.font
                text: shortcut.text
            }

            contentItem: Item {
                // The mark, the text and the shortcut with the row's spacing
                // between them.
                implicitWidth: 10 + 2 * Metrics.spacingMedium
                               + Math.ceil(labelMetrics.advanceWidth) + Math.ceil(shortcutMetrics.advanceWidth)

                Rectangle {
                    visible: entry.divider
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: presenceMenu.frame.styleColor("Separators")
                }

                RowLayout {
                    id: entryRow

                    visible: !entry.divider
                    anchors.fill: parent
                    spacing: Metrics.spacingMedium

                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        radius: 5
                        opacity: entry.item.iconSource.length > 0 ? 1 : 0
                        color: presenceMenu.markColor(entry.item.iconSource)
                    }

                    Text {
                        id: label

                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.item.text
                        font.family: presenceMenu.frame.fontFamily
                        font.pixelSize: entry.header ? 11 : 13
                        font.weight: entry.header ? Font.Medium : Font.Normal
                        // An entry that cannot be chosen now (its service is
                        // down) reads as dimmed as a header.
                        color: entry.header || !entry.enabled ? presenceMenu.frame.styleColor("DimmedText")
                                                              : presenceMenu.frame.styleColor("PrimaryText")
                        elide: Text.ElideRight
                    }

                    Text {
                        id: shortcut

                        textFormat: Text.PlainText
                        // Key names in the UI language: read again on a change.
                        text: entry.item.shortcut + presenceMenu.frame.lc
                        font.family: presenceMenu.frame.fontFamily
                        font.pixelSize: 11
                        color: presenceMenu.frame.styleColor("DimmedText")
                    }
                }
            }

            background: Rectangle {
                color: entry.highlighted && entry.enabled ? presenceMenu.frame.styleColor("HoverBackground")
                                                          : "transparent"
            }
        }
    }

    MenuSeparator {
        visible: locationEntry.visible
        height: visible ? implicitHeight : 0
        contentItem: Rectangle {
            implicitHeight: 1
            color: presenceMenu.frame.styleColor("Separators")
        }
    }

    MenuItem {
        id: locationEntry

        objectName: "locationEntry"
        visible: presenceMenu.locationShared
        height: visible ? implicitHeight : 0
        implicitHeight: Metrics.menuItemHeight
        text: qsTr("Share location...") + presenceMenu.frame.lc
        Accessible.name: text
        onTriggered: presenceMenu.helper.showLocationPublish()

        readonly property real naturalWidth: !presenceMenu.locationShared ? 0
            : leftPadding + rightPadding + locationText.leftPadding + Math.ceil(locationMetrics.advanceWidth)
        onNaturalWidthChanged: presenceMenu.measureEntries()

        TextMetrics {
            id: locationMetrics
            font: locationText.font
            text: locationText.text
        }

        contentItem: Text {
            id: locationText

            textFormat: Text.PlainText
            leftPadding: 10 + Metrics.spacingMedium
            text: locationEntry.text
            font.family: presenceMenu.frame.fontFamily
            font.pixelSize: 13
            color: presenceMenu.frame.styleColor("PrimaryText")
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: locationEntry.highlighted ? presenceMenu.frame.styleColor("HoverBackground") : "transparent"
        }
    }
}
