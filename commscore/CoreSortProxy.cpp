/*
 * Orders rows by case-folded text under m_collator and caches one collation key for each top-level
 * source row. lessThan() sizes the cache and fills it on demand through sortKeyOf(); the source
 * model's signals shift, blank or drop entries so that entry i keeps describing source row i. Rows
 * below the top level bypass the cache and are compared directly.
 */
#include "commscore/CoreSortProxy.h"

#include "commscore/account/CoreAccount.h"

CoreSortProxy::CoreSortProxy(CoreAccount *context, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_context(context)
{
    setDynamicSortFilter(true);
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &CoreSortProxy::forgetSortKeys);
}

CoreSortProxy::~CoreSortProxy() = default;

void CoreSortProxy::setSourceModel(QAbstractItemModel *source)
{
    // Cut one by one through their handles: disconnecting everything between source and proxy
    // would also hit the base class's connections.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    forgetSortKeys();
    if (source) {
        m_sourceConnections = {
            connect(source, &QAbstractItemModel::rowsInserted, this, &CoreSortProxy::onSourceRowsInserted),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &CoreSortProxy::onSourceRowsRemoved),
            connect(source, &QAbstractItemModel::dataChanged, this, &CoreSortProxy::onSourceDataChanged),
            // Rows that move or change places all at once are rare: all
            // keys are read again.
            connect(source, &QAbstractItemModel::rowsMoved, this, &CoreSortProxy::forgetSortKeys),
            connect(source, &QAbstractItemModel::layoutChanged, this, &CoreSortProxy::forgetSortKeys),
            connect(source, &QAbstractItemModel::modelReset, this, &CoreSortProxy::forgetSortKeys),
        };
    }
    // Slots run in the order they were connected, so this call has to stay after the connections
    // above.
    QSortFilterProxyModel::setSourceModel(source);
}

void CoreSortProxy::refresh()
{
    if (m_collator.locale() == QLocale())
        return;
    m_collator.setLocale(QLocale());
    // Keys made for different locales cannot be compared with each other, so they go before
    // invalidate() sorts again.
    forgetSortKeys();
    invalidate();
}

void CoreSortProxy::forgetSortKeys()
{
    m_sortKeys.clear();
    m_sortKeys.shrink_to_fit();
}

void CoreSortProxy::onSourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    // An insertion past the cached part needs no entry. With 5 keys, inserting rows 2 to 3 puts
    // two blanks at 2 and moves the old key 2 to 4; inserting at 5 appends.
    if (parent.isValid() || size_t(first) > m_sortKeys.size())
        return;
    m_sortKeys.insert(m_sortKeys.begin() + first, size_t(last - first + 1), SortKey());
}

void CoreSortProxy::onSourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || size_t(first) >= m_sortKeys.size())
        return;
    // The cache may be shorter than the model: with 5 keys and rows 3 to 7 removed, end is 5 and
    // only entries 3 and 4 are erased.
    const size_t end = qMin(size_t(last) + 1, m_sortKeys.size());
    m_sortKeys.erase(m_sortKeys.begin() + first, m_sortKeys.begin() + end);
}

void CoreSortProxy::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QVector<int> &roles)
{
    // An empty role list means that any role may have changed.
    if (topLeft.parent().isValid() || (!roles.isEmpty() && !roles.contains(sortRole())))
        return;
    if (m_sortKeyColumn < topLeft.column() || m_sortKeyColumn > bottomRight.column())
        return;
    const size_t end = qMin(size_t(bottomRight.row()) + 1, m_sortKeys.size());
    for (size_t row = size_t(topLeft.row()); row < end; ++row)
        m_sortKeys[row] = SortKey();
}

// The cache must already reach this row. This method must not resize it, since lessThan() holds
// two of the returned references at once. A value that is not text is marked Other, so it is not
// read again just to find that out.
const CoreSortProxy::SortKey &CoreSortProxy::sortKeyOf(const QModelIndex &index) const
{
    SortKey &entry = m_sortKeys[size_t(index.row())];
    if (entry.state == SortKey::Unread) {
        const QVariant value = index.data(sortRole());
        if (value.userType() == QMetaType::QString) {
            entry.text = value.toString();
            entry.key = m_collator.sortKey(entry.text.toCaseFolded());
            entry.state = SortKey::Text;
        } else {
            entry.state = SortKey::Other;
        }
    }
    return entry;
}

bool CoreSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The cache is indexed by row alone, so child rows and mixed columns have no place in it; they
    // follow the same text rules here without keys.
    if (left.parent().isValid() || right.parent().isValid() || left.column() != right.column()) {
        const QVariant leftValue = left.data(sortRole());
        const QVariant rightValue = right.data(sortRole());
        if (leftValue.userType() != QMetaType::QString || rightValue.userType() != QMetaType::QString)
            return QSortFilterProxyModel::lessThan(left, right);
        const QString leftText = leftValue.toString();
        const QString rightText = rightValue.toString();
        int order = m_collator.compare(leftText.toCaseFolded(), rightText.toCaseFolded());
        if (order == 0)
            order = QString::compare(leftText, rightText);
        return order < 0;
    }
    if (left.column() != m_sortKeyColumn) {
        m_sortKeys.clear();
        m_sortKeyColumn = left.column();
    }
    const size_t needed = size_t(qMax(left.row(), right.row())) + 1;
    // Grown to the full row count in one step: with rows 0 and 2 of a 100-row model, needed is 3
    // and the size becomes 100.
    if (m_sortKeys.size() < needed)
        m_sortKeys.resize(qMax(needed, size_t(left.model()->rowCount())));
    const SortKey &leftKey = sortKeyOf(left);
    const SortKey &rightKey = sortKeyOf(right);
    // The optional key is set only in the Text state, so this check has to come before the
    // dereference below.
    if (leftKey.state != SortKey::Text || rightKey.state != SortKey::Text)
        return QSortFilterProxyModel::lessThan(left, right);
    int order = leftKey.key->compare(*rightKey.key);
    // Names that differ only in letter case keep one fixed order.
    if (order == 0)
        order = QString::compare(leftKey.text, rightKey.text);
    return order < 0;
}
