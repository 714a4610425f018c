import QtQuick 2.15
import QtWebEngine 1.10

// The web engine's view of a main-window web page; loaded only while such
// a page is shown.
WebEngineView {
    objectName: "webEngineView"
    Accessible.role: Accessible.Document
}
