#include "ui/framework/dialogs/MessageBoxLook.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/DefaultPalette.h"
#include "ui/framework/style/UiStyle.h"

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace {

// The QML metrics' text size, button height and corner radius.
constexpr int fontPixelSize = 13;
constexpr int buttonHeight = 28;
constexpr int buttonMinimumWidth = 88;
constexpr int radius = 4;
constexpr int buttonPadding = 16;

// The dynamic property that names the look a widget was given (a Look),
// so that a colour change gives it the same look in the new colours.
const char lookProperty[] = "lumerisMessageBoxLook";
enum Look { BoxLook = 1, FormLook = 2 };

QString css(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// The font family comes from colour files: nothing in it may end the
// quoted name or the rule.
QString sheetSafe(QString family)
{
    family.remove(QRegularExpression(QStringLiteral("[\"\\\\;{}<>\\n\\r]")));
    return family;
}

// `amount` of `ink` over `surface`: the shades of hover and press, in light
// and dark mode alike.
QColor mix(const QColor &surface, const QColor &ink, double amount)
{
    return QColor::fromRgbF(surface.redF() + (ink.redF() - surface.redF()) * amount,
                            surface.greenF() + (ink.greenF() - surface.greenF()) * amount,
                            surface.blueF() + (ink.blueF() - surface.blueF()) * amount);
}

} // namespace

QColor MessageBoxLook::color(const UiStyle *style, const char *name)
{
    const QString key = QString::fromLatin1(name);
    if (style) {
        const QColor value = style->colorEntry(key).color;
        if (value.isValid())
            return value;
    }
    for (const DefaultPalette::Color &entry : DefaultPalette::colors()) {
        if (key == QLatin1String(entry.name))
            return QColor(QString::fromLatin1(entry.value));
    }
    return QColor();
}

QString MessageBoxLook::buttonStyleSheet(const UiStyle *style)
{
    const auto color = [style](const char *name) { return MessageBoxLook::color(style, name); };
    const QColor surface = color("ContentBackground");
    const QColor text = color("PrimaryText");
    const QColor outline = color("NotificationOutline");
    const QColor hover = mix(surface, text, 0.06);
    const QColor pressed = mix(surface, text, 0.12);
    const QColor primary = color("PrimaryButton");
    const QColor primaryText = color("PrimaryButtonReverse");
    const QColor focus = color("FocusRing");
    const QColor disabled = color("DisabledBackground");
    const QColor disabledText = color("DisabledText");

    // Style-sheet widths exclude padding and border. The focus ring replaces
    // the 1-pixel border by a 2-pixel one; the padding shrinks by the
    // difference so that the title does not move.
    const QString buttons = QStringLiteral(
        "QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
        " border-radius: %4px; min-height: %5px; min-width: %6px; padding: 0px %7px; }"
        "QPushButton:hover { background-color: %8; }"
        "QPushButton:pressed { background-color: %9; }"
        "QPushButton:focus { border: 2px solid %10; padding: 0px %11px; }")
        .arg(css(surface), css(text), css(outline))
        .arg(radius)
        .arg(buttonHeight - 2)
        .arg(buttonMinimumWidth - 2 * buttonPadding - 2)
        .arg(buttonPadding)
        .arg(css(hover), css(pressed), css(focus))
        .arg(buttonPadding - 1);
    // On the default button the ring is a darker shade of its fill.
    const QString defaultButton = QStringLiteral(
        "QPushButton:default { background-color: %1; color: %2; border-color: %1; }"
        "QPushButton:default:hover { background-color: %3; border-color: %3; }"
        "QPushButton:default:pressed { background-color: %4; border-color: %4; }"
        "QPushButton:default:focus { border-color: %5; }"
        "QPushButton:disabled { background-color: %6; color: %7; border-color: %6; }")
        .arg(css(primary), css(primaryText), css(primary.darker(112)), css(primary.darker(125)),
             css(primary.darker(170)), css(disabled), css(disabledText));
    return buttons + defaultButton;
}

void MessageBoxLook::apply(QWidget *box)
{
    if (!box)
        return;
    applyBoxLook(box);
    follow(box, BoxLook);
}

void MessageBoxLook::follow(QWidget *widget, int look)
{
    const bool following = widget->property(lookProperty).isValid();
    widget->setProperty(lookProperty, qMax(look, widget->property(lookProperty).toInt()));
    if (following)
        return;
    UiStyle *style = UiStyle::instance();
    if (!style) {
        LOG(1) << "No style object: the dialog keeps its colours";
        return;
    }
    // Open dialogs take a change of the colours (the dark mode) at once.
    const QPointer<QWidget> guarded(widget);
    CHECKED_CONNECT(style, &UiStyle::colorsChanged, widget, [guarded] {
        if (guarded)
            refresh(guarded);
    });
}

void MessageBoxLook::refresh(QWidget *widget)
{
    // The style sheet goes first: while one is set, the palette from
    // before it comes back at every new sheet.
    widget->setStyleSheet(QString());
    applyBoxLook(widget);
    if (widget->property(lookProperty).toInt() == FormLook)
        widget->setStyleSheet(widget->styleSheet() + editorStyleSheet(UiStyle::instance()));
}

void MessageBoxLook::applyBoxLook(QWidget *box)
{
    const UiStyle *style = UiStyle::instance();
    const auto color = [style](const char *name) { return MessageBoxLook::color(style, name); };

    const QColor surface = color("ContentBackground");
    const QColor text = color("PrimaryText");
    QPalette palette = box->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, surface);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color("DisabledText"));
    palette.setColor(QPalette::Disabled, QPalette::Text, color("DisabledText"));
    palette.setColor(QPalette::Highlight, color("PrimaryButton"));
    palette.setColor(QPalette::HighlightedText, color("PrimaryButtonReverse"));
    palette.setColor(QPalette::Link, color("AccentText"));
    palette.setColor(QPalette::LinkVisited, color("AccentText"));
    box->setPalette(palette);

    QFont font = box->font();
    if (style)
        font.setFamily(style->fontFamily());
    font.setPixelSize(fontPixelSize);
    box->setFont(font);

    // A style sheet takes the fonts and text colours out of the palette's
    // hands, so the sheet names them too.
    const QString textRules = QStringLiteral(
        "QWidget { font-family: \"%1\"; font-size: %2px; }"
        "QLabel { color: %3; background: transparent; }"
        "QCheckBox { color: %3; }"
        "QCheckBox { spacing: 8px; }"
        "QCheckBox:disabled { color: %4; }"
        // The default action last, whatever the desktop's own order.
        "QDialogButtonBox { button-layout: 3; }")
        .arg(sheetSafe(font.family()))
        .arg(fontPixelSize)
        .arg(css(color("PrimaryText")), css(color("DisabledText")));
    box->setStyleSheet(textRules + buttonStyleSheet(style));
}

