#include "commscore/search/CoreTextMatcher.h"

#include "commscore/search/CoreSearchParts.h"

#include <QAbstractItemModel>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// Rows matched between two looks at whether the search was cancelled.
constexpr int TextRowsPerCancelCheck = 1024;
// Rows a turn of the event loop reads while the copy is prepared: about a
// millisecond's work.
constexpr int TextRowsPerPreparedSlice = 4096;
// The fewest rows a part of a search runs on a thread of its own: fewer
// cost more to hand over than they take to match.
constexpr int TextRowsPerPart = 8192;

} // namespace

struct CoreTextMatcher::Search
{
    // The copy matched; its rows are only read while the search runs.
    std::shared_ptr<Copy> copy;
    CoreSearchedText text;
    Found found;
    Cancel cancelled = std::make_shared<std::atomic<bool>>(false);
    // The list's rows the copy was read from.
    int generation = 0;
    // How the rows are split into parts that run side by side.
    int rowsPerPart = 0;
    int maxParts = 1;
};

CoreTextMatcher::CoreTextMatcher(QAbstractItemModel *list, int addressRole, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_addressRole(addressRole)
    , m_rowsPerSlice(TextRowsPerPreparedSlice)
    , m_slices(new QTimer(this))
    , m_rowsPerPart(TextRowsPerPart)
    , m_maxParts(CoreSearchParts::machineParts())
    , m_pool(new QThreadPool(this))
    , m_helpers(new QThreadPool(this))
{
    m_pool->setMaxThreadCount(1);
    m_helpers->setMaxThreadCount(qMax(1, m_maxParts - 1));
    m_slices->setSingleShot(true);
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &CoreTextMatcher::readSlice);
    follow();
}

CoreTextMatcher::~CoreTextMatcher()
{
    // A running search posts its answer to this object: it ends first.
    m_stopping = true;
    m_pool->clear();
    m_pool->waitForDone();
}

void CoreTextMatcher::follow()
{
    if (!m_list)
        return;
    const auto forget = [this] { forgetRows(); };
    connect(m_list, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            rowsInserted(first, last);
    });
    connect(m_list, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            rowsRemoved(first, last);
    });
    connect(m_list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                if (!topLeft.parent().isValid())
                    rowsChanged(topLeft.row(), bottomRight.row(), roles);
            });
    connect(m_list, &QAbstractItemModel::rowsMoved, this, forget);
    connect(m_list, &QAbstractItemModel::layoutChanged, this, forget);
    connect(m_list, &QAbstractItemModel::modelReset, this, forget);
    // A list that goes is not asked again.
    connect(m_list, &QObject::destroyed, this, [this] {
        ++m_generation;
        m_list = nullptr;
        m_copy.reset();
        m_unread = 0;
        m_slices->stop();
    });
}

void CoreTextMatcher::setParts(int rowsPerPart, int maxParts)
{
    m_rowsPerPart = qMax(1, rowsPerPart);
    m_maxParts = qMax(1, maxParts);
    m_helpers->setMaxThreadCount(qMax(1, m_maxParts - 1));
}

void CoreTextMatcher::setNumbersRole(int role)
{
    if (role == m_numbersRole)
        return;
    m_numbersRole = role;
    // The rows read so far lack the numbers.
    forgetRows();
}

CoreTextMatcher::Cancel CoreTextMatcher::find(const CoreSearchedText &text, Found found)
{
    auto search = std::make_shared<Search>();
    search->text = text;
    search->found = std::move(found);
    run(search);
    return search->cancelled;
}

void CoreTextMatcher::prepare()
{
    ensureCopy();
    if (m_unread > 0)
        m_slices->start();
}

bool CoreTextMatcher::isPrepared() const
{
    return m_copy && m_unread == 0;
}

void CoreTextMatcher::ensureCopy()
{
    if (m_copy)
        return;
    m_copy = std::make_shared<Copy>();
    const int count = m_list ? m_list->rowCount() : 0;
    m_copy->rows.resize(count);
    m_unread = count;
    m_nextRead = 0;
}

void CoreTextMatcher::readSlice()
{
    if (!m_copy)
        return;
    readRows(m_rowsPerSlice);
    if (m_unread > 0)
        m_slices->start();
}

void CoreTextMatcher::readRows(int count)
{
    if (!m_copy || m_unread == 0 || !m_list)
        return;
    Rows &rows = writableRows();
    const int size = int(rows.size());
    // Rows still to be read may lie anywhere (rows come and change): the
    // look goes on from where the last one stopped, around once at most.
    for (int looked = 0; looked < size && m_unread > 0 && count != 0; ++looked) {
        if (m_nextRead >= size)
            m_nextRead = 0;
        Row &row = rows[m_nextRead++];
        if (row.read)
            continue;
        const QModelIndex index = m_list->index(m_nextRead - 1, 0);
        row.display = index.data(Qt::DisplayRole).toString();
        row.address = m_addressRole != 0 ? index.data(m_addressRole).toString() : QString();
        row.numbers = m_numbersRole != 0 ? index.data(m_numbersRole).toStringList() : QStringList();
        row.read = true;
        --m_unread;
        ++m_rowsRead;
        if (count > 0)
            --count;
    }
}

