#pragma once

// Case-insensitive matching of a plain ASCII needle, character by character
// as QString's case-insensitive search compares (each character case-folded
// on its own), without the per-call set-up of that search: a search of a
// long list compares a short needle with many short texts, and that set-up
// would cost more than the comparing. Safe on any thread.

#include <QString>

namespace CoreFoldedText {

// A text's characters folded, when every one is plain ASCII; else empty
// (the caller then searches as QString does).
QString asciiFolded(const QString &text);

// The character as a case-insensitive search compares it.
inline ushort fold(ushort c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? ushort(c + ('a' - 'A')) : c;
    // Characters beyond ASCII fold by the tables (a few fold to ASCII
    // letters, such as the Kelvin sign to k).
    return ushort(QChar::toCaseFolded(uint(c)));
}

// Whether text holds needle at place; needle: asciiFolded's answer, not
// empty, and place + its size within text. Unit: ushort (UTF-16) or uchar
// (Latin-1).
template <typename Unit>
inline bool holdsAt(const Unit *text, int place, const QString &needle)
{
    const ushort *wanted = reinterpret_cast<const ushort *>(needle.constData());
    const int size = needle.size();
    for (int i = 0; i < size; ++i) {
        if (fold(ushort(text[place + i])) != wanted[i])
            return false;
    }
    return true;
}

} // namespace CoreFoldedText
