import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../MainWindow" as MainParts

// The session's right pane, at the right of the stage and as tall as it:
// the information pane (the room, the contact, the shared files), the chat
// or the caller's information page, one at a time; the session's UI data
// decides which is open and keeps the choice. Closed, it takes no room in
// the layout.
Rectangle {
    id: pane

    property Item frame
    // The session's CommsSessionUiData.
    property QtObject uiData: null
    property string title: ""
    property string stateText: ""

    // CommsUIDefs.Participants is 4.
    readonly property bool participantsOpen: uiData !== null && uiData.infoPaneView === 4
    readonly property bool infoOpen: uiData !== null && uiData.infoPaneVisible && !participantsOpen
    readonly property bool chatOpen: uiData !== null && uiData.rightPaneChatVisible
    readonly property bool webOpen: uiData !== null && uiData.hubVisible
    readonly property QtObject webLoader: uiData !== null ? uiData.hubUrlLoader : null
    // The contact card of the session's party (its ContactCardData); shown
    // in the information pane of a session with one party.
    readonly property QtObject cardData: uiData !== null ? uiData.contactCardData : null
    readonly property bool cardShown: infoOpen && cardData !== null && cardData.contact !== null
                                      && uiData.contactCardName !== ""

    visible: infoOpen || participantsOpen || chatOpen || webOpen
    implicitWidth: uiData !== null ? uiData.rightPaneWidth : 248
    color: frame.styleColor("ContentBackground")

    // The line between the stage and the pane.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Metrics.borderWidth
        color: pane.frame.styleColor("Separators")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Metrics.borderWidth
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Metrics.spacingLarge
            spacing: Metrics.spacingMedium

            Text {
                objectName: "paneTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: (pane.webOpen ? qsTr("Caller information")
                                    : pane.chatOpen ? qsTr("Chat")
                                    : pane.participantsOpen ? qsTr("Participants") : qsTr("Information")) + pane.frame.lc
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.subtitlePixelSize
                font.weight: Font.Medium
                color: pane.frame.styleColor("Headers")
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            PaneToggle {
                objectName: "paneClose"
                frame: pane.frame
                iconPath: "components/inputs/close_normal.png"
                text: qsTr("Close") + pane.frame.lc
                onClicked: {
                    if (pane.webOpen)
                        pane.uiData.hubVisible = false
                    else if (pane.chatOpen)
                        pane.uiData.rightPaneChatVisible = false
                    else if (pane.uiData.infoPaneView === 1 && pane.cardData !== null)
                        pane.cardData.close()
                    else
                        pane.uiData.infoPaneView = 0
                }
            }
        }

        // The information: who the session is with and where it stands,
        // then the files shared in it.
        ColumnLayout {
            objectName: "infoPane"
            visible: pane.infoOpen
            Layout.fillWidth: true
            // A contact card takes the room the pane has.
            Layout.fillHeight: pane.cardShown
            Layout.leftMargin: Metrics.spacingLarge
            Layout.rightMargin: Metrics.spacingLarge
            spacing: Metrics.spacingMedium

            // A contact card heads itself with the name.
            Text {
                visible: !pane.cardShown
                textFormat: Text.PlainText
                text: qsTr("Contact") + pane.frame.lc
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                font.weight: Font.Medium
                color: pane.frame.styleColor("SecondaryText")
            }

            Text {
                objectName: "infoPaneName"
                visible: !pane.cardShown
                textFormat: Text.PlainText
                Layout.fillWidth: true
                // The contact card names whom it shows (the party, or a
                // participant it was opened for).
                text: pane.uiData !== null && pane.uiData.infoPaneView === 1 && pane.uiData.contactCardName !== ""
                      ? pane.uiData.contactCardName : pane.title
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                font.weight: Font.Medium
                color: pane.frame.styleColor("PrimaryText")
                elide: Text.ElideRight
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: pane.stateText + pane.frame.lc
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: pane.frame.styleColor("SecondaryText")
                elide: Text.ElideRight
            }

            ScrollView {
                id: cardScroll

                objectName: "contactCardScroll"
                visible: pane.cardShown
                Layout.fillWidth: true
                Layout.topMargin: Metrics.spacingMedium
                Layout.fillHeight: true
                Layout.preferredHeight: contactCard.implicitHeight
                Layout.minimumHeight: Math.min(contactCard.implicitHeight, 160)
                clip: true
                contentWidth: availableWidth

                ContactCard {
                    id: contactCard

                    objectName: "contactCard"
                    width: cardScroll.availableWidth
                    frame: pane.frame
                    cardData: pane.cardData
                }
            }

            // A card opened without a mode shows its contact, or offers to
            // add one that is not stored yet.
            Connections {
                target: pane
                function onCardShownChanged() {
                    if (pane.cardShown && pane.cardData.mode === 0)
                        pane.cardData.mode = pane.cardData.newContact ? 2 : 1
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Metrics.spacingMedium
                implicitHeight: Metrics.borderWidth
                color: pane.frame.styleColor("Separators")
            }

            Text {
                textFormat: Text.PlainText
                Layout.topMargin: Metrics.spacingMedium
                text: qsTr("Files") + pane.frame.lc
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                font.weight: Font.Medium
                color: pane.frame.styleColor("SecondaryText")
            }

            Text {
                objectName: "noFiles"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("No files were shared in this conversation.") + pane.frame.lc
                font.family: pane.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: pane.frame.styleColor("DimmedText")
            }
        }

        Item {
            visible: pane.infoOpen && !pane.cardShown
            Layout.fillHeight: true
        }

        // The conference's participants.
        ParticipantsView {
            objectName: "participantsView"
            visible: pane.participantsOpen
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Metrics.spacingMedium
            Layout.rightMargin: Metrics.spacingMedium
            frame: pane.frame
            uiData: pane.participantsOpen ? pane.uiData : null
        }

        // The chat of the session; a call without a chat shows where its
        // messages will be.
        Item {
            objectName: "chatArea"
            visible: pane.chatOpen
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                anchors.fill: parent
                active: pane.chatOpen && pane.uiData !== null && pane.uiData.hasChat
                // By address: a pane without a chat never compiles the chat's.
                Component.onCompleted: setSource("Chat/ChatPage.qml", {
                                                     "objectName": "paneChatPage",
                                                     "frame": pane.frame,
                                                     "uiData": pane.uiData
                                                 })
            }

            Column {
                anchors.centerIn: parent
                visible: pane.uiData === null || !pane.uiData.hasChat
                width: Math.min(parent.width - 2 * Metrics.spacingLarge, 280)
                spacing: Metrics.spacingMedium

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: pane.frame.iconPrefix + "mainwindow/empty/chats_normal.png"
                    sourceSize: Qt.size(40, 40)
                    Accessible.ignored: true
                }

                Text {
                    objectName: "chatPlaceholder"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Messages of this conversation show here.") + pane.frame.lc
                    font.family: pane.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: pane.frame.styleColor("DimmedText")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        // The caller's information: the session's web-pop page, loaded
        // again with each pop. Only web addresses load (the view refuses
        // any other).
        // The same page is the session's hub: after each finished load it
        // gets the session's data, and each change of them, as a message at
        // the hub's own origin only (the session's UI data writes the script
        // and gives none for a page elsewhere).
        MainParts.WebView {
            id: hubView

            objectName: "webPopView"
            visible: pane.webOpen
            Layout.fillWidth: true
            Layout.fillHeight: true
            shown: visible
            headerShown: false
            frame: pane.frame
            title: qsTr("Caller information") + pane.frame.lc
            address: pane.webLoader !== null ? String(pane.webLoader.url) : ""
            onPageLoaded: if (pane.webLoader !== null) pane.webLoader.onPageLoaded()
            onLoadEnded: if (pane.uiData !== null) pane.uiData.initializeHubJson(initialLoad)

            function postData() {
                const page = hubView.engine
                if (page === null || page.loading || pane.uiData === null)
                    return
                const script = pane.uiData.hubPostScript(page.url)
                if (script.length > 0)
                    page.runJavaScript(script)
            }

            Connections {
                target: pane.uiData
                function onContextualJsonChanged() { hubView.postData() }
                function onReloadComponent() { hubView.rebuild() }
            }
        }
    }
}
