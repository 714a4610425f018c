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

class QFontMetricsF;

class SearchHitMarker
{
public:
    static constexpr int DefaultMaximumLength = 160;

    static QString markedText(const QString &text, int hitStart, int hitLength,
                              int maximumLength = DefaultMaximumLength);

    // The marked text for a one-line row of the given width, whose font
    // metrics measure: when the hit would not show whole from the text's
    // start, the text is cut before the hit so that what shows before it
    // takes at most a third of the row (less when the hit needs the room),
    // from the start of a word where one begins there, after an ellipsis.
    // However far into the text the hit lies, it shows.
    static QString markedLine(const QString &text, int hitStart, int hitLength, const QFontMetricsF &metrics,
                              qreal width, int maximumLength = DefaultMaximumLength);
};
