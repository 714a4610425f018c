#include "models/search/SearchResultsProxy.h"

#include "commscore/search/CorePhoneDigits.h"

#include <algorithm>

SearchResultsProxy::SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_addressRole(addressRole)
{
    setDynamicSortFilter(true);
    setSourceModel(source);
}

SearchResultsProxy::~SearchResultsProxy() = default;

int SearchResultsProxy::rowCount(const QModelIndex &parent) const
{
    // An empty text finds nothing, and asking the base class would map
    // every source row to learn it.
    return m_searchText.isEmpty() ? 0 : QSortFilterProxyModel::rowCount(parent);
}

void SearchResultsProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    // The results of one key interleave with the rows it drops: filtering
    // again would announce every run of rows on its own, each costing
    // time in proportion to the list. Built again, the results cost one
    // pass over the rows and one announcement. That announcement is a
    // reset, not a layout change: the rows' number changes, and lists that
    // join this one with others only follow a number announced as such.
    const QString digits = CorePhoneDigits::ofPhoneNumber(trimmed);
    // A row found by the new text is found by the one before when the new
    // text holds it, and its number's digits (if it reads as one) hold the
    // digits of the one before.
    const bool narrows = !m_searchText.isEmpty() && trimmed.contains(m_searchText, Qt::CaseInsensitive)
                         && (digits.isEmpty() || (!m_searchDigits.isEmpty() && digits.contains(m_searchDigits)));
    beginResetModel();
    ++m_textNumber;
    if (!narrows)
        m_narrowedSince = m_textNumber;
    m_searchText = trimmed;
    m_searchDigits = digits;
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
    if (m_searchText.isEmpty())
        return false;
    const bool topLevel = !sourceParent.isValid();
    if (topLevel && sourceRow < m_turnedDownBy.size() && m_turnedDownBy.at(sourceRow) >= m_narrowedSince)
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
    const bool topLevel = !sourceParent.isValid();
    if (topLevel && m_rowTexts.size() <= sourceRow)
        m_rowTexts.resize(qMax(sourceRow + 1, sourceModel()->rowCount()));
    RowTexts nested;
    RowTexts &texts = topLevel ? m_rowTexts[sourceRow] : nested;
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
    if (texts.display.contains(m_searchText, Qt::CaseInsensitive))
        return true;
    if (m_addressRole == 0)
        return false;
    // The address is read only for a row its name does not find.
    if (!texts.addressRead) {
        texts.address = source().data(m_addressRole).toString();
        texts.addressRead = true;
    }
    if (texts.address.contains(m_searchText, Qt::CaseInsensitive))
        return true;
    if (m_searchDigits.isEmpty())
        return false;
    if (CorePhoneDigits::of(texts.address).contains(m_searchDigits))
        return true;
    if (m_numbersRole == 0)
        return false;
    const QStringList numbers = source().data(m_numbersRole).toStringList();
    return std::any_of(numbers.cbegin(), numbers.cend(), [this](const QString &number) {
        return CorePhoneDigits::of(number).contains(m_searchDigits);
    });
}
