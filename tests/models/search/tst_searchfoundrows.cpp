// The rows of a long list found on a worker: what a text finds, in the
// list's order, and that the rows shown follow the list as it changes
// (rows that come, go, change, move or are reset) exactly as a new search
// of the same text would find them, with every change told to views as it
// happens.

#include "commscore/search/CoreSearchedText.h"
#include "models/search/SearchFoundRows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <functional>

namespace {

constexpr int AddressRole = Qt::UserRole + 1;

// The caller must hand the new item to a model, which then owns it. With no address given, the
// role holds an empty string, so the row can be found by its name alone.
QStandardItem *itemOf(const QString &name, const QString &address = QString())
{
    auto *item = new QStandardItem(name);
    item->setData(address, AddressRole);
    return item;
}

QStringList rowsOf(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data().toString());
    return names;
}

// What the text finds in the list as it is now, in its order.
QStringList expected(const QStandardItemModel &list, const QString &text)
{
    // Blanks around the text are dropped here, so the comparisons hold if the model ignores them
    // too: "  NORTH " has to find what "NORTH" finds.
    const CoreSearchedText searched(text.trimmed());
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QStandardItem *item = list.item(row);
        const QString address = item->data(AddressRole).toString();
        // The callables return references, so what they refer to must outlive them. That is why
        // the address is a named local and the empty list is static.
        if (searched.finds(
                item->text(), [&address]() -> const QString & { return address; },
                []() -> const QStringList & {
                    static const QStringList none;
                    return none;
                }))
            names.append(item->text());
    }
    return names;
}

using Change = std::function<void(QStandardItemModel &)>;

} // namespace

// Qt's meta-type system must know Change before addColumn and QFETCH can carry it. The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestSearchFoundRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findsWhatTheTextHolds_data();
    void findsWhatTheTextHolds();
    void followsTheListWhileShown_data();
    void followsTheListWhileShown();

private:
    void showRowsOf(const QString &text);

    std::unique_ptr<QStandardItemModel> m_list;
    std::unique_ptr<SearchFoundRows> m_found;
};

// Runs before each data row, so a change one row makes to the list can't reach the next.
void TestSearchFoundRows::init()
{
    m_list = std::make_unique<QStandardItemModel>();
    const QStringList names{"Ann Berg", "Bo Nilsson", "Northwind", "Jo Lind", "Anna North", "Sam Quist",
                            "Nils Ek", "Lena Fischer"};
    // The number is padded to two digits: row 3, "Jo Lind", gets "+1 555 0103" and row 7, "Lena
    // Fischer", gets "+1 555 0107". The data rows that search for an address rely on these.
    for (int i = 0; i < names.size(); ++i)
        m_list->appendRow(itemOf(names.at(i), QStringLiteral("+1 555 01%1").arg(i, 2, 10, QLatin1Char('0'))));
    m_found = std::make_unique<SearchFoundRows>(m_list.get(), AddressRole);
}

void TestSearchFoundRows::cleanup()
{
    // The found rows were built on a raw pointer to the list, so they go before it.
    m_found.reset();
    m_list.reset();
}

// The wait turns the event loop until the worker's answer is in, so a caller can read the rows
// right after. On a timeout it fails the test but returns from this helper, not from the caller.
void TestSearchFoundRows::showRowsOf(const QString &text)
{
    m_found->setSearchText(text);
    QTRY_VERIFY(!m_found->isSearching());
}

void TestSearchFoundRows::findsWhatTheTextHolds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("part of names") << "nil" << QStringList{"Bo Nilsson", "Nils Ek"};
    QTest::newRow("other case, blanks around") << "  NORTH " << QStringList{"Northwind", "Anna North"};
    QTest::newRow("digits of an address") << "555 0103" << QStringList{"Jo Lind"};
    QTest::newRow("nothing") << "zebra" << QStringList();
    QTest::newRow("empty text") << "" << QStringList();
}

void TestSearchFoundRows::findsWhatTheTextHolds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QAbstractItemModelTester tester(m_found.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Another text first: the rows of the new one replace its rows.
    showRowsOf(QStringLiteral("a"));
    // Made after the first search, so it counts just the changes caused by the text under test.
    QSignalSpy searching(m_found.get(), &SearchFoundRows::searchingChanged);
    m_found->setSearchText(text);
    QTRY_VERIFY(!m_found->isSearching());
    QCOMPARE(rowsOf(*m_found), rows);
    // The rows written by hand also check expected(), which the other test uses as its reference.
    QCOMPARE(rows, expected(*m_list, text));
    // Each row names its row of the list, and back.
    for (int row = 0; row < m_found->rowCount(); ++row) {
        const QModelIndex shown = m_found->index(row, 0);
        const QModelIndex source = m_found->mapToSource(shown);
        QCOMPARE(source.data().toString(), rows.at(row));
        QCOMPARE(m_found->mapFromSource(source), shown);
    }
    // The signal comes once as the search starts and once as it ends. An empty text starts no
    // search, so it gives none.
    QCOMPARE(searching.count(), text.trimmed().isEmpty() ? 0 : 2);
}

