import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../CommunicationsWindow"

// The tab area at the right of a wide main window, beside everything below
// the menu bar: a strip with one tab per session, creation, web or settings tab (newest first; its title,
// the active tab marked, a tab that wants attention marked with a dot, a
// close button), and the active tab's page below it. It follows
// rootWindow.tabbedCommunicationsModel: clicking a tab makes it active, the
// next-tab and previous-tab commands step through the tabs (wrapping at the
// ends), a tab dragged sideways moves to where it is dropped, a tab dragged
// down out of the strip gets a window of its own (its detachTab()), and a
// session's window dragged onto the area comes back as a tab. Tabs that do
// not fit are listed in the overflow menu at the strip's end; the active tab
// always fits. In single-click mode the strip shows the active tab only,
// kept in the first row. Only the pages of the 15 tabs activated last stay
// loaded. The window shows the area only while it is wide enough
// (rootWindow.tabAreaShown).
Rectangle {
    id: tabArea

    property Item frame
    readonly property QtObject tabs: rootWindow.tabbedCommunicationsModel
    // How far a tab is dragged down out of the strip before it tears off.
    readonly property int tearOffDistance: 48
    // How far a tab is dragged sideways before it moves.
    readonly property int moveDistance: 16
    readonly property int minimumTabWidth: 136
    readonly property int maximumTabWidth: 240
    // The most tabs single-click mode keeps: beyond it, tabs without a call
    // are closed from the end.
    readonly property int singleModeTabLimit: 28
    // What a session's window carries when it is dragged here.
    readonly property string tabDragFormat: "application/lmrs.tab"

    readonly property bool singleTabBar: rootWindow.singleClickMode === true
    readonly property int tabCount: tabStrip.count
    readonly property real stripWidth: width - separator.width
    readonly property bool overflowing: tabCount > 1
                                        && (singleTabBar || tabCount * minimumTabWidth > stripWidth)
    // How many tabs show side by side; the rest are in the overflow menu.
    readonly property int fittingTabs: !overflowing ? tabCount
                                       : singleTabBar ? 1
                                       : Math.max(1, Math.floor((stripWidth - overflowButton.width) / minimumTabWidth))
    readonly property real tabWidth: singleTabBar
                                     ? Math.min(maximumTabWidth, Math.max(minimumTabWidth, stripWidth - overflowButton.width))
                                     : overflowing ? Math.floor((stripWidth - overflowButton.width) / fittingTabs)
                                     : Math.max(minimumTabWidth, Math.min(maximumTabWidth, stripWidth / Math.max(1, tabCount)))
    // Where a moved or returning tab would land, in the strip; -1 for none.
    property real dropMarkX: -1
    // The tabs activated last, most recent first: only their pages stay
    // loaded; another one's page loads again when its tab becomes active.
    readonly property int loadedPageLimit: 15
    property int activations: 0
    property int loadedPagesFrom: 1

    function tabInRow(row) {
        var item = tabStrip.itemAt(row)
        return item ? item.tabData : null
    }

    function rowOfActiveTab() {
        for (var i = 0; i < tabStrip.count; ++i) {
            var tab = tabInRow(i)
            if (tab && tab.isActiveTab)
                return i
        }
        return -1
    }

    function stepTabs(step) {
        var count = tabStrip.count
        if (!tabs || count < 2)
            return
        if (singleTabBar) {
            // The active tab stays in the first row: the others turn round.
            if (step > 0)
                tabs.moveTab(0, count)
            else
                tabs.moveTab(count - 1, 0)
            tabs.setCurrentIndex(0)
            return
        }
        var row = rowOfActiveTab()
        var next = ((row < 0 ? 0 : row + step) + count) % count
        if (next >= fittingTabs)
            overflowMenu.open()
        else
            tabs.setCurrentIndex(next)
    }

    // The tab next to which something dropped at x (in the strip) lands,
    // and whether before it; the front of the strip without tabs.
    function dropPlaceAt(x) {
        var shown = Math.min(fittingTabs, tabStrip.count)
        if (shown < 1)
            return { "tab": null, "before": true, "markX": 0 }
        var row = Math.max(0, Math.min(shown - 1, Math.floor(x / tabWidth)))
        var before = x < (row + 0.5) * tabWidth
        return { "tab": tabInRow(row), "before": before, "markX": (before ? row : row + 1) * tabWidth }
    }

    // A tab of the strip dropped at x moves there.
    function moveTabTo(tab, x) {
        var place = dropPlaceAt(x)
        tabs.setDraggedTabData(tab)
        tabs.setDropTarget(place.tab, place.before)
        tabs.finalizeDrag()
    }

    // A tab made active while it does not fit comes to the front; in
    // single-click mode the active tab moves to the first row.
    function showActiveTab() {
        if (!tabs)
            return
        var row = rowOfActiveTab()
        if (row < 0)
            return
        if (singleTabBar) {
            if (row !== 0) {
                tabs.moveTab(row, 0)
                tabs.setCurrentIndex(0)
            }
        } else if (row >= fittingTabs) {
            tabs.setCurrentTab(tabInRow(row), true)
        }
    }

    // The pages of the tabs activated last stay: the activation number of
    // the least recent one of them.
    function updateLoadedPages() {
        var marks = []
        for (var i = 0; i < pageRepeater.count; ++i) {
            var loader = pageRepeater.itemAt(i)
            if (loader && loader.lastActive > 0)
                marks.push(loader.lastActive)
        }
        marks.sort(function(a, b) { return b - a })
        loadedPagesFrom = marks.length > loadedPageLimit ? marks[loadedPageLimit - 1] : 1
    }

    // The active tab that stops fitting moves to the last place that fits.
    function keepActiveTabFitting() {
        if (!tabs)
            return
        var row = rowOfActiveTab()
        if (row >= fittingTabs && fittingTabs > 0) {
            tabs.moveTab(row, fittingTabs - 1)
            tabs.setCurrentIndex(fittingTabs - 1)
        }
    }

    // In single-click mode too many tabs close one at a time from the end:
    // the first one without a call that is not the active one.
    function closeSpareTab() {
        if (!singleTabBar || tabStrip.count <= singleModeTabLimit)
            return
        for (var i = tabStrip.count - 1; i >= 0; --i) {
            var item = tabStrip.itemAt(i)
            if (item && item.tabData && !item.tabData.isActiveTab && !item.hasCall) {
                item.tabData.closeUi()
                return
            }
        }
    }

    color: frame.styleColor("MainBackground")

    onFittingTabsChanged: Qt.callLater(keepActiveTabFitting)
    onSingleTabBarChanged: Qt.callLater(showActiveTab)

    Connections {
        target: tabArea.tabs
        function onSelectNextTab() { tabArea.stepTabs(1) }
        function onSelectPreviousTab() { tabArea.stepTabs(-1) }
        // The model is still busy with the change: the tab moves afterwards.
        function onActiveTabChanged() { Qt.callLater(tabArea.showActiveTab) }
        function onCountChanged() {
            Qt.callLater(tabArea.closeSpareTab)
            Qt.callLater(tabArea.updateLoadedPages)
        }
    }

    Rectangle {
        id: separator

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Metrics.borderWidth
        color: tabArea.frame.styleColor("Separators")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: separator.width
        spacing: 0

        Rectangle {
            id: stripArea

            objectName: "tabStrip"
            Layout.fillWidth: true
            Layout.preferredWidth: tabArea.stripWidth
            implicitHeight: 40
            visible: tabStrip.count > 0
            color: tabArea.frame.styleColor("ContentBackground")

            // The tabs stand in the model's order, each at its row's place.
            Item {
                id: stripRow

                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: overflowButton.visible ? overflowButton.x + overflowButton.width
                                              : Math.min(tabArea.fittingTabs, tabStrip.count) * tabArea.tabWidth

                Repeater {
                    id: tabStrip

                    model: tabArea.tabs

                    delegate: Rectangle {
                        id: tab

                        readonly property QtObject tabData: model.tabData
                        readonly property QtObject sessionData: model.commsSessionUiData
                        readonly property bool active: tabData !== null && tabData.isActiveTab
                        readonly property bool fits: index < tabArea.fittingTabs
                        readonly property bool marked: tabData !== null && tabData.needsAttention
                        readonly property bool hasCall: sessionData !== null && sessionData.sessionState !== 0
                                                        && sessionData.sessionState !== 4

                        objectName: "sessionTab"
                        x: index * tabArea.tabWidth
                        width: tabArea.tabWidth
                        height: parent.height
                        // A tab that does not fit is in the overflow menu only.
                        visible: fits
                        enabled: fits
                        color: active ? tabArea.frame.styleColor("MainBackground")
                                      : tabMouse.containsMouse ? tabArea.frame.styleColor("ListHoverBackground")
                                                               : "transparent"
                        Accessible.role: Accessible.PageTab
                        Accessible.name: marked ? tabTitle.text + ", " + qsTr("needs attention") + tabArea.frame.lc
                                                : tabTitle.text
                        Accessible.selected: active

                        MouseArea {
                            id: tabMouse

                            property point pressPoint

                            anchors.fill: parent
                            hoverEnabled: true
                            onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
                            onPositionChanged: {
                                if (!pressed)
                                    return
                                var p = mapToItem(stripRow, mouse.x, mouse.y)
                                var sideways = Math.abs(mouse.x - pressPoint.x) > tabArea.moveDistance
                                tabArea.dropMarkX = sideways && p.y >= 0 && p.y <= stripRow.height
                                        ? tabArea.dropPlaceAt(p.x).markX : -1
                            }
                            onClicked: {
                                if (!tab.active)
                                    tabArea.tabs.setCurrentIndex(index)
                            }
                            onReleased: {
                                tabArea.dropMarkX = -1
                                if (!tab.tabData)
                                    return
                                var p = mapToItem(stripRow, mouse.x, mouse.y)
                                if (mouse.y - tab.height > tabArea.tearOffDistance)
                                    tab.tabData.detachTab()
                                else if (Math.abs(mouse.x - pressPoint.x) > tabArea.moveDistance
                                         && p.y >= 0 && p.y <= stripRow.height)
                                    tabArea.moveTabTo(tab.tabData, p.x)
                            }
                            onCanceled: tabArea.dropMarkX = -1
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Metrics.spacingMedium
                            anchors.rightMargin: Metrics.spacingSmall
                            spacing: Metrics.spacingSmall

                            // Something happened here while the tab was behind another.
                            Rectangle {
                                objectName: "tabAttentionMark"
                                visible: tab.marked
                                implicitWidth: 8
                                implicitHeight: 8
                                radius: 4
                                color: tabArea.frame.styleColor("BadgeBackground")
                                Accessible.ignored: true
                            }

                            Text {
                                id: tabTitle

                                objectName: "tabTitle"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: tab.tabData ? tab.tabData.title : ""
                                elide: Text.ElideRight
                                font.family: tabArea.frame.fontFamily
                                font.pixelSize: Metrics.fontPixelSize
                                font.weight: tab.active || tab.marked ? Font.Medium : Font.Normal
                                color: tabArea.frame.styleColor("PrimaryText")
                            }

                            ToolButton {
                                id: closeButton

                                objectName: "tabCloseButton"
                                // The settings tab goes when the settings are left.
                                visible: model.itemType !== 3
                                implicitWidth: 24
                                implicitHeight: 24
                                icon.source: tabArea.frame.iconPrefix + "components/inputs/close_normal.png"
                                icon.width: 12
                                icon.height: 12
                                icon.color: tabArea.frame.styleColor("SecondaryText")
                                Accessible.name: qsTr("Close tab") + tabArea.frame.lc
                                ToolTip.visible: hovered
                                ToolTip.text: Accessible.name
                                background: Rectangle {
                                    radius: 4
                                    color: closeButton.hovered ? tabArea.frame.styleColor("ListHoverBackground")
                                                               : "transparent"
                                    border.width: closeButton.visualFocus ? Metrics.focusRingWidth : 0
                                    border.color: tabArea.frame.styleColor("FocusRing")
                                }
                                onClicked: {
                                    if (tab.tabData)
                                        tab.tabData.closeUi()
                                }
                            }
                        }

                        // The active tab's mark.
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 2
                            visible: tab.active
                            color: tabArea.frame.styleColor("AccentText")
                        }
                    }
                }

                // The tabs that do not fit.
                ToolButton {
                    id: overflowButton

                    readonly property bool hiddenTabMarked: {
                        for (var i = tabArea.fittingTabs; i < tabStrip.count; ++i) {
                            var item = tabStrip.itemAt(i)
                            if (item && item.marked)
                                return true
                        }
                        return false
                    }

                    objectName: "tabOverflowButton"
                    x: tabArea.fittingTabs * tabArea.tabWidth
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tabArea.overflowing
                    implicitWidth: 32
                    implicitHeight: 32
                    icon.source: tabArea.frame.iconPrefix + "components/arrows/dropdown_arrow_normal.png"
                    icon.width: 16
                    icon.height: 16
                    icon.color: tabArea.frame.styleColor("SecondaryText")
                    Accessible.name: qsTr("More tabs") + tabArea.frame.lc
                    ToolTip.visible: hovered
                    ToolTip.text: Accessible.name
                    background: Rectangle {
                        radius: 4
                        color: overflowButton.hovered || overflowMenu.visible
                               ? tabArea.frame.styleColor("ListHoverBackground") : "transparent"
                        border.width: overflowButton.visualFocus ? Metrics.focusRingWidth : 0
                        border.color: tabArea.frame.styleColor("FocusRing")
                    }
                    onClicked: overflowMenu.visible ? overflowMenu.close() : overflowMenu.open()
                }

                // A hidden tab wants attention.
                Rectangle {
                    anchors.right: overflowButton.right
                    anchors.top: overflowButton.top
                    anchors.margins: Metrics.spacingSmall
                    visible: overflowButton.visible && overflowButton.hiddenTabMarked
                    width: 8
                    height: 8
                    radius: 4
                    color: tabArea.frame.styleColor("BadgeBackground")
                }

                Popup {
                    id: overflowMenu

                    objectName: "tabOverflowMenu"
                    y: overflowButton.y + overflowButton.height
                    x: Math.min(overflowButton.x, tabArea.width - separator.width - width)
                    width: tabArea.maximumTabWidth
                    padding: Metrics.spacingSmall
                    focus: true
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                    background: Rectangle {
                        radius: 4
                        color: tabArea.frame.styleColor("ContentBackground")
                        border.width: Metrics.borderWidth
                        border.color: tabArea.frame.styleColor("Separators")
                    }

                    Column {
                        width: overflowMenu.availableWidth

                        Repeater {
                            model: tabArea.tabs

                            delegate: Rectangle {
                                id: hiddenTab

                                readonly property QtObject tabData: model.tabData
                                readonly property bool marked: tabData !== null && tabData.needsAttention
                                readonly property string title: tabData ? tabData.title : ""

                                function choose() {
                                    overflowMenu.close()
                                    if (tabData)
                                        tabArea.tabs.setCurrentTab(tabData, true)
                                }

                                objectName: "overflowTab"
                                width: parent.width
                                implicitHeight: 36
                                visible: index >= tabArea.fittingTabs
                                focus: visible && index === tabArea.fittingTabs
                                activeFocusOnTab: visible
                                radius: 4
                                color: hiddenTabMouse.containsMouse || activeFocus
                                       ? tabArea.frame.styleColor("ListHoverBackground") : "transparent"
                                Accessible.role: Accessible.MenuItem
                                Accessible.name: marked ? title + ", " + qsTr("needs attention") + tabArea.frame.lc
                                                        : title
                                Accessible.onPressAction: choose()
                                Keys.onReturnPressed: choose()
                                Keys.onEnterPressed: choose()
                                Keys.onSpacePressed: choose()
                                Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus()
                                Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus()

                                MouseArea {
                                    id: hiddenTabMouse

                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: hiddenTab.choose()
                                }

                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: Metrics.spacingMedium
                                    anchors.rightMargin: Metrics.spacingMedium
                                    spacing: Metrics.spacingSmall

                                    Rectangle {
                                        visible: hiddenTab.marked
                                        implicitWidth: 8
                                        implicitHeight: 8
                                        radius: 4
                                        color: tabArea.frame.styleColor("BadgeBackground")
                                    }

                                    Text {
                                        objectName: "overflowTabTitle"
                                        Layout.fillWidth: true
                                        textFormat: Text.PlainText
                                        text: hiddenTab.title
                                        elide: Text.ElideRight
                                        font.family: tabArea.frame.fontFamily
                                        font.pixelSize: Metrics.fontPixelSize
                                        font.weight: hiddenTab.marked ? Font.Medium : Font.Normal
                                        color: tabArea.frame.styleColor("PrimaryText")
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Where a moved or returning tab lands.
            Rectangle {
                objectName: "tabDropMark"
                visible: tabArea.dropMarkX >= 0
                x: Math.max(0, Math.min(stripRow.width - width, tabArea.dropMarkX - width / 2))
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 2
                color: tabArea.frame.styleColor("AccentText")
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Metrics.borderWidth
                color: tabArea.frame.styleColor("Separators")
            }
        }

        // The session and creation pages; only the active tab's shows.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                id: pageRepeater

                model: tabArea.tabs

                delegate: Loader {
                    id: pageLoader

                    readonly property QtObject tabData: model.tabData
                    // When the tab was last made active (the area's count of
                    // activations); 0 while it never was.
                    property int lastActive: 0

                    function noteActivation() {
                        tabArea.activations += 1
                        lastActive = tabArea.activations
                        Qt.callLater(tabArea.updateLoadedPages)
                    }

                    objectName: "tabPageLoader"
                    anchors.fill: parent
                    readonly property int itemType: model.itemType
                    active: itemType >= 0 && itemType <= 3 && tabData !== null
                            && (tabData.isActiveTab || (lastActive > 0 && lastActive >= tabArea.loadedPagesFrom))
                    visible: tabData !== null && tabData.isActiveTab
                    Component.onCompleted: {
                        if (tabData && tabData.isActiveTab)
                            noteActivation()
                    }

                    Connections {
                        target: pageLoader.tabData
                        function onIsActiveTabChanged(isActiveTab) {
                            if (isActiveTab)
                                pageLoader.noteActivation()
                        }
                    }

                    sourceComponent: [sessionPageComponent, creationPageComponent, webPageComponent,
                                      settingsPageComponent][itemType]

                    // The settings tab closes when the settings view is left
                    // or single-click mode ends, whether its page is loaded
                    // or not.
                    Connections {
                        target: pageLoader.itemType === 3 ? rootWindow : null
                        ignoreUnknownSignals: true
                        function onLeavingSettingsTab() { pageLoader.tabData.closeSettings() }
                        function onSingleClickModeChanged(on) {
                            if (!on)
                                pageLoader.tabData.closeSettings()
                        }
                    }

                    Component {
                        id: sessionPageComponent

                        SessionPage {
                            objectName: "tabSessionPage"
                            frame: tabArea.frame
                            uiData: model.commsSessionUiData
                            uiHelper: rootWindow.commsSessionUiHelper
                        }
                    }

                    Component {
                        id: creationPageComponent

                        CreationPage {
                            objectName: "tabCreationPage"
                            frame: tabArea.frame
                            creationData: model.creationUiData
                        }
                    }

                    Component {
                        id: webPageComponent

                        WebView {
                            objectName: "tabWebPage"
                            frame: tabArea.frame
                            shown: pageLoader.visible
                            title: model.webTabData ? model.webTabData.title : ""
                            address: model.webTabData ? model.webTabData.url : ""
                            // A page's query may carry the account's login
                            // token: the title bar leaves it out.
                            shownAddress: address.split(/[?#]/)[0]
                            // A link the page opens in a new window opens
                            // as another web tab (web pages only).
                            linkHandler: QtObject {
                                function handleLink(url) { rootWindow.openWebTab(url) }
                            }
                        }
                    }

                    Component {
                        id: settingsPageComponent

                        SettingsViewSlot {
                            objectName: "tabSettingsPage"
                            frame: tabArea.frame
                            shown: pageLoader.visible
                        }
                    }
                }
            }

            EmptyState {
                objectName: "tabAreaEmpty"
                anchors.fill: parent
                visible: tabStrip.count === 0
                frame: tabArea.frame
                icon: "calls"
                text: qsTr("Calls you make or take open here.") + tabArea.frame.lc
            }
        }
    }

    // A session's own window dragged here: the drop says where its tab lands
    // (beside the tab under the pointer, or in front), and the window, once
    // its drag is over, hands the session back to the tab bar.
    DropArea {
        objectName: "tabDropArea"
        anchors.fill: parent
        keys: [tabArea.tabDragFormat]

        function placeFor(drag) {
            var p = mapToItem(stripRow, drag.x, drag.y)
            return p.y >= 0 && p.y <= stripRow.height ? tabArea.dropPlaceAt(p.x)
                                                      : { "tab": null, "before": true, "markX": 0 }
        }

        onPositionChanged: tabArea.dropMarkX = placeFor(drag).markX
        onEntered: tabArea.dropMarkX = placeFor(drag).markX
        onExited: tabArea.dropMarkX = -1
        onDropped: {
            tabArea.dropMarkX = -1
            var place = placeFor(drop)
            tabArea.tabs.setDropTarget(place.tab, place.before)
            drop.accept(Qt.MoveAction)
        }
    }
}
