/*
 * Doubles every ampersand in a copy; escaping twice gives "&&&&".
 */
#include "menus/model/EscapeMenuText.h"

QString escapeMenuText(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}
