/*
 * Passes on the first rows of a source list and translates the source's changes into changes of
 * the shown rows. m_shown is the count the views have been told, so it moves only inside a begin
 * and end pair. Most changes arrive in two steps: the first handler sees the old source rows and
 * notes what is under way in m_pending, m_resetting or m_replacing, and the closing handler acts
 * on that note. The two must run in that order.
 */
#include "commscore/search/CoreRowLimiter.h"

CoreRowLimiter::CoreRowLimiter(QAbstractItemModel *source, int rowLimit, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(source)
    , m_rowLimit(qMax(0, rowLimit))
{
    // Without a source the list stays empty and nothing is connected.
    if (!source)
        return;
    m_shown = shownOf(source->rowCount());
    // Rows that come or go are told as such, a reset of the source as rows
    // that change, come or go; a move or a new order of the source resets
    // the shown rows.
    const auto before = [this] { sourceAboutToChange(); };
    const auto after = [this] { sourceChanged(); };
    // When the source is destroyed, before and after run back to back. The QPointer is already
    // null by then, so that reset ends with no rows.
    m_connections = {
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    // Rows below a valid parent are on a deeper level, which this flat list does
                    // not show.
                    if (!parent.isValid())
                        sourceRowsAboutToBeInserted(first, last);
                }),
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &parent) {
                    if (!parent.isValid())
                        sourceRowsInserted();
                }),
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &parent, int first, int last) {
                    if (!parent.isValid())
                        sourceRowsAboutToBeRemoved(first, last);
                }),
        connect(source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &parent) {
                    if (!parent.isValid())
                        sourceRowsRemoved();
                }),
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, before),
        connect(source, &QAbstractItemModel::rowsMoved, this, after),
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, before),
        connect(source, &QAbstractItemModel::layoutChanged, this, after),
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { sourceAboutToBeReplaced(); }),
        connect(source, &QAbstractItemModel::modelReset, this, [this] { sourceReplaced(); }),
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                    // Clipped to the shown rows: with 5 shown, a change of rows 3 to 9 is passed
                    // on as 3 to 4, and one of rows 6 to 9 is dropped.
                    const int last = qMin(bottomRight.row(), m_shown - 1);
                    if (m_resetting || m_replacing || topLeft.row() > last)
                        return;
                    emit dataChanged(index(topLeft.row()), index(last), roles);
                }),
        connect(source, &QObject::destroyed, this, before),
        connect(source, &QObject::destroyed, this, after),
    };
}

CoreRowLimiter::~CoreRowLimiter()
{
    // The lambdas use this object's members, and the base class would cut the connections only
    // after those members are gone.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
}

int CoreRowLimiter::shownOf(int count) const
{
    return m_expanded ? count : qMin(count, m_rowLimit);
}

void CoreRowLimiter::sourceRowsAboutToBeInserted(int first, int last)
{
    // Cleared before the early return, so that an insertion past the shown rows leaves 0 and the
    // closing handler inserts nothing.
    m_pending = 0;
    if (m_resetting || first > m_shown || (!m_expanded && first >= m_rowLimit))
        return;
    // The source still has its old rows: the rows pushed past the limit go
    // first, while the rows before them are still the ones the views know.
    const int pending = (m_expanded ? last : qMin(last, m_rowLimit - 1)) - first + 1;
    // With a limit of 5 and 5 rows shown, inserting source rows 3 and 4 gives pending 2 and
    // overflow 2: rows 3 and 4 go, m_shown drops to 3, and two new rows then come at 3.
    const int overflow = m_expanded ? 0 : m_shown + pending - m_rowLimit;
    if (overflow > 0) {
        beginRemoveRows(QModelIndex(), m_shown - overflow, m_shown - 1);
        m_shown -= overflow;
        endRemoveRows();
    }
    m_pending = pending;
    beginInsertRows(QModelIndex(), first, first + pending - 1);
}

