import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The login window's settings view: the settings pages built for the
// signed-out state (or, in settings-only mode, for the signed-in account),
// one row each. Choosing a row makes that page the shown one.
FocusScope {
    id: view

    // The settings model (rootWindow.settingsModel); may be null.
    property QtObject model: null
    // Whether the view can go back to the sign-in form.
    property bool canGoBack: true
    property string fontFamily: ""
    property string iconPrefix: ""
    property string languageMark: ""
    // The page sets every colour.
    property color titleColor
    property color textColor
    property color secondaryTextColor
    property color selectedColor
    property color hoverColor
    property color focusColor
    property color accentColor

    signal backRequested()

    implicitHeight: column.implicitHeight

    // A column rather than a layout: the list's height is its content's,
    // which a layout would feed back into the list.
    Column {
        id: column
        width: view.width
        spacing: Metrics.spacingMedium

        RowLayout {
            width: view.width
            spacing: Metrics.spacingMedium

            AbstractButton {
                id: backButton
                visible: view.canGoBack
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                focus: view.canGoBack
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Back to sign-in") + view.languageMark
                onClicked: view.backRequested()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                contentItem: Item {
                    Image {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        sourceSize.width: 16
                        sourceSize.height: 16
                        source: view.iconPrefix === "" ? ""
                                : view.iconPrefix + "components/arrows/arrow_left"
                                  + (backButton.hovered ? "_hover.png" : "_normal.png")
                        Accessible.ignored: true
                    }
                }
                background: Rectangle {
                    radius: Metrics.radius
                    color: backButton.hovered ? view.hoverColor : "transparent"
                    border.width: backButton.activeFocus ? Metrics.focusRingWidth : 0
                    border.color: view.focusColor
                }
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.minimumHeight: 32
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Settings") + view.languageMark
                color: view.titleColor
                font.family: view.fontFamily
                font.pixelSize: Metrics.titlePixelSize
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Text {
            textFormat: Text.PlainText
            width: view.width
            wrapMode: Text.WordWrap
            text: (view.canGoBack ? qsTr("These settings apply on this computer, also before you sign in.")
                                  : qsTr("Settings of your account.")) + view.languageMark
            color: view.secondaryTextColor
            font.family: view.fontFamily
            font.pixelSize: Metrics.fontPixelSize
        }

        ListView {
            id: pages

            width: view.width
            height: contentHeight
            interactive: false
            model: view.model
            focus: !view.canGoBack
            activeFocusOnTab: true
            keyNavigationEnabled: true
            currentIndex: 0
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Settings pages") + view.languageMark

            delegate: AbstractButton {
                id: row

                width: pages.width
                height: 40
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                text: model.title
                Accessible.role: Accessible.ListItem
                Accessible.name: text
                Accessible.selected: model.active
                onClicked: {
                    pages.currentIndex = index
                    if (view.model)
                        view.model.activatePage(model.type, -1, -1)
                }

                contentItem: Item {
                    Text {
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        anchors.leftMargin: Metrics.spacingMedium
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.text
                        elide: Text.ElideRight
                        color: model.active ? view.accentColor : view.textColor
                        font.family: view.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
                        font.weight: model.active ? Font.Medium : Font.Normal
                        Accessible.ignored: true
                    }
                    Image {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: Metrics.spacingSmall
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        sourceSize.width: 16
                        sourceSize.height: 16
                        source: view.iconPrefix === "" ? ""
                                : view.iconPrefix + "components/arrows/arrow_right_normal.png"
                        Accessible.ignored: true
                    }
                }
                background: Rectangle {
                    radius: Metrics.radius
                    color: model.active ? view.selectedColor : row.hovered ? view.hoverColor : "transparent"
                    border.width: pages.activeFocus && pages.currentIndex === index ? Metrics.focusRingWidth : 0
                    border.color: view.focusColor
                }
            }

            Keys.onReturnPressed: {
                if (currentItem)
                    currentItem.clicked()
            }
            Keys.onSpacePressed: {
                if (currentItem)
                    currentItem.clicked()
            }
        }

        Text {
            textFormat: Text.PlainText
            visible: pages.count === 0
            width: view.width
            wrapMode: Text.WordWrap
            text: qsTr("No settings are available yet.") + view.languageMark
            color: view.secondaryTextColor
            font.family: view.fontFamily
            font.pixelSize: Metrics.fontPixelSize
        }
    }
}
