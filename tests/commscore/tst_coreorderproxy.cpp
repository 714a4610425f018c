// The contact list's order proxy: the same order as the sort proxy it
// replaces, kept by moving single rows as they change, a large list's first
// order made off the GUI thread and shown at once, and a new language's
// order made off the GUI thread and installed as one layout change.

#include "commscore/account/CoreAccount.h"
#include "commscore/model/CoreCollation.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreRowValues.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/presence/PresenceState.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>
#include <numeric>

namespace {

// A list of names whose rows arrive, leave and are renamed in batches. It
// can hand out its names and states directly, as the contact list does.
class NamesModel : public QAbstractListModel, public CoreRowValues
{
public:
    explicit NamesModel(QStringList names)
        : m_names(std::move(names))
    {
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_names.size();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.isValid() && role == PresenceRole)
            return m_states.value(index.row(), 0);
        return role == Qt::DisplayRole && index.isValid() ? QVariant(m_names.at(index.row())) : QVariant();
    }
    bool rowText(int row, int role, QString *text) const override
    {
        if (!answersDirectly || role != Qt::DisplayRole)
            return false;
        ++directReads;
        *text = m_names.at(row);
        return true;
    }
    bool rowNumber(int row, int role, int *number) const override
    {
        if (!answersDirectly || role != PresenceRole)
            return false;
        ++directReads;
        *number = m_states.value(row, 0);
        return true;
    }
    bool answersDirectly = false;
    mutable int directReads = 0;
    // The presence state of each row under PresenceRole (0 where none).
    static constexpr int PresenceRole = Qt::UserRole + 7;
    void setStates(const QVector<int> &states) { m_states = states; }
    void setState(int row, int state)
    {
        m_states[row] = state;
        emit dataChanged(index(row), index(row), {PresenceRole});
    }
    void insert(int row, const QStringList &names)
    {
        beginInsertRows(QModelIndex(), row, row + names.size() - 1);
        for (int i = 0; i < names.size(); ++i)
            m_names.insert(row + i, names.at(i));
        endInsertRows();
    }
    void remove(int first, int last)
    {
        beginRemoveRows(QModelIndex(), first, last);
        m_names.erase(m_names.begin() + first, m_names.begin() + last + 1);
        endRemoveRows();
    }
    void rename(int row, const QString &name)
    {
        m_names[row] = name;
        emit dataChanged(index(row), index(row), {Qt::DisplayRole});
    }
    void touch(int row) { emit dataChanged(index(row), index(row), {Qt::DecorationRole}); }
    void reset(const QStringList &names)
    {
        beginResetModel();
        m_names = names;
        endResetModel();
    }
    const QStringList &names() const { return m_names; }

private:
    QStringList m_names;
    QVector<int> m_states;
};

QStringList column(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data().toString());
    return texts;
}

QStringList collatedOrder(const QStringList &names, const QLocale &locale)
{
    QCollator collator(locale);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (const QString &name : names)
        keys.push_back(collator.sortKey(name.toCaseFolded()));
    std::vector<int> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        int byText = keys[size_t(left)].compare(keys[size_t(right)]);
        if (byText == 0)
            byText = QString::compare(names.at(left), names.at(right));
        return byText < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (int i : order)
        sorted.append(names.at(i));
    return sorted;
}

// Twins, letter case and accents among numbered names.
QStringList someNames(int count)
{
    const QStringList first{"anna", "Anna", "Ben", "ben", "Åsa", "Zoe", "Zoe", "Émile", "emile", "Öberg", ""};
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1 %2").arg(first.at(i % first.size())).arg((i * 37) % 23));
    names[count / 2] = QStringLiteral("Kept");
    return names;
}

// More rows than the proxy sorts on the GUI thread; names whose order
// differs between English and Swedish (Å, Ä and Ö after Z).
QStringList largeListOfNames()
{
    const QStringList first{"Åsa", "Zoe", "Ärla", "Oskar", "Öberg", "anna", "Anna", "Ben", "Émile", "zack"};
    QStringList names;
    for (int i = 0; i < CoreOrderProxy::backgroundSortRows + 500; ++i)
        names.append(QStringLiteral("%1 %2").arg(first.at(i % first.size())).arg((i * 7919) % 2500));
    return names;
}

