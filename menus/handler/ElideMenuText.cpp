#include "menus/handler/ElideMenuText.h"

#include <QCoreApplication>

QString elideMenuText(const QString &text, int maxLength, int reserve)
{
    int limit = maxLength;
    if (reserve > 0)
        limit = qMax(maxLength - reserve, maxLength / 2);
    if (text.size() <= limit)
        return text;
    int kept = qMax(0, limit - 1);
    // Ending on the first half of a pair would leave a broken character.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept)
        + QCoreApplication::translate("MenuBarHandler", "\u2026", "ellipsis of a shortened menu text");
}
