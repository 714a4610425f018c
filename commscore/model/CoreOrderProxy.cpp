/*
 * Shows the rows of a flat source model in text order, optionally grouped first by presence,
 * without copying the source's data. Texts, ranks and bands are kept by source row, while one
 * vector maps proxy rows to source rows and a second maps back, so source changes must update them
 * together. A sort fills the ranks, and rows that arrive or change later are slotted in by binary
 * search or a merge. Large lists are collated on a worker, with the rows either withheld until the
 * first order is ready or left in their old order after a language change.
 */
#include "commscore/model/CoreOrderProxy.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/model/CoreCollation.h"
#include "commscore/presence/PresenceState.h"

#include <algorithm>
#include <numeric>

namespace {

// Batches of more new rows than this are placed by one merge (one insertion
// at the end, then one layout change) instead of one insertion per row.
constexpr int mergedInsertRows = 32;
// Removals that split into more runs of rows than this move the rows to the
// end first (one layout change) and leave in one removal.
constexpr int removalRuns = 8;

} // namespace

CoreOrderProxy::CoreOrderProxy(CoreAccount *context, QObject *parent)
    : QAbstractProxyModel(parent)
    , m_context(context)
    , m_collation(std::make_unique<CoreBackgroundCollation>(
          [this](const CoreBackgroundCollation::Result &result, const std::vector<int> &tickets) {
              // Runs on this object's thread with the job already over, so it may change the rows
              // and announce it directly.
              applyBackgroundSort(result, tickets);
          }))
{
    // The language itself, as refresh() compares it: a collator made
    // without one takes the system's collation, which may name another
    // locale, and the first refresh would sort every row again for nothing.
    m_collator.setLocale(QLocale());
}

// The collation drops its job and waits for its worker as it goes, before
// the rows it would report to.
CoreOrderProxy::~CoreOrderProxy() = default;

bool CoreOrderProxy::isSortingInBackground() const
{
    return m_collation->isRunning();
}

CoreAccount *CoreOrderProxy::context() const
{
    return m_context.data();
}

// The reset opened here is closed by onReset() at the end, so views see one reset that covers both
// the change of source and the first order.
void CoreOrderProxy::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    // A job still running was given the old source's texts, and its tickets would name rows of the
    // wrong model.
    m_collation->drop();
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    QAbstractProxyModel::setSourceModel(source);
    // Null when the source does not offer direct values; texts and presence are then read through
    // data().
    m_direct = dynamic_cast<const CoreRowValues *>(source);
    if (source) {
        m_sourceConnections = {
            connect(source, &QAbstractItemModel::rowsInserted, this, &CoreOrderProxy::onRowsInserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CoreOrderProxy::onRowsAboutToBeRemoved),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &CoreOrderProxy::onRowsRemoved),
            connect(source, &QAbstractItemModel::dataChanged, this, &CoreOrderProxy::onDataChanged),
            // Rows that move or change places all at once are rare: the
            // list starts afresh.
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, &CoreOrderProxy::onAboutToReset),
            connect(source, &QAbstractItemModel::rowsMoved, this, &CoreOrderProxy::onReset),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &CoreOrderProxy::onAboutToReset),
            connect(source, &QAbstractItemModel::layoutChanged, this, &CoreOrderProxy::onReset),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &CoreOrderProxy::onAboutToReset),
            connect(source, &QAbstractItemModel::modelReset, this, &CoreOrderProxy::onReset),
            connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this, &CoreOrderProxy::onAboutToReset),
            connect(source, &QAbstractItemModel::columnsInserted, this, &CoreOrderProxy::onReset),
            connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this, &CoreOrderProxy::onAboutToReset),
            connect(source, &QAbstractItemModel::columnsRemoved, this, &CoreOrderProxy::onReset),
            // After the base class has let go of the source: no row is left.
            connect(source, &QObject::destroyed, this, &CoreOrderProxy::onSourceDestroyed),
        };
    }
    // Tells onReset() that a reset is already open, so that it ends this one rather than beginning
    // another.
    m_resetting = true;
    onReset();
}

