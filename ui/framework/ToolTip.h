#pragma once

// An invisible item through which a page shows a tooltip: the page declares
// ToolTip { id: toolTip } and asks it to show or hide a text. All tooltip
// items share one tooltip window; showing the text there comes with that
// window.

#include <QQuickItem>

class ToolTip : public QQuickItem
{
    Q_OBJECT

public:
    explicit ToolTip(QQuickItem *parent = nullptr);
    ~ToolTip() override;
};
