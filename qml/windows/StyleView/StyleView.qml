import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import Quorvane.Controls 2.0
import Quorvane.Styles 2.0

// The style editor: the colours of the chosen level with their values, each
// editable, the operations on all of them, CSV import and export, and the
// font family while rootWindow.fontSelectorVisible is on.
Window {
    id: page

    // Set by the window whenever the style's colours change.
    property bool refreshRequested: false
    // The galleries of the style and of the client's items take the
    // editor's place while shown.
    property bool galleriesShown: false
    property int revision: 0
    readonly property int level: levelBox.currentIndex
    readonly property string fontFamily: newLmrsStyle.fontFamily

    backgroundColor: styleColor("ContentBackground")

    onRefreshRequestedChanged: {
        if (refreshRequested) {
            refreshRequested = false
            revision += 1
        }
    }

    function names() {
        return page.revision >= 0 ? newLmrsStyle.colorNames(page.level) : []
    }

    function colorOf(name) {
        return page.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    FileDialog {
        id: importDialog
        title: qsTr("Import colours")
        nameFilters: [qsTr("CSV files (*.csv)")]
        selectExisting: true
        onAccepted: newLmrsStyle.importCsv(fileUrl, page.level)
    }

    FileDialog {
        id: exportDialog
        title: qsTr("Export colours")
        nameFilters: [qsTr("CSV files (*.csv)")]
        selectExisting: false
        onAccepted: newLmrsStyle.exportCsv(fileUrl, rootWindow.fontSelectorVisible, page.level)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingMedium
        visible: page.galleriesShown

        Button {
            objectName: "coloursButton"
            text: qsTr("Back to the colours")
            font.family: page.fontFamily
            onClicked: page.galleriesShown = false
        }

        Flickable {
            objectName: "galleryView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: galleryLoader.width
            contentHeight: galleryLoader.height
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the gallery") }

            Loader {
                id: galleryLoader
                active: page.galleriesShown
                source: "StyleGallery.qml"
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Metrics.spacingLarge
        spacing: Metrics.spacingMedium
        visible: !page.galleriesShown

        ComboBox {
            id: levelBox
            objectName: "levelBox"
            Layout.fillWidth: true
            font.family: page.fontFamily
            model: [qsTr("Basic"), qsTr("Standard"), qsTr("Advanced")]
            currentIndex: 0
            Accessible.name: qsTr("Colour level")
        }

        RowLayout {
            objectName: "fontRow"
            Layout.fillWidth: true
            visible: rootWindow.fontSelectorVisible
            spacing: Metrics.spacingMedium

            Text {
                textFormat: Text.PlainText
                text: qsTr("Font family")
                font.family: page.fontFamily
                font.pixelSize: 13
                color: page.styleColor("PrimaryContentText")
            }
            TextField {
                objectName: "fontField"
                Layout.fillWidth: true
                text: newLmrsStyle.fontFamily
                font.family: page.fontFamily
                selectByMouse: true
                Accessible.name: qsTr("Font family")
                onEditingFinished: newLmrsStyle.fontFamily = text
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: page.styleColor("MainBackground")
            border.width: Metrics.borderWidth
            border.color: page.styleColor("PrimarySeparator")
            radius: Metrics.radius

            ListView {
                id: colourList
                objectName: "colourList"
                anchors.fill: parent
                anchors.margins: Metrics.borderWidth
                clip: true
                model: page.names()
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Colours")

                delegate: RowLayout {
                    width: ListView.view.width
                    spacing: Metrics.spacingMedium

                    Rectangle {
                        Layout.leftMargin: Metrics.spacingMedium
                        width: 20
                        height: 20
                        radius: 3
                        color: page.colorOf(modelData)
                        border.width: 1
                        border.color: page.styleColor("PrimarySeparator")
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: modelData
                        elide: Text.ElideRight
                        font.family: page.fontFamily
                        font.pixelSize: 12
                        color: page.styleColor("PrimaryContentText")
                    }
                    TextField {
                        Layout.preferredWidth: 90
                        Layout.rightMargin: Metrics.spacingMedium
                        text: String(page.colorOf(modelData))
                        font.family: "monospace"
                        font.pixelSize: 12
                        selectByMouse: true
                        Accessible.name: modelData
                        onEditingFinished: newLmrsStyle.changeColor(modelData, text)
                    }
                }
                ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll the colours") }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Metrics.spacingSmall

            Button {
                objectName: "randomizeButton"
                text: qsTr("Randomize all")
                font.family: page.fontFamily
                onClicked: newLmrsStyle.randomizeAll(page.level)
            }
            Button {
                objectName: "invertButton"
                text: qsTr("Invert all")
                font.family: page.fontFamily
                onClicked: newLmrsStyle.invertAll(page.level)
            }
            Button {
                objectName: "defaultsButton"
                text: qsTr("Defaults")
                font.family: page.fontFamily
                onClicked: newLmrsStyle.setDefaults(page.level)
            }
            Button {
                objectName: "importButton"
                text: qsTr("Import")
                font.family: page.fontFamily
                onClicked: importDialog.open()
            }
            Button {
                objectName: "galleriesButton"
                text: qsTr("Galleries")
                font.family: page.fontFamily
                onClicked: page.galleriesShown = true
            }
            Button {
                objectName: "exportButton"
                text: qsTr("Export")
                font.family: page.fontFamily
                onClicked: {
                    exportDialog.folder = exportDialog.shortcuts.documents
                    exportDialog.open()
                }
            }
        }
    }
}
