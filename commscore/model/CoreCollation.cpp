#include "commscore/model/CoreCollation.h"

#include "platform/FreedMemory.h"

#include <QCollator>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <numeric>
#include <thread>

namespace {

// Lists of at least this many rows are collated in parts on several
// threads, then merged.
constexpr size_t partedRows = 16384;
constexpr int mostParts = 4;

} // namespace

std::vector<int> coreCollate(const QLocale &locale, const std::vector<QString> &texts, std::vector<int> rows,
                             std::vector<quint32> *ranks, const std::atomic_bool *cancelled)
{
    QCollator collator(locale);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (int row : rows) {
        if (cancelled && *cancelled)
            return {};
        keys.push_back(collator.sortKey(texts[size_t(row)].toCaseFolded()));
    }
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto compare = [&](int left, int right) {
        const int byKey = keys[size_t(left)].compare(keys[size_t(right)]);
        return byKey != 0 ? byKey
                          : QString::compare(texts[size_t(rows[size_t(left)])], texts[size_t(rows[size_t(right)])]);
    };
    const auto before = [&](int left, int right) {
        const int byText = compare(left, right);
        return byText != 0 ? byText < 0 : rows[size_t(left)] < rows[size_t(right)];
    };
    // A large list is ordered in parts on several threads, then merged. The
    // parts only compare what is made here: the threads allocate nothing,
    // so the allocator keeps no memory of theirs apart.
    const size_t count = order.size();
    const int parts = count >= partedRows ? qBound(1, QThread::idealThreadCount(), mostParts) : 1;
    const auto bound = [count, parts](int part) { return long(count * size_t(part) / size_t(parts)); };
    const auto orderPart = [&](int part) {
        std::sort(order.begin() + bound(part), order.begin() + bound(part + 1), before);
    };
    std::vector<std::thread> helpers;
    for (int part = 1; part < parts; ++part)
        helpers.emplace_back(orderPart, part);
    orderPart(0);
    for (std::thread &helper : helpers)
        helper.join();
    for (int width = 1; width < parts; width *= 2) {
        for (int part = 0; part + width < parts; part += 2 * width) {
            std::inplace_merge(order.begin() + bound(part), order.begin() + bound(part + width),
                               order.begin() + bound(qMin(parts, part + 2 * width)), before);
        }
    }
    if (ranks) {
        quint32 rank = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i == 0 || compare(order[i - 1], order[i]) != 0)
                ++rank;
            (*ranks)[size_t(rows[size_t(order[i])])] = rank;
        }
    }
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.push_back(rows[size_t(i)]);
    return sorted;
}

struct CoreBackgroundCollation::Job
{
    Result result;
    std::vector<QString> texts;
    std::atomic_bool cancelled{false};

    void run()
    {
        std::vector<int> rows(texts.size());
        std::iota(rows.begin(), rows.end(), 0);
        result.ranks.assign(texts.size(), 0);
        result.order = coreCollate(result.locale, texts, std::move(rows), &result.ranks, &cancelled);
        // The texts are no longer needed; the owner holds its own copies.
        const bool large = texts.size() >= partedRows;
        texts.clear();
        texts.shrink_to_fit();
        // The keys of a large list were made and freed on this thread,
        // whose freed memory the allocator keeps apart from the GUI
        // thread's: given back here, off the GUI thread.
        if (large)
            FreedMemory::release();
    }
};

CoreBackgroundCollation::CoreBackgroundCollation(Finished finished, QObject *parent)
    : QObject(parent)
    , m_finished(std::move(finished))
{
}

CoreBackgroundCollation::~CoreBackgroundCollation()
{
    // The worker posts its result to this object: it must be done first.
    drop();
    if (m_pool)
        m_pool->waitForDone();
}

void CoreBackgroundCollation::start(const QLocale &locale, std::vector<QString> texts, std::vector<int> tickets)
{
    drop();
    auto job = std::make_shared<Job>();
    job->result.locale = locale;
    job->texts = std::move(texts);
    m_tickets = std::move(tickets);
    m_job = job;
    if (!m_pool) {
        // One thread: a newer job waits for an older, cancelled one to stop.
        m_pool = new QThreadPool(this);
        m_pool->setMaxThreadCount(1);
    }
    m_pool->start([this, job] {
        job->run();
        if (!job->cancelled)
            QMetaObject::invokeMethod(this, [this, job] { finish(job); }, Qt::QueuedConnection);
    });
}

void CoreBackgroundCollation::drop()
{
    if (m_job)
        m_job->cancelled = true;
    m_job.reset();
    m_tickets.clear();
    m_tickets.shrink_to_fit();
}

QLocale CoreBackgroundCollation::locale() const
{
    return m_job ? m_job->result.locale : QLocale();
}

void CoreBackgroundCollation::rowsInserted(int first, int count)
{
    if (!m_job || first < 0 || count <= 0 || size_t(first) > m_tickets.size())
        return;
    m_tickets.insert(m_tickets.begin() + first, size_t(count), -1);
}

void CoreBackgroundCollation::rowsRemoved(int first, int count)
{
    if (first < 0 || count <= 0 || size_t(first) >= m_tickets.size())
        return;
    const size_t end = qMin(size_t(first) + size_t(count), m_tickets.size());
    m_tickets.erase(m_tickets.begin() + first, m_tickets.begin() + end);
}

void CoreBackgroundCollation::rowChanged(int row)
{
    if (row >= 0 && size_t(row) < m_tickets.size())
        m_tickets[size_t(row)] = -1;
}

void CoreBackgroundCollation::forgetRows()
{
    m_tickets.clear();
}

void CoreBackgroundCollation::finish(const std::shared_ptr<Job> &job)
{
    if (job != m_job)
        return;
    // Over before the owner hears of it: the owner may start another.
    std::vector<int> tickets = std::move(m_tickets);
    m_tickets = {};
    m_job.reset();
    m_finished(job->result, tickets);
}
