// The text matcher: what it finds, that its answer names the list's rows as
// they are when it comes (also when rows came, went or changed while the
// search ran), that it reads only the rows that came or changed between
// searches, that a cancelled search answers nothing, and the copy read
// ahead in slices.

#include "commscore/search/CoreTextMatcher.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <optional>

namespace {

constexpr int AddressRole = Qt::UserRole + 1;
constexpr int NumbersRole = Qt::UserRole + 2;

QStandardItem *itemOf(const QString &name, const QString &address = QString(),
                      const QStringList &numbers = QStringList())
{
    auto *item = new QStandardItem(name);
    item->setData(address, AddressRole);
    item->setData(numbers, NumbersRole);
    return item;
}

} // namespace

class TestCoreTextMatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void finds_data();
    void finds();
    void readsOnlyRowsThatCameOrChanged();
    void listChangesWhileASearchRuns_data();
    void listChangesWhileASearchRuns();
    void cancelledSearchAnswersNothing();
    void preparedAheadOfTheFirstSearch();

private:
    // Runs one search to its answer: the names found.
    std::optional<QStringList> find(const QString &text);
    QStringList namesOf(const QVector<int> &found) const;
    // What a search of text should find in the list as it is now.
    QStringList expected(const QString &text) const;

    std::unique_ptr<QStandardItemModel> m_list;
    std::unique_ptr<CoreTextMatcher> m_matcher;
};

void TestCoreTextMatcher::init()
{
    m_list = std::make_unique<QStandardItemModel>();
    m_list->appendRow(itemOf(QStringLiteral("Ann Berg"), QStringLiteral("+1 555 0142")));
    m_list->appendRow(itemOf(QStringLiteral("Bo Nilsson"), QStringLiteral("bo@lumeris.test")));
    m_list->appendRow(itemOf(QStringLiteral("Northwind Supplies"), QStringLiteral("+442079460321")));
    m_list->appendRow(
        itemOf(QStringLiteral("Jo Lind"), QStringLiteral("joanna@lumeris.test"), {QStringLiteral("+1 555 0199")}));
    m_matcher = std::make_unique<CoreTextMatcher>(m_list.get(), AddressRole);
    m_matcher->setNumbersRole(NumbersRole);
}

void TestCoreTextMatcher::cleanup()
{
    m_matcher.reset();
    m_list.reset();
}

std::optional<QStringList> TestCoreTextMatcher::find(const QString &text)
{
    std::optional<QVector<int>> answer;
    m_matcher->find(CoreSearchedText(text), [&answer](const QVector<int> &found) { answer = found; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }))
        return std::nullopt;
    return namesOf(*answer);
}

// The names of the rows found; an answer that names no row of the list as
// it is now, or not in list order, reads as such.
QStringList TestCoreTextMatcher::namesOf(const QVector<int> &found) const
{
    QStringList names;
    for (int i = 0; i < found.size(); ++i) {
        const int row = found.at(i);
        if (row < 0 || row >= m_list->rowCount() || (i > 0 && row <= found.at(i - 1)))
            return QStringList{QStringLiteral("row %1 of %2 rows, out of order or place").arg(row).arg(m_list->rowCount())};
        names.append(m_list->item(row)->text());
    }
    return names;
}

QStringList TestCoreTextMatcher::expected(const QString &text) const
{
    const CoreSearchedText searched(text);
    QStringList names;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const QStandardItem *item = m_list->item(row);
        const QString address = item->data(AddressRole).toString();
        const QStringList numbers = item->data(NumbersRole).toStringList();
        if (searched.finds(
                item->text(), [&address]() -> const QString & { return address; },
                [&numbers]() -> const QStringList & { return numbers; }))
            names.append(item->text());
    }
    return names;
}

void TestCoreTextMatcher::finds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("part of a name") << "nil" << QStringList{"Bo Nilsson"};
    QTest::newRow("other letter case") << "BERG" << QStringList{"Ann Berg"};
    QTest::newRow("address") << "lumeris" << QStringList{"Bo Nilsson", "Jo Lind"};
    QTest::newRow("number as written elsewhere") << "(555) 01-42" << QStringList{"Ann Berg"};
    QTest::newRow("digits in a phone number") << "555 0199" << QStringList{"Jo Lind"};
    QTest::newRow("digits in an address and a number") << "555" << QStringList{"Ann Berg", "Jo Lind"};
    QTest::newRow("nothing") << "zebra" << QStringList();
    QTest::newRow("empty text") << "" << QStringList();
}

void TestCoreTextMatcher::finds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QCOMPARE(find(text), std::optional<QStringList>(found));
    // Split into parts that run side by side, a row each, the answer is
    // the same.
    m_matcher->setParts(1, m_list->rowCount());
    QCOMPARE(find(text), std::optional<QStringList>(found));
}