QString MessageBoxLook::editorStyleSheet(const UiStyle *style)
{
    const auto css = [style](const char *name) { return color(style, name).name(); };
    return QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; border-radius: 4px;"
                          " padding: 4px; selection-color: %4; selection-background-color: %5; }"
                          "QLineEdit:focus { border-color: %6; }"
                          "QRadioButton, QCheckBox { color: %1; }"
                          "QListView { color: %1; background: %2; border: 1px solid %3; }"
                          "QComboBox { color: %1; background: %2; border: 1px solid %3; border-radius: 4px;"
                          " padding: 3px 6px; }"
                          "QComboBox:focus { border-color: %6; }"
                          "QComboBox QAbstractItemView { color: %1; background: %2;"
                          " selection-color: %4; selection-background-color: %5; }"
                          // The lists of a file dialog and their headers, which
                          // do not all follow the palette.
                          "QTreeView { color: %1; background: %2; border: 1px solid %3;"
                          " selection-color: %4; selection-background-color: %5; }"
                          "QHeaderView::section { color: %7; background: %8; border: none;"
                          " border-bottom: 1px solid %3; padding: 4px; }")
        .arg(css("PrimaryText"), css("SearchBackground"), css("Separators"), css("PrimaryButtonReverse"),
             css("PrimaryButton"), css("FocusRing"), css("SecondaryText"), css("ContentBackground"));
}

void MessageBoxLook::applyToForm(QWidget *dialog)
{
    if (!dialog)
        return;
    follow(dialog, FormLook);
    refresh(dialog);
}

void MessageBoxLook::refreshForm(QWidget *dialog)
{
    applyToForm(dialog);
}
