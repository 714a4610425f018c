/*
 * Presents a group's header as a list of one row or none, driven by the row count of the group's
 * results. Changes of the results arrive through queued connections, so the values last told to
 * the views (m_headerShown and the m_last members) are kept apart from the live ones.
 * countMayHaveChanged and expansionMayHaveChanged compare the two and announce only real
 * differences. Expanding is handed to the row limiter, whose signals bring the outcome back the
 * same way.
 */
#include "commscore/search/CoreSearchGroupEntry.h"

#include "commscore/contacts/GroupsModel.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/search/CoreRowLimiter.h"

CoreSearchGroupEntry::CoreSearchGroupEntry(QAbstractItemModel *results, bool sorted, QObject *parent)
    : QAbstractListModel(parent)
    , m_results(results)
    , m_sorted(sorted)
{
    // Without results the entry never gets a header row, as nothing is connected that could bring
    // one.
    if (!results)
        return;
    m_lastCount = results->rowCount();
    // After the change has gone through every list that shows the rows: a
    // list of the groups may still be inside the results' change when the
    // header would change too.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(results, signal, this, &CoreSearchGroupEntry::countMayHaveChanged, Qt::QueuedConnection);
    connect(results, &QAbstractItemModel::modelReset, this, &CoreSearchGroupEntry::countMayHaveChanged,
            Qt::QueuedConnection);
    connect(results, &QAbstractItemModel::layoutChanged, this, &CoreSearchGroupEntry::countMayHaveChanged,
            Qt::QueuedConnection);
    // A limiter's own row signals miss changes past its limit: with a limit of 5, growing from 8
    // to 9 rows at the end inserts nothing there. Its sourceRowCountChanged reports these, and the
    // starting count is taken from all its source rows.
    if (CoreRowLimiter *rows = limiter()) {
        m_lastCount = resultCount();
        m_lastExpandable = isExpandable();
        m_lastExpanded = isExpanded();
        connect(rows, &CoreRowLimiter::sourceRowCountChanged, this,
                &CoreSearchGroupEntry::expansionMayHaveChanged, Qt::QueuedConnection);
        connect(rows, &CoreRowLimiter::expandedChanged, this, &CoreSearchGroupEntry::expansionMayHaveChanged,
                Qt::QueuedConnection);
    }
    m_headerShown = m_lastCount > 0;
}

CoreSearchGroupEntry::~CoreSearchGroupEntry() = default;

int CoreSearchGroupEntry::rowCount(const QModelIndex &parent) const
{
    // Answers from m_headerShown, not from the live count, which may already differ while a queued
    // call waits. Views would otherwise see a row appear without an insertion.
    return parent.isValid() || !m_headerShown ? 0 : 1;
}

QVariant CoreSearchGroupEntry::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return m_title;
    case CoreListRoles::ItemTypeRole:
        return int(GroupsModel::Header);
    case SearchingRole:
        return m_searching;
    case ResultCountRole:
        return resultCount();
    case EntryRole:
        // Given as a plain QObject pointer, through which a view can call setExpanded; the cast is
        // needed because data is const.
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(this)));
    case ExpandableRole:
        return isExpandable();
    case ExpandedRole:
        return isExpanded();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreSearchGroupEntry::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {CoreListRoles::ItemTypeRole, "itemType"},
            {TitleRole, "groupTitle"},
            {SearchingRole, "groupSearching"},
            {ResultCountRole, "groupResultCount"},
            {EntryRole, "groupEntry"},
            {ExpandableRole, "groupExpandable"},
            {ExpandedRole, "groupExpanded"}};
}

CoreRowLimiter *CoreSearchGroupEntry::limiter() const
{
    // Null when the results are another kind of model or have been destroyed; the callers then
    // treat the group as one that cannot expand.
    return qobject_cast<CoreRowLimiter *>(m_results.data());
}

int CoreSearchGroupEntry::resultCount() const
{
    if (const CoreRowLimiter *rows = limiter())
        return rows->sourceRowCount();
    return m_results ? m_results->rowCount() : 0;
}

bool CoreSearchGroupEntry::isExpandable() const
{
    const CoreRowLimiter *rows = limiter();
    // Compared with the limit, not with the rows shown, so it stays true once expanded and the
    // header can offer to collapse. With a limit of 5, 5 rows are not expandable and 6 are.
    return rows && rows->sourceRowCount() > rows->rowLimit();
}

bool CoreSearchGroupEntry::isExpanded() const
{
    const CoreRowLimiter *rows = limiter();
    return rows && rows->isExpanded();
}

void CoreSearchGroupEntry::setExpanded(bool expanded)
{
    CoreRowLimiter *rows = limiter();
    // Collapsing is let through even when the group is no longer expandable, as after an expanded
    // list has shrunk to the limit or below.
    if (!rows || (expanded && !isExpandable()))
        return;
    // Nothing is announced here: the limiter's expandedChanged leads to expansionMayHaveChanged
    // later, from the event loop.
    rows->setExpanded(expanded);
}

void CoreSearchGroupEntry::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    headerChanged({Qt::DisplayRole, TitleRole});
    emit titleChanged();
}

void CoreSearchGroupEntry::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    headerChanged({SearchingRole});
    emit searchingChanged();
}

void CoreSearchGroupEntry::setResultsReplaced(bool replaced)
{
    // Only a call with true counts; false leaves the number as it is.
    if (replaced)
        ++m_replacedCount;
}

void CoreSearchGroupEntry::headerChanged(const QVector<int> &roles)
{
    // Without a header row there is no index to report. The property signals are still emitted by
    // the callers.
    if (!m_headerShown)
        return;
    const QModelIndex header = index(0, 0);
    emit dataChanged(header, header, roles);
}

void CoreSearchGroupEntry::countMayHaveChanged()
{
    // Several changes may have passed before this runs, so only the net result counts: rows that
    // came and went again in between cause no signal.
    const int count = resultCount();
    if (count == m_lastCount)
        return;
    m_lastCount = count;
    // A group that found nothing shows no header; the list's own line
    // says when nothing at all was found.
    const bool show = count > 0;
    // Going from 0 to 3 results inserts the header, from 3 to 5 updates its count, and from 5 to 0
    // removes it. The flag flips between the begin and end calls, so that rowCount agrees with
    // what the views are told.
    if (show != m_headerShown) {
        if (show) {
            beginInsertRows(QModelIndex(), 0, 0);
            m_headerShown = true;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), 0, 0);
            m_headerShown = false;
            endRemoveRows();
        }
    } else {
        headerChanged({ResultCountRole});
    }
    emit resultCountChanged();
}

void CoreSearchGroupEntry::expansionMayHaveChanged()
{
    // The count goes first, so that the header row is already there, or already gone, when its
    // expansion roles are reported. With a limit of 5, growing from 4 to 7 rows updates the count
    // and then turns expandable on.
    countMayHaveChanged();
    const bool expandable = isExpandable();
    const bool expanded = isExpanded();
    if (expandable == m_lastExpandable && expanded == m_lastExpanded)
        return;
    m_lastExpandable = expandable;
    m_lastExpanded = expanded;
    headerChanged({ExpandableRole, ExpandedRole});
    emit expansionChanged();
}
