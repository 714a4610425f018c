#include "ui/framework/items/OutsideItemPressArea.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace {

// Above every sibling of the pages' pop-ups.
constexpr qreal OutsidePressAreaZ = 100000;

} // namespace

OutsideItemPressArea::OutsideItemPressArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setZ(OutsidePressAreaZ);
    CHECKED_CONNECT(this, &QQuickItem::windowChanged, this, &OutsideItemPressArea::onWindowChanged);
}

OutsideItemPressArea::~OutsideItemPressArea() = default;

void OutsideItemPressArea::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    m_item = item;
    emit itemChanged(item);
}

void OutsideItemPressArea::mousePressEvent(QMouseEvent *event)
{
    if (QQuickItem *watched = m_item) {
        const QPointF position = event->localPos();
        if (!watched->contains(mapToItem(watched, position)))
            emit pressOutsideItem(position);
    }
    // Leaves the press unaccepted, so the items below receive it too.
    QQuickItem::mousePressEvent(event);
}

void OutsideItemPressArea::onWindowChanged(QQuickWindow *window)
{
    if (!window)
        return;
    // One connection per window, however often the area moves between
    // windows: an existing one is replaced, so a repeat is not reported as a
    // refused connection.
    QObject::disconnect(window, &QWindow::activeChanged, this, &OutsideItemPressArea::onWindowActiveChanged);
    CHECKED_CONNECT(window, &QWindow::activeChanged, this, &OutsideItemPressArea::onWindowActiveChanged);
}

void OutsideItemPressArea::onWindowActiveChanged()
{
    auto *window = qobject_cast<QQuickWindow *>(sender());
    if (window && !window->isActive())
        emit windowDeactivated();
}
