/*
 * Measures a row for QML: it turns the row's font into metrics and leaves the cutting and marking
 * to SearchHitMarker.
 */
#include "models/search/SearchHitLines.h"

#include "models/search/SearchHitMarker.h"

#include <QFontMetricsF>

SearchHitLines::SearchHitLines(QObject *parent)
    : QObject(parent)
{
}

QString SearchHitLines::markedLine(const QString &text, int hitStart, int hitLength, const QFont &font,
                                   qreal width) const
{
    return SearchHitMarker::markedLine(text, hitStart, hitLength, QFontMetricsF(font), width);
}