void CoreOrderProxy::onSourceDestroyed()
{
    // Past its own destructor already: nothing may be read of it.
    m_direct = nullptr;
    beginResetModel();
    m_collation->drop();
    m_sourceConnections.clear();
    m_order.clear();
    m_rowOf.clear();
    m_texts.clear();
    m_ranks.clear();
    m_bands.clear();
    m_resetting = false;
    setWithheld(false);
    endResetModel();
}

// Opens the reset that onReset() closes. While the flag is set the insert, remove and change
// handlers return at once, since onReset() reads all rows afresh anyway.
void CoreOrderProxy::onAboutToReset()
{
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
    m_collation->drop();
}

// Rebuilds the state kept by source row and sorts on the calling thread, whatever the size of the
// list. Without a sort column the rows stay in source order and their texts stay empty.
void CoreOrderProxy::onReset()
{
    // A change that came without its announcement still gets a complete reset.
    if (!m_resetting)
        beginResetModel();
    m_resetting = false;
    setWithheld(false);
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    // Sized first: readBands(), sortAll() and rebuildRowsOf() all take the number of source rows
    // from this vector.
    m_texts.assign(size_t(rows), QString());
    m_ranks.assign(size_t(rows), 0);
    // Read before the sort, which divides the rows by these bands.
    readBands();
    m_order.resize(size_t(rows));
    std::iota(m_order.begin(), m_order.end(), 0);
    if (m_sortColumn >= 0)
        sortAll();
    rebuildRowsOf();
    endResetModel();
}

// The direct call is tried for column 0 alone, as it takes no column; any other column, or a
// source that declines, goes through data().
QString CoreOrderProxy::textOf(int sourceRow) const
{
    QString text;
    if (m_direct && m_sortColumn == 0 && m_direct->rowText(sourceRow, Qt::DisplayRole, &text))
        return text;
    return sourceModel()->index(sourceRow, m_sortColumn).data(Qt::DisplayRole).toString();
}

// Compares as coreCollate() does, case folded first and then by the plain text. The two must
// agree, or a row placed by its text would land wrongly among rows placed by rank.
int CoreOrderProxy::compareTexts(int left, int right) const
{
    const QString &leftText = m_texts[size_t(left)];
    const QString &rightText = m_texts[size_t(right)];
    const int order = m_collator.compare(leftText.toCaseFolded(), rightText.toCaseFolded());
    // Names that differ only in letter case keep one fixed order.
    return order != 0 ? order : QString::compare(leftText, rightText);
}

// The one ordering that searches, merges and sorts here rely on: band, then text, then source row.
// Two different rows never compare equal, so each row has exactly one place.
bool CoreOrderProxy::lessThan(int left, int right) const
{
    if (m_sortColumn < 0)
        return left < right;
    // Swapping the operands mirrors the whole order, bands and ties included, which is what
    // reversing an ascending list gives. Equal texts in source rows 3 and 5 come as 3, 5 ascending
    // and as 5, 3 descending.
    if (m_sortOrder == Qt::DescendingOrder)
        std::swap(left, right);
    const quint8 leftBand = m_bands[size_t(left)];
    const quint8 rightBand = m_bands[size_t(right)];
    if (leftBand != rightBand)
        return leftBand < rightBand;
    const quint32 leftRank = m_ranks[size_t(left)];
    const quint32 rightRank = m_ranks[size_t(right)];
    // Rank 0 means the row has not been ranked since it arrived or its text changed. If either
    // side has none, the texts are collated; otherwise two integers decide, which is far cheaper.
    int order = 0;
    if (leftRank != 0 && rightRank != 0)
        order = leftRank < rightRank ? -1 : (leftRank > rightRank ? 1 : 0);
    else
        order = compareTexts(left, right);
    // Equal texts keep the order of their source rows.
    return order != 0 ? order < 0 : left < right;
}

