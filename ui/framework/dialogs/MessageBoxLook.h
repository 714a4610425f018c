#pragma once

#include <QColor>
#include <QString>

class QWidget;
class UiStyle;

// Dresses a message box in the client's style: the style's font, the
// background and text colours of content surfaces, link colours, and push
// buttons drawn like the QML pages' buttons (the default button in the brand
// colour, a focus ring in the focus colour). Without a style object (tools,
// some tests) the built-in palette's colours are used.
class MessageBoxLook
{
public:
    MessageBoxLook() = delete;

    // Sets the palette, font and style sheet of `box` (its children inherit).
    static void apply(QWidget *box);

    // A colour of `style`, or of the built-in palette when `style` is null
    // or lacks the colour.
    static QColor color(const UiStyle *style, const char *name);
    // The style sheet for push buttons in the colours of `style`.
    static QString buttonStyleSheet(const UiStyle *style);
    // The style sheet for line editors, radio buttons, check boxes, lists and
    // combo boxes in the colours of `style`: the look leaves them to the platform
    // otherwise, which draws them light on a dark surface too.
    static QString editorStyleSheet(const UiStyle *style);
    // apply, then the editor style sheet of the current style: the look of
    // the client's form dialogs.
    static void applyToForm(QWidget *dialog);
    // applyToForm again on a dialog that is kept and shown again, after the
    // style may have changed. The style sheet goes first: while one is set,
    // the palette from before it comes back at every new sheet.
    static void refreshForm(QWidget *dialog);
};
