import QtQuick 2.15
import QtWebEngine 1.10
import Quorvane 2.0

// The single-sign-on activation page in a web view of its own, with its own
// persistent storage (rootView.webCachePath). The web page's title becomes
// the window's title.
Item {
    id: page

    WebEngineProfile {
        id: profile
        storageName: "SignInActivation"
        offTheRecord: false
        // An empty path leaves the profile's default storage in place.
        persistentStoragePath: rootView.webCachePath
        cachePath: rootView.webCachePath.length > 0 ? rootView.webCachePath + "/cache" : ""
    }

    WebEngineView {
        id: view
        objectName: "activationView"
        anchors.fill: parent
        profile: profile
        url: rootView.url
        Accessible.name: qsTr("Sign-in page") + rootWindow.languageChangeProperty

        onTitleChanged: rootView.setWindowTitle(title)
        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadFailedStatus)
                Logger.jsLog(Logger.EWarning, "Sign-in activation page failed to load (" + loadRequest.errorCode + ")")
        }
        onNewViewRequested: request.openIn(view)
    }
}
