#include "ui/framework/window/PlacementRules.h"

#include "platform/Log.h"

#include <algorithm>

namespace {

constexpr int cascadeStep = 20;
constexpr int probeHalf = 5;
constexpr int probeSize = 10;

QString pointText(const QPoint &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A stored or measured size that may be invalid counts as no decoration.
QSize nonNegative(const QSize &size)
{
    return QSize(std::max(0, size.width()), std::max(0, size.height()));
}

} // namespace

QPoint PlacementRules::centreOf(const QRect &rect)
{
    // QRect's right and bottom are left + width - 1 and top + height - 1;
    // C++ integer division rounds toward zero, as the rule wants.
    return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

QPoint PlacementRules::centeredTopLeft(QSize *outSize, const QRect &area, const QSize &size,
                                       const QRect &minimum)
{
    int width = size.width();
    int height = size.height();
    if (!minimum.isEmpty()) {
        width = std::max(width, minimum.width());
        height = std::max(height, minimum.height());
    }
    if (outSize)
        *outSize = QSize(width, height);
    const QPoint centre = centreOf(area);
    return QPoint(centre.x() - width / 2, centre.y() - height / 2);
}

QPoint PlacementRules::cascadePosition(const QRect &area, const QSize &frameSize,
                                       const QSize &decoration, QList<QPoint> taken)
{
    QSize size;
    const QPoint start = centeredTopLeft(&size, area, frameSize, QRect());
    QRect frame(start, size + nonNegative(decoration));
    QRect probe(start - QPoint(probeHalf, probeHalf), QSize(probeSize, probeSize));
    int dy = cascadeStep;
    int dx = cascadeStep;

    // Every round removes at least one taken point, so the walk ends.
    bool moved = true;
    while (moved) {
        moved = false;
        const QList<QPoint> snapshot = taken;
        for (const QPoint &point : snapshot) {
            LOG(0) << "Cascade: window at" << pointText(point) << "probe" << rectText(probe);
            if (!probe.contains(point))
                continue;

            LOG(0) << "Cascade: spot taken at" << pointText(point);
            taken.removeAll(point);
            frame.translate(cascadeStep, cascadeStep);
            if (area.contains(frame, true)) {
                LOG(0) << "Cascade: next step inside the area";
                probe.translate(cascadeStep, cascadeStep);
            } else {
                LOG(0) << "Cascade: frame" << rectText(frame) << "leaves the area; wrapping";
                // Near the area's top-left corner, one step further in each time.
                int x = area.left() + dx;
                int y = area.top() + dy;
                bool wrapped = false;
                if (frame.right() >= area.right()) {
                    y = area.top() + dy;
                    dy += cascadeStep;
                    x = area.left() + dx;
                    wrapped = true;
                }
                if (frame.bottom() >= area.bottom()) {
                    x = area.left() + dx;
                    dx += cascadeStep;
                    y = area.top() + dy;
                    wrapped = true;
                }
                if (!wrapped) {
                    // Only a frame larger than the area sticks out on the left
                    // or top; it starts near the corner like a wrapped one
                    // instead of at a point that may lie on another screen.
                    LOG(0) << "Cascade: frame larger than the area";
                }
                LOG(0) << "Cascade: restarting at" << pointText(QPoint(x, y));
                frame.moveTopLeft(QPoint(x, y));
                probe.moveTopLeft(QPoint(x - probeHalf, y - probeHalf));
            }
            moved = true;
            break;
        }
    }
    const QPoint target = centreOf(probe);
    LOG(0) << "Cascade: placing at" << pointText(target);
    return target;
}

QPoint PlacementRules::clampedPosition(const QRect &geometry, const QRect &area)
{
    int x = geometry.left();
    int y = geometry.top();
    // A window that sticks out on the far side is pulled back, but never past
    // the area's own near edge (an area left of or above the primary screen
    // has negative coordinates).
    if (geometry.left() < area.left())
        x = area.left();
    else if (geometry.right() > area.right())
        x = std::max(area.left(), geometry.left() + (area.right() - geometry.right()));
    if (geometry.top() < area.top())
        y = area.top();
    else if (geometry.bottom() > area.bottom())
        y = std::max(area.top(), geometry.top() + (area.bottom() - geometry.bottom()));

    if (x == 0 && y == 0)
        return QPoint(1, 0);
    return QPoint(x, y);
}

PlacementRules::RestorePlan PlacementRules::restorePlan(const QRect &stored, const QList<QRect> &areas,
                                                        const QRect &primaryArea,
                                                        const QSize &frameSize, int titleBarHeight,
                                                        int menuBarHeight)
{
    RestorePlan plan;
    for (const QRect &area : areas) {
        if (!area.contains(stored))
            continue;
        int shortenedBy = 0;
        if (stored.topLeft() != QPoint(0, 0)) {
            QPoint point = stored.topLeft();
            // The title bar must stay reachable below the top edge.
            if (point.y() >= 0 && point.y() < titleBarHeight) {
                shortenedBy = titleBarHeight - point.y();
                point.setY(titleBarHeight);
            }
            plan.move = true;
            plan.position = point;
        }
        if (stored.isEmpty())
            return plan;
        plan.resize = true;
        plan.size = QSize(stored.width(), stored.height() - shortenedBy);
        return plan;
    }

    // On no screen that exists now: centre on the primary screen.
    QSize size;
    QPoint point = centeredTopLeft(&size, primaryArea, frameSize, stored);
    if (point.y() >= 0)
        point.setY(std::max(point.y(), menuBarHeight + titleBarHeight));
    plan.move = true;
    plan.position = point;

    if (stored.isEmpty())
        return plan;
    if (primaryArea.contains(QRect(point, stored.size()))) {
        plan.resize = true;
        plan.size = stored.size();
    } else if (areas.size() == 1 && !primaryArea.contains(stored)) {
        plan.showAndCentre = true;
    }
    return plan;
}

PlacementRules::FitPlan PlacementRules::fitPlan(const QRect &frame, const QSize &decoration,
                                                const QSize &contentSize, const QRect &area)
{
    FitPlan plan;
    const QSize deco = nonNegative(decoration);
    QRect wanted(frame.topLeft(), contentSize + deco);
    if (area.contains(wanted, true))
        return plan;

    if (wanted.width() > area.width()) {
        plan.changeWidth = true;
        plan.width = area.width() - deco.width();
        wanted.setWidth(plan.width + deco.width());
    }
    if (wanted.height() > area.height()) {
        plan.changeHeight = true;
        plan.height = area.height() - deco.height();
        wanted.setHeight(plan.height + deco.height());
    }

    QPoint position = wanted.topLeft();
    if (wanted.left() < area.left())
        position.setX(area.left() + deco.width());
    else if (wanted.right() > area.right())
        position.setX(area.right() - (wanted.right() - wanted.left()));
    if (wanted.top() < area.top())
        position.setY(area.top() + deco.height());
    else if (wanted.bottom() > area.bottom())
        position.setY(area.bottom() - (wanted.bottom() - wanted.top()));
    if (position != wanted.topLeft()) {
        plan.move = true;
        plan.framePosition = position;
    }
    return plan;
}

QRect PlacementRules::onScreenFrame(const QRect &frame, const QSize &decoration, const QSize &minimumContent,
                                    const QRect &area)
{
    if (area.isEmpty() || frame.isEmpty())
        return frame;
    const QSize deco = nonNegative(decoration);
    const QSize minimum = minimumContent.expandedTo(QSize(0, 0)) + deco;
    QRect fitted = frame;
    fitted.setWidth(std::max(std::min(frame.width(), area.width()), minimum.width()));
    fitted.setHeight(std::max(std::min(frame.height(), area.height()), minimum.height()));
    // Right and bottom first, so that a frame larger than the area ends up
    // at the area's left and top edges.
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QPoint PlacementRules::submenuPosition(const QRect &parentMenu, int entryTop, const QSize &size,
                                       const QRect &area)
{
    const int rightSide = parentMenu.right() + 1;
    const int leftSide = parentMenu.left() - size.width();
    int x = rightSide;
    if (rightSide + size.width() - 1 > area.right()) {
        if (leftSide >= area.left()) {
            x = leftSide;
        } else {
            // No room on either side: the side with more room, pulled inside.
            const int roomRight = area.right() - parentMenu.right();
            const int roomLeft = parentMenu.left() - area.left();
            x = roomRight >= roomLeft ? area.right() - size.width() + 1 : area.left();
            x = std::max(area.left(), x);
        }
    }
    int y = entryTop;
    if (y + size.height() - 1 > area.bottom())
        y = area.bottom() - size.height() + 1;
    y = std::max(area.top(), y);
    return QPoint(x, y);
}