// Finds by bisection the first proxy row that does not sort before the source row. The row's text,
// rank and band must be up to date, and the other rows in order. With a row to skip, the search
// runs as if that row had been taken out, so the answer is its index after removal.
int CoreOrderProxy::placeOf(int sourceRow, int skipProxyRow) const
{
    int low = 0;
    int high = int(m_order.size()) - (skipProxyRow >= 0 ? 1 : 0);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Steps over the skipped row: with five rows and row 2 skipped, positions 0 to 3 read rows
        // 0, 1, 3 and 4.
        const int at = skipProxyRow >= 0 && middle >= skipProxyRow ? middle + 1 : middle;
        if (lessThan(m_order[size_t(at)], sourceRow))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Reads the texts again and replaces the ranks and the order without telling the views, so the
// caller must announce the change. The bands are used as they stand.
void CoreOrderProxy::sortAll()
{
    const int rows = int(m_texts.size());
    readTexts();
    std::vector<int> all(static_cast<size_t>(rows));
    std::iota(all.begin(), all.end(), 0);
    m_ranks.assign(size_t(rows), 0);
    m_order = coreCollate(m_collator.locale(), m_texts, std::move(all), &m_ranks);
    // Bands are split while the order is ascending, then the whole is reversed, so that a
    // descending list matches lessThan(), with the highest band first.
    splitIntoBands(m_order);
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_order.begin(), m_order.end());
}

// Groups presence states into four bands, the lowest first in an ascending list. Values not named
// here share the last one. A further band would also need the count in splitIntoBands() raised.
int CoreOrderProxy::availabilityBand(int presenceState)
{
    switch (presenceState) {
    case PresenceState::Available:
    case PresenceState::AvailableIdle:
    case PresenceState::AutomaticAvailable:
        return 0;
    case PresenceState::OnThePhone:
    case PresenceState::BusyIdle:
    case PresenceState::Presenting:
    case PresenceState::PresentingScreen:
    case PresenceState::InACall:
    case PresenceState::InAMeeting:
    case PresenceState::BusyExtended:
    case PresenceState::Busy:
    case PresenceState::DoNotDisturb:
    case PresenceState::Custom22:
    case PresenceState::Custom23:
    case PresenceState::PresentingCustom:
    case PresenceState::Custom31:
        return 1;
    case PresenceState::AwayIdle:
    case PresenceState::Unavailable:
    case PresenceState::Away:
    case PresenceState::AwayExtended:
    case PresenceState::BeRightBack:
    case PresenceState::UnavailableMobile:
    case PresenceState::OutOfOffice:
    case PresenceState::Custom25:
    case PresenceState::Custom26:
    case PresenceState::Custom27:
    case PresenceState::Custom29:
    case PresenceState::Custom30:
    case PresenceState::Custom32:
        return 2;
    default:
        return 3;
    }
}

// Without an availability role all rows share band 0, and the order falls to the texts alone.
int CoreOrderProxy::bandOf(int sourceRow) const
{
    if (m_availabilityRole == 0)
        return 0;
    int state = 0;
    if (m_direct && m_direct->rowNumber(sourceRow, m_availabilityRole, &state))
        return availabilityBand(state);
    return availabilityBand(sourceModel()->index(sourceRow, 0).data(m_availabilityRole).toInt());
}

// Refills the bands of all source rows. The row-by-row loop serves sources without direct values
// and those that decline the bulk call.
void CoreOrderProxy::readBands()
{
    const size_t rows = m_texts.size();
    m_bands.assign(rows, 0);
    if (m_availabilityRole == 0 || !sourceModel())
        return;
    // A list that answers directly is read in one call.
    std::vector<int> states(m_direct ? rows : 0);
    if (m_direct && m_direct->rowNumbers(0, int(rows), m_availabilityRole, states.data())) {
        for (size_t row = 0; row < rows; ++row)
            m_bands[row] = quint8(availabilityBand(states[row]));
        return;
    }
    for (size_t row = 0; row < rows; ++row)
        m_bands[row] = quint8(bandOf(int(row)));
}

void CoreOrderProxy::readTexts()
{
    const int rows = int(m_texts.size());
    if (m_direct && m_sortColumn == 0 && m_direct->rowTexts(0, rows, Qt::DisplayRole, m_texts.data()))
        return;
    for (int row = 0; row < rows; ++row)
        m_texts[size_t(row)] = textOf(row);
}

