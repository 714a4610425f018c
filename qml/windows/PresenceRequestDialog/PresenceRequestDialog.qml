import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The people who ask to see the user's presence: a heading and one row per
// request with Decline and Accept. The window sizes itself to the rows
// (itemHeight each) plus the rest of the page (heightExtraSpacing).
Window {
    id: page

    // Appended to every visible text, so that a language change reads them again.
    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    readonly property int rowHeight: 50
    readonly property int headerHeight: 48

    implicitWidth: 475
    implicitHeight: rootWindow.heightExtraSpacing + requestList.count * rowHeight
    backgroundColor: styleColor("ContentBackground")

    Binding {
        target: rootWindow
        property: "itemHeight"
        value: page.rowHeight
    }

    Binding {
        target: rootWindow
        property: "heightExtraSpacing"
        value: page.headerHeight + Metrics.borderWidth + 2 * Metrics.spacingMedium
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Metrics.spacingLarge
            Layout.rightMargin: Metrics.spacingLarge
            Layout.preferredHeight: page.headerHeight
            spacing: Metrics.spacingMedium

            Text {
                objectName: "requestHeading"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("They would like to see your presence") + page.lc
                font.family: page.fontFamily
                font.pixelSize: 15
                font.weight: Font.Medium
                color: page.styleColor("Headers")
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Rectangle {
                objectName: "requestCount"
                implicitWidth: Math.max(height, countText.implicitWidth + 2 * Metrics.spacingMedium)
                implicitHeight: 20
                radius: 8
                color: page.styleColor("BadgeBackground")
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("%n request(s)", "", requestList.count) + page.lc

                Text {
                    id: countText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: requestList.count
                    font.family: page.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: page.styleColor("BadgeText")
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators")
        }

        ListView {
            id: requestList

            objectName: "requestList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Metrics.spacingMedium
            Layout.bottomMargin: Metrics.spacingMedium
            clip: true
            focus: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: rootWindow.model
            // The focus ring shows once the keyboard moves in the list.
            property bool keyboardUsed: false
            Keys.onPressed: keyboardUsed = true
            // Enter accepts and Delete declines the request of the current row.
            Keys.onReturnPressed: if (currentItem) rootWindow.add(currentItem.contact)
            Keys.onEnterPressed: if (currentItem) rootWindow.add(currentItem.contact)
            Keys.onDeletePressed: if (currentItem) rootWindow.decline(currentItem.contact)
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Presence requests") + page.lc

            // The item takes the row's contact, displayName and address.
            delegate: PresenceRequestItem {
                id: request

                width: requestList.width
                height: page.rowHeight
                initials: rootWindow.initialsOf(request.displayName)
                fontFamily: page.fontFamily
                languageMark: page.lc
                colorOf: page.styleColor
                current: ListView.isCurrentItem && requestList.activeFocus && requestList.keyboardUsed
                onAcceptClicked: rootWindow.add(request.contact)
                onDeclineClicked: rootWindow.decline(request.contact)
            }
        }
    }
}