// A proxy over `names`, checked by a model tester it owns.
std::unique_ptr<CoreOrderProxy> checkedProxy(NamesModel *names)
{
    auto proxy = std::make_unique<CoreOrderProxy>(nullptr);
    new QAbstractItemModelTester(proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, proxy.get());
    proxy->setSourceModel(names);
    return proxy;
}

struct Signals
{
    explicit Signals(QAbstractItemModel *model)
        : layouts(model, &QAbstractItemModel::layoutChanged)
        , moves(model, &QAbstractItemModel::rowsMoved)
        , inserts(model, &QAbstractItemModel::rowsInserted)
        , removals(model, &QAbstractItemModel::rowsRemoved)
        , changes(model, &QAbstractItemModel::dataChanged)
        , resets(model, &QAbstractItemModel::modelReset)
    {
    }
    QSignalSpy layouts;
    QSignalSpy moves;
    QSignalSpy inserts;
    QSignalSpy removals;
    QSignalSpy changes;
    QSignalSpy resets;
};

} // namespace

class tst_CoreOrderProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    }
    void init() { m_locale = QLocale(); }
    void cleanup() { QLocale::setDefault(m_locale); }

    void followsItsRowsAsTheSortProxyDoes_data();
    void followsItsRowsAsTheSortProxyDoes();
    void showsTheSourceOrderUntilSorted();
    void collatesALargeListInParts();
    void showsALargeListOnceOrdered_data();
    void showsALargeListOnceOrdered();
    void sortsForAnotherLanguageInTheBackground_data();
    void sortsForAnotherLanguageInTheBackground();
    void ordersByAvailability_data();
    void ordersByAvailability();

private:
    QLocale m_locale;
};

void tst_CoreOrderProxy::followsItsRowsAsTheSortProxyDoes_data()
{
    // What happens to the source, and the signals that tell the views: each
    // column counts one kind (layout changes, moves, insertions, removals,
    // resets); -1 for any number.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("a presence change") << "touch" << QVector<int>{0, 0, 0, 0, 0};
    QTest::newRow("rows renamed, each moves alone") << "rename" << QVector<int>{0, 3, 0, 0, 0};
    QTest::newRow("a row renamed to its twin") << "twin" << QVector<int>{0, -1, 0, 0, 0};
    QTest::newRow("rows added one by one") << "add" << QVector<int>{0, 0, 3, 0, 0};
    QTest::newRow("many rows added at once") << "add many" << QVector<int>{1, 0, 1, 0, 0};
    QTest::newRow("one row removed") << "remove" << QVector<int>{0, 0, 0, 1, 0};
    QTest::newRow("a run of source rows removed") << "remove run" << QVector<int>{1, 0, 0, 1, 0};
    QTest::newRow("rows filtered out and back") << "filter" << QVector<int>{-1, 0, -1, -1, 0};
    QTest::newRow("the source reset") << "reset" << QVector<int>{0, 0, 0, 0, 1};
}

