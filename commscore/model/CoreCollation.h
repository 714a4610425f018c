#pragma once

// The collation the sorted core lists share: rows ordered by their texts'
// collation keys in a language, case folded, then by the text itself, then
// by index, so that equal texts keep their order.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThreadPool;

// Sorts `rows` (indexes into `texts`) and returns them in order; fills
// `ranks` (by index into `texts`, equal texts sharing one) when given. A
// set `cancelled` stops it early with an empty result. Safe off the GUI
// thread: it reads only what it is given.
std::vector<int> coreCollate(const QLocale &locale, const std::vector<QString> &texts, std::vector<int> rows,
                             std::vector<quint32> *ranks, const std::atomic_bool *cancelled = nullptr);

// Collates a list's texts for another language on a worker thread of its
// own, so that a large list is never sorted on the GUI thread. While the
// job runs it follows the list's rows: by row, the index of the row's text
// in the job ("ticket"), moved along as rows arrive or leave and dropped
// for a row whose text changes. When the job is done the owner gets the
// result and the tickets of the rows as they are then, on its own thread.
// A dropped job never reports; the destructor waits for the worker.
class CoreBackgroundCollation : public QObject
{
    Q_OBJECT

public:
    // What the worker hands back: the job's text indexes in order, and by
    // text index each text's place (from 1, equal texts alike).
    struct Result
    {
        QLocale locale;
        std::vector<int> order;
        std::vector<quint32> ranks;
    };
    // Called on the owner's thread with the result and, by row, the index
    // of each row's text in the job (-1: the row arrived or changed since,
    // or was not collated). The job is over by then.
    using Finished = std::function<void(const Result &result, const std::vector<int> &tickets)>;

    explicit CoreBackgroundCollation(Finished finished, QObject *parent = nullptr);
    ~CoreBackgroundCollation() override;

    // Collates `texts` in `locale`, dropping a job that runs. `tickets`: by
    // row of the list, the index of its text in `texts`, -1 for none.
    void start(const QLocale &locale, std::vector<QString> texts, std::vector<int> tickets);
    // Drops the running job: its result never arrives.
    void drop();
    bool isRunning() const { return bool(m_job); }
    // The language of the running job; only while one runs.
    QLocale locale() const;

    // The list's rows as they change while a job runs.
    void rowsInserted(int first, int count);
    void rowsRemoved(int first, int count);
    void rowChanged(int row);
    // Every row is read again: the result will match none of them.
    void forgetRows();

private:
    struct Job;
    void finish(const std::shared_ptr<Job> &job);

    Finished m_finished;
    std::shared_ptr<Job> m_job;
    std::vector<int> m_tickets;
    QThreadPool *m_pool = nullptr;
};
