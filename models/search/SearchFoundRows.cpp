/*
 * Shows the rows of a source model that match a search text, as a flat proxy. m_rows holds the
 * source row numbers of the shown rows in ascending order, which placeOf needs for its binary
 * search. A new text goes to the matcher, and the old rows stay until showFound swaps in the
 * result; m_searchText is thus the text asked for and m_shown the one the rows belong to. Between
 * searches the source's signals keep m_rows up to date by testing rows against m_shown.
 */
#include "models/search/SearchFoundRows.h"

#include <algorithm>

SearchFoundRows::SearchFoundRows(QAbstractItemModel *source, int addressRole, QObject *parent)
    : QAbstractProxyModel(parent)
    , m_addressRole(addressRole)
    , m_matcher(new CoreTextMatcher(source, addressRole, this))
{
    QAbstractProxyModel::setSourceModel(source);
    followSource();
}

SearchFoundRows::~SearchFoundRows()
{
    // The worker's search ends before the matcher goes.
    if (m_inFlight)
        m_inFlight->store(true);
}

void SearchFoundRows::setSearchText(const QString &text)
{
    // Spaces around the text do not count: typing one after a word starts no new search.
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    m_searchText = trimmed;
    // A newer text cancels the search of the one before.
    if (m_inFlight)
        m_inFlight->store(true);
    // Typed away and back while a search ran: its rows still show.
    if (trimmed == m_shown.text()) {
        setInFlight(nullptr);
        return;
    }
    // An empty text finds nothing, so the list is emptied at once without asking the matcher.
    if (trimmed.isEmpty()) {
        setInFlight(nullptr);
        showFound(CoreSearchedText(), QVector<int>());
        return;
    }
    const CoreSearchedText searched(trimmed);
    // The callback clears the mark that this call sets from find's return value, so the code
    // relies on find returning before it calls back. The searched text is captured by value,
    // because m_searchText may have changed by then.
    setInFlight(m_matcher->find(searched, [this, searched](const QVector<int> &found) {
        // The rows are in place before the search is said to be over.
        showFound(searched, found);
        setInFlight(nullptr);
    }));
}

void SearchFoundRows::setInFlight(const CoreTextMatcher::Cancel &search)
{
    // Replacing one running search by another leaves isSearching true, so fast typing does not
    // make the signal flicker.
    const bool was = isSearching();
    m_inFlight = search;
    if (isSearching() != was)
        emit searchingChanged();
}

void SearchFoundRows::showFound(const CoreSearchedText &text, const QVector<int> &found)
{
    beginResetModel();
    m_shown = text;
    // The found rows are taken over as they come and have to be in ascending order, or placeOf
    // would miss rows.
    m_rows = text.isEmpty() ? QVector<int>() : found;
    endResetModel();
}

void SearchFoundRows::setNumbersRole(int role)
{
    if (role == m_numbersRole)
        return;
    // Both the matcher and the role used by matches need the new value before the rows are tested
    // again, or searches and later source changes would disagree.
    m_numbersRole = role;
    m_matcher->setNumbersRole(role);
    // A row a number may now find was turned down without it.
    sourceAboutToBeReordered();
    sourceReordered();
}

void SearchFoundRows::prepareTexts()
{
    m_matcher->prepare();
}

bool SearchFoundRows::areTextsPrepared() const
{
    return m_matcher->isPrepared();
}

QModelIndex SearchFoundRows::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex SearchFoundRows::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int SearchFoundRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int SearchFoundRows::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool SearchFoundRows::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_rows.isEmpty();
}

QModelIndex SearchFoundRows::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.row() >= m_rows.size())
        return QModelIndex();
    // The proxy row is a position in m_rows, and the value stored there is the source row.
    return sourceModel()->index(m_rows.at(proxyIndex.row()), proxyIndex.column());
}

QModelIndex SearchFoundRows::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid())
        return QModelIndex();
    const int place = placeOf(sourceIndex.row());
    // placeOf gives a position for a hidden row too, namely where it would go, so the value there
    // has to be compared.
    if (place >= m_rows.size() || m_rows.at(place) != sourceIndex.row())
        return QModelIndex();
    return index(place, sourceIndex.column());
}

int SearchFoundRows::placeOf(int sourceRow) const
{
    // Gives the position of the first shown row that is not before sourceRow. With m_rows 2, 5, 9,
    // source row 5 gives 1, row 6 gives 2 and row 10 gives 3, the size of the list; callers have
    // to check for that end.
    return int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), sourceRow) - m_rows.cbegin());
}

bool SearchFoundRows::matches(int sourceRow) const
{
    if (m_shown.isEmpty() || !sourceModel())
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0);
    const QString display = row.data(Qt::DisplayRole).toString();
    // These outlive the two functions below, which return references to them. The functions read
    // the address and the numbers from the source when they are called, not beforehand.
    QString address;
    QStringList numbers;
    return m_shown.finds(
        display,
        [this, &row, &address]() -> const QString & {
            if (m_addressRole != 0)
                address = row.data(m_addressRole).toString();
            return address;
        },
        [this, &row, &numbers]() -> const QStringList & {
            if (m_addressRole != 0 && m_numbersRole != 0)
                numbers = row.data(m_numbersRole).toStringList();
            return numbers;
        });
}

