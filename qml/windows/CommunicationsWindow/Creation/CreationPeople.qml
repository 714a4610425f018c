import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0
import "../../MainWindow" as MainParts

// The people of a creation tab (creationData): a search field, the people
// it finds that nobody chose yet (a click or Enter chooses one; Enter with
// nothing found takes the text as an address), and the people
// chosen, each with a button that takes them out again. Names and
// addresses come from outside: plain text on one line, elided.
ColumnLayout {
    id: people

    property Item frame
    property QtObject creationData: null
    readonly property QtObject selection: creationData !== null ? creationData.contactSelectionModel : null
    readonly property bool hasInput: searchField.text.length > 0 || (selection !== null && selection.count > 0)
    // Pictures of people as the user chose to see them, presence where the
    // provider shows it.
    readonly property bool picturesShown: creationData !== null && creationData.profilePictureHelper !== null
                                          && creationData.profilePictureHelper.showProfilePictures
    readonly property bool presenceShown: creationData !== null && creationData.configXML !== null
                                          && creationData.configXML.presenceEnabled

    spacing: Metrics.spacingSmall

    function focusSearch() { searchField.forceActiveFocus() }

    function acceptTyped() {
        if (creationData === null || selection === null)
            return
        if (creationData.searchResults.length > 0) {
            choose(creationData.searchResults[0].contact)
        } else if (searchField.text.trim().length > 0 && selection.addAddress(searchField.text)) {
            searchField.clear()
            creationData.searchText = ""
        }
    }

    // Chooses a contact the search found and starts the next search afresh.
    function choose(contact) {
        if (selection === null || !selection.addContact(contact))
            return
        searchField.clear()
        creationData.searchText = ""
    }

    CreationTextField {
        id: searchField

        objectName: "creationSearchField"
        Layout.fillWidth: true
        frame: people.frame
        placeholderText: qsTr("Search for people") + people.frame.lc
        maximumLength: 256
        onTextEdited: {
            if (people.creationData !== null)
                people.creationData.searchText = text
        }
        // Enter chooses the first person found, or else takes the text as
        // an address (an invalid one is marked and stops the finishing).
        onAccepted: people.acceptTyped()
    }

    Repeater {
        objectName: "creationSearchResults"
        model: people.creationData !== null ? people.creationData.searchResults : []

        delegate: ItemDelegate {
            objectName: "creationSearchResult"
            Layout.fillWidth: true
            text: modelData.name
            font.family: people.frame.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            Accessible.name: modelData.name
            contentItem: RowLayout {
                spacing: Metrics.spacingSmall

                MainParts.Avatar {
                    objectName: "creationResultAvatar"
                    frame: people.frame
                    size: 24
                    avatarKey: people.picturesShown ? modelData.address : ""
                    initials: modelData.name.length > 0 ? modelData.name.charAt(0).toUpperCase() : ""
                    presenceColorName: people.presenceShown ? modelData.presenceColor : ""
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: modelData.name
                    elide: Text.ElideRight
                    font.family: people.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    color: people.frame.styleColor("PrimaryText")
                }
            }
            // The page chooses: choosing takes this row away.
            onClicked: people.choose(modelData.contact)
        }
    }

    Flow {
        objectName: "creationChosenPeople"
        Layout.fillWidth: true
        spacing: Metrics.spacingSmall

        Repeater {
            model: people.selection

            delegate: Button {
                objectName: "creationChosenPerson"
                // One plain line per person; the cross takes them out.
                text: model.name + "  \u2715"
                width: Math.min(implicitWidth, people.width)
                font.family: people.frame.fontFamily
                font.pixelSize: Metrics.fontPixelSize
                Accessible.name: qsTr("Remove %1").arg(model.name) + people.frame.lc
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: parent.text
                    elide: Text.ElideRight
                    font: parent.font
                    color: model.valid ? people.frame.styleColor("PrimaryText")
                                       : people.frame.styleColor("ErrorText")
                }
                // The chip's fill follows the window's colours, as its text
                // does, so the name reads in the dark style too.
                background: Rectangle {
                    implicitHeight: 28
                    radius: Metrics.radius
                    color: people.frame.styleColor(parent.hovered ? "HoverBackground" : "HighlightedBackground")
                    border.width: parent.activeFocus ? Metrics.focusRingWidth : 0
                    border.color: people.frame.styleColor("FocusRing")
                }
                onClicked: people.selection.removeAt(index)
            }
        }
    }

    Text {
        objectName: "creationInvalidNames"
        Layout.fillWidth: true
        visible: people.creationData !== null && people.creationData.hasInvalidNames
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("Some of the addresses are not valid.") + people.frame.lc
        font.family: people.frame.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        color: people.frame.styleColor("ErrorText")
    }
}
