/*
 * Keeps one entry per child and runs the subclass's layoutItems whenever something that affects
 * the layout changes. Child signals, added or removed children, the spacing and the end of QML
 * construction lead to updateLayout, which refreshes the entries, has the children placed and
 * publishes the resulting size as the implicit size. Entries are added in updateLayout but dropped
 * only in itemChange.
 */
#include "ui/framework/items/CenteredFlowBase.h"

#include "platform/CheckedConnect.h"

namespace {

// The entry list grows in steps of this many children.
constexpr int FlowEntryStep = 8;

} // namespace

CenteredFlowBase::CenteredFlowBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// Disconnects before QQuickItem's destructor runs, so that no child signal can reach a layout
// whose own part is already gone.
CenteredFlowBase::~CenteredFlowBase()
{
    for (const Entry &entry : qAsConst(m_entries))
        unwatchChild(entry.child);
}

void CenteredFlowBase::setSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    updateLayout();
    emit spacingChanged();
}

void CenteredFlowBase::childGeometryChanged()
{
    updateLayout();
}

void CenteredFlowBase::reserveEntries(int count)
{
    // Rounds up to a multiple of the step: 8 stays 8, while 9 gives 16 / 8 * 8 = 16.
    const int rounded = (count + FlowEntryStep - 1) / FlowEntryStep * FlowEntryStep;
    if (rounded > m_entries.capacity())
        m_entries.reserve(rounded);
}

void CenteredFlowBase::componentComplete()
{
    // Must come first: it marks the component complete, and until then updateLayout returns
    // without doing anything.
    QQuickItem::componentComplete();
    reserveEntries(childItems().size());
    updateLayout();
}

void CenteredFlowBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        updateLayout();
    } else if (change == ItemChildRemovedChange) {
        QQuickItem *child = value.item;
        // The child's entry has to go before the layout runs, because updateLayout never drops
        // entries and would still place the child that has left.
        unwatchChild(child);
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).child == child) {
                m_entries.remove(i);
                break;
            }
        }
        updateLayout();
    }
    QQuickItem::itemChange(change, value);
}

void CenteredFlowBase::watchChild(QQuickItem *child)
{
    CHECKED_CONNECT(child, &QQuickItem::widthChanged, this, &CenteredFlowBase::childGeometryChanged);
    CHECKED_CONNECT(child, &QQuickItem::heightChanged, this, &CenteredFlowBase::childGeometryChanged);
    CHECKED_CONNECT(child, &QQuickItem::visibleChanged, this, &CenteredFlowBase::childGeometryChanged);
    CHECKED_CONNECT(child, &QQuickItem::implicitWidthChanged, this, &CenteredFlowBase::childGeometryChanged);
}

void CenteredFlowBase::unwatchChild(QQuickItem *child)
{
    if (!child)
        return;
    QObject::disconnect(child, &QQuickItem::widthChanged, this, &CenteredFlowBase::childGeometryChanged);
    QObject::disconnect(child, &QQuickItem::heightChanged, this, &CenteredFlowBase::childGeometryChanged);
    QObject::disconnect(child, &QQuickItem::visibleChanged, this, &CenteredFlowBase::childGeometryChanged);
    QObject::disconnect(child, &QQuickItem::implicitWidthChanged, this, &CenteredFlowBase::childGeometryChanged);
}

void CenteredFlowBase::updateLayout()
{
    // Children arrive one by one while QML builds the item; componentComplete then lays them all
    // out in one pass.
    if (!isComponentComplete())
        return;

    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [child](const Entry &entry) { return entry.child == child; });
        if (found == m_entries.end()) {
            watchChild(child);
            reserveEntries(m_entries.size() + 1);
            m_entries.append(Entry{child, true, false});
            // Reserving and appending may move the vector's storage, so the iterator is taken
            // afresh.
            found = m_entries.end() - 1;
        }
        // isVisible also reflects hidden ancestors, so the children of a hidden flow are left out
        // until visibleChanged reports them again.
        found->included = child->isVisible() && child->width() != 0 && child->height() != 0;
    }

    QSizeF size(0, 0);
    layoutItems(&size);
    // This may change the item's own size and so bring a subclass that listens to its size back
    // into updateLayout. That settles as long as layoutItems gives the same result for the same
    // input.
    setImplicitWidth(size.width());
    setImplicitHeight(size.height());
}
