import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The settings as a view of a window: the list of the settings pages
// ("settingsModel", one row each) and, once a page is chosen or the
// settings were opened at one, that page with a way back to the list.
// While the view is shown its page is the model's active page; hidden, it
// shows none. Needs `newLmrsStyle`.
FocusScope {
    id: view

    // The settings model; may be null.
    property QtObject model: null
    // Whether the view is on screen.
    property bool shown: false
    // The path prefix of the themed icons.
    property string iconPrefix: ""
    // Appended to translated texts so that they follow a language change.
    property string languageMark: ""
    // Whether the list of pages shows instead of a page.
    property bool listShown: true

    readonly property QtObject page: model ? model.activePage : null

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    function openPage(type) {
        if (!view.model)
            return
        view.model.activatePage(type, -1, -1)
        view.listShown = view.page === null
        if (!view.listShown)
            pageFlick.forceActiveFocus()
    }

    onShownChanged: {
        if (!view.model)
            return
        if (view.shown) {
            // Opened at a page (a menu asked for it), or at the list.
            if (view.page) {
                view.model.activatePage(view.page.type, -1, -1)
                view.listShown = false
            } else {
                view.listShown = true
            }
        } else {
            view.model.activatePage(-1, -1, -1)
        }
    }

    Connections {
        target: view.model
        function onActivePageChanged(page) {
            // A page asked for from elsewhere shows at once.
            if (page && view.shown)
                view.listShown = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingMedium
        spacing: Metrics.spacingMedium

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingMedium

            AbstractButton {
                id: backButton
                objectName: "settingsBackButton"
                visible: !view.listShown
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("All settings") + view.languageMark
                onClicked: {
                    // The page leaves the screen; chosen again from the
                    // list it comes back as a page that is shown anew
                    // (its content reads the services again).
                    if (view.model)
                        view.model.activatePage(-1, -1, -1)
                    view.listShown = true
                    pages.forceActiveFocus()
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
                    color: backButton.hovered ? view.styleColor("ListHoverBackground") : "transparent"
                    border.width: backButton.activeFocus ? Metrics.focusRingWidth : 0
                    border.color: view.styleColor("FocusRing")
                }
            }

            Text {
                objectName: "settingsTitle"
                Layout.fillWidth: true
                Layout.minimumHeight: 32
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: view.listShown || !view.page ? qsTr("Settings") + view.languageMark : view.page.title
                color: view.styleColor("Headers")
                font.family: newLmrsStyle.fontFamily
                font.pixelSize: Metrics.titlePixelSize
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        ListView {
            id: pages
            objectName: "settingsPages"

            visible: view.listShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.model
            focus: view.listShown
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Settings pages") + view.languageMark

            delegate: AbstractButton {
                id: row

                width: pages.width
                height: 36
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                text: model.title
                Accessible.role: Accessible.ListItem
                Accessible.name: text
                onClicked: {
                    pages.currentIndex = index
                    view.openPage(model.type)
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
                                  + (row.hovered ? "_hover.png" : "_normal.png")
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.left: pageIcon.right
                        anchors.leftMargin: Metrics.spacingMedium
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: row.text
                        elide: Text.ElideRight
                        color: view.styleColor("PrimaryText")
                        font.family: newLmrsStyle.fontFamily
                        font.pixelSize: Metrics.fontPixelSize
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
                    color: row.hovered ? view.styleColor("ListHoverBackground") : "transparent"
                    border.width: pages.activeFocus && pages.currentIndex === index ? Metrics.focusRingWidth : 0
                    border.color: view.styleColor("FocusRing")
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

        Flickable {
            id: pageFlick
            objectName: "settingsPageFlick"

            visible: !view.listShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: pageContent.height
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: false
            ScrollBar.vertical: ScrollBar {}
            Keys.onEscapePressed: backButton.clicked()

            SettingsPageView {
                id: pageContent
                objectName: "settingsPage"
                width: pageFlick.width - Metrics.spacingLarge
                page: view.listShown ? null : view.page
            }
        }
    }
}
