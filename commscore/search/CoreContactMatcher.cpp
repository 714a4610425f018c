#include "commscore/search/CoreContactMatcher.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/search/CoreFoldedText.h"
#include "commscore/search/CorePhoneDigits.h"
#include "commscore/search/CoreSearchParts.h"
#include "commscore/search/CoreWordPrefix.h"

#include <QThreadPool>
#include <QTimer>

namespace {

// Rows read between two looks at whether the search was cancelled.
constexpr int RowsPerCancelCheck = 1024;
// Changed rows read again one by one, beyond an eighth of the list, before
// the whole list is read again instead.
constexpr int RowsReadAgainAlone = 64;
// Rows a turn of the event loop reads while the copy is prepared: about a
// millisecond's work.
constexpr int RowsPerPreparedSlice = 8192;
// The fewest rows a part of a search runs on a thread of its own: fewer
// cost more to hand over than they take to match.
constexpr int RowsPerPart = 8192;

} // namespace

struct CoreContactMatcher::Search
{
    // The copy matched; its rows are only read while the search runs.
    std::shared_ptr<Copy> copy;
    QString needle;
    // The needle folded once for every row (empty: not plain ASCII).
    QString folded;
    QString digits;
    bool everyone = false;
    int limit = 0;
    Found found;
    Cancel cancelled = std::make_shared<std::atomic<bool>>(false);
    // The list's shape the copy was taken of.
    int generation = 0;
    // How the rows are split into parts that run side by side.
    int rowsPerPart = 0;
    int maxParts = 1;

    bool matches(const Row &row) const
    {
        if (everyone)
            return true;
        if (!needle.isEmpty()
            && (CoreWordPrefix::atFolded(row.name, needle, folded) >= 0
                || CoreWordPrefix::atFolded(row.address.view(), needle, folded) >= 0))
            return true;
        if (digits.isEmpty())
            return false;
        for (const auto &number : row.numbers) {
            if (CorePhoneDigits::of(number.second).contains(digits))
                return true;
        }
        return false;
    }
};

CoreContactMatcher::CoreContactMatcher(QObject *parent)
    : QObject(parent)
    , m_rowsPerSlice(RowsPerPreparedSlice)
    , m_slices(new QTimer(this))
    , m_rowsPerPart(RowsPerPart)
    , m_maxParts(CoreSearchParts::machineParts())
    , m_pool(new QThreadPool(this))
    , m_helpers(new QThreadPool(this))
{
    m_pool->setMaxThreadCount(1);
    m_helpers->setMaxThreadCount(qMax(1, m_maxParts - 1));
    m_slices->setSingleShot(true);
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, [this] { readPreparedRows(m_rowsPerSlice); });
}

CoreContactMatcher::~CoreContactMatcher()
{
    // A running search posts its answer to this object: it ends first.
    m_pool->clear();
    m_pool->waitForDone();
}

void CoreContactMatcher::setParts(int rowsPerPart, int maxParts)
{
    m_rowsPerPart = qMax(1, rowsPerPart);
    m_maxParts = qMax(1, maxParts);
    m_helpers->setMaxThreadCount(qMax(1, m_maxParts - 1));
}

CoreContactMatcher::Cancel CoreContactMatcher::find(const CoreContactsModel *contacts, const QString &needle,
                                                    const QString &digits, bool everyone, int limit, Found found)
{
    if (contacts != m_contacts)
        follow(contacts);
    auto search = std::make_shared<Search>();
    search->needle = needle;
    search->folded = CoreFoldedText::asciiFolded(needle);
    search->digits = digits;
    search->everyone = everyone;
    search->limit = qMax(0, limit);
    search->found = std::move(found);
    if (everyone) {
        // Every row is found: nothing to match, no copy to take.
        QMetaObject::invokeMethod(
            this, [this, search] { answerEveryone(search); }, Qt::QueuedConnection);
        return search->cancelled;
    }
    run(search);
    return search->cancelled;
}

void CoreContactMatcher::prepare(const CoreContactsModel *contacts)
{
    if (contacts != m_contacts)
        follow(contacts);
    if (!m_contacts || m_rows || m_prepared)
        return;
    m_prepared = std::make_unique<Copy>();
    m_prepared->rows.reserve(m_contacts->rowCount());
    m_preparedGeneration = m_generation;
    m_slices->start();
}