// Over the same rows the proxy keeps the order the sort proxy had, with
// the fewest signals: a renamed row moves, a new one is inserted in its
// place, and selections and current rows stay on their rows.
void tst_CoreOrderProxy::followsItsRowsAsTheSortProxyDoes()
{
    QFETCH(QString, change);
    QFETCH(QVector<int>, expected);
    const QLocale locale(QLocale::German, QLocale::Germany);
    QLocale::setDefault(locale);
    NamesModel names(someNames(120));
    QSortFilterProxyModel filter;
    filter.setSourceModel(&names);
    CoreSortProxy before(nullptr);
    before.setSourceModel(&filter);
    before.sort(0);
    CoreOrderProxy proxy(nullptr);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&filter);
    proxy.sort(0);
    QCOMPARE(column(proxy), column(before));
    QCOMPARE(column(proxy), collatedOrder(names.names(), locale));

    const int keptRow = column(proxy).indexOf(QStringLiteral("Kept"));
    const QPersistentModelIndex kept = proxy.index(keptRow, 0);
    QItemSelectionModel selection(&proxy);
    selection.select(kept, QItemSelectionModel::Select);
    selection.setCurrentIndex(kept, QItemSelectionModel::NoUpdate);
    Signals spies(&proxy);

    if (change == QLatin1String("touch")) {
        names.touch(5);
        QCOMPARE(spies.changes.count(), 1);
        QCOMPARE(spies.changes.at(0).at(0).toModelIndex(), proxy.mapFromSource(filter.index(5, 0)));
    } else if (change == QLatin1String("rename")) {
        names.rename(3, QStringLiteral("Aaron"));
        names.rename(40, QStringLiteral("Zygmunt"));
        names.rename(80, QStringLiteral("Mia"));
    } else if (change == QLatin1String("twin")) {
        names.rename(7, names.names().at(1));
        names.rename(9, names.names().at(1).toUpper());
    } else if (change == QLatin1String("add")) {
        names.insert(0, {QStringLiteral("Bea")});
        names.insert(names.rowCount(), {QStringLiteral("Ödön")});
        names.insert(10, {names.names().at(20)});
    } else if (change == QLatin1String("add many")) {
        names.insert(30, someNames(50));
    } else if (change == QLatin1String("remove")) {
        names.remove(3, 3);
    } else if (change == QLatin1String("remove run")) {
        names.remove(10, 40);
    } else if (change == QLatin1String("filter")) {
        filter.setFilterRegularExpression(QStringLiteral("^[^aAÅ]"));
        QCOMPARE(column(proxy), column(before));
        QVERIFY(!column(proxy).contains(QStringLiteral("anna 0")));
        filter.setFilterRegularExpression(QString());
    } else if (change == QLatin1String("reset")) {
        names.reset(someNames(30));
    }

    const QList<QSignalSpy *> counted{&spies.layouts, &spies.moves, &spies.inserts, &spies.removals,
                                      &spies.resets};
    for (int i = 0; i < counted.size(); ++i) {
        if (expected.at(i) >= 0)
            QVERIFY2(counted.at(i)->count() == expected.at(i),
                     qPrintable(QStringLiteral("signal %1: %2").arg(i).arg(counted.at(i)->count())));
    }
    QCOMPARE(column(proxy), column(before));
    QStringList shown;
    for (int row = 0; row < filter.rowCount(); ++row)
        shown.append(filter.index(row, 0).data().toString());
    QCOMPARE(column(proxy), collatedOrder(shown, locale));
    for (int row = 0; row < proxy.rowCount(); ++row) {
        QCOMPARE(proxy.mapFromSource(proxy.mapToSource(proxy.index(row, 0))).row(), row);
        // The quick mapping of a selection's readers answers the same.
        QCOMPARE(proxy.sourceRowAt(row), proxy.mapToSource(proxy.index(row, 0)).row());
        QCOMPARE(proxy.sourceRowAt(row, proxy.sourceRowsForReading()), proxy.sourceRowAt(row));
    }
    QCOMPARE(proxy.sourceRowAt(-1), -1);
    QCOMPARE(proxy.sourceRowAt(proxy.rowCount()), -1);
    QCOMPARE(proxy.sourceRowAt(proxy.rowCount(), proxy.sourceRowsForReading()), -1);
    // Read against a source of no rows, no row has a source row.
    if (proxy.rowCount() > 0)
        QCOMPARE(proxy.sourceRowAt(0, 0), -1);
    if (change != QLatin1String("reset")) {
        QCOMPARE(kept.data().toString(), QStringLiteral("Kept"));
        QCOMPARE(selection.selectedIndexes(), QModelIndexList{kept});
        QCOMPARE(selection.currentIndex(), QModelIndex(kept));
    }
}

