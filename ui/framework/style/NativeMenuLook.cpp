/*
 * Turns the style's colours and font into a Qt style sheet for native menus and keeps the menus in
 * step with the style. A menu is restyled at once and then connected to the style's colour and
 * font signals, whose handler builds the sheet anew from the current values. A property on the
 * menu records that the connections exist.
 */
#include "ui/framework/style/NativeMenuLook.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/UiStyle.h"

#include <QColor>
#include <QMenu>
#include <QPointer>

namespace {

QString colourText(const UiStyle *style, const char *name)
{
    // Colours with alpha (the hover overlays) keep it.
    const QColor colour = style->getColor(QLatin1String(name));
    // Alpha goes in as 0 to 255, as QColor gives it, not as the 0 to 1 of web style sheets.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

void restyle(QMenu *menu)
{
    const UiStyle *style = UiStyle::instance();
    menu->setStyleSheet(NativeMenuLook::styleSheet(style));
    if (style) {
        QFont font = menu->font();
        font.setFamily(style->fontFamily());
        font.setPixelSize(13);
        menu->setFont(font);
    }
}

} // namespace

QString NativeMenuLook::styleSheet(const UiStyle *style)
{
    if (!style)
        return QString();
    // Font sizes and spacing as the QML menus have them.
    return QStringLiteral("QMenu { font-family: \"%1\"; font-size: 13px; background: %2; color: %3;"
                          " border: 1px solid %4; border-radius: 4px; padding: 4px 0px; }"
                          " QMenu::item { padding: 6px 24px 6px 12px; margin: 0px 4px; border-radius: 4px;"
                          " background: transparent; }"
                          " QMenu::item:selected { background: %5; color: %3; }"
                          " QMenu::item:disabled { color: %6; }"
                          " QMenu::separator { height: 1px; background: %4; margin: 4px 12px; }")
        .arg(style->fontFamily(), colourText(style, "ContentBackground"), colourText(style, "PrimaryText"),
             colourText(style, "Separators"), colourText(style, "HighlightedBackground"),
             colourText(style, "DisabledText"));
}

void NativeMenuLook::apply(QMenu *menu)
{
    if (!menu)
        return;
    restyle(menu);
    UiStyle *style = UiStyle::instance();
    if (!style) {
        LOG(1) << "No style yet: the menu keeps the desktop's look";
        return;
    }
    // A menu shown again follows the style already.
    static const char followingName[] = "lmrsFollowsStyle";
    // A second pair of connections would restyle the menu twice for each change.
    if (menu->property(followingName).toBool())
        return;
    // Set only after the style is known to exist, so a menu first given without a style is still
    // connected by a later call.
    menu->setProperty(followingName, true);
    QPointer<QMenu> guarded = menu;
    const auto follow = [guarded]() {
        if (guarded)
            restyle(guarded);
    };
    CHECKED_CONNECT(style, &UiStyle::colorsChanged, menu, follow);
    CHECKED_CONNECT(style, &UiStyle::fontFamilyChanged, menu, follow);
}
