/*
 * Works out the positions for the flow: the base class decides which children count and when to
 * run, and layoutItems walks its entries once. Children collect in a pending row with their
 * offsets from the row's start, and get their final x only when the row closes and its full width
 * is known.
 */
#include "ui/framework/items/CenteredFlow.h"

#include "platform/CheckedConnect.h"

#include <QVector>

#include <cmath>

CenteredFlow::CenteredFlow(QQuickItem *parent)
    : CenteredFlowBase(parent)
{
    CHECKED_CONNECT(this, &QQuickItem::widthChanged, this, &CenteredFlowBase::updateLayout);
    CHECKED_CONNECT(this, &QQuickItem::heightChanged, this, &CenteredFlowBase::updateLayout);
}

CenteredFlow::~CenteredFlow() = default;

void CenteredFlow::layoutItems(QSizeF *size)
{
    const qreal layoutWidth = width();
    const bool wraps = widthValid();
    qreal rowWidth = 0;
    qreal rowHeight = 0;
    qreal rowTop = 0;
    QVector<QPair<QQuickItem *, qreal>> pending;

    // The row width carries one trailing spacing, which is added back on the
    // left so that the children themselves are centred.
    const auto closeRow = [&] {
        // With width 100, spacing 10 and two children of 30, rowWidth is 80 and the offset is (10
        // + 100 - 80) / 2 = 15, which leaves 15 free on both sides.
        const qreal offset = std::trunc((spacing() + layoutWidth - rowWidth) * 0.5);
        // A child wider than the layout would get a negative offset; it starts at 0 instead.
        for (const auto &placed : qAsConst(pending))
            placed.first->setX(qMax<qreal>(0, offset + placed.second));
        pending.clear();
    };

    for (const Entry &entry : entries()) {
        QQuickItem *child = entry.child;
        if (!child || !entry.included)
            continue;
        // rowWidth already includes the gap before this child. The check for rowWidth > 0 lets an
        // oversized child take a row alone instead of closing an empty one first.
        if (wraps && rowWidth > 0 && rowWidth + child->width() > layoutWidth) {
            closeRow();
            rowTop += spacing() + rowHeight;
            rowHeight = 0;
            rowWidth = 0;
        }
        pending.append(qMakePair(child, rowWidth));
        if (child->y() != rowTop)
            child->setY(rowTop);
        size->setHeight(qMax(size->height(), rowTop + child->height()));
        rowHeight = qMax(rowHeight, std::ceil(child->height()));
        // Dropping the fraction keeps offsets on whole pixels: 30.6 plus a spacing of 10 gives 40.
        rowWidth = spacing() + std::trunc(rowWidth + child->width());
    }
    // The last row has no following child to close it.
    closeRow();
    size->setWidth(layoutWidth);
}
