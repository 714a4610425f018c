import QtQuick 2.15
import QtWebEngine 1.10

// The meeting service's authorisation page. After each finished load the
// page hands the address and title to the dialog, which takes the code only
// from a page of the service; a failed load answers without a code.
Item {
    id: page

    WebEngineView {
        id: view
        objectName: "authorisationView"
        anchors.fill: parent
        url: rootView.url
        Accessible.name: qsTr("Meeting service sign-in page") + rootWindow.languageChangeProperty

        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadFailedStatus)
                rootView.pageLoadFailed()
            else if (loadRequest.status === WebEngineView.LoadSucceededStatus
                     || loadRequest.status === WebEngineView.LoadStoppedStatus)
                rootView.pageLoaded(view.url, view.title)
        }
        // The service may set the title after the load has finished.
        onTitleChanged: {
            if (!view.loading)
                rootView.pageLoaded(view.url, view.title)
        }
        onNewViewRequested: request.openIn(view)
    }
}
