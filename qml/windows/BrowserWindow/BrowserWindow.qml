import QtQuick 2.15
import QtQuick.Controls 2.15
import QtWebEngine 1.10
import Quorvane 2.0

// One web view on rootWindow.url. With rootWindow.webCachePath the view keeps
// its storage there; without it the profile is off the record and nothing
// of the visit stays on disk. The page title becomes the window title, and
// the window takes the size of the page's content once it is known.
Item {
    id: page

    WebEngineProfile {
        id: profile
        storageName: rootWindow.webCachePath.length > 0 ? "WebPortal" : ""
        offTheRecord: rootWindow.webCachePath.length === 0
        persistentStoragePath: rootWindow.webCachePath
        cachePath: rootWindow.webCachePath.length > 0 ? rootWindow.webCachePath + "/cache" : ""
    }

    WebEngineView {
        id: view
        objectName: "browserView"
        anchors.fill: parent
        profile: profile
        url: rootWindow.url
        enabled: !view.loading
        Accessible.name: qsTr("Web page") + rootWindow.languageChangeProperty

        onTitleChanged: rootWindow.title = title
        onNewViewRequested: request.openIn(view)
        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadFailedStatus)
                Logger.jsLog(Logger.EWarning, "Web page failed to load (" + loadRequest.errorCode + ")")
            var size = view.contentsSize
            if (size.width > 0 && size.height > 0
                    && (Math.round(size.width) !== rootWindow.width || Math.round(size.height) !== rootWindow.height)) {
                rootWindow.width = Math.round(size.width)
                rootWindow.height = Math.round(size.height)
                rootWindow.ensureWindowFitsScreen(Qt.size(rootWindow.width, rootWindow.height))
                rootWindow.positionWindowToCenter()
            }
        }
    }

    BusyIndicator {
        objectName: "browserBusy"
        anchors.centerIn: parent
        running: view.loading
        visible: running
        Accessible.name: qsTr("Loading") + rootWindow.languageChangeProperty
    }
}
