import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quorvane.Styles 2.0

// A round call control with its caption below. With an actionId it
// stands for the session's call-menu action of that id: enabled and
// checked as the action is, and triggering it; without the action it
// shows disabled. A control driven by the window instead binds enabled and
// active itself and acts in onClicked.
AbstractButton {
    id: control

    property Item frame
    // The session's CommsSessionUiData, whose call-menu actions the control
    // stands for.
    property QtObject uiData: null
    property bool sessionOver: false
    property int actionId: -1
    property string iconName: ""
    property bool danger: false
    property bool positive: false
    // Shown switched on (a held call, a muted microphone).
    property bool active: checked
    // The session's action (null when the session offers none).
    readonly property QtObject sessionAction: actionId >= 0 && !control.sessionOver && uiData !== null
                                              ? uiData.callAction(actionId) : null

    enabled: sessionAction !== null && sessionAction.enabled
    checkable: sessionAction !== null && sessionAction.checkable
    checked: sessionAction !== null && sessionAction.checked
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    implicitWidth: Math.max(circle.implicitWidth, caption.implicitWidth)
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable || active
    Accessible.checked: active

    onClicked: {
        if (sessionAction !== null)
            sessionAction.trigger()
    }
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: ColumnLayout {
        id: column

        spacing: Metrics.spacingSmall
        opacity: control.enabled ? 1.0 : 0.4

        Rectangle {
            id: circle

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 48
            implicitHeight: 48
            radius: width / 2
            color: {
                var base = control.danger ? control.frame.styleColor("SymbolicRed")
                                          : control.positive ? control.frame.styleColor("SymbolicGreen")
                                          : control.active ? control.frame.styleColor("PrimaryButton")
                                                           : control.frame.styleColor("Gray70")
                return control.down ? Qt.darker(base, 1.2) : control.hovered ? Qt.darker(base, 1.1) : base
            }

            Image {
                anchors.centerIn: parent
                source: control.iconName.length > 0 ? control.frame.iconPrefix + "call/" + control.iconName + "_normal.png" : ""
                sourceSize: Qt.size(24, 24)
                Accessible.ignored: true
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: width / 2
                color: "transparent"
                border.width: Metrics.focusRingWidth
                border.color: control.frame.styleColor("FocusRing")
                visible: control.visualFocus
            }
        }

        Text {
            id: caption
            textFormat: Text.PlainText

            Layout.alignment: Qt.AlignHCenter
            text: control.text
            font.family: control.frame.fontFamily
            font.pixelSize: Metrics.captionPixelSize
            color: control.frame.styleColor("SecondaryText")
        }
    }

    background: null
}