void CoreTextMatcher::run(const std::shared_ptr<Search> &search)
{
    ensureCopy();
    readRows(-1);
    m_slices->stop();
    search->copy = m_copy;
    ++search->copy->searches;
    search->generation = m_generation;
    search->rowsPerPart = m_rowsPerPart;
    search->maxParts = m_maxParts;
    m_pool->start([this, search] {
        const Rows &rows = search->copy->rows;
        const CoreSearchedText &text = search->text;
        QVector<bool> matched(int(rows.size()), false);
        bool *out = matched.data();
        CoreSearchParts::run(m_helpers, int(rows.size()), search->rowsPerPart, search->maxParts,
                             [this, &search, &rows, &text, out](int, int begin, int end) {
                                 for (int at = begin; at < end; ++at) {
                                     if ((at - begin) % TextRowsPerCancelCheck == 0
                                         && (search->cancelled->load() || m_stopping.load()))
                                         break;
                                     const Row &row = rows[at];
                                     out[at] = text.finds(
                                         row.display, [&row]() -> const QString & { return row.address; },
                                         [&row]() -> const QStringList & { return row.numbers; });
                                 }
                             });
        QVector<int> found;
        if (!search->cancelled->load()) {
            found.reserve(int(std::count(matched.cbegin(), matched.cend(), true)));
            for (int row = 0; row < matched.size(); ++row) {
                if (matched.at(row))
                    found.append(row);
            }
        }
        // Also a cancelled search reports back: the copy is free then.
        QMetaObject::invokeMethod(
            this, [this, search, found] { answer(search, found); }, Qt::QueuedConnection);
    });
}

void CoreTextMatcher::answer(const std::shared_ptr<Search> &search, const QVector<int> &found)
{
    // No search holding the copy, the next changes of the list are written
    // into it in place.
    --search->copy->searches;
    search->copy.reset();
    if (search->cancelled->load())
        return;
    // Rows came, went or changed since the copy was read: the answer no
    // longer names the list's rows, so the search runs again on the copy
    // as it is now.
    if (search->generation != m_generation) {
        run(search);
        return;
    }
    search->found(found);
}

void CoreTextMatcher::forgetRows()
{
    ++m_generation;
    const bool prepared = m_copy != nullptr;
    m_copy.reset();
    m_unread = 0;
    m_slices->stop();
    // A list read ahead is read ahead again.
    if (prepared && m_list)
        prepare();
}

CoreTextMatcher::Rows &CoreTextMatcher::writableRows()
{
    return Copy::writable(m_copy);
}

void CoreTextMatcher::rowsInserted(int first, int last)
{
    // The rows a search under way found are numbered as they were.
    ++m_generation;
    if (!m_copy)
        return;
    const int count = last - first + 1;
    if (first < 0 || count <= 0 || first > int(m_copy->rows.size())) {
        forgetRows();
        return;
    }
    Rows &rows = writableRows();
    rows.insert(rows.begin() + first, size_t(count), Row());
    m_unread += count;
    if (m_nextRead > first)
        m_nextRead += count;
    m_slices->start();
}

void CoreTextMatcher::rowsRemoved(int first, int last)
{
    ++m_generation;
    if (!m_copy)
        return;
    const int count = last - first + 1;
    if (first < 0 || count <= 0 || last >= int(m_copy->rows.size())) {
        forgetRows();
        return;
    }
    Rows &rows = writableRows();
    for (int row = first; row <= last; ++row) {
        if (!rows[row].read)
            --m_unread;
    }
    rows.erase(rows.begin() + first, rows.begin() + last + 1);
    if (m_nextRead > last)
        m_nextRead -= count;
    else if (m_nextRead > first)
        m_nextRead = first;
}

void CoreTextMatcher::rowsChanged(int first, int last, const QVector<int> &roles)
{
    // Only the texts matched count.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && (m_addressRole == 0 || !roles.contains(m_addressRole))
        && (m_numbersRole == 0 || !roles.contains(m_numbersRole)))
        return;
    ++m_generation;
    if (!m_copy)
        return;
    const int end = qMin(last, int(m_copy->rows.size()) - 1);
    if (first > end)
        return;
    Rows &rows = writableRows();
    for (int row = qMax(0, first); row <= end; ++row) {
        if (rows[row].read) {
            rows[row].read = false;
            ++m_unread;
        }
    }
    if (m_unread > 0)
        m_slices->start();
}