void CoreRowLimiter::sourceRowsInserted()
{
    if (m_resetting)
        return;
    if (m_pending > 0) {
        m_shown += m_pending;
        m_pending = 0;
        endInsertRows();
    }
    // Told even when no shown row changed, since the count includes the rows past the limit.
    emit sourceRowCountChanged();
}

void CoreRowLimiter::sourceRowsAboutToBeRemoved(int first, int last)
{
    m_pending = 0;
    if (m_resetting || first >= m_shown)
        return;
    // With 5 of 8 rows shown, removing source rows 3 to 6 takes only rows 3 and 4 here. The source
    // then has 4 rows, so the closing handler brings one back at row 3.
    m_pending = qMin(last, m_shown - 1) - first + 1;
    beginRemoveRows(QModelIndex(), first, first + m_pending - 1);
}

void CoreRowLimiter::sourceRowsRemoved()
{
    if (m_resetting)
        return;
    if (m_pending > 0) {
        m_shown -= m_pending;
        m_pending = 0;
        endRemoveRows();
    }
    // The source now has its new rows: those pulled under the limit come.
    const int shown = shownOf(sourceRowCount());
    if (shown > m_shown) {
        beginInsertRows(QModelIndex(), m_shown, shown - 1);
        m_shown = shown;
        endInsertRows();
    }
    emit sourceRowCountChanged();
}

void CoreRowLimiter::sourceAboutToChange()
{
    // Only the first of nested changes opens the reset; beginResetModel must be matched by one
    // endResetModel.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void CoreRowLimiter::sourceChanged()
{
    if (!m_resetting)
        return;
    m_resetting = false;
    // Counted afresh, as the row handlers did nothing while the reset was open.
    m_shown = shownOf(sourceRowCount());
    endResetModel();
    emit sourceRowCountChanged();
}

void CoreRowLimiter::sourceAboutToBeReplaced()
{
    if (m_resetting)
        return;
    // No reset is begun here, so the views keep their rows until sourceReplaced tells the
    // difference.
    m_replacing = true;
}

void CoreRowLimiter::sourceReplaced()
{
    if (!m_replacing)
        return;
    m_replacing = false;
    // No row is the one it was: an index held on one goes, as a reset
    // takes it.
    const QModelIndexList held = persistentIndexList();
    for (const QModelIndex &index : held)
        changePersistentIndex(index, QModelIndex());
    // Taken before showRows alters m_shown. Going from 5 shown rows to 3, stay is 3: rows 3 and 4
    // are removed, and rows 0 to 2 are told as changed.
    const int stay = qMin(m_shown, shownOf(sourceRowCount()));
    showRows(shownOf(sourceRowCount()));
    // Every role of the rows that stay shown: they show other rows of the
    // source now.
    if (stay > 0)
        emit dataChanged(index(0), index(stay - 1));
    emit sourceRowCountChanged();
}

void CoreRowLimiter::showRows(int count)
{
    if (count < m_shown) {
        beginRemoveRows(QModelIndex(), count, m_shown - 1);
        m_shown = count;
        endRemoveRows();
    } else if (count > m_shown) {
        beginInsertRows(QModelIndex(), m_shown, count - 1);
        m_shown = count;
        endInsertRows();
    }
}

void CoreRowLimiter::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    // Set even while the source resets: the closing handler then applies the new flag through
    // shownOf.
    m_expanded = expanded;
    // The first rows stay: only those past the limit come or go.
    if (!m_resetting && !m_replacing && m_pending == 0)
        showRows(shownOf(sourceRowCount()));
    emit expandedChanged(expanded);
}

void CoreRowLimiter::reset()
{
    setExpanded(false);
}

int CoreRowLimiter::sourceRowCount() const
{
    return m_source ? m_source->rowCount() : 0;
}

int CoreRowLimiter::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant CoreRowLimiter::data(const QModelIndex &index, int role) const
{
    if (!m_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return m_source->index(index.row(), 0).data(role);
}

QHash<int, QByteArray> CoreRowLimiter::roleNames() const
{
    return m_source ? m_source->roleNames() : QAbstractListModel::roleNames();
}