void TestSearchFoundRows::followsTheListWhileShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Change>("change");

    QTest::newRow("a found row comes first") << "n" << Change([](QStandardItemModel &list) {
        list.insertRow(0, itemOf(QStringLiteral("Nora")));
    });
    QTest::newRow("rows come in the middle, found or not") << "n" << Change([](QStandardItemModel &list) {
        // This adds three empty rows, which setItem then fills one by one. The model therefore
        // sees rows come and afterwards change, not three finished rows.
        list.insertRows(3, 3);
        list.setItem(3, itemOf(QStringLiteral("Nina")));
        list.setItem(4, itemOf(QStringLiteral("Zed")));
        list.setItem(5, itemOf(QStringLiteral("Ian")));
    });
    QTest::newRow("a row not found comes last") << "n" << Change([](QStandardItemModel &list) {
        list.appendRow(itemOf(QStringLiteral("Zed")));
    });
    QTest::newRow("a found row goes") << "n" << Change([](QStandardItemModel &list) { list.removeRow(2); });
    // The shown names stay the same, yet the rows behind them move up: "Bo Nilsson" from 1 to 0
    // and "Nils Ek" from 6 to 5. The mapping to the list has to follow.
    QTest::newRow("a row not found goes") << "nil" << Change([](QStandardItemModel &list) { list.removeRow(0); });
    QTest::newRow("rows go across found and not") << "n" << Change([](QStandardItemModel &list) {
        list.removeRows(1, 4);
    });
    // Row 3 lies between the found rows 1 and 6, so "Nilla" must appear between "Bo Nilsson" and
    // "Nils Ek", not at the end.
    QTest::newRow("a row comes to be found") << "nil" << Change([](QStandardItemModel &list) {
        list.item(3)->setText(QStringLiteral("Nilla"));
    });
    QTest::newRow("a found row is no longer found") << "nil" << Change([](QStandardItemModel &list) {
        list.item(1)->setText(QStringLiteral("Bo"));
    });
    QTest::newRow("a found row changes, still found") << "nil" << Change([](QStandardItemModel &list) {
        list.item(6)->setText(QStringLiteral("Nils Eklund"));
    });
    QTest::newRow("the address only is found now") << "555 0107" << Change([](QStandardItemModel &list) {
        list.item(0)->setData(QStringLiteral("+1 555 0107"), AddressRole);
    });
    QTest::newRow("the rows take a new order") << "n" << Change([](QStandardItemModel &list) {
        list.sort(0, Qt::DescendingOrder);
    });
    // Clearing resets the list, which makes persistent indexes into it invalid.
    QTest::newRow("the list is reset") << "n" << Change([](QStandardItemModel &list) {
        list.clear();
        list.appendRow(itemOf(QStringLiteral("Nora")));
        list.appendRow(itemOf(QStringLiteral("Zed")));
    });
}

void TestSearchFoundRows::followsTheListWhileShown()
{
    QFETCH(QString, text);
    QFETCH(Change, change);
    QAbstractItemModelTester tester(m_found.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    showRowsOf(text);
    QCOMPARE(rowsOf(*m_found), expected(*m_list, text));
    QVERIFY(m_found->rowCount() > 0);

    // A view's hold on a row found before the change, and still found
    // after it, stays on that row.
    const QPersistentModelIndex held = m_found->index(m_found->rowCount() - 1, 0);
    // The list itself keeps this index on its row through the change, which gives a measure
    // independent of the mapping under test.
    const QPersistentModelIndex heldRow = m_found->mapToSource(held);
    change(*m_list);
    // Compared without waiting: the rows must be right as soon as the change returns.
    QCOMPARE(rowsOf(*m_found), expected(*m_list, text));
    if (held.isValid())
        QCOMPARE(m_found->mapToSource(held), QModelIndex(heldRow));
    // A new search of the text finds what is shown.
    m_found->setSearchText(QString());
    // The text was emptied just before, so the same text counts as a change again and the search
    // starts from no rows.
    showRowsOf(text);
    QCOMPARE(rowsOf(*m_found), expected(*m_list, text));
}

QTEST_MAIN(TestSearchFoundRows)
#include "tst_searchfoundrows.moc"
