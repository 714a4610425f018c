#pragma once

// Finds the rows of a contact list whose contact has a word in its name or
// address that begins with a text, or a phone number that holds given
// digits, on a thread of its own, so that a search of a large account
// never holds the GUI thread for a pass over every contact. Each search
// matches a copy of the list's texts (with the phone numbers once a search
// asks for digits) taken on the GUI thread; the copy is kept and follows
// the list: rows that changed are read again at the next
// search, rows that come or go are read or dropped, and the whole list is
// read again when rows moved or many changed at once. A search hands
// back the first contacts found, in list order, and how many were found in
// all; when rows came, went or moved while it ran, it runs again first.
//
// Searches run one after the other; a cancelled one stops within a few
// rows and answers nothing, so the search of the next key does not wait
// for it.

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

    // How often the copy of the list's texts was taken whole (tests).
    int copyCount() const { return m_copyCount; }

private:
    struct Row
    {
        const Contact *contact = nullptr;
        QString name;
        QString address;
        QList<QPair<int, QString>> numbers;
    };
    using Rows = QVector<Row>;
    // A copy of the list's texts. searches: how many searches hold it (GUI
    // thread only); while none does, it is written in place.
    struct Copy
    {
        Rows rows;
        int searches = 0;
    };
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
    QSet<int> m_changedRows;
    bool m_rowsHaveNumbers = false;
    int m_copyCount = 0;
    // Counts the changes of the list's rows' number or order.
    int m_generation = 0;
    // One thread: searches run in the order they came.
    QThreadPool *m_pool;
};
