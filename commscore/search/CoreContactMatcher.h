#pragma once

// Finds the rows of a contact list whose contact has a word in its name or
// address that begins with a text, or a phone number that holds given
// digits, on a thread of its own, so that a search of a large account
// never holds the GUI thread for a pass over every contact. Each search
// matches a copy of the list's texts (with the phone numbers once a search
// asks for digits) taken on the GUI thread; the copy is kept and follows
// the list: rows that changed are read again at the next
// search, rows that come or go are read or dropped, and the whole list is
// read again when rows moved or many changed at once. prepare takes the
// copy ahead of the first search, a slice of rows per turn of the event
// loop, so that the first key does not wait for it. The copy shares the
// texts with the contacts: it costs a row's pointers (about 32 bytes a
// contact), not the texts again. A search hands
// back the first contacts found, in list order, and how many were found in
// all; when rows came, went or moved while it ran, it runs again first.
//
// Searches run one after the other, a long list's in parts side by side
// (CoreSearchParts); a cancelled one stops within a few rows and answers
// nothing, so the search of the next key does not wait for it.

#include "commscore/model/CoreTextBlock.h"
#include "commscore/search/CoreSearchedRows.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class Contact;
class CoreContactsModel;
class QThreadPool;
class QTimer;

class CoreContactMatcher : public QObject
{
    Q_OBJECT

public:
    struct Match
    {
        // The first contacts found, in list order.
        QVector<Contact *> contacts;
        // How many rows were found in all.
        int total = 0;
    };
    using Found = std::function<void(const Match &match)>;
    // Set to stop a search: it answers nothing then.
    using Cancel = std::shared_ptr<std::atomic<bool>>;

    explicit CoreContactMatcher(QObject *parent = nullptr);
    ~CoreContactMatcher() override;

    // Searches the rows of contacts for needle (word beginnings, letter
    // case ignored) and for digits (inside a phone number's digits; empty:
    // numbers are not searched); everyone: every row is found. found gets
    // the answer later on this object's thread, with at most limit
    // contacts.
    Cancel find(const CoreContactsModel *contacts, const QString &needle, const QString &digits, bool everyone,
                int limit, Found found);

    // Takes the copy of the texts of contacts' rows ahead of a search, in
    // slices while the event loop turns; nothing when it is taken. A
    // search that comes first takes the rest at once.
    void prepare(const CoreContactsModel *contacts);
    bool isPrepared() const { return m_rows != nullptr; }
    // Rows read into the copy being prepared, and how many a turn reads
    // (tests make the slices small).
    int preparedRowCount() const;
    void setRowsPerSlice(int rows) { m_rowsPerSlice = qMax(1, rows); }

    // A long list is searched in parts side by side, each of rowsPerPart
    // rows at least, at most maxParts of them (tests make them small).
    void setParts(int rowsPerPart, int maxParts);

    // How often the copy of the list's texts was taken whole (tests).
    int copyCount() const { return m_copyCount; }

private:
    struct Row
    {
        const Contact *contact = nullptr;
        QString name;
        // The contact's address in its block, shared rather than made.
        CoreTextRef address;
        QList<QPair<int, QString>> numbers;
    };
    using Rows = QVector<Row>;
    using Copy = CoreSearchedRows<Rows>;
    struct Search;

    void run(const std::shared_ptr<Search> &search);
    void follow(const CoreContactsModel *contacts);
    void forgetRows();
    void rowsChanged(int first, int last);
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    // The rows of the copy to write into (a copy of their own while a
    // search holds the copy).
    Rows &writableRows();
    // The copy of the list's texts, brought up to date.
    // withNumbers: the phone numbers are copied too.
    std::shared_ptr<Copy> currentRows(bool withNumbers);
    static Row rowOf(const Contact *contact, bool withNumbers);
    // Reads the next rows into the copy being prepared (all of them when
    // rows is negative); it becomes the copy once every row is read.
    void readPreparedRows(int rows);
    void dropPrepared();
    void answerEveryone(const std::shared_ptr<Search> &search);
    // A row found and the contact it held in the copy.
    struct Hit
    {
        int row = 0;
        const Contact *contact = nullptr;
    };
    void answer(const std::shared_ptr<Search> &search, const QVector<Hit> &hits, int total);

    QPointer<const CoreContactsModel> m_contacts;
    QVector<QMetaObject::Connection> m_connections;
    std::shared_ptr<Copy> m_rows;
    // The copy being prepared, and the list's shape it is taken of.
    std::unique_ptr<Copy> m_prepared;
    int m_preparedGeneration = 0;
    int m_rowsPerSlice;
    QTimer *m_slices;
    QSet<int> m_changedRows;
    bool m_rowsHaveNumbers = false;
    int m_copyCount = 0;
    // Counts the changes of the list's rows' number or order.
    int m_generation = 0;
    int m_rowsPerPart;
    int m_maxParts;
    // One thread: searches run in the order they came.
    QThreadPool *m_pool;
    // The threads of a search's further parts.
    QThreadPool *m_helpers;
};
