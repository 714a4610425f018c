#include "commscore/search/CoreWordPrefix.h"

#include "commscore/search/CoreFoldedText.h"

namespace CoreWordPrefix {

int at(const QString &text, const QString &needle)
{
    const QString folded = CoreFoldedText::asciiFolded(needle);
    if (folded.isEmpty())
        return atFolded(text, needle, QString());
    return atFolded(text, needle, folded);
}

int atFolded(const QString &text, const QString &needle, const QString &folded)
{
    if (!folded.isEmpty()) {
        // Each place is looked at once: where its character folds to the
        // needle's first and a word begins, the rest is compared.
        const ushort *chars = reinterpret_cast<const ushort *>(text.constData());
        const ushort first = folded.at(0).unicode();
        const int last = text.size() - folded.size();
        for (int place = 0; place <= last; ++place) {
            if (CoreFoldedText::fold(chars[place]) != first)
                continue;
            if (place > 0 && QChar(chars[place - 1]).isLetterOrNumber())
                continue;
            if (CoreFoldedText::holdsAt(chars, place, folded))
                return place;
        }
        return -1;
    }
    int from = 0;
    while (from <= text.size() - needle.size()) {
        const int place = text.indexOf(needle, from, Qt::CaseInsensitive);
        if (place < 0)
            return -1;
        if (place == 0 || !text.at(place - 1).isLetterOrNumber())
            return place;
        from = place + 1;
    }
    return -1;
}

} // namespace CoreWordPrefix
