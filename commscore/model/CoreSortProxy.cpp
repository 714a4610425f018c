#include "commscore/model/CoreSortProxy.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/model/CoreCollation.h"

#include <algorithm>
#include <numeric>

CoreSortProxy::CoreSortProxy(CoreAccount *context, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_context(context)
    , m_collation(std::make_unique<CoreBackgroundCollation>(
          [this](const CoreBackgroundCollation::Result &result, const std::vector<int> &tickets) {
              applyBackgroundSort(result, tickets);
          }))
{
    setDynamicSortFilter(true);
    // The language itself, as refresh() compares it: a collator made
    // without one takes the system's collation, which may name another
    // locale, and the first refresh would sort every row again for nothing.
    m_collator.setLocale(QLocale());
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &CoreSortProxy::forgetSortKeys);
}

// The collation drops its job and waits for its worker as it goes, before
// the keys it would report to.
CoreSortProxy::~CoreSortProxy() = default;

bool CoreSortProxy::isSortingInBackground() const
{
    return m_collation->isRunning();
}

void CoreSortProxy::setSourceModel(QAbstractItemModel *source)
{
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
    QSortFilterProxyModel::setSourceModel(source);
}

void CoreSortProxy::refresh()
{
    const QLocale locale;
    if (m_collation->isRunning() && m_collation->locale() == locale)
        return;
    if (m_collator.locale() == locale) {
        // Back to the language the rows are sorted in.
        m_collation->drop();
        return;
    }
    QAbstractItemModel *source = sourceModel();
    if (source && sortColumn() >= 0 && source->rowCount() > backgroundSortRows) {
        startBackgroundSort(locale);
        return;
    }
    m_collation->drop();
    m_collator.setLocale(locale);
    forgetSortKeys();
    resortInPlace();
    rankRows();
}

void CoreSortProxy::resortInPlace()
{
    // Switching dynamic sorting on (it is on) sorts the rows the proxy
    // holds again, announced as a vertical sort: lists keep their rows'
    // items, where invalidate() would make them start afresh and would
    // filter every row again as well.
    setDynamicSortFilter(true);
}

void CoreSortProxy::startBackgroundSort(const QLocale &locale)
{
    m_collation->drop();
    // Every row's text, read now: a row read later is keyed as it is read.
    QAbstractItemModel *source = sourceModel();
    const int rows = source->rowCount();
    if (sortColumn() != m_sortKeyColumn) {
        m_sortKeys.clear();
        m_ranks.clear();
        m_sortKeyColumn = sortColumn();
    }
    m_sortKeys.resize(size_t(rows));
    m_ranks.resize(size_t(rows), 0);
    std::vector<QString> texts;
    texts.reserve(size_t(rows));
    std::vector<int> tickets(size_t(rows), -1);
    for (int row = 0; row < rows; ++row) {
        const SortKey &entry = sortKeyOf(source->index(row, m_sortKeyColumn));
        if (entry.state == SortKey::Text) {
            tickets[size_t(row)] = int(texts.size());
            texts.push_back(entry.text);
        }
    }
    m_collation->start(locale, std::move(texts), std::move(tickets));
}

void CoreSortProxy::applyBackgroundSort(const CoreBackgroundCollation::Result &job, const std::vector<int> &tickets)
{
    m_collator.setLocale(job.locale);
    for (size_t row = 0; row < m_sortKeys.size(); ++row) {
        SortKey &entry = m_sortKeys[row];
        const int ticket = row < tickets.size() ? tickets[row] : -1;
        if (ticket >= 0) {
            entry.key.reset();
            m_ranks[row] = job.ranks[size_t(ticket)];
        } else if (entry.state == SortKey::Text) {
            // Keyed in the old language since the texts were copied.
            entry = SortKey();
            m_ranks[row] = 0;
        }
    }
    // Comparing ranks, the rows are placed again at a fraction of a
    // collation's cost.
    resortInPlace();
}

void CoreSortProxy::forgetSortKeys()
{
    m_sortKeys.clear();
    m_sortKeys.shrink_to_fit();
    m_ranks.clear();
    m_ranks.shrink_to_fit();
    // A background sort's rows are gone: its order is made from the rows
    // read again.
    m_collation->forgetRows();
}

void CoreSortProxy::onSourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || size_t(first) > m_sortKeys.size())
        return;
    m_sortKeys.insert(m_sortKeys.begin() + first, size_t(last - first + 1), SortKey());
    m_ranks.insert(m_ranks.begin() + first, size_t(last - first + 1), 0);
    m_collation->rowsInserted(first, last - first + 1);
}