void SearchFoundRows::followSource()
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return;
    // Rows are tested after the insertion, as their texts cannot be read before it. Changes below
    // the top level are left out here and in the handlers that follow, since the proxy lists
    // top-level rows.
    connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            sourceRowsInserted(first, last);
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    sourceRowsAboutToBeRemoved(first, last);
            });
    connect(source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            sourceRowsRemoved(first, last);
    });
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                if (!topLeft.parent().isValid())
                    sourceRowsChanged(topLeft.row(), bottomRight.row(), roles);
            });
    // Moves, layout changes and resets are handled alike: the proxy resets and finds its rows anew
    // instead of following single rows.
    const auto before = [this] { sourceAboutToBeReordered(); };
    const auto after = [this] { sourceReordered(); };
    connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, before);
    connect(source, &QAbstractItemModel::rowsMoved, this, after);
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, before);
    connect(source, &QAbstractItemModel::layoutChanged, this, after);
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, before);
    connect(source, &QAbstractItemModel::modelReset, this, after);
}

void SearchFoundRows::sourceRowsInserted(int first, int last)
{
    if (m_reordering)
        return;
    const int count = last - first + 1;
    // Worked out before the renumbering. With m_rows 2, 5 and source rows 3 to 4 inserted, the
    // place is 1 and 5 becomes 7; if row 4 matches, it goes in at place 1 and gives 2, 4, 7. The
    // renumbering needs no signal, as the rows shown do not move.
    const int place = placeOf(first);
    // The rows after them keep their places here under new numbers.
    for (int i = place; i < m_rows.size(); ++i)
        m_rows[i] += count;
    QVector<int> found;
    for (int row = first; row <= last; ++row) {
        if (matches(row))
            found.append(row);
    }
    if (found.isEmpty())
        return;
    beginInsertRows(QModelIndex(), place, place + found.size() - 1);
    // Opens the gap with placeholders in one step, then fills it; found is ascending and lies
    // between its neighbours, so the order holds.
    m_rows.insert(place, found.size(), 0);
    std::copy(found.cbegin(), found.cend(), m_rows.begin() + place);
    endInsertRows();
}

void SearchFoundRows::sourceRowsAboutToBeRemoved(int first, int last)
{
    if (m_reordering)
        return;
    // The half-open range from..to covers the shown rows among the removed ones. With m_rows 2, 5,
    // 7, 9 and source rows 4 to 7 going, it is 1 to 3, so proxy rows 1 and 2 are announced.
    const int from = placeOf(first);
    const int to = placeOf(last + 1);
    if (to > from) {
        beginRemoveRows(QModelIndex(), from, to - 1);
        // Remembers that a removal was begun, so that sourceRowsRemoved ends it exactly when there
        // was one.
        m_removing = true;
    }
}

void SearchFoundRows::sourceRowsRemoved(int first, int last)
{
    if (m_reordering)
        return;
    const int count = last - first + 1;
    const int from = placeOf(first);
    const int to = placeOf(last + 1);
    // m_rows was left alone until now, so the same range comes out as before the removal. In the
    // example 5 and 7 go, and 9 drops by the count of 4, leaving 2, 5. If no shown row was hit,
    // the range is empty and just the numbers change.
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + to);
    for (int i = from; i < m_rows.size(); ++i)
        m_rows[i] -= count;
    if (m_removing) {
        m_removing = false;
        endRemoveRows();
    }
}

void SearchFoundRows::sourceRowsChanged(int first, int last, const QVector<int> &roles)
{
    if (m_reordering || first < 0 || last < first)
        return;
    // Only the texts matched can change whether a row is found.
    const bool texts = roles.isEmpty() || roles.contains(Qt::DisplayRole)
                       || (m_addressRole != 0 && roles.contains(m_addressRole))
                       || (m_numbersRole != 0 && roles.contains(m_numbersRole));
    const int columns = columnCount();
    for (int row = first; row <= last; ++row) {
        // Looked up afresh for each row, because an insertion or removal in an earlier round
        // shifts the places after it.
        const int place = placeOf(row);
        const bool shown = place < m_rows.size() && m_rows.at(place) == row;
        // When no matched text changed, the row keeps its state and is not tested again; a shown
        // row then just passes the change on.
        const bool found = texts ? matches(row) : shown;
        if (shown && found) {
            emit dataChanged(index(place, 0), index(place, qMax(0, columns - 1)), roles);
        } else if (found) {
            beginInsertRows(QModelIndex(), place, place);
            m_rows.insert(place, row);
            endInsertRows();
        } else if (shown) {
            beginRemoveRows(QModelIndex(), place, place);
            m_rows.remove(place);
            endRemoveRows();
        }
    }
}

void SearchFoundRows::sourceAboutToBeReordered()
{
    if (m_reordering)
        return;
    // While this is set, the handlers for inserted, removed and changed rows do nothing, as the
    // full pass in sourceReordered replaces their work. It also keeps a second announcement from
    // beginning another reset.
    m_reordering = true;
    beginResetModel();
}

void SearchFoundRows::sourceReordered()
{
    if (!m_reordering)
        return;
    m_reordering = false;
    // The rows are matched again where they are now.
    m_rows.clear();
    // With no text shown there is nothing to test. Otherwise every source row is tested here
    // directly, without the matcher, against the shown text and not one still being searched for;
    // going upwards keeps m_rows ascending.
    const int count = sourceModel() && !m_shown.isEmpty() ? sourceModel()->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        if (matches(row))
            m_rows.append(row);
    }
    endResetModel();
}
