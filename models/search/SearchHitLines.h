#pragma once

// The message search rows' marked line, for QML (the singleton SearchHits):
// from a row's plain values (its text and where its hit lies), so that a
// row delegate needs no object of the row to show it.

#include <QFont>
#include <QObject>
#include <QString>

class SearchHitLines : public QObject
{
    Q_OBJECT

public:
    explicit SearchHitLines(QObject *parent = nullptr);

    // SearchHitMarker::markedLine for a one-line row of this font and width.
    Q_INVOKABLE QString markedLine(const QString &text, int hitStart, int hitLength, const QFont &font,
                                   qreal width) const;
};
