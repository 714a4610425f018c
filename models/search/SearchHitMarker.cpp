#include "models/search/SearchHitMarker.h"

namespace {

bool isBidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == 0x2028 || c == 0x2029 || c == 0x0B || c == 0x0C;
}

QString escapedPart(const QString &text, int from, int to)
{
    QString plain;
    plain.reserve(to - from);
    for (int i = from; i < to; ++i) {
        const char16_t c = text.at(i).unicode();
        if (isBidiControl(c))
            continue;
        plain.append(isLineBreak(c) ? QChar(u' ') : text.at(i));
    }
    return plain.toHtmlEscaped();
}

} // namespace

QString SearchHitMarker::markedText(const QString &text, int hitStart, int hitLength, int maximumLength)
{
    const int size = text.size();
    const bool hit = hitStart >= 0 && hitLength > 0 && hitStart <= size - hitLength;
    const int hitEnd = hit ? hitStart + hitLength : 0;

    int from = 0;
    int to = size;
    if (maximumLength > 0 && size > maximumLength) {
        // Some words before the hit, the rest after it.
        from = hit ? qMax(0, qMin(hitStart - maximumLength / 3, size - maximumLength)) : 0;
        to = qMin(size, from + qMax(maximumLength, hit ? hitEnd - from : 0));
        // A cut never splits a surrogate pair.
        if (from > 0 && text.at(from).isLowSurrogate())
            ++from;
        if (to < size && to > 0 && text.at(to - 1).isHighSurrogate())
            --to;
    }

    QString marked;
    if (from > 0)
        marked.append(QChar(0x2026));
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
        marked.append(QChar(0x2026));
    return marked;
}
