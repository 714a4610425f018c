import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// About the product: logo, name, version, copyright and the software it is
// built on. Clicking the logo with Ctrl held reveals the developer links
// (rootWindow.activeShortcuts()); an Alt double-click on it toggles the
// single-click mode of the lists.
Window {
    id: page

    readonly property string lc: rootWindow.languageChangeProperty
    readonly property string fontFamily: "Roboto"
    property bool developerLinksShown: false
    property var developerEntries: []

    function refreshEntries() {
        developerEntries = rootWindow.activeShortcuts()
    }

    function caption(entry) {
        switch (entry) {
        case "showSessionDebugWindow": return qsTr("Session debug window") + lc
        case "showQmlLoggerWindow": return qsTr("QML logger") + lc
        case "showStyleView": return qsTr("Style view") + lc
        case "showXmppDebugConsole": return qsTr("XMPP debug console") + lc
        case "crash": return qsTr("Crash the client (debug build)") + lc
        }
        return entry
    }

    backgroundColor: styleColor("ContentBackground")
    Component.onCompleted: refreshEntries()

    Connections {
        target: rootWindow
        function onShortcutsChanged() { page.refreshEntries() }
    }

    component PageButton: Button {
        id: control

        implicitHeight: 36
        implicitWidth: Math.max(84, contentItem.implicitWidth + 48)
        font.family: page.fontFamily
        font.pixelSize: 14
        font.weight: Font.Medium
        focusPolicy: Qt.StrongFocus
        Accessible.name: text
        Keys.onReturnPressed: control.clicked()
        Keys.onEnterPressed: control.clicked()

        contentItem: Text {
            textFormat: Text.PlainText
            text: control.text
            font: control.font
            color: page.styleColor("PrimaryButtonReverse")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Metrics.radius
            color: {
                var base = page.styleColor("PrimaryButton")
                return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: Metrics.radius + 3
                color: "transparent"
                border.width: Metrics.focusRingWidth
                border.color: page.styleColor("FocusRing")
                visible: control.visualFocus
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: rootWindow.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: Metrics.spacingMedium

        Image {
            id: logo
            objectName: "aboutLogo"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            source: "qrc:/windows/LoginWindow/meet_login_logo.png"
            sourceSize: Qt.size(144, 144)
            fillMode: Image.PreserveAspectFit
            smooth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("%1 logo").arg(rootWindow.productName) + page.lc

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (mouse.modifiers & Qt.ControlModifier) {
                        page.refreshEntries()
                        page.developerLinksShown = true
                    }
                }
                onDoubleClicked: {
                    if (mouse.modifiers & Qt.AltModifier)
                        rootWindow.shortcutLinkClicked("toggleSingleClick")
                }
            }
        }

        Text {
            objectName: "productName"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Metrics.spacingMedium
            horizontalAlignment: Text.AlignHCenter
            text: rootWindow.productName
            font.family: page.fontFamily
            font.pixelSize: 22
            font.weight: Font.Medium
            color: page.styleColor("Headers")
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "versionText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Qt.application.version.length > 0
                  ? qsTr("Version %1").arg(Qt.application.version) + page.lc
                  : ""
            visible: text.length > 0
            font.family: page.fontFamily
            font.pixelSize: 14
            color: page.styleColor("SecondaryText")
            Accessible.name: text
        }

        Text {
            objectName: "copyrightText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("© %1 %2. All rights reserved.").arg(rootWindow.buildYear).arg(rootWindow.organizationName) + page.lc
            font.family: page.fontFamily
            font.pixelSize: 13
            color: page.styleColor("SecondaryText")
            Accessible.name: text
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Metrics.spacingLarge
            implicitHeight: Metrics.borderWidth
            color: page.styleColor("Separators")
        }

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Metrics.spacingMedium
            text: qsTr("Built on open-source software") + page.lc
            font.family: page.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: page.styleColor("PrimaryText")
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ListView {
            id: licences
            objectName: "licenceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 60
            clip: true
            interactive: contentHeight > height
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Open-source software and licences") + page.lc
            model: [
                ["Qt 5.15", "GNU LGPL 3.0"],
                ["QXmpp", "GNU LGPL 2.1"],
                ["log4cplus", "Apache License 2.0"],
                ["Hunspell", "GNU LGPL 2.1"],
                ["Roboto", "Apache License 2.0"],
                ["Bootstrap Icons", "MIT License"]
            ]
            delegate: RowLayout {
                width: ListView.view.width
                height: 24
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData[0] + ", " + modelData[1]
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: modelData[0]
                    font.family: page.fontFamily
                    font.pixelSize: 13
                    color: page.styleColor("PrimaryContentText")
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    text: modelData[1]
                    font.family: page.fontFamily
                    font.pixelSize: 13
                    color: page.styleColor("SecondaryText")
                }
            }
            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the licences") + page.lc
            }
        }

        Flow {
            objectName: "developerLinks"
            Layout.fillWidth: true
            spacing: Metrics.spacingLarge
            visible: page.developerLinksShown && page.developerEntries.length > 0

            Repeater {
                model: page.developerEntries
                delegate: Text {
                    id: link
                    objectName: "developerLink_" + modelData
                    textFormat: Text.PlainText
                    text: page.caption(modelData)
                    font.family: page.fontFamily
                    font.pixelSize: 13
                    font.underline: linkArea.containsMouse || activeFocus
                    color: page.styleColor("AccentText")
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: rootWindow.shortcutLinkClicked(modelData)
                    Keys.onReturnPressed: rootWindow.shortcutLinkClicked(modelData)
                    Keys.onSpacePressed: rootWindow.shortcutLinkClicked(modelData)
                    MouseArea {
                        id: linkArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rootWindow.shortcutLinkClicked(modelData)
                    }
                }
            }
        }

        PageButton {
            id: closeButton
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Metrics.spacingMedium
            text: qsTr("Close") + page.lc
            focus: true
            onClicked: rootWindow.close()
        }
    }
}
