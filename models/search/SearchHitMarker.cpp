#include "models/search/SearchHitMarker.h"

#include <QFontMetricsF>

namespace {

constexpr QChar ellipsis(0x2026);

bool isBidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == 0x2028 || c == 0x2029 || c == 0x0B || c == 0x0C;
}

// The part as the row shows it, before escaping.
QString plainPart(const QString &text, int from, int to)
{
    QString plain;
    plain.reserve(to - from);
    for (int i = from; i < to; ++i) {
        const char16_t c = text.at(i).unicode();
        if (isBidiControl(c))
            continue;
        plain.append(isLineBreak(c) ? QChar(u' ') : text.at(i));
    }
    return plain;
}

QString escapedPart(const QString &text, int from, int to)
{
    return plainPart(text, from, to).toHtmlEscaped();
}

bool isValidHit(const QString &text, int hitStart, int hitLength)
{
    return hitStart >= 0 && hitLength > 0 && hitStart <= text.size() - hitLength;
}

// The text from `from` on, marked, and cut maximumLength characters on
// (never before the hit's end).
QString markedFrom(const QString &text, int from, int hitStart, int hitLength, int maximumLength)
{
    const int size = text.size();
    const bool hit = isValidHit(text, hitStart, hitLength);
    const int hitEnd = hit ? hitStart + hitLength : 0;
    int to = size;
    if (maximumLength > 0 && size - from > maximumLength) {
        to = qMin(size, from + qMax(maximumLength, hit ? hitEnd - from : 0));
        // A cut never splits a surrogate pair.
        if (to < size && to > 0 && text.at(to - 1).isHighSurrogate())
            --to;
    }

    QString marked;
    if (from > 0)
        marked.append(ellipsis);
    if (hit) {
        marked.append(escapedPart(text, from, hitStart));
        marked.append(QLatin1String("<b>"));
        marked.append(escapedPart(text, hitStart, hitEnd));
        marked.append(QLatin1String("</b>"));
        marked.append(escapedPart(text, hitEnd, to));
    } else {
        marked.append(escapedPart(text, from, to));
    }
    if (to < size)
        marked.append(ellipsis);
    return marked;
}

} // namespace

QString SearchHitMarker::markedText(const QString &text, int hitStart, int hitLength, int maximumLength)
{
    const int size = text.size();
    const bool hit = isValidHit(text, hitStart, hitLength);
    int from = 0;
    if (maximumLength > 0 && size > maximumLength) {
        // Some words before the hit, the rest after it.
        from = hit ? qMax(0, qMin(hitStart - maximumLength / 3, size - maximumLength)) : 0;
        if (from > 0 && text.at(from).isLowSurrogate())
            ++from;
    }
    return markedFrom(text, from, hitStart, hitLength, maximumLength);
}

QString SearchHitMarker::markedLine(const QString &text, int hitStart, int hitLength, const QFontMetricsF &metrics,
                                    qreal width, int maximumLength)
{
    if (!isValidHit(text, hitStart, hitLength) || width <= 0)
        return markedText(text, hitStart, hitLength, maximumLength);

    const qreal hitWidth = metrics.horizontalAdvance(plainPart(text, hitStart, hitStart + hitLength));
    const auto leadWidth = [&](int from) {
        return metrics.horizontalAdvance((from > 0 ? QString(ellipsis) : QString()) + plainPart(text, from, hitStart));
    };
    // A hit that shows from the text's start keeps the whole start.
    if (leadWidth(0) + hitWidth <= width)
        return markedFrom(text, 0, hitStart, hitLength, maximumLength);
    // Else the room before the hit: a third of the row, less what the hit
    // itself needs beyond the rest.
    const qreal room = qMax<qreal>(0, qMin(width / 3, width - hitWidth));

    // The earliest start whose lead fits (a lead shrinks as its start moves
    // on); a row never holds more than maximumLength characters of it.
    int low = qMax(1, hitStart - qMax(1, maximumLength));
    int high = hitStart;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (leadWidth(middle) <= room)
            high = middle;
        else
            low = middle + 1;
    }
    int from = low;
    // From the start of a word where one begins before the hit, never
    // from a blank.
    if (!text.at(from - 1).isSpace()) {
        int blank = from;
        while (blank < hitStart && !text.at(blank).isSpace())
            ++blank;
        if (blank < hitStart)
            from = blank;
    }
    while (from < hitStart && text.at(from).isSpace())
        ++from;
    if (from < hitStart && text.at(from).isLowSurrogate())
        ++from;
    return markedFrom(text, from, hitStart, hitLength, maximumLength);
}
