#pragma once

// A painted item that shows a picture which arrives later: a thumbnail of
// an application window or a display that the capture library produces for
// the share selector. Until a picture has arrived the item stays
// transparent.

#include <QQuickPaintedItem>

class FutureImage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit FutureImage(QQuickItem *parent = nullptr);
    ~FutureImage() override;

    void paint(QPainter *painter) override;
};
