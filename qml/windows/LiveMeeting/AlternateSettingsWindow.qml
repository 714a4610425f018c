import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Controls 2.0 as Controls
import Quorvane.Styles 2.0

// The meeting-guest client's settings: the pages of the settings model
// ("settingsModel", may be null), one row each. Choosing a row (click,
// Return or Space) makes that page the shown one.
Controls.Window {
    id: page

    readonly property string languageMark: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    readonly property QtObject model: typeof settingsModel !== "undefined" ? settingsModel : null

    readonly property alias pageList: pageList

    backgroundColor: styleColor("ContentBackground")
    Accessible.name: rootWindow.title

    Column {
        id: header

        x: Metrics.spacingLarge
        y: Metrics.spacingLarge
        width: parent.width - 2 * Metrics.spacingLarge
        spacing: Metrics.spacingSmall

        Text {
            objectName: "settingsHeading"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Settings") + page.languageMark
            elide: Text.ElideRight
            color: page.styleColor("Headers")
            font.family: page.fontFamily
            font.pixelSize: 18
            font.weight: Font.Medium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "applicationName"
            width: parent.width
            text: rootWindow.applicationName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: page.styleColor("SecondaryText")
            font.family: page.fontFamily
            font.pixelSize: Metrics.fontPixelSize
        }
    }

    Rectangle {
        id: separator

        anchors.top: header.bottom
        anchors.topMargin: Metrics.spacingMedium
        x: Metrics.spacingLarge
        width: parent.width - 2 * Metrics.spacingLarge
        height: 1
        color: page.styleColor("Separators")
    }

    ListView {
        id: pageList

        objectName: "settingsPages"
        anchors.top: separator.bottom
        anchors.topMargin: Metrics.spacingSmall
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.spacingLarge
        x: Metrics.spacingMedium
        width: parent.width - 2 * Metrics.spacingMedium
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.model
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Settings pages") + page.languageMark

        function activate(index) {
            if (!page.model || index < 0 || index >= count)
                return
            currentIndex = index
            var row = itemAtIndex(index)
            if (row)
                page.model.activatePage(row.pageType, -1, -1)
        }

        Keys.onReturnPressed: activate(currentIndex)
        Keys.onEnterPressed: activate(currentIndex)
        Keys.onSpacePressed: activate(currentIndex)

        ScrollBar.vertical: ScrollBar {
            policy: pageList.contentHeight > pageList.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        delegate: AbstractButton {
            id: row

            readonly property int pageType: model.type
            readonly property bool shown: model.active
            readonly property bool current: ListView.isCurrentItem

            width: pageList.width
            height: 40
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            text: model.title
            Accessible.role: Accessible.ListItem
            Accessible.name: text
            Accessible.selected: shown
            onClicked: pageList.activate(index)

            contentItem: Text {
                leftPadding: Metrics.spacingMedium
                rightPadding: Metrics.spacingMedium
                text: row.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                color: row.shown ? page.styleColor("AccentText") : page.styleColor("PrimaryText")
                font.family: page.fontFamily
                font.pixelSize: Metrics.fontPixelSize + 1
                font.weight: row.shown ? Font.Medium : Font.Normal
                Accessible.ignored: true
            }
            background: Rectangle {
                radius: Metrics.radius
                color: row.shown ? page.styleColor("ListSelectedBackground")
                                 : row.hovered ? page.styleColor("ListHoverBackground") : "transparent"
                border.width: row.current && pageList.activeFocus ? Metrics.focusRingWidth : 0
                border.color: page.styleColor("FocusRing")
            }
        }
    }

    Text {
        objectName: "noSettings"
        textFormat: Text.PlainText
        visible: pageList.count === 0
        anchors.centerIn: pageList
        width: pageList.width - 2 * Metrics.spacingLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No settings are available.") + page.languageMark
        color: page.styleColor("DimmedText")
        font.family: page.fontFamily
        font.pixelSize: Metrics.fontPixelSize
    }
}
