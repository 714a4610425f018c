import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../Settings"

// The login window's settings view: the settings pages built for the
// signed-out state (or, in settings-only mode, for the signed-in account),
// one row each. Choosing a row makes that page the shown one and shows its
// settings, with a way back to the list.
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

    // The page shown instead of the list; null while the list shows.
    property QtObject shownPage: null

    signal backRequested()

    // Back to the list: the model no longer shows the page either, so that
    // the settings of the signed-in account open at the list, not at it.
    function closePage() {
        if (view.model && view.shownPage)
            view.model.activatePage(-1, -1, -1)
        view.shownPage = null
    }

    implicitHeight: column.implicitHeight

    Connections {
        target: view.model
        function onActivePageChanged(page) {
            // A shown page that is built anew shows as the new page.
            if (view.shownPage !== null)
                view.shownPage = page
        }
    }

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
                objectName: "loginSettingsBackButton"
                visible: view.canGoBack || view.shownPage !== null
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                focus: view.canGoBack
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: (view.shownPage ? qsTr("All settings") : qsTr("Back to sign-in")) + view.languageMark
                onClicked: {
                    if (view.shownPage)
                        view.closePage()
                    else
                        view.backRequested()
                }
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
                text: view.shownPage ? view.shownPage.title : qsTr("Settings") + view.languageMark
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
            visible: view.shownPage === null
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

            visible: view.shownPage === null
            width: view.width
            height: visible ? contentHeight : 0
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

                objectName: "loginSettingsRow"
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
                    if (view.model) {
                        view.model.activatePage(model.type, -1, -1)
                        view.shownPage = view.model.activePage
                    }
                }

                contentItem: Item {
                    Image {
                        id: pageIcon
                        objectName: "settingsPageIcon"
                        anchors.left: parent.left
                        anchors.leftMargin: Metrics.spacingMedium
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        sourceSize.width: 16
                        sourceSize.height: 16
                        source: view.iconPrefix === "" || model.iconBase === "" ? ""
                                : view.iconPrefix + model.iconBase
                                  + (model.active ? (row.hovered ? "_active_hover.png" : "_active.png")
                                                  : (row.hovered ? "_hover.png" : "_normal.png"))
                        Accessible.ignored: true
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.left: pageIcon.right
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

        SettingsPageView {
            objectName: "loginSettingsPage"
            visible: view.shownPage !== null
            width: view.width
            page: view.shownPage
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
