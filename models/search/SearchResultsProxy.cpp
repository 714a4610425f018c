#include "models/search/SearchResultsProxy.h"

#include <QTimer>

#include <algorithm>

namespace {

// Rows a turn of the event loop reads while the texts are prepared: about
// a millisecond's work.
constexpr int RowsPerPreparedSlice = 4096;

} // namespace

SearchResultsProxy::SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_addressRole(addressRole)
    , m_slices(new QTimer(this))
{
    m_slices->setSingleShot(true);
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &SearchResultsProxy::readPreparedTexts);
    setDynamicSortFilter(true);
    setSourceModel(source);
}

int SearchResultsProxy::rowCount(const QModelIndex &parent) const
{
    // An empty text finds nothing, and asking the base class would map
    // every source row to learn it.
    return m_shown.isEmpty() ? 0 : QSortFilterProxyModel::rowCount(parent);
}

void SearchResultsProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    m_searchText = trimmed;
    // The results of one key interleave with the rows it drops: filtering
    // again would announce every run of rows on its own, each costing
    // time in proportion to the list. Built again, the results cost one
    // pass over the rows and one announcement. That announcement is a
    // reset, not a layout change: the rows' number changes, and lists that
    // join this one with others only follow a number announced as such.
    const CoreSearchedText searched(trimmed);
    const QString digits = searched.digits();
    // A row found by the new text is found by the one before when the new
    // text holds it, and its number's digits (if it reads as one) hold the
    // digits of the one before.
    const QString before = m_shown.text();
    const bool narrows = !before.isEmpty() && trimmed.contains(before, Qt::CaseInsensitive)
                         && (digits.isEmpty() || (!m_shown.digits().isEmpty() && digits.contains(m_shown.digits())));
    beginResetModel();
    ++m_textNumber;
    if (!narrows)
        m_narrowedSince = m_textNumber;
    m_shown = searched;
    endResetModel();
}

void SearchResultsProxy::setSourceModel(QAbstractItemModel *source)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    forgetTurnedDown();
    // Connected ahead of the base class, which filters the changed rows
    // again in its own handlers.
    if (source) {
        const auto forget = [this] { forgetTurnedDown(); };
        m_sourceConnections = {
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, forget),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget),
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, forget),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, forget),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, forget),
            connect(source, &QAbstractItemModel::rowsInserted, this, forget),
            connect(source, &QAbstractItemModel::rowsRemoved, this, forget),
            connect(source, &QAbstractItemModel::rowsMoved, this, forget),
            connect(source, &QAbstractItemModel::layoutChanged, this, forget),
            connect(source, &QAbstractItemModel::modelReset, this, forget),
            connect(source, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        const int last = qMin(bottomRight.row(), m_turnedDownBy.size() - 1);
                        for (int row = qMax(0, topLeft.row()); row <= last; ++row)
                            m_turnedDownBy[row] = -1;
                        const int lastRead = qMin(bottomRight.row(), m_rowTexts.size() - 1);
                        for (int row = qMax(0, topLeft.row()); row <= lastRead; ++row)
                            m_rowTexts[row] = RowTexts();
                    }),
        };
    }
    QSortFilterProxyModel::setSourceModel(source);
}

void SearchResultsProxy::forgetTurnedDown()
{
    m_turnedDownBy.clear();
    m_rowTexts.clear();
    // Texts being prepared are read again from the first row.
    if (m_nextPrepared > 0)
        m_nextPrepared = 0;
}

void SearchResultsProxy::prepareTexts()
{
    if (m_nextPrepared >= 0 || areTextsPrepared())
        return;
    m_nextPrepared = 0;
    m_slices->start();
}

bool SearchResultsProxy::areTextsPrepared() const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source || m_nextPrepared >= 0 || m_rowTexts.size() < source->rowCount())
        return false;
    return std::all_of(m_rowTexts.cbegin(), m_rowTexts.cend(), [this](const RowTexts &texts) {
        return texts.displayRead && (m_addressRole == 0 || texts.addressRead);
    });
}