// Unsorted, the rows keep the source's order; sorted descending, the
// reverse of the language's order, as rows arrive.
void tst_CoreOrderProxy::showsTheSourceOrderUntilSorted()
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    NamesModel names(someNames(40));
    CoreOrderProxy proxy(nullptr);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&names);
    QCOMPARE(proxy.sortColumn(), -1);
    names.insert(5, {QStringLiteral("Yann")});
    QCOMPARE(column(proxy), names.names());

    proxy.sort(0, Qt::DescendingOrder);
    names.insert(0, {QStringLiteral("Abel")});
    names.rename(10, QStringLiteral("Zzyzx"));
    names.insert(3, someNames(40));
    QStringList reversed = collatedOrder(names.names(), locale);
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(column(proxy).first(), QStringLiteral("Zzyzx"));
    QVERIFY(column(proxy).indexOf(QStringLiteral("Abel")) > column(proxy).indexOf(QStringLiteral("Ben 5")));
    // Twins may stand either way round; the texts are in order.
    for (int row = 1; row < proxy.rowCount(); ++row)
        QVERIFY(reversed.indexOf(column(proxy).at(row - 1)) <= reversed.lastIndexOf(column(proxy).at(row)));

    proxy.sort(-1);
    QCOMPARE(column(proxy), names.names());
    // An empty source, none at all, and one deleted under the proxy.
    names.reset({});
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setSourceModel(nullptr);
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    auto *doomed = new NamesModel(someNames(10));
    proxy.setSourceModel(doomed);
    proxy.sort(0);
    QCOMPARE(proxy.rowCount(), 10);
    delete doomed;
    QCOMPARE(proxy.rowCount(), 0);
    QVERIFY(!proxy.mapFromSource(QModelIndex()).isValid());
}

// A list large enough to be collated in parts on several threads comes
// out as one serial sort would order it: by the language's collation,
// case folded, then by text, then by index; twins share a rank.
void tst_CoreOrderProxy::collatesALargeListInParts()
{
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    std::vector<QString> texts;
    const QStringList first{"Åsa", "Zoe", "zoe", "Ärla", "Oskar", "Öberg", "anna", "Anna", "Ben", "Émile", ""};
    for (int i = 0; i < 40000; ++i)
        texts.push_back(QStringLiteral("%1 %2").arg(first.at(i % first.size())).arg((i * 7919) % 3001));
    // Every other text, so that rows and texts differ.
    std::vector<int> rows;
    for (int i = 0; i < int(texts.size()); i += 2)
        rows.push_back(i);
    std::vector<quint32> ranks(texts.size(), 0);
    const std::vector<int> sorted = coreCollate(swedish, texts, rows, &ranks);

    QCollator collator(swedish);
    std::vector<QCollatorSortKey> keys;
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(text.toCaseFolded()));
    std::vector<int> expected = rows;
    const auto compare = [&](int left, int right) {
        const int order = keys[size_t(left)].compare(keys[size_t(right)]);
        return order != 0 ? order : QString::compare(texts[size_t(left)], texts[size_t(right)]);
    };
    std::sort(expected.begin(), expected.end(), [&](int left, int right) {
        const int order = compare(left, right);
        return order != 0 ? order < 0 : left < right;
    });
    QVERIFY(sorted == expected);
    QCOMPARE(ranks[size_t(sorted.front())], 1u);
    for (size_t i = 1; i < sorted.size(); ++i) {
        const bool twin = compare(sorted[i - 1], sorted[i]) == 0;
        QCOMPARE(ranks[size_t(sorted[i])], ranks[size_t(sorted[i - 1])] + (twin ? 0u : 1u));
    }
    QCOMPARE(ranks[1], 0u);

    const std::atomic_bool cancelled{true};
    QVERIFY(coreCollate(swedish, texts, rows, nullptr, &cancelled).empty());
}

