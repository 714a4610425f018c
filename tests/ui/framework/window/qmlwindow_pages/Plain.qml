import QtQuick 2.15

Item {
    width: 320
    height: 200
    // One entry per evaluation of the translated title.
    property var translations: []
    property string title: { translations.push(1); return qsTr("Title") + languageChangeProperty }
    property bool seesWindow: rootWindow === rootView
}