void SearchResultsProxy::readPreparedTexts()
{
    const QAbstractItemModel *source = sourceModel();
    if (!source || m_nextPrepared < 0) {
        m_nextPrepared = -1;
        return;
    }
    const int count = source->rowCount();
    if (m_rowTexts.size() < count)
        m_rowTexts.resize(count);
    const int end = qMin(count, m_nextPrepared + RowsPerPreparedSlice);
    for (int row = m_nextPrepared; row < end; ++row)
        readTexts(row, QModelIndex(), m_rowTexts[row], m_addressRole != 0);
    m_nextPrepared = end < count ? end : -1;
    if (m_nextPrepared >= 0)
        m_slices->start();
}

void SearchResultsProxy::readTexts(int sourceRow, const QModelIndex &sourceParent, RowTexts &texts,
                                   bool address) const
{
    if (texts.displayRead && (!address || texts.addressRead))
        return;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!texts.displayRead) {
        texts.display = row.data(Qt::DisplayRole).toString();
        texts.displayRead = true;
    }
    if (address && !texts.addressRead) {
        texts.address = row.data(m_addressRole).toString();
        texts.addressRead = true;
    }
}

void SearchResultsProxy::setNumbersRole(int role)
{
    if (role == m_numbersRole)
        return;
    beginResetModel();
    m_numbersRole = role;
    // A row a number may now find was turned down without it.
    m_narrowedSince = ++m_textNumber;
    endResetModel();
}

void SearchResultsProxy::setExcludedIds(int idRole, const QStringList &ids)
{
    QSet<QString> excluded(ids.cbegin(), ids.cend());
    if (idRole == m_idRole && excluded == m_excludedIds)
        return;
    m_idRole = idRole;
    m_excludedIds = std::move(excluded);
    invalidateFilter();
}

bool SearchResultsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_shown.isEmpty())
        return false;
    const bool topLevel = !sourceParent.isValid();
    if (topLevel && sourceRow < m_turnedDownBy.size()
        && m_turnedDownBy.at(sourceRow) >= m_narrowedSince)
        return false;
    if (m_idRole != 0 && !m_excludedIds.isEmpty()
        && m_excludedIds.contains(sourceModel()->index(sourceRow, 0, sourceParent).data(m_idRole).toString()))
        return false;
    const bool matches = matchesText(sourceRow, sourceParent);
    if (topLevel && !matches) {
        const int known = m_turnedDownBy.size();
        if (known <= sourceRow)
            m_turnedDownBy.insert(known, qMax(0, sourceModel()->rowCount() - known), -1);
        if (sourceRow < m_turnedDownBy.size())
            m_turnedDownBy[sourceRow] = m_textNumber;
    }
    return matches;
}

bool SearchResultsProxy::matchesText(int sourceRow, const QModelIndex &sourceParent) const
{
    // A top-level row's texts are kept once read, and the source is asked
    // for its index only to read one: the next key matches without it.
    const bool kept = !sourceParent.isValid();
    if (kept && m_rowTexts.size() <= sourceRow)
        m_rowTexts.resize(qMax(sourceRow + 1, sourceModel()->rowCount()));
    RowTexts other;
    RowTexts &texts = kept ? m_rowTexts[sourceRow] : other;
    QModelIndex row;
    const auto source = [this, &row, sourceRow, &sourceParent]() -> const QModelIndex & {
        if (!row.isValid())
            row = sourceModel()->index(sourceRow, 0, sourceParent);
        return row;
    };
    if (!texts.displayRead) {
        texts.display = source().data(Qt::DisplayRole).toString();
        texts.displayRead = true;
    }
    // The address is read only for a row its name does not find, the
    // numbers only for a number its address does not hold.
    const auto address = [this, &texts, &source]() -> const QString & {
        if (m_addressRole != 0 && !texts.addressRead) {
            texts.address = source().data(m_addressRole).toString();
            texts.addressRead = true;
        }
        return texts.address;
    };
    const auto numbers = [this, &source]() {
        return m_addressRole != 0 && m_numbersRole != 0 ? source().data(m_numbersRole).toStringList()
                                                        : QStringList();
    };
    return m_shown.finds(texts.display, address, numbers);
}