void tst_CoreOrderProxy::showsALargeListOnceOrdered_data()
{
    // What happens while the first order is made.
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << QString();
    QTest::newRow("rows renamed, touched, added and removed") << QStringLiteral("edits");
    QTest::newRow("another language") << QStringLiteral("language");
    QTest::newRow("sorted again") << QStringLiteral("again");
    QTest::newRow("the sort undone") << QStringLiteral("unsorted");
    QTest::newRow("the source reset") << QStringLiteral("reset");
    QTest::newRow("the proxy deleted") << QStringLiteral("delete");
}

// A large list's first order is made off the GUI thread: until it arrives
// the proxy shows no rows and says it is ordering, then every row comes in
// one insertion, in the order of the rows as they are by then.
void tst_CoreOrderProxy::showsALargeListOnceOrdered()
{
    QFETCH(QString, meanwhile);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    QLocale::setDefault(english);
    NamesModel names(largeListOfNames());
    std::unique_ptr<CoreOrderProxy> proxy = checkedProxy(&names);
    QCOMPARE(proxy->rowCount(), names.rowCount());
    QSignalSpy ordering(proxy.get(), &CoreOrderProxy::orderingChanged);
    proxy->sort(0);
    QVERIFY(proxy->isOrdering());
    QVERIFY(proxy->isSortingInBackground());
    QCOMPARE(ordering.count(), 1);
    QCOMPARE(proxy->rowCount(), 0);
    QVERIFY(!proxy->mapFromSource(names.index(3)).isValid());
    Signals spies(proxy.get());

    QLocale expected = english;
    if (meanwhile == QLatin1String("delete")) {
        // The worker's result must not reach a deleted proxy.
        proxy.reset();
        QCoreApplication::processEvents();
        return;
    }
    if (meanwhile == QLatin1String("edits")) {
        names.rename(5, QStringLiteral("Ögon"));
        names.touch(6);
        names.insert(0, {QStringLiteral("Ängel"), QStringLiteral("Adam")});
        names.insert(9, largeListOfNames().mid(0, 100));
        names.remove(100, 102);
        QCOMPARE(proxy->rowCount(), 0);
        QCOMPARE(spies.changes.count(), 0);
    }
    if (meanwhile == QLatin1String("language")) {
        QLocale::setDefault(swedish);
        proxy->refresh();
        expected = swedish;
    }
    if (meanwhile == QLatin1String("again")) {
        proxy->sort(0, Qt::DescendingOrder);
        QVERIFY(proxy->isOrdering());
    }
    if (meanwhile == QLatin1String("unsorted")) {
        proxy->sort(-1);
        QVERIFY(!proxy->isOrdering());
        QCOMPARE(column(*proxy), names.names());
        QCOMPARE(spies.inserts.count(), 1);
        QTest::qWait(50);
        QCOMPARE(column(*proxy), names.names());
        return;
    }
    if (meanwhile == QLatin1String("reset")) {
        // A reset sorts at once, and no late order follows.
        names.reset(someNames(30));
        QVERIFY(!proxy->isOrdering());
        QCOMPARE(column(*proxy), collatedOrder(names.names(), english));
        QTest::qWait(50);
        QCOMPARE(spies.inserts.count(), 0);
        QCOMPARE(column(*proxy), collatedOrder(names.names(), english));
        return;
    }

    QTRY_VERIFY(!proxy->isOrdering());
    QVERIFY(!proxy->isSortingInBackground());
    QCOMPARE(ordering.count(), 2);
    QCOMPARE(spies.inserts.count(), 1);
    QCOMPARE(spies.layouts.count(), 0);
    QCOMPARE(spies.resets.count(), 0);
    QStringList wanted = collatedOrder(names.names(), expected);
    if (meanwhile == QLatin1String("again")) {
        std::reverse(wanted.begin(), wanted.end());
        // Twins may stand either way round.
        for (int row = 1; row < proxy->rowCount(); ++row)
            QVERIFY(wanted.indexOf(column(*proxy).at(row - 1)) <= wanted.lastIndexOf(column(*proxy).at(row)));
        return;
    }
    QCOMPARE(column(*proxy), wanted);
    for (int row = 0; row < proxy->rowCount(); row += 97)
        QCOMPARE(proxy->mapFromSource(proxy->mapToSource(proxy->index(row, 0))).row(), row);
    // Sorting again is done at once.
    names.rename(7, QStringLiteral("Åke"));
    proxy->invalidate();
    QVERIFY(!proxy->isOrdering());
    QCOMPARE(column(*proxy), collatedOrder(names.names(), expected));
}

