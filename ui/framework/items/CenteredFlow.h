#pragma once

// A layout that places its visible children left to right, wraps them into
// rows that fit its width and centres every row, the way a group of buttons
// is laid out in the middle of a panel. Without a width of its own set, all
// children stay on one row.

#include "ui/framework/items/CenteredFlowBase.h"

class CenteredFlow : public CenteredFlowBase
{
    Q_OBJECT

public:
    explicit CenteredFlow(QQuickItem *parent = nullptr);
    ~CenteredFlow() override;

protected:
    void layoutItems(QSizeF *size) override;
};
