#pragma once

// The text of a search result as rich text with the found word marked.
// Everything is taken as plain text: the hit is placed on the plain text
// first, then every part is escaped, so markup, entities or a script in a
// message show as the characters they are and the only markup is the
// client's own. Explicit bidirectional controls are left out (an unclosed
// override would reorder the mark and the rest of the row), line breaks
// become blanks, and a long text is cut to a window around the hit with an
// ellipsis at each cut. A hit outside the text marks nothing.

#include <QString>

class SearchHitMarker
{
public:
    static constexpr int DefaultMaximumLength = 160;

    static QString markedText(const QString &text, int hitStart, int hitLength,
                              int maximumLength = DefaultMaximumLength);
};