void CoreSortProxy::onSourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || size_t(first) >= m_sortKeys.size())
        return;
    const size_t end = qMin(size_t(last) + 1, m_sortKeys.size());
    m_sortKeys.erase(m_sortKeys.begin() + first, m_sortKeys.begin() + end);
    m_ranks.erase(m_ranks.begin() + first, m_ranks.begin() + end);
    m_collation->rowsRemoved(first, int(end) - first);
}

void CoreSortProxy::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QVector<int> &roles)
{
    if (topLeft.parent().isValid() || (!roles.isEmpty() && !roles.contains(sortRole())))
        return;
    if (m_sortKeyColumn < topLeft.column() || m_sortKeyColumn > bottomRight.column())
        return;
    const size_t end = qMin(size_t(bottomRight.row()) + 1, m_sortKeys.size());
    for (size_t row = size_t(topLeft.row()); row < end; ++row) {
        SortKey &entry = m_sortKeys[row];
        // A change of anything but the text (a presence) keeps the row's
        // key and rank.
        if (entry.state == SortKey::Text && roles.isEmpty()) {
            const QVariant value = topLeft.model()->index(int(row), m_sortKeyColumn).data(sortRole());
            if (value.userType() == QMetaType::QString && value.toString() == entry.text)
                continue;
        }
        entry = SortKey();
        m_ranks[row] = 0;
        m_collation->rowChanged(int(row));
    }
}

void CoreSortProxy::sort(int column, Qt::SortOrder order)
{
    QSortFilterProxyModel::sort(column, order);
    rankRows();
}

void CoreSortProxy::rankRows()
{
    const int rows = rowCount();
    if (sortColumn() < 0 || sortColumn() != m_sortKeyColumn || rows < 2 || size_t(rows) > m_sortKeys.size())
        return;
    // The source rows in ascending order, their keys read by the sort.
    std::vector<size_t> ordered;
    ordered.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const int sourceRow = mapToSource(index(row, m_sortKeyColumn)).row();
        if (sourceRow < 0 || size_t(sourceRow) >= m_sortKeys.size())
            return;
        const SortKey &entry = m_sortKeys[size_t(sourceRow)];
        if (entry.state != SortKey::Text || !entry.key)
            return;
        ordered.push_back(size_t(sourceRow));
    }
    if (sortOrder() == Qt::DescendingOrder)
        std::reverse(ordered.begin(), ordered.end());
    quint32 rank = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const SortKey &entry = m_sortKeys[ordered[i]];
        if (i == 0) {
            ++rank;
        } else {
            const SortKey &previous = m_sortKeys[ordered[i - 1]];
            if (previous.key->compare(*entry.key) != 0 || previous.text != entry.text)
                ++rank;
        }
        m_ranks[ordered[i]] = rank;
    }
    // The rows compare by rank from now on: their keys can go.
    for (size_t row : ordered)
        m_sortKeys[row].key.reset();
}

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
        m_ranks.clear();
        m_collation->forgetRows();
        m_sortKeyColumn = left.column();
    }
    const size_t needed = size_t(qMax(left.row(), right.row())) + 1;
    if (m_sortKeys.size() < needed) {
        m_sortKeys.resize(qMax(needed, size_t(left.model()->rowCount())));
        m_ranks.resize(m_sortKeys.size(), 0);
    }
    // Ranks first: they are small and close together, the keys are not.
    const quint32 leftRank = m_ranks[size_t(left.row())];
    const quint32 rightRank = m_ranks[size_t(right.row())];
    if (leftRank != 0 && rightRank != 0)
        return leftRank < rightRank;
    const SortKey &leftKey = sortKeyOf(left);
    const SortKey &rightKey = sortKeyOf(right);
    if (leftKey.state != SortKey::Text || rightKey.state != SortKey::Text)
        return QSortFilterProxyModel::lessThan(left, right);
    // A ranked row has no key left: its text is collated.
    int order = leftKey.key && rightKey.key
                    ? leftKey.key->compare(*rightKey.key)
                    : m_collator.compare(leftKey.text.toCaseFolded(), rightKey.text.toCaseFolded());
    // Names that differ only in letter case keep one fixed order.
    if (order == 0)
        order = QString::compare(leftKey.text, rightKey.text);
    return order < 0;
}
