#pragma once

#include <QColor>
#include <QString>

class QWidget;
class UiStyle;

// Dresses a message box in the client's style: the style's font, the
// background and text colours of content surfaces, link colours, and push
// buttons drawn like the QML pages' buttons (the default button in the brand
// colour, a focus ring in the focus colour). Without a style object (tools,
// some tests) the built-in palette's colours are used. A dressed widget
// takes the style's colours again whenever they change (the dark mode).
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
    // The style sheet for line editors, radio buttons, check boxes, lists,
    // trees with their headers and combo boxes in the colours of `style`: the look leaves them to the platform
    // otherwise, which draws them light on a dark surface too.
    static QString editorStyleSheet(const UiStyle *style);
    // apply, then the editor style sheet of the current style: the look of
    // the client's form dialogs.
    static void applyToForm(QWidget *dialog);
    // applyToForm again on a dialog that is kept and shown again.
    static void refreshForm(QWidget *dialog);

private:
    static void applyBoxLook(QWidget *box);
    // Notes the look a widget has (the form's wins) and follows the style's
    // colour changes with it, once per widget.
    static void follow(QWidget *widget, int look);
    // The widget's look again, in the style's colours of now.
    static void refresh(QWidget *widget);
};