void tst_CoreOrderProxy::sortsForAnotherLanguageInTheBackground_data()
{
    // What happens between the language change and the new order's arrival.
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << QString();
    QTest::newRow("rows renamed, added and removed") << QStringLiteral("edits");
    QTest::newRow("many rows added") << QStringLiteral("batch");
    QTest::newRow("the language changed back") << QStringLiteral("back");
    QTest::newRow("the proxy deleted") << QStringLiteral("delete");
}

// A large list keeps its order while the new language's order is made off
// the GUI thread, and follows its rows meanwhile; the order that arrives is
// the language's, with the rows as they are by then, in one layout change
// that keeps the views' items, selections and current rows.
void tst_CoreOrderProxy::sortsForAnotherLanguageInTheBackground()
{
    QFETCH(QString, meanwhile);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    QLocale::setDefault(english);
    NamesModel names(largeListOfNames());
    std::unique_ptr<CoreOrderProxy> proxy = checkedProxy(&names);
    proxy->sort(0);
    QTRY_VERIFY(!proxy->isOrdering());
    QCOMPARE(column(*proxy), collatedOrder(names.names(), english));
    const QPersistentModelIndex kept = proxy->mapFromSource(names.index(42));
    const QString keptName = kept.data().toString();

    Signals spies(proxy.get());
    auto lastHint = QAbstractItemModel::NoLayoutChangeHint;
    connect(proxy.get(), &QAbstractItemModel::layoutChanged, proxy.get(),
            [&lastHint](const QList<QPersistentModelIndex> &, QAbstractItemModel::LayoutChangeHint hint) {
                lastHint = hint;
            });
    QLocale::setDefault(swedish);
    proxy->refresh();
    QVERIFY(proxy->isSortingInBackground());
    QCOMPARE(spies.layouts.count(), 0);
    QCOMPARE(column(*proxy), collatedOrder(names.names(), english));

    if (meanwhile == QLatin1String("delete")) {
        // The worker's result must not reach a deleted proxy.
        proxy.reset();
        QCoreApplication::processEvents();
        return;
    }
    if (meanwhile == QLatin1String("back")) {
        QLocale::setDefault(english);
        proxy->refresh();
        QVERIFY(!proxy->isSortingInBackground());
        QCOMPARE(column(*proxy), collatedOrder(names.names(), english));
        // Swedish again: only the new job's order arrives.
        QLocale::setDefault(swedish);
        proxy->refresh();
    }
    if (meanwhile == QLatin1String("edits")) {
        names.rename(5, QStringLiteral("Ögon"));
        names.insert(0, {QStringLiteral("Ängel"), QStringLiteral("Adam")});
        names.remove(100, 102);
        // In the old language's order until the new one arrives.
        QCOMPARE(column(*proxy), collatedOrder(names.names(), english));
    }
    if (meanwhile == QLatin1String("batch")) {
        names.insert(7, largeListOfNames().mid(0, 100));
        QCOMPARE(column(*proxy), collatedOrder(names.names(), english));
    }
    spies.layouts.clear();
    spies.moves.clear();
    QTRY_VERIFY(!proxy->isSortingInBackground());
    QCOMPARE(spies.layouts.count(), 1);
    QCOMPARE(lastHint, QAbstractItemModel::VerticalSortHint);
    QCOMPARE(spies.moves.count(), 0);
    QCOMPARE(spies.resets.count(), 0);
    QCOMPARE(column(*proxy), collatedOrder(names.names(), swedish));
    QCOMPARE(kept.data().toString(), keptName);

    // Ranked and unranked rows keep one order as rows change, and sorting
    // again gives the same order.
    names.rename(7, QStringLiteral("Åke"));
    names.insert(3, {QStringLiteral("Zorro")});
    QCOMPARE(column(*proxy), collatedOrder(names.names(), swedish));
    proxy->invalidate();
    QCOMPARE(column(*proxy), collatedOrder(names.names(), swedish));
}