void CoreOrderProxy::splitIntoBands(std::vector<int> &order) const
{
    if (m_availabilityRole == 0)
        return;
    // One counting pass: the rows of each band keep their text order.
    constexpr int bands = 4;
    // Counts are kept one slot up, so that the running sum turns them into first positions. Rows
    // in bands 1, 0, 1, 3 count as 0, 1, 2, 0, 1 and sum to 0, 1, 3, 3, 4: band 0 starts at 0,
    // band 1 at 1, band 3 at 3.
    size_t starts[bands + 1] = {};
    for (int row : order)
        ++starts[m_bands[size_t(row)] + 1];
    for (int band = 1; band <= bands; ++band)
        starts[band] += starts[band - 1];
    std::vector<int> banded(order.size());
    // The start of a band moves on with each row written, so rows are filled in the order they are
    // met.
    for (int row : order)
        banded[starts[m_bands[size_t(row)]]++] = row;
    order = std::move(banded);
}

// Changes which source role groups the rows and moves the shown rows to match. No text is read or
// collated again for rows that have a rank.
void CoreOrderProxy::setAvailabilityRole(int role)
{
    if (role == m_availabilityRole)
        return;
    m_availabilityRole = role;
    // Before the first sort no order uses the bands: that sort reads them.
    if (m_sortColumn < 0)
        return;
    readBands();
    // Rows that wait for their order are banded when it arrives.
    if (!sourceModel() || m_sortColumn < 0 || m_withheld || m_order.empty())
        return;
    // The ranks hold: the rows change places by band and rank alone.
    std::vector<int> order = m_order;
    std::stable_sort(order.begin(), order.end(), [this](int left, int right) { return lessThan(left, right); });
    installOrder(std::move(order));
}

// Derives the map from source row to proxy row from the order. Source rows missing from the order
// keep -1, which mapFromSource() answers with an invalid index.
void CoreOrderProxy::rebuildRowsOf()
{
    m_rowOf.assign(m_texts.size(), -1);
    for (size_t row = 0; row < m_order.size(); ++row)
        m_rowOf[size_t(m_order[row])] = int(row);
}

