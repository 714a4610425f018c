import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane 2.0
import Quorvane.Styles 2.0

// The proxy item: no proxy, the system's, or the client's own with its
// server and port and its secure server and port. The item checks and
// stores each value; a refused one stays in its field with the reason below.
// Needs `newLmrsStyle`.
ColumnLayout {
    id: proxy

    // The ProxySelectionItem shown.
    property QtObject item: null
    property bool stacked: false
    property Item focusTarget: null

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    spacing: Metrics.spacingSmall

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: proxy.item ? proxy.item.description : ""
        font.family: newLmrsStyle.fontFamily
        font.pixelSize: Metrics.fontPixelSize
        font.bold: true
        color: proxy.styleColor("PrimaryText")
    }

    ButtonGroup { id: modes }

    Repeater {
        model: [
            { "text": qsTr("No proxy"), "mode": 0 },
            { "text": qsTr("Use the system's proxy"), "mode": 1 },
            { "text": qsTr("Manual"), "mode": 2 }
        ]
        delegate: RadioButton {
            id: radio
            objectName: "proxyMode" + modelData.mode
            ButtonGroup.group: modes
            checked: proxy.item !== null && (modelData.mode === 0 ? proxy.item.noProxy
                                             : modelData.mode === 1 ? proxy.item.systemProxy
                                                                    : proxy.item.clientProxy)
            focusPolicy: Qt.StrongFocus
            padding: 0
            text: modelData.text
            font.family: newLmrsStyle.fontFamily
            font.pixelSize: Metrics.fontPixelSize
            Accessible.name: text
            onToggled: {
                if (!checked)
                    return
                if (modelData.mode === 0)
                    proxy.item.noProxy = true
                else if (modelData.mode === 1)
                    proxy.item.systemProxy = true
                else
                    proxy.item.clientProxy = true
                manual.visible = proxy.item.clientProxy
            }
            Component.onCompleted: if (modelData.mode === 0) proxy.focusTarget = radio
            indicator: Rectangle {
                implicitWidth: 16
                implicitHeight: 16
                x: radio.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                radius: 8
                color: proxy.styleColor("ContentBackground")
                border.width: radio.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
                border.color: radio.visualFocus ? proxy.styleColor("FocusRing") : proxy.styleColor("Separators")

                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    radius: 4
                    visible: radio.checked
                    color: proxy.styleColor("PrimaryButton")
                }
            }
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: radio.indicator.width + Metrics.spacingMedium
                text: radio.text
                font: radio.font
                wrapMode: Text.Wrap
                color: proxy.styleColor("PrimaryText")
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    ColumnLayout {
        id: manual
        objectName: "proxyManual"
        Layout.fillWidth: true
        Layout.leftMargin: Metrics.spacingLarge
        spacing: Metrics.spacingSmall
        visible: proxy.item !== null && proxy.item.clientProxy

        Repeater {
            model: [
                { "label": qsTr("Server"), "key": "server", "port": false },
                { "label": qsTr("Port"), "key": "port", "port": true },
                { "label": qsTr("Secure server"), "key": "secureServer", "port": false },
                { "label": qsTr("Secure port"), "key": "securePort", "port": true }
            ]
            delegate: SettingsLabelledField {
                objectName: "proxyField_" + modelData.key
                Layout.fillWidth: true
                stacked: proxy.stacked
                label: modelData.label
                text: proxy.item ? proxy.item[modelData.key] : ""
                field.inputMethodHints: modelData.port ? Qt.ImhDigitsOnly : Qt.ImhNoAutoUppercase
                onCommitted: proxy.item[modelData.key] = text
            }
        }

        Text {
            objectName: "proxyRefusal"
            Layout.fillWidth: true
            visible: text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: proxy.item ? proxy.item.refusal : ""
            font.family: newLmrsStyle.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: proxy.styleColor("ErrorText")
        }
    }
}
