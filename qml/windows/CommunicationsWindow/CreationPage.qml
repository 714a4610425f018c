import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// The page of a creation tab (creationData, a CreationUiData): its name as
// heading and the form of its mode. A new contact is the contact card in
// add mode: adding it closes the tab, and what is typed there counts as
// input, so closing the tab asks first. The other modes load their page
// (creationData.source), whose own hasInputData counts the same way.
Rectangle {
    id: creationPage

    property Item frame
    property QtObject creationData: null

    readonly property int mode: creationData !== null ? creationData.mode : -1

    color: frame.styleColor("MainBackground")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingMedium

        Text {
            objectName: "creationTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: creationPage.creationData !== null ? creationPage.creationData.modeName : ""
            elide: Text.ElideRight
            font.family: creationPage.frame.fontFamily
            font.pixelSize: Metrics.titlePixelSize
            font.weight: Font.Medium
            color: creationPage.frame.styleColor("PrimaryText")
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ScrollView {
            id: cardScroll

            objectName: "creationContactScroll"
            visible: creationPage.mode === 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: 560
            clip: true
            contentWidth: availableWidth

            ContactCard {
                id: contactCard

                objectName: "creationContactCard"
                width: cardScroll.availableWidth
                frame: creationPage.frame
                shownInInfoPane: false
                cardData: creationPage.mode === 2 && creationPage.creationData !== null
                          ? creationPage.creationData.contactCardData : null
                onEditsChanged: {
                    if (creationPage.creationData !== null && creationPage.mode === 2)
                        creationPage.creationData.hasInputData = Object.keys(edits).length > 0
                }
            }
        }

        Loader {
            id: formLoader

            objectName: "creationForm"
            visible: active
            active: creationPage.mode !== 2 && creationPage.creationData !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: 560
            onActiveChanged: load()
            Component.onCompleted: load()

            function load() {
                if (active)
                    setSource(creationPage.creationData.source,
                              { "frame": creationPage.frame, "creationData": creationPage.creationData })
            }

            onLoaded: pushInput()

            function pushInput() {
                if (item !== null && creationPage.creationData !== null)
                    creationPage.creationData.hasInputData = item.hasInputData
            }

            Connections {
                target: formLoader.item
                function onHasInputDataChanged() { formLoader.pushInput() }
            }
        }
    }
}