// Replaces the order by another arrangement of the same rows. The new order must hold exactly the
// rows of the old one, since a layout change announces no change in their number.
void CoreOrderProxy::installOrder(std::vector<int> order)
{
    // The rows change places, announced as a vertical sort: list views
    // keep their rows' items, selections and current rows follow.
    const QList<QPersistentModelIndex> none;
    emit layoutAboutToBeChanged(none, VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Persistent indexes hold proxy rows, which mean something else once the order is replaced.
    // Their source rows are noted first and looked up again after: an index on proxy row 2 showing
    // source row 7 goes to wherever row 7 now stands.
    std::vector<int> sourceRows;
    sourceRows.reserve(size_t(before.size()));
    for (const QModelIndex &index : before)
        sourceRows.push_back(m_order[size_t(index.row())]);
    m_order = std::move(order);
    rebuildRowsOf();
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i)
        after.append(index(m_rowOf[size_t(sourceRows[size_t(i)])], before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged(none, VerticalSortHint);
}

// Puts a finished order in front of the views: as a layout change when the rows are already shown,
// or as one insertion when they were withheld and the proxy is empty.
void CoreOrderProxy::placeRows(std::vector<int> order)
{
    if (!m_withheld) {
        installOrder(std::move(order));
        return;
    }
    // An empty list has no valid range to insert, but it still stops being withheld below.
    if (!order.empty()) {
        beginInsertRows(QModelIndex(), 0, int(order.size()) - 1);
        m_order = std::move(order);
        rebuildRowsOf();
        endInsertRows();
    }
    setWithheld(false);
}

void CoreOrderProxy::setWithheld(bool withheld)
{
    if (m_withheld == withheld)
        return;
    m_withheld = withheld;
    emit orderingChanged();
}

// Empties the visible list but keeps the texts, ranks and bands by source row, then has the worker
// make the order. applyBackgroundSort() brings the rows back through placeRows().
void CoreOrderProxy::withholdUntilOrdered()
{
    // Rows that wait already are not shown: nothing to take away.
    const bool shown = !m_withheld;
    if (shown)
        beginResetModel();
    const int rows = int(m_texts.size());
    // The texts are read here, on the model's thread; the worker is handed a copy and never
    // touches the source.
    readTexts();
    m_ranks.assign(size_t(rows), 0);
    readBands();
    m_order.clear();
    m_rowOf.assign(size_t(rows), -1);
    if (shown)
        endResetModel();
    setWithheld(true);
    startBackgroundSort(m_collator.locale());
}

// Sorts by a column, or returns to source order when the column is negative. Also adopts the
// current default language, so any running job is dropped first.
void CoreOrderProxy::sort(int column, Qt::SortOrder order)
{
    m_collation->drop();
    // Taken before the column is overwritten, as a negative column is what marks a list that was
    // never sorted.
    const bool firstSort = m_sortColumn < 0;
    m_sortColumn = column;
    m_sortOrder = order;
    m_collator.setLocale(QLocale());
    if (!sourceModel())
        return;
    if (column < 0) {
        std::vector<int> sourceOrder(m_texts.size());
        std::iota(sourceOrder.begin(), sourceOrder.end(), 0);
        m_ranks.assign(m_texts.size(), 0);
        placeRows(std::move(sourceOrder));
        return;
    }
    // Only a first sort, or one of rows still waiting, goes to the worker. A list already shown in
    // order is sorted here at any size, as withholding it would make its rows vanish.
    if ((firstSort || m_withheld) && int(m_texts.size()) > backgroundSortRows) {
        withholdUntilOrdered();
        return;
    }
    // setAvailabilityRole() leaves the bands unread until there is a sort column, so they are read
    // now.
    if (firstSort)
        readBands();
    // sortAll() writes straight into m_order, but the views still know the old one. It is put back
    // so that installOrder() can translate the persistent indexes from it.
    const std::vector<int> before = m_order;
    sortAll();
    std::vector<int> sorted = std::move(m_order);
    m_order = before;
    placeRows(std::move(sorted));
}

void CoreOrderProxy::invalidate()
{
    sort(m_sortColumn, m_sortOrder);
}

// Follows a change of the default language. Small lists are sorted again at once; large ones keep
// their old order on screen until the worker delivers the new one.
void CoreOrderProxy::refresh()
{
    const QLocale locale;
    // The running job already collates in this language, and starting over would only delay it.
    if (m_collation->isRunning() && m_collation->locale() == locale)
        return;
    if (m_withheld) {
        // The rows wait for their order: it is made in the new language.
        startBackgroundSort(locale);
        return;
    }
    // The collator keeps the language of the order in use until a new order is applied, so
    // equality here means that a job for some other language is no longer wanted.
    if (m_collator.locale() == locale) {
        // Back to the language the rows are sorted in.
        m_collation->drop();
        return;
    }
    if (sourceModel() && m_sortColumn >= 0 && int(m_texts.size()) > backgroundSortRows) {
        // The collator is left alone meanwhile: rows that arrive before the result must still be
        // placed by the language of the rows around them.
        startBackgroundSort(locale);
        return;
    }
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
    else
        m_collator.setLocale(locale);
}

void CoreOrderProxy::startBackgroundSort(const QLocale &locale)
{
    // Every row's text is the job's text of the same index.
    std::vector<int> tickets(m_texts.size());
    std::iota(tickets.begin(), tickets.end(), 0);
    // Passes a copy of the texts, as this object goes on using its own while the job runs.
    // Starting also drops any earlier job.
    m_collation->start(locale, m_texts, std::move(tickets));
}

// Turns the worker's result, which speaks of the texts as they were at the start, into an order of
// the rows as they are now.
void CoreOrderProxy::applyBackgroundSort(const CoreBackgroundCollation::Result &job, const std::vector<int> &tickets)
{
    // Set before any comparison: unranked rows are collated below against rows whose ranks come
    // from this language.
    m_collator.setLocale(job.locale);
    // The job's rows as they are now: some left, others arrived or were
    // renamed meanwhile and are placed by their texts.
    std::vector<int> sourceOf(job.ranks.size(), -1);
    std::vector<int> unplaced;
    // With four texts, if row 1 left and a new row came in at 0, the tickets are -1, 0, 2, 3. Text
    // 0 is now row 1, texts 2 and 3 are rows 2 and 3, text 1 has no row, and row 0 is left to be
    // placed by its text.
    for (size_t row = 0; row < m_texts.size(); ++row) {
        const int ticket = row < tickets.size() ? tickets[row] : -1;
        if (ticket >= 0) {
            sourceOf[size_t(ticket)] = int(row);
            m_ranks[row] = job.ranks[size_t(ticket)];
        } else {
            m_ranks[row] = 0;
            unplaced.push_back(int(row));
        }
    }
    std::vector<int> order;
    order.reserve(m_texts.size());
    // Texts whose row has left or been renamed are passed over; the rest keep their relative
    // order, and gaps in the ranks do no harm.
    for (int ticket : job.order) {
        if (sourceOf[size_t(ticket)] >= 0)
            order.push_back(sourceOf[size_t(ticket)]);
    }
    // Uses the bands of this moment, so presence changes made during the job are already taken
    // into account.
    splitIntoBands(order);
    // Must come before the merge, which needs both of its inputs in the order lessThan() gives,
    // descending included.
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(order.begin(), order.end());
    if (!unplaced.empty()) {
        // Ordered among themselves, then merged in once: one insertion
        // each would move the whole order per row.
        const auto before = [this](int left, int right) { return lessThan(left, right); };
        std::sort(unplaced.begin(), unplaced.end(), before);
        std::vector<int> merged(order.size() + unplaced.size());
        std::merge(order.begin(), order.end(), unplaced.begin(), unplaced.end(), merged.begin(), before);
        order = std::move(merged);
    }
    placeRows(std::move(order));
}

// Makes room for the new rows in everything kept by source row, then shows them in one of three
// ways: all at once into an empty list, by a merge for a large batch, or one by one.
void CoreOrderProxy::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || m_resetting)
        return;
    const int count = last - first + 1;
    // The source has renumbered its rows already: with two rows added at 4, what was row 4 is now
    // row 6.
    for (int &row : m_order) {
        if (row >= first)
            row += count;
    }
    m_texts.insert(m_texts.begin() + first, size_t(count), QString());
    m_ranks.insert(m_ranks.begin() + first, size_t(count), 0);
    m_bands.insert(m_bands.begin() + first, size_t(count), 0);
    for (int row = first; row <= last; ++row)
        m_bands[size_t(row)] = quint8(bandOf(row));
    // The job knows nothing of these rows; their tickets of -1 have them placed by text when it
    // ends.
    m_collation->rowsInserted(first, count);
    if (m_sortColumn >= 0) {
        for (int row = first; row <= last; ++row)
            m_texts[size_t(row)] = textOf(row);
    }
    if (m_withheld) {
        // Placed with the order when it arrives.
        m_rowOf.insert(m_rowOf.begin() + first, size_t(count), -1);
        return;
    }
    std::vector<int> added(static_cast<size_t>(count));
    std::iota(added.begin(), added.end(), first);
    const int rows = int(m_order.size());
    if (rows == 0) {
        // The first rows (a sign-in): sorted and ranked at once.
        if (m_sortColumn >= 0) {
            added = coreCollate(m_collator.locale(), m_texts, std::move(added), &m_ranks);
            splitIntoBands(added);
            if (m_sortOrder == Qt::DescendingOrder)
                std::reverse(added.begin(), added.end());
        }
        beginInsertRows(QModelIndex(), 0, count - 1);
        m_order = std::move(added);
        rebuildRowsOf();
        endInsertRows();
        return;
    }
    if (count > mergedInsertRows) {
        // Many rows: in at the end, then merged into their places.
        std::stable_sort(added.begin(), added.end(), [this](int left, int right) { return lessThan(left, right); });
        beginInsertRows(QModelIndex(), rows, rows + count - 1);
        // The old order is kept apart because the merge needs two sorted runs, while m_order now
        // holds one behind the other and is shown that way until installOrder().
        std::vector<int> before = m_order;
        m_order.insert(m_order.end(), added.begin(), added.end());
        rebuildRowsOf();
        endInsertRows();
        std::vector<int> merged(m_order.size());
        std::merge(before.begin(), before.end(), added.begin(), added.end(), merged.begin(),
                   [this](int left, int right) { return lessThan(left, right); });
        installOrder(std::move(merged));
        return;
    }
    // The map still has its old length and old numbers. The new rows stand at -1 until their own
    // insertion.
    rebuildRowsOf();
    for (int row : added) {
        const int at = placeOf(row);
        beginInsertRows(QModelIndex(), at, at);
        m_order.insert(m_order.begin() + at, row);
        // Rows before the new one have not moved, so the map is renumbered from there on.
        for (size_t i = size_t(at); i < m_order.size(); ++i)
            m_rowOf[size_t(m_order[i])] = int(i);
        endInsertRows();
    }
}