void CoreContactMatcher::readPreparedRows(int rows)
{
    if (!m_prepared)
        return;
    // Rows came, went or moved since the copy began: it begins again.
    if (!m_contacts || m_rows || m_preparedGeneration != m_generation) {
        const bool again = m_contacts && !m_rows;
        dropPrepared();
        if (again) {
            // The rows it noted as changed are numbered as they were.
            m_changedRows.clear();
            prepare(m_contacts);
        }
        return;
    }
    Rows &copy = m_prepared->rows;
    const int count = m_contacts->rowCount();
    const int end = rows < 0 ? count : qMin(count, copy.size() + rows);
    for (int row = copy.size(); row < end; ++row)
        copy.append(rowOf(m_contacts->contactAt(row), false));
    if (copy.size() < count) {
        m_slices->start();
        return;
    }
    ++m_copyCount;
    m_rowsHaveNumbers = false;
    m_rows = std::shared_ptr<Copy>(m_prepared.release());
}

int CoreContactMatcher::preparedRowCount() const
{
    return m_prepared ? m_prepared->rows.size() : 0;
}

void CoreContactMatcher::dropPrepared()
{
    m_slices->stop();
    m_prepared.reset();
}

void CoreContactMatcher::answerEveryone(const std::shared_ptr<Search> &search)
{
    if (search->cancelled->load())
        return;
    Match match;
    match.total = m_contacts ? m_contacts->rowCount() : 0;
    const int count = qMin(match.total, search->limit);
    match.contacts.reserve(count);
    for (int row = 0; row < count; ++row) {
        if (Contact *contact = m_contacts->contactAt(row))
            match.contacts.append(contact);
    }
    search->found(match);
}

void CoreContactMatcher::run(const std::shared_ptr<Search> &search)
{
    search->copy = currentRows(!search->digits.isEmpty());
    ++search->copy->searches;
    search->generation = m_generation;
    search->rowsPerPart = m_rowsPerPart;
    search->maxParts = m_maxParts;
    m_pool->start([this, search] {
        const Rows &rows = search->copy->rows;
        const int parts = CoreSearchParts::partCount(rows.size(), search->rowsPerPart, search->maxParts);
        // Each part keeps its own first hits and count; joined in part
        // order they are the list's.
        QVector<QVector<Hit>> partHits(parts);
        QVector<int> partTotals(parts, 0);
        QVector<Hit> *hitsOf = partHits.data();
        int *totalOf = partTotals.data();
        CoreSearchParts::run(m_helpers, rows.size(), search->rowsPerPart, search->maxParts,
                             [&search, &rows, hitsOf, totalOf](int part, int begin, int end) {
                                 QVector<Hit> &hits = hitsOf[part];
                                 int &total = totalOf[part];
                                 for (int row = begin; row < end; ++row) {
                                     if ((row - begin) % RowsPerCancelCheck == 0 && search->cancelled->load())
                                         break;
                                     if (!search->matches(rows.at(row)))
                                         continue;
                                     if (++total <= search->limit)
                                         hits.append({row, rows.at(row).contact});
                                 }
                             });
        QVector<Hit> found;
        int total = 0;
        for (int part = 0; part < parts; ++part) {
            total += partTotals.at(part);
            const QVector<Hit> &hits = partHits.at(part);
            for (int i = 0; i < hits.size() && found.size() < search->limit; ++i)
                found.append(hits.at(i));
        }
        // Also a cancelled search reports back: the copy is free then.
        QMetaObject::invokeMethod(
            this, [this, search, found, total] { answer(search, found, total); }, Qt::QueuedConnection);
    });
}

void CoreContactMatcher::answer(const std::shared_ptr<Search> &search, const QVector<Hit> &hits, int total)
{
    // No search holding the copy, the next changes of the list are
    // written into it in place.
    --search->copy->searches;
    search->copy.reset();
    if (search->cancelled->load())
        return;
    // Rows came, went or moved since the copy: its row numbers no longer
    // name the contacts found, so the search runs again on a new copy.
    if (search->generation != m_generation) {
        run(search);
        return;
    }
    Match match;
    match.total = total;
    match.contacts.reserve(hits.size());
    // Only a contact still in its row is handed out (a pointer compared,
    // never followed, until it is found there).
    for (const Hit &hit : hits) {
        Contact *now = m_contacts ? m_contacts->contactAt(hit.row) : nullptr;
        if (now && now == hit.contact)
            match.contacts.append(now);
    }
    search->found(match);
}

