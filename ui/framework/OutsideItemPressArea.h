#pragma once

// Reports a press that lands outside a given item of the same window, so
// that pop-ups can close themselves when the user clicks elsewhere.

#include <QQuickItem>

class OutsideItemPressArea : public QQuickItem
{
    Q_OBJECT

public:
    explicit OutsideItemPressArea(QQuickItem *parent = nullptr);
    ~OutsideItemPressArea() override;
};