// Between searches the copy follows the list: the next search reads only
// the rows that came or whose texts changed, and finds what the list holds.
void TestCoreTextMatcher::readsOnlyRowsThatCameOrChanged()
{
    QCOMPARE(find(QStringLiteral("n")), std::optional<QStringList>(expected(QStringLiteral("n"))));
    QCOMPARE(m_matcher->rowsRead(), 4);
    m_list->insertRow(1, itemOf(QStringLiteral("Nadia Sato")));
    m_list->removeRow(3);
    m_list->item(0)->setText(QStringLiteral("Ines Alves"));
    // A role no search reads changes nothing to read.
    m_list->item(2)->setData(7, Qt::UserRole + 9);
    QCOMPARE(find(QStringLiteral("n")), std::optional<QStringList>(expected(QStringLiteral("n"))));
    QCOMPARE(find(QStringLiteral("ines")), std::optional<QStringList>(QStringList{"Ines Alves"}));
    QCOMPARE(m_matcher->rowsRead(), 6);
    // Rows in a new order are read again, all of them.
    m_list->sort(0);
    QCOMPARE(find(QStringLiteral("n")), std::optional<QStringList>(expected(QStringLiteral("n"))));
    QCOMPARE(m_matcher->rowsRead(), 6 + m_list->rowCount());
}

namespace {

enum Change { Insert, Remove, Rename, Sort, Reset };

} // namespace

// A change of the list made while a search runs (before its answer can
// come): the answer names the rows as they are then.
void TestCoreTextMatcher::listChangesWhileASearchRuns_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("a row comes first") << int(Insert);
    QTest::newRow("a found row goes") << int(Remove);
    QTest::newRow("a row is renamed") << int(Rename);
    QTest::newRow("rows take a new order") << int(Sort);
    QTest::newRow("the list is reset") << int(Reset);
}

void TestCoreTextMatcher::listChangesWhileASearchRuns()
{
    QFETCH(int, change);
    // Enough rows that the search is still under way.
    for (int i = 0; i < 20000; ++i)
        m_list->appendRow(itemOf(QStringLiteral("Entry %1").arg(i), QStringLiteral("+1 555 %1").arg(i)));
    const QString text = QStringLiteral("nor");
    std::optional<QVector<int>> answer;
    m_matcher->find(CoreSearchedText(text), [&answer](const QVector<int> &found) { answer = found; });
    switch (change) {
    case Insert:
        m_list->insertRow(0, itemOf(QStringLiteral("Noor Haddad")));
        break;
    case Remove:
        m_list->removeRow(2);
        break;
    case Rename:
        m_list->item(5)->setText(QStringLiteral("Nora Quist"));
        break;
    case Sort:
        m_list->sort(0, Qt::DescendingOrder);
        break;
    case Reset:
        m_list->clear();
        m_list->appendRow(itemOf(QStringLiteral("Bo Nilsson")));
        m_list->appendRow(itemOf(QStringLiteral("Norma Eze")));
        break;
    }
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(namesOf(*answer), expected(text));
}

void TestCoreTextMatcher::cancelledSearchAnswersNothing()
{
    int answers = 0;
    const CoreTextMatcher::Cancel cancel =
        m_matcher->find(CoreSearchedText(QStringLiteral("n")), [&answers](const QVector<int> &) { ++answers; });
    cancel->store(true);
    // A later search answers; the cancelled one, which ran before it, never.
    QCOMPARE(find(QStringLiteral("bo")), std::optional<QStringList>(QStringList{"Bo Nilsson"}));
    QCOMPARE(answers, 0);
}

// prepare reads the copy a slice per turn of the event loop, following the
// rows that come and change meanwhile; the first search then reads none.
void TestCoreTextMatcher::preparedAheadOfTheFirstSearch()
{
    for (int i = 0; i < 100; ++i)
        m_list->appendRow(itemOf(QStringLiteral("Entry %1").arg(i)));
    m_matcher->setRowsPerSlice(10);
    QVERIFY(!m_matcher->isPrepared());
    m_matcher->prepare();
    QCOMPARE(m_matcher->rowsRead(), 0);
    for (int turn = 0; turn < 100 && m_matcher->rowsRead() == 0; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(m_matcher->rowsRead(), 10);
    QVERIFY(!m_matcher->isPrepared());
    m_list->insertRow(50, itemOf(QStringLiteral("Norma Eze")));
    m_list->item(0)->setText(QStringLiteral("Nora Quist"));
    QTRY_VERIFY(m_matcher->isPrepared());
    const int read = m_matcher->rowsRead();
    QCOMPARE(find(QStringLiteral("nor")), std::optional<QStringList>(expected(QStringLiteral("nor"))));
    QCOMPARE(m_matcher->rowsRead(), read);
    QCOMPARE(expected(QStringLiteral("nor")), (QStringList{"Nora Quist", "Northwind Supplies", "Norma Eze"}));
}

QTEST_MAIN(TestCoreTextMatcher)
#include "tst_coretextmatcher.moc"