void CoreContactMatcher::follow(const CoreContactsModel *contacts)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    forgetRows();
    dropPrepared();
    ++m_generation;
    m_contacts = contacts;
    if (!contacts)
        return;
    const auto forget = [this] {
        forgetRows();
        ++m_generation;
    };
    m_connections = {
        connect(contacts, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { rowsInserted(first, last); }),
        connect(contacts, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { rowsRemoved(first, last); }),
        connect(contacts, &QAbstractItemModel::rowsMoved, this, forget),
        connect(contacts, &QAbstractItemModel::layoutChanged, this, forget),
        connect(contacts, &QAbstractItemModel::modelReset, this, forget),
        connect(contacts, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    rowsChanged(topLeft.row(), bottomRight.row());
                }),
    };
}

void CoreContactMatcher::forgetRows()
{
    m_rows.reset();
    m_changedRows.clear();
}

CoreContactMatcher::Rows &CoreContactMatcher::writableRows()
{
    return Copy::writable(m_rows);
}

void CoreContactMatcher::rowsInserted(int first, int last)
{
    // The row numbers of a search under way no longer hold.
    ++m_generation;
    if (!m_rows || !m_contacts)
        return;
    const int count = last - first + 1;
    // Many rows at once are read again whole, at the next search.
    if (first < 0 || first > m_rows->rows.size() || count > m_rows->rows.size() / 8 + RowsReadAgainAlone) {
        forgetRows();
        return;
    }
    Rows &rows = writableRows();
    rows.insert(first, count, Row());
    for (int row = first; row <= last; ++row)
        rows[row] = rowOf(m_contacts->contactAt(row), m_rowsHaveNumbers);
    QSet<int> changed;
    for (const int row : qAsConst(m_changedRows))
        changed.insert(row >= first ? row + count : row);
    m_changedRows = std::move(changed);
}

void CoreContactMatcher::rowsRemoved(int first, int last)
{
    ++m_generation;
    if (!m_rows)
        return;
    const int count = last - first + 1;
    if (first < 0 || last >= m_rows->rows.size() || count > m_rows->rows.size() / 8 + RowsReadAgainAlone) {
        forgetRows();
        return;
    }
    writableRows().remove(first, count);
    QSet<int> changed;
    for (const int row : qAsConst(m_changedRows)) {
        if (row < first)
            changed.insert(row);
        else if (row > last)
            changed.insert(row - count);
    }
    m_changedRows = std::move(changed);
}

void CoreContactMatcher::rowsChanged(int first, int last)
{
    // Rows the copy being prepared read already are read again too.
    const Copy *copy = m_rows ? m_rows.get() : m_prepared.get();
    if (!copy)
        return;
    const int end = qMin(last, copy->rows.size() - 1);
    // Many rows at once are read again whole.
    if (end - first + 1 + m_changedRows.size() > copy->rows.size() / 8 + RowsReadAgainAlone) {
        forgetRows();
        if (m_prepared) {
            dropPrepared();
            prepare(m_contacts);
        }
        return;
    }
    for (int row = qMax(0, first); row <= end; ++row)
        m_changedRows.insert(row);
}

CoreContactMatcher::Row CoreContactMatcher::rowOf(const Contact *contact, bool withNumbers)
{
    Row row;
    row.contact = contact;
    if (contact) {
        row.name = contact->displayName();
        row.address = contact->addressView().isNull() ? CoreTextRef(contact->address())
                                                      : CoreTextRef(contact->textBlock(), Contact::AddressIndex);
        if (withNumbers)
            row.numbers = contact->phoneNumbers();
    }
    return row;
}

std::shared_ptr<CoreContactMatcher::Copy> CoreContactMatcher::currentRows(bool withNumbers)
{
    if (!m_contacts) {
        forgetRows();
        return std::make_shared<Copy>();
    }
    // The numbers are read only once a search needs them.
    if (m_rows && withNumbers && !m_rowsHaveNumbers)
        forgetRows();
    // A copy being prepared is finished first, unless it lacks the numbers.
    if (m_prepared && !m_rows && !withNumbers)
        readPreparedRows(-1);
    dropPrepared();
    if (!m_rows) {
        ++m_copyCount;
        m_rowsHaveNumbers = withNumbers;
        auto copy = std::make_shared<Copy>();
        const int count = m_contacts->rowCount();
        copy->rows.reserve(count);
        for (int row = 0; row < count; ++row)
            copy->rows.append(rowOf(m_contacts->contactAt(row), withNumbers));
        m_rows = std::move(copy);
    } else if (!m_changedRows.isEmpty()) {
        Rows &rows = writableRows();
        for (const int row : qAsConst(m_changedRows))
            rows[row] = rowOf(m_contacts->contactAt(row), m_rowsHaveNumbers);
    }
    m_changedRows.clear();
    return m_rows;
}
