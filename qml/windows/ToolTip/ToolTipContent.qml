import QtQuick 2.15
import Quorvane.Styles 2.0

// The tooltip: one plain text in the style's tooltip colours. The page takes
// the size of its text (at most 400 pixels wide, wrapped beyond), and the
// window takes the size of the page.
Rectangle {
    id: tip

    readonly property QtObject uiStyle: typeof newLmrsStyle !== "undefined" ? newLmrsStyle : null
    readonly property int maximumTextWidth: 400
    readonly property int padding: Metrics.spacingMedium

    function styleColor(name) {
        return uiStyle && uiStyle.revision >= 0 ? uiStyle.getColor(name) : "transparent"
    }

    width: Math.max(1, Math.ceil(label.width) + 2 * padding)
    height: Math.max(1, Math.ceil(label.height) + 2 * padding - 2)
    // Square corners: the window itself is a plain rectangle.
    color: styleColor("TooltipBackground")

    Accessible.role: Accessible.ToolTip
    Accessible.name: label.text

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }

    Text {
        id: label
        objectName: "toolTipText"
        x: tip.padding
        y: tip.padding - 1
        width: Math.min(Math.ceil(metrics.advanceWidth) + 1, tip.maximumTextWidth)
        text: rootView.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: tip.styleColor("TooltipText")
        font.family: "Roboto"
        font.pixelSize: Metrics.fontPixelSize - 1
    }
}