// Takes the rows out of the proxy while the source still has them. Source rows keep their old
// numbers until onRowsRemoved(), so texts, ranks and bands are left in place here.
void CoreOrderProxy::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    // Rows that wait for their order are not shown.
    if (parent.isValid() || m_resetting || m_withheld || size_t(last) >= m_rowOf.size())
        return;
    std::vector<int> proxyRows;
    proxyRows.reserve(size_t(last - first + 1));
    for (int row = first; row <= last; ++row)
        proxyRows.push_back(m_rowOf[size_t(row)]);
    std::sort(proxyRows.begin(), proxyRows.end());
    // Runs of neighbouring rows, last first.
    std::vector<std::pair<int, int>> runs;
    // Proxy rows 2, 3, 4 and 9 become the runs 2 to 4 and 9 to 9. Neighbours in the source may lie
    // far apart here, and a removal can announce just one unbroken range.
    for (int row : proxyRows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (runs.size() > size_t(removalRuns)) {
        // Scattered rows: moved together to the end first.
        std::vector<int> order;
        order.reserve(m_order.size());
        for (int row : m_order) {
            if (row < first || row > last)
                order.push_back(row);
        }
        const int kept = int(order.size());
        for (int row = first; row <= last; ++row)
            order.push_back(row);
        installOrder(std::move(order));
        runs.assign(1, {kept, int(m_order.size()) - 1});
    }
    // Going from the last run to the first leaves the row numbers of the runs still to come valid.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        m_order.erase(m_order.begin() + run->first, m_order.begin() + run->second + 1);
        for (int row = first; row <= last; ++row)
            m_rowOf[size_t(row)] = -1;
        for (size_t i = size_t(run->first); i < m_order.size(); ++i)
            m_rowOf[size_t(m_order[i])] = int(i);
        endRemoveRows();
    }
}

