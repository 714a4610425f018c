import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import Quorvane.Styles 2.0

// The tooltip of every page, in the client's style: its font, its tooltip
// colours and its corner radius. The style object is the one of the window
// the tooltip shows in; it follows that style's changes. Every other control
// comes from the standard style. Tooltip texts may come from outside, so
// they are shown as plain text. It shows only while the window says the
// signed-in account's "Show tooltips" setting is on; asked at each opening,
// and otherwise closed again before it is drawn.
T.ToolTip {
    id: control

    readonly property QtObject hostWindow: parent ? parent.Window.window : null
    readonly property QtObject uiStyle: hostWindow && hostWindow.newLmrsStyle !== undefined ? hostWindow.newLmrsStyle : null
    // Advances with every colour change of the style.
    property int styleRevision: 0
    // Set as the tooltip opens: the setting is off.
    property bool switchedOff: false

    function styleColor(name) {
        return styleRevision >= 0 && uiStyle ? uiStyle.getColor(name) : "transparent"
    }

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - Metrics.spacingSmall

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    margins: Metrics.spacingSmall
    leftPadding: Metrics.spacingMedium
    rightPadding: Metrics.spacingMedium
    topPadding: Metrics.spacingSmall
    bottomPadding: Metrics.spacingSmall

    font.family: uiStyle ? uiStyle.fontFamily : "Roboto"
    font.pixelSize: Metrics.fontPixelSize - 1

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    opacity: switchedOff ? 0 : 1

    onAboutToShow: {
        switchedOff = hostWindow !== null && typeof hostWindow.tooltipsShown === "function"
                      && !hostWindow.tooltipsShown()
        // Not from within its own opening.
        if (switchedOff)
            Qt.callLater(close)
    }

    Connections {
        target: control.uiStyle
        ignoreUnknownSignals: true
        function onColorsChanged() { control.styleRevision++ }
    }

    contentItem: Text {
        objectName: "toolTipText"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: control.styleColor("TooltipText")
    }

    background: Rectangle {
        objectName: "toolTipBackground"
        radius: Metrics.radius
        color: control.styleColor("TooltipBackground")
    }
}
