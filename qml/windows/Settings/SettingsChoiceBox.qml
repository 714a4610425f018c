import QtQuick 2.15
import QtQuick.Controls 2.15
import Quorvane.Styles 2.0

// The drop-down of the settings items, in the style's colours: the choices
// are outside texts and shown as plain text. Needs `newLmrsStyle`.
ComboBox {
    id: choices

    function styleColor(name) {
        return newLmrsStyle.revision >= 0 ? newLmrsStyle.getColor(name) : "transparent"
    }

    // The width that shows every choice whole; the rows that place the box
    // keep at least this much for it where they have the room.
    readonly property real fullWidth: {
        var values = model || []
        var widest = 0
        for (var i = 0; i < values.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(String(values[i])))
        return Math.ceil(widest) + leftPadding + rightPadding + contentItem.leftPadding + contentItem.rightPadding + 1
    }

    FontMetrics {
        id: metrics
        font: choices.font
    }

    focusPolicy: Qt.StrongFocus
    font.family: newLmrsStyle.fontFamily
    font.pixelSize: Metrics.fontPixelSize
    palette.button: choices.styleColor("ContentBackground")
    palette.buttonText: choices.styleColor("PrimaryText")
    palette.window: choices.styleColor("ContentBackground")
    palette.windowText: choices.styleColor("PrimaryText")
    palette.base: choices.styleColor("ContentBackground")
    palette.text: choices.styleColor("PrimaryText")
    palette.highlight: choices.styleColor("HighlightedBackground")
    palette.highlightedText: choices.styleColor("PrimaryText")
    palette.light: choices.styleColor("HoverBackground")
    palette.mid: choices.styleColor("Separators")
    palette.dark: choices.styleColor("Separators")
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 32
        radius: Metrics.radius
        color: choices.styleColor("ContentBackground")
        border.width: choices.visualFocus ? Metrics.focusRingWidth : Metrics.borderWidth
        border.color: choices.visualFocus ? choices.styleColor("FocusRing") : choices.styleColor("Separators")
    }
    contentItem: Text {
        leftPadding: Metrics.spacingMedium
        // The box's own right padding keeps the arrow's room already; taking
        // it twice leaves a narrow box (the tone rows) no room for its text.
        rightPadding: Metrics.spacingSmall
        textFormat: Text.PlainText
        text: choices.displayText
        font: choices.font
        elide: Text.ElideRight
        color: choices.styleColor("PrimaryText")
        verticalAlignment: Text.AlignVCenter
    }
    delegate: ItemDelegate {
        width: choices.width
        highlighted: choices.highlightedIndex === index
        contentItem: Text {
            textFormat: Text.PlainText
            text: modelData
            font: choices.font
            elide: Text.ElideRight
            color: choices.styleColor("PrimaryText")
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted ? choices.styleColor("HighlightedBackground") : choices.styleColor("ContentBackground")
        }
    }
}