void tst_CoreOrderProxy::ordersByAvailability_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("direct");
    QTest::newRow("a small list") << 40 << false;
    QTest::newRow("a large list, ordered off the GUI thread") << CoreOrderProxy::backgroundSortRows + 500 << false;
    QTest::newRow("a small list read directly") << 40 << true;
    QTest::newRow("a large list read directly") << CoreOrderProxy::backgroundSortRows + 500 << true;
}

// By availability: the available, the busy, the away, then the offline,
// each band by name; a presence change moves its one row to its band, and
// by name again the rows keep the plain order of their names.
void tst_CoreOrderProxy::ordersByAvailability()
{
    QFETCH(int, rows);
    QFETCH(bool, direct);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList list = rows > CoreOrderProxy::backgroundSortRows ? largeListOfNames() : someNames(rows);
    // One state of each band in turn, from the last band to the first.
    const QVector<int> cycle{PresenceState::Offline, PresenceState::Away, PresenceState::InACall,
                             PresenceState::Available, PresenceState::Busy, PresenceState::Unknown,
                             PresenceState::AutomaticAvailable, PresenceState::BeRightBack};
    QVector<int> states;
    for (int row = 0; row < list.size(); ++row)
        states.append(cycle.at(row % cycle.size()));
    NamesModel names(list);
    names.setStates(states);
    names.answersDirectly = direct;
    std::unique_ptr<CoreOrderProxy> proxy = checkedProxy(&names);
    // The role is set before the first sort, as the main window does: the
    // sort reads the bands.
    proxy->setAvailabilityRole(NamesModel::PresenceRole);
    proxy->sort(0);
    QTRY_VERIFY(!proxy->isOrdering());
    QCOMPARE(proxy->rowCount(), list.size());
    QCOMPARE(names.directReads > 0, direct);

    // The expected order: each band's names collated, bands in turn.
    const auto expected = [&]() {
        QStringList ordered;
        for (int band = 0; band < 4; ++band) {
            QStringList inBand;
            for (int row = 0; row < list.size(); ++row) {
                const int state = names.data(names.index(row), NamesModel::PresenceRole).toInt();
                if (CoreOrderProxy::availabilityBand(state) == band)
                    inBand.append(list.at(row));
            }
            ordered += collatedOrder(inBand, QLocale());
        }
        return ordered;
    };
    QCOMPARE(column(*proxy), expected());

    // An offline contact comes online: one move, no new order.
    int offline = 0;
    while (states.at(offline) != PresenceState::Offline)
        ++offline;
    Signals spies(proxy.get());
    names.setState(offline, PresenceState::Available);
    QCOMPARE(spies.moves.count(), 1);
    QCOMPARE(spies.layouts.count(), 0);
    QCOMPARE(spies.resets.count(), 0);
    QCOMPARE(column(*proxy), expected());
    QCOMPARE(proxy->mapToSource(proxy->mapFromSource(names.index(offline))).row(), offline);
    // A change within its band keeps the row where it is.
    names.setState(offline, PresenceState::AvailableIdle);
    QCOMPARE(spies.moves.count(), 1);

    // By name: the plain order of the names, with one layout change.
    proxy->setAvailabilityRole(0);
    QCOMPARE(spies.layouts.count(), 1);
    QCOMPARE(column(*proxy), collatedOrder(list, QLocale()));
}

QTEST_GUILESS_MAIN(tst_CoreOrderProxy)
#include "tst_coreorderproxy.moc"