// Second half of a removal: the source has closed the gap, so the numbers kept here follow. After
// rows 3 to 5 leave, source row 8 is row 5.
void CoreOrderProxy::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || m_resetting || size_t(last) >= m_texts.size())
        return;
    const int count = last - first + 1;
    for (int &row : m_order) {
        if (row > last)
            row -= count;
    }
    m_texts.erase(m_texts.begin() + first, m_texts.begin() + last + 1);
    m_ranks.erase(m_ranks.begin() + first, m_ranks.begin() + last + 1);
    m_bands.erase(m_bands.begin() + first, m_bands.begin() + last + 1);
    // Keeps the running job's tickets in step with the rows, or its result would be given to the
    // wrong ones.
    m_collation->rowsRemoved(first, count);
    rebuildRowsOf();
}

// Moves rows whose sort text or band really changed, then passes the change on in proxy rows. Rows
// are compared with the stored values first, since a report often names more than what changed.
void CoreOrderProxy::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    if (topLeft.parent().isValid() || m_resetting || size_t(bottomRight.row()) >= m_rowOf.size())
        return;
    const bool textMayChange = m_sortColumn >= topLeft.column() && m_sortColumn <= bottomRight.column()
                               && (roles.isEmpty() || roles.contains(Qt::DisplayRole));
    const bool bandMayChange = m_availabilityRole != 0 && topLeft.column() == 0
                               && (roles.isEmpty() || roles.contains(m_availabilityRole));
    int low = int(m_order.size());
    int high = -1;
    // Rows are updated and moved one at a time. Those further down keep their old text and band
    // until their turn, so the order that placeOf() searches stays sorted apart from the row being
    // moved.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        bool placeAgain = false;
        if (textMayChange) {
            QString text = textOf(row);
            // A change of anything but the text keeps the row's rank.
            if (text != m_texts[size_t(row)]) {
                m_texts[size_t(row)] = std::move(text);
                // The old rank belongs to the old text; left in place, it would keep the row where
                // it was.
                m_ranks[size_t(row)] = 0;
                // The job is collating the old text, so its result must not be used for this row.
                m_collation->rowChanged(row);
                placeAgain = true;
            }
        }
        if (bandMayChange) {
            // A presence change moves its row to its band, by its rank.
            const quint8 band = quint8(bandOf(row));
            if (band != m_bands[size_t(row)]) {
                m_bands[size_t(row)] = band;
                placeAgain = true;
            }
        }
        if (placeAgain && !m_withheld && m_sortColumn >= 0 && m_rowOf[size_t(row)] >= 0) {
            const int from = m_rowOf[size_t(row)];
            const int to = placeOf(row, from);
            if (to != from) {
                // Qt counts the destination before the row is taken out, while placeOf() counts
                // after. Moving row 1 to end up at row 3 therefore names 4, but moving row 3 up to
                // 1 names 1.
                beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
                m_order.erase(m_order.begin() + from);
                m_order.insert(m_order.begin() + to, row);
                // Only rows between the two places have shifted, so the rest of the map holds.
                for (int i = qMin(from, to); i <= qMax(from, to); ++i)
                    m_rowOf[size_t(m_order[size_t(i)])] = i;
                endMoveRows();
            }
        }
        // Looked up after a possible move, so that the change is reported where the row now
        // stands. Withheld rows have no place and are not reported.
        const int at = m_rowOf[size_t(row)];
        if (at < 0)
            continue;
        // Up to 32 source rows are reported singly, as they may be scattered here; a longer range
        // is gathered into one span, which may include rows that did not change.
        if (bottomRight.row() - topLeft.row() < mergedInsertRows) {
            emit dataChanged(index(at, topLeft.column()), index(at, bottomRight.column()), roles);
        } else {
            low = qMin(low, at);
            high = qMax(high, at);
        }
    }
    // A long run of changed rows is one report of the rows it spans.
    if (high >= 0)
        emit dataChanged(index(low, topLeft.column()), index(high, bottomRight.column()), roles);
}

