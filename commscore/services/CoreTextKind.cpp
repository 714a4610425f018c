/*
 * Cleans a request's subject with convertText() and sorts the result with textKind(); neither
 * function keeps state.
 */
#include "commscore/services/CoreTextKind.h"

namespace CommsCore {

QString convertText(const QString &text)
{
    QString converted = text.trimmed();
    for (const QLatin1String prefix : {QLatin1String("sip:"), QLatin1String("tel:")}) {
        if (converted.startsWith(prefix, Qt::CaseInsensitive)) {
            converted = converted.mid(prefix.size()).trimmed();
            // One prefix at most is dropped: "sip:tel:5" becomes "tel:5".
            break;
        }
    }
    return converted;
}

int textKind(const QString &text, int flags)
{
    if (flags != 0 || text.isEmpty())
        return 0;
    if (text.contains(QLatin1Char('@')))
        return 2;
    int digits = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // QChar::isDigit() also accepts digits of other scripts, hence the ASCII limit. "+49 (30)"
        // gives 1, "49+30" gives 0.
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('+') ? i != 0 : !QStringLiteral(" -.()").contains(c))
            return 0;
    }
    return digits > 0 ? 1 : 0;
}

} // namespace CommsCore
