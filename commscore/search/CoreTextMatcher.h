#pragma once

// Finds the rows of a list whose texts hold a searched text (see
// CoreSearchedText: a row's display text, its address and, when a role
// names them, its phone numbers) on a thread of its own, so that a key
// typed into the search of a long list (the history) never holds the GUI
// thread for a pass over every row. Each search matches a copy of the
// list's texts read on the GUI thread; the copy is kept and follows the
// list: rows that come are read, rows that go are dropped, rows whose
// texts changed are read again, each at the next search, and the whole
// list is read again when rows moved, took a new order or were reset.
// prepare reads the copy ahead of the first search, a slice of rows per
// turn of the event loop, so that the first key does not wait for it. The
// copy shares the texts with the list (a row's pointers, not its texts
// again).
//
// A search answers the rows found, by their numbers in the list as it is
// when the answer comes, in list order (listed on the search's thread, so
// that an answer costs the GUI thread its rows found, not a look at every
// row): when rows came, went or changed while it ran, it runs again first. Searches run one after the other, a long
// list's in parts side by side (CoreSearchParts); a cancelled one stops
// within a few rows and answers nothing, so the search of the next key
// does not wait for it.

#include "commscore/search/CoreSearchedRows.h"
#include "commscore/search/CoreSearchedText.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QThreadPool;
class QTimer;

class CoreTextMatcher : public QObject
{
    Q_OBJECT

public:
    // The numbers of the rows found, in list order.
    using Found = std::function<void(const QVector<int> &rows)>;
    // Set to stop a search: it answers nothing then.
    using Cancel = std::shared_ptr<std::atomic<bool>>;

    // list: the rows searched (a flat list); addressRole: the role of a
    // row's address (0: none).
    CoreTextMatcher(QAbstractItemModel *list, int addressRole, QObject *parent = nullptr);
    ~CoreTextMatcher() override;

    // The role of a row's phone numbers (a text list; 0: none).
    void setNumbersRole(int role);

    // Searches every row for text; found gets the answer later on this
    // object's thread.
    Cancel find(const CoreSearchedText &text, Found found);

    // Reads the copy of the list's texts ahead of a search, in slices while
    // the event loop turns; nothing when it is read. A search that comes
    // first reads the rest at once.
    void prepare();
    // Whether the copy holds every row's texts.
    bool isPrepared() const;
    // How many rows a turn reads while the copy is prepared (tests make the
    // slices small).
    void setRowsPerSlice(int rows) { m_rowsPerSlice = qMax(1, rows); }
    // How many rows' texts were read from the list (tests).
    int rowsRead() const { return m_rowsRead; }
    // A long list is searched in parts side by side, each of rowsPerPart
    // rows at least, at most maxParts of them (tests make them small).
    void setParts(int rowsPerPart, int maxParts);

private:
    struct Row
    {
        QString display;
        QString address;
        QStringList numbers;
        bool read = false;
    };
    // Rows move, never copy, when rows come or go before them.
    using Rows = std::vector<Row>;
    using Copy = CoreSearchedRows<Rows>;
    struct Search;

    void run(const std::shared_ptr<Search> &search);
    void answer(const std::shared_ptr<Search> &search, const QVector<int> &found);
    void follow();
    // The copy is dropped and read again (in slices when it was prepared).
    void forgetRows();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last, const QVector<int> &roles);
    // The rows of the copy to write into (a copy of their own while a
    // search holds the copy).
    Rows &writableRows();
    // Makes the copy (every row still to be read) when there is none.
    void ensureCopy();
    // Reads up to count rows still to be read (all when negative).
    void readRows(int count);
    void readSlice();

    QPointer<QAbstractItemModel> m_list;
    const int m_addressRole;
    int m_numbersRole = 0;
    std::shared_ptr<Copy> m_copy;
    // Rows of the copy still to be read, and where the next slice looks.
    int m_unread = 0;
    int m_nextRead = 0;
    int m_rowsPerSlice;
    int m_rowsRead = 0;
    QTimer *m_slices;
    // Counts the changes of the list's rows' number, order or texts.
    int m_generation = 0;
    std::atomic<bool> m_stopping{false};
    int m_rowsPerPart;
    int m_maxParts;
    // One thread: searches run in the order they came.
    QThreadPool *m_pool;
    // The threads of a search's further parts.
    QThreadPool *m_helpers;
};
