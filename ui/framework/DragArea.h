#pragma once

// The mouse area of a list delegate of the main window: reports presses,
// clicks and hovering like a mouse area and starts a native drag of the
// selected contacts or communications when the pointer moves far enough.

#include <QQuickItem>

class DragArea : public QQuickItem
{
    Q_OBJECT

public:
    explicit DragArea(QQuickItem *parent = nullptr);
    ~DragArea() override;
};