QModelIndex CoreOrderProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    // The list is flat, so row and column say everything and the index carries no pointer.
    return createIndex(row, column);
}

QModelIndex CoreOrderProxy::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex CoreOrderProxy::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

// Counts the rows shown, not those of the source: it is 0 while the rows wait for their first
// order.
int CoreOrderProxy::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int CoreOrderProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool CoreOrderProxy::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_order.empty();
}

QModelIndex CoreOrderProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel() || size_t(proxyIndex.row()) >= m_order.size())
        return {};
    return sourceModel()->index(m_order[size_t(proxyIndex.row())], proxyIndex.column());
}

// Gives the source row behind a proxy row without building an index, or -1 where there is none.
// The number is checked against the source as well, since the source can shrink before this object
// has heard of it.
int CoreOrderProxy::sourceRowAt(int row) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source || row < 0 || size_t(row) >= m_order.size())
        return -1;
    const int sourceRow = m_order[size_t(row)];
    return sourceRow >= 0 && sourceRow < source->rowCount() && source->columnCount() > 0 ? sourceRow : -1;
}

// The number of source rows that can be read; none when the source has no columns, as no valid
// index could be made for them.
int CoreOrderProxy::sourceRowsForReading() const
{
    const QAbstractItemModel *source = sourceModel();
    return source && source->columnCount() > 0 ? source->rowCount() : 0;
}

// Rows that are withheld or on their way out have no proxy row, so the caller gets an invalid
// index and must expect one.
QModelIndex CoreOrderProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid() || size_t(sourceIndex.row()) >= m_rowOf.size())
        return {};
    const int row = m_rowOf[size_t(sourceIndex.row())];
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QHash<int, QByteArray> CoreOrderProxy::roleNames() const
{
    return sourceModel() ? sourceModel()->roleNames() : QAbstractProxyModel::roleNames();
}
