import QtQuick 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A web page in the main window: a web button's page or the hub. A title
// bar with the page's name and address, then the page itself. The web
// engine is made only while the view is shown with an http or https
// address (never at start-up); without an address the view says so.
Item {
    id: view

    property Item frame
    // Whether the view is on screen.
    property bool shown: false
    property string title: ""
    // Whether the title bar with the page's name and address shows (a
    // banner strip has none).
    property bool headerShown: true
    property string address: ""
    // The address the title bar shows (the page's own by default).
    property string shownAddress: address
    // The page's address is on its way (a login token is fetched): the view
    // shows nothing until it is there.
    property bool waiting: false
    // The page could not be had (its login token was refused).
    property bool refused: false
    // What the page's source reports as its problem, if anything.
    property string problem: ""
    // Takes the links the page opens in a new window (handleLink(url)),
    // or null to leave them unopened.
    property var linkHandler: null

    readonly property bool loadable: /^https?:\/\//i.test(address)
    // The engine could not load the address: the view says so in the
    // client's words instead of showing the engine's own error page. A new
    // address, or showing the view again, tries again.
    property bool unreachable: false
    readonly property string errorText: problem.length > 0 ? problem
                                        : refused ? qsTr("This page cannot be reached right now.") + frame.lc
                                        : waiting ? ""
                                        : address.length === 0 ? qsTr("This page has no address.") + frame.lc
                                        : !loadable ? qsTr("This page's address cannot be opened here.") + frame.lc
                                        : unreachable ? qsTr("This page cannot be reached right now.") + frame.lc
                                        : ""

    // What the engine reports of a load of the page (WebEngineLoadRequest's
    // status and error code): a failure marks the page unreachable, except
    // a load given up for another (error code -3).
    // The page loaded (WebEngineLoadRequest's status 2).
    signal pageLoaded()
    // A load ended, done or stopped (status 2 or 1); initialLoad: the first
    // since the engine was made or the address changed.
    signal loadEnded(bool initialLoad)
    // The engine's view while one is made (a WebEngineView), else null.
    readonly property var engine: content.item
    property bool firstLoadPending: true
    property bool rebuilding: false

    function loadReported(status, errorCode) {
        if (status === 2)
            pageLoaded()
        if (status === 1 || status === 2) {
            const initial = firstLoadPending
            firstLoadPending = false
            loadEnded(initial)
        }
        if (status === 3 && errorCode !== -3)
            unreachable = true
    }

    // Lets the engine's view go and makes a new one for the same address.
    function rebuild() {
        rebuilding = true
        rebuilding = false
    }

    onAddressChanged: {
        unreachable = false
        firstLoadPending = true
    }
    onShownChanged: {
        if (shown)
            unreachable = false
    }

    Accessible.role: Accessible.Pane
    Accessible.name: title

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            visible: view.headerShown
            Layout.fillWidth: true
            Layout.leftMargin: Metrics.spacingLarge
            Layout.rightMargin: Metrics.spacingLarge
            Layout.topMargin: Metrics.spacingMedium
            Layout.bottomMargin: Metrics.spacingMedium
            spacing: Metrics.spacingMedium

            Image {
                source: view.frame.iconPrefix + "mainwindow/actions/web_normal.png"
                sourceSize: Qt.size(16, 16)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "webTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: view.title
                    elide: Text.ElideRight
                    font.family: view.frame.fontFamily
                    font.pixelSize: Metrics.fontPixelSize
                    font.weight: Font.Medium
                    color: view.frame.styleColor("PrimaryText")
                }
                Text {
                    objectName: "webAddress"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: view.shownAddress
                    elide: Text.ElideMiddle
                    font.family: view.frame.fontFamily
                    font.pixelSize: 11
                    color: view.frame.styleColor("DimmedText")
                }
            }
        }

        Rectangle {
            visible: view.headerShown
            Layout.fillWidth: true
            implicitHeight: Metrics.borderWidth
            color: view.frame.styleColor("Separators")
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: content

                objectName: "webContent"
                anchors.fill: parent
                active: view.shown && view.loadable && view.problem.length === 0 && !view.rebuilding
                visible: !view.unreachable
                source: "WebContent.qml"
                onLoaded: {
                    view.firstLoadPending = true
                    item.url = Qt.binding(function() { return view.address })
                }

                Connections {
                    target: content.item
                    ignoreUnknownSignals: true
                    function onLoadingChanged(loadRequest) {
                        view.loadReported(loadRequest.status, loadRequest.errorCode)
                    }
                    function onNewViewRequested(request) {
                        if (view.linkHandler)
                            view.linkHandler.handleLink(String(request.requestedUrl))
                    }
                }
            }

            EmptyState {
                objectName: "webError"
                anchors.fill: parent
                visible: view.errorText.length > 0
                frame: view.frame
                icon: "web"
                text: view.errorText
            }
        }
    }
}
