import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The hover card: the contact's picture with its presence, the name and
// the presence text, the chat message and its time for a chat preview, and
// the call and chat buttons of the card's actions provider. The extended
// card (Ctrl held when it opened, or Contact Details chosen) adds the
// address and the provider's other actions. For a conversation it shows the conversation's name.
//
// The window takes the size of this page, and the card never takes the
// keyboard focus: its buttons answer the mouse only.
Rectangle {
    id: card

    readonly property QtObject uiStyle: typeof newLmrsStyle !== "undefined" ? newLmrsStyle : null
    readonly property string fontFamily: uiStyle ? uiStyle.fontFamily : "Roboto"
    readonly property string lc: rootWindow.languageChangeProperty
    property string iconPrefix: brandedImgs.pathPrefix()
    // Advances with every colour change, so that colour bindings read again.
    property int styleRevision: 0

    readonly property QtObject shownContact: rootWindow.contact
    readonly property QtObject shownConversation: rootWindow.conversation
    readonly property bool extended: rootWindow.isExtended
    // The provider's actions as rows (actionId, text, enabled, iconName).
    readonly property var actions: rootWindow.actionsProvider
                                   && typeof rootWindow.actionsProvider.rowCount === "function"
                                   ? rootWindow.actionsProvider : null

    readonly property string name: shownContact ? (shownContact.displayName || shownContact.address || "")
                                 : shownConversation ? (shownConversation.displayName || shownConversation.name
                                                        || shownConversation.title || "")
                                 : ""
    readonly property int presenceState: shownContact && shownContact.presenceState !== undefined
                                         ? shownContact.presenceState : -1
    readonly property string presenceText: presenceState >= 0 && typeof presenceHelper !== "undefined" && presenceHelper
                                           ? presenceHelper.availabilityText(presenceState) + lc : ""

    function styleColor(name) {
        if (styleRevision < 0 || !uiStyle)
            return "transparent"
        return uiStyle.getColor(name)
    }
    // Chat (3), call (4), the other call (5), video call (6) and Contact
    // Details (18) are the card's buttons; Contact Details turns it into the
    // extended card, which shows every other action.
    function isShownAction(actionId) {
        if (actionId === 18)
            return !extended
        return extended || (actionId >= 3 && actionId <= 6)
    }
    function actionIcon(actionId) {
        switch (actionId) {
        case 3: return "chat"
        case 4: return "call"
        case 5: return "other_call"
        case 6: return "video"
        case 8: return "room"
        default: return "details"
        }
    }

    width: 296
    height: Math.ceil(content.implicitHeight) + 2 * Metrics.spacingLarge
    color: styleColor("ContentBackground")
    border.width: Metrics.borderWidth
    border.color: styleColor("Separators")

    Accessible.role: Accessible.ToolTip
    Accessible.name: presenceText.length > 0 ? name + ", " + presenceText : name

    Connections {
        target: card.uiStyle
        ignoreUnknownSignals: true
        function onColorsChanged() {
            card.styleRevision++
            Qt.callLater(function() { card.iconPrefix = brandedImgs.pathPrefix() })
        }
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingMedium

        RowLayout {
            Layout.fillWidth: true
            spacing: Metrics.spacingMedium + Metrics.spacingSmall

            Item {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: card.styleColor("AvatarBackground")

                    Text {
                        objectName: "cardInitials"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: picture.status !== Image.Ready
                        text: rootWindow.initialsOf(card.name)
                        font.family: card.fontFamily
                        font.pixelSize: Metrics.titlePixelSize
                        font.weight: Font.Medium
                        color: card.styleColor("PrimaryText")
                    }
                }

                Image {
                    id: picture

                    anchors.fill: parent
                    visible: status === Image.Ready
                    asynchronous: true
                    source: card.shownContact && card.shownContact.address
                            ? "image://avatars/" + encodeURIComponent(card.shownContact.address)
                              + "/_regular/avatar" : ""
                    sourceSize: Qt.size(48, 48)
                }

                Rectangle {
                    readonly property string colorName: card.presenceState >= 0
                                                        ? rootWindow.stateColorName(card.presenceState) : ""
                    visible: colorName.length > 0
                    width: 14
                    height: 14
                    radius: 7
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    color: visible ? card.styleColor(colorName) : "transparent"
                    border.width: 2
                    border.color: card.styleColor("ContentBackground")
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Metrics.spacingSmall

                Text {
                    objectName: "cardName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.name
                    elide: Text.ElideRight
                    font.family: card.fontFamily
                    font.pixelSize: Metrics.subtitlePixelSize
                    font.weight: Font.Medium
                    color: card.styleColor("PrimaryText")
                }

                Text {
                    objectName: "cardPresence"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: card.presenceText
                    elide: Text.ElideRight
                    font.family: card.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: card.styleColor("SecondaryText")
                }

                Text {
                    objectName: "cardAddress"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: card.extended && text.length > 0
                    text: card.shownContact && card.shownContact.address ? card.shownContact.address : ""
                    elide: Text.ElideRight
                    font.family: card.fontFamily
                    font.pixelSize: Metrics.captionPixelSize
                    color: card.styleColor("DimmedText")
                }
            }
        }

        // The chat preview: the message and its time.
        ColumnLayout {
            Layout.fillWidth: true
            visible: rootWindow.chatMessage.length > 0
            spacing: Metrics.spacingSmall

            Text {
                objectName: "cardMessage"
                Layout.fillWidth: true
                text: rootWindow.chatMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                font.family: card.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                color: card.styleColor("PrimaryText")
            }

            Text {
                objectName: "cardMessageTime"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: rootWindow.isArchivedConversation
                      //: The time of an archived conversation's message, as in "10:42 (archived)".
                      ? qsTr("%1 (archived)").arg(rootWindow.chatMessageTimestamp) + card.lc
                      : rootWindow.chatMessageTimestamp
                font.family: card.fontFamily
                font.pixelSize: Metrics.captionPixelSize
                color: card.styleColor("DimmedText")
            }
        }

        Flow {
            Layout.fillWidth: true
            visible: card.shownContact !== null && actionButtons.count > 0
            spacing: Metrics.spacingSmall

            Repeater {
                id: actionButtons

                model: card.shownContact ? card.actions : null

                delegate: Rectangle {
                    id: actionButton

                    readonly property bool preferred: model.actionId === rootWindow.defaultCallActionId

                    objectName: "cardAction"
                    visible: card.isShownAction(model.actionId)
                    width: visible ? actionRow.implicitWidth + 2 * Metrics.spacingMedium : 0
                    height: visible ? 32 : 0
                    radius: Metrics.radius
                    opacity: model.enabled ? 1 : 0.5
                    color: actionMouse.containsMouse && model.enabled ? card.styleColor("HoverBackground")
                                                                     : "transparent"
                    border.width: Metrics.borderWidth
                    border.color: preferred ? card.styleColor("AccentText") : card.styleColor("Separators")
                    Accessible.role: Accessible.Button
                    Accessible.name: model.text

                    RowLayout {
                        id: actionRow

                        anchors.centerIn: parent
                        spacing: Metrics.spacingSmall

                        Image {
                            source: card.iconPrefix + "mainwindow/actions/" + card.actionIcon(model.actionId) + "_normal.png"
                            sourceSize: Qt.size(16, 16)
                        }

                        Text {
                            textFormat: Text.PlainText
                            text: model.text
                            font.family: card.fontFamily
                            font.pixelSize: Metrics.fontPixelSize
                            font.weight: actionButton.preferred ? Font.Medium : Font.Normal
                            color: card.styleColor("PrimaryText")
                        }
                    }

                    MouseArea {
                        id: actionMouse

                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: model.enabled
                        onClicked: {
                            card.actions.triggerAction(model.actionId)
                            // Contact Details shows them on this card.
                            if (model.actionId !== 18)
                                rootWindow.hide()
                        }
                    }
                }
            }
        }
    }

    // The pointer leaving the card lets it go (the list's own hide request
    // does not reach it while the pointer is here).
    HoverHandler {
        id: cardHover
        onHoveredChanged: {
            if (!hovered)
                rootWindow.hideIfMouseOutside()
        }
    }
}
