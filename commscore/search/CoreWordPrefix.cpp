/*
 * Looks for a needle where a word begins, that is, at the text's start or after a character that
 * is neither letter nor number. The atFolded overloads hand the text's characters, Latin-1 or
 * UTF-16, to one template, which scans them with the folded needle or, when that is empty, lets Qt
 * search ignoring case.
 */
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

namespace {

// text: a QStringView or a QLatin1String; chars: its characters.
template <typename Text, typename Unit>
int atFoldedIn(const Text &text, const Unit *chars, const QString &needle, const QString &folded)
{
    const int size = int(text.size());
    if (!folded.isEmpty()) {
        // Each place is looked at once: where its character folds to the
        // needle's first and a word begins, the rest is compared.
        const ushort first = folded.at(0).unicode();
        const int last = size - folded.size();
        for (int place = 0; place <= last; ++place) {
            if (CoreFoldedText::fold(ushort(chars[place])) != first)
                continue;
            // With the needle mar, Anna-Maria hits at 5, after the hyphen, while in Annamaria the
            // m at 4 follows a letter and is passed over.
            if (place > 0 && QChar(ushort(chars[place - 1])).isLetterOrNumber())
                continue;
            if (CoreFoldedText::holdsAt(chars, place, folded))
                return place;
        }
        return -1;
    }
    int from = 0;
    while (from <= size - needle.size()) {
        const int place = int(text.indexOf(QStringView(needle), from, Qt::CaseInsensitive));
        if (place < 0)
            return -1;
        if (place == 0 || !QChar(ushort(chars[place - 1])).isLetterOrNumber())
            return place;
        // Steps by one place, not by the needle's length, since the next occurrence may overlap
        // this one.
        from = place + 1;
    }
    return -1;
}

} // namespace

int atFolded(const QString &text, const QString &needle, const QString &folded)
{
    return atFoldedIn(QStringView(text), reinterpret_cast<const ushort *>(text.constData()), needle, folded);
}

int atFolded(const CoreTextView &text, const QString &needle, const QString &folded)
{
    // Latin-1 bytes are read as uchar, since a signed char above 127 would widen to a wrong code
    // unit.
    if (text.isLatin1())
        return atFoldedIn(text.latin1(), reinterpret_cast<const uchar *>(text.latin1().data()), needle, folded);
    return atFoldedIn(text.utf16(), reinterpret_cast<const ushort *>(text.utf16().data()), needle, folded);
}

} // namespace CoreWordPrefix
