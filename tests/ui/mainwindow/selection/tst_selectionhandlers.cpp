// Selection through the handlers over a small list: clicks with and without
// Shift and Control, the current row, lookups by item and contact, the
// selected objects, removals, and the two concrete handlers' own members.

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/session/calls/Call.h"
#include "commscore/selection/CoreTrackable.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/timeline/TimelineEntry.h"
#include "models/selection/ListSelectionHandler.h"
#include "ui/mainwindow/selection/SelectionHandler.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

constexpr int ItemType = SelectionHandlerBase::ItemTypeRole;
constexpr int ModelItem = SelectionHandlerBase::ModelItemRole;
constexpr int ContactRole = SelectionHandlerBase::ContactRole;

// Eleven rows of item type 2 carrying sessions; the last cannot be selected.
struct SessionList
{
    // The selection model and the handler take the model's address while the members are being
    // initialised. That works because members are built in the order of their declaration, with
    // the model ahead of both.
    SessionList()
        : selection(&model)
        , handler(&model, &selection)
    {
        for (int row = 0; row < 11; ++row) {
            // The session's id equals its row. The owner object deletes the sessions; the items
            // store only pointers to them.
            auto *session = new CommunicationSession(row, CommunicationSession::Idle, &owner);
            auto *item = new QStandardItem;
            item->setData(2, ItemType);
            // Stored as a plain QObject pointer, the type under which the tests read it back with
            // value<QObject *>().
            item->setData(QVariant::fromValue<QObject *>(session), SelectionHandler::SessionRole);
            // The same session doubles as the model item, which gives selectByModelItem()
            // something to find.
            item->setData(QVariant::fromValue<QObject *>(session), ModelItem);
            if (row == 10)
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            model.appendRow(item);
        }
    }

    // QItemSelectionModel promises no row order for its indexes, so the rows are sorted to make
    // them comparable with an ascending list.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : selection.selectedIndexes())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Keep this order of members. Destruction runs backwards, so the handler and the selection go
    // before the model they refer to, and the sessions go last.
    QObject owner;
    QStandardItemModel model;
    QItemSelectionModel selection;
    SelectionHandler handler;
};

using Clicks = QList<QPair<int, int>>; // row, modifiers

// Both ends are included: rowRange(3, 6) is 3, 4, 5, 6.
QList<int> rowRange(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

} // namespace

// Each test builds its own list, so no state passes between tests and no cleanup slot is needed.
class TestSelectionHandlers : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void currentIndexWrites();
    void lookupsSelectTheUpperRow();
    void selectionIsDistinctAndSkipsEmptyRows();
    void hasSelectionAgreesWithSelection_data();
    void hasSelectionAgreesWithSelection();
    void removingRowsClearsTheSelectionOnly();
    void clearSelectionAnnounces();
    void selectFirstAccepted();
    void sessionSelectionAsStringAndContacts();
    void reselectFirstActiveCall();
    void listHandlerFindsMissedEntries();
    void selectionThroughTheProxies_data();
    void selectionThroughTheProxies();
};

// A plain click replaces the selection and moves the current row. Control toggles one row and also
// moves the current row. Shift selects from the current row to the clicked one and leaves the
// current row in place, so it remains the anchor for further Shift clicks.
void TestSelectionHandlers::clicks_data()
{
    // Clicks can be used as a column type without being declared to the meta-type system, since Qt
    // handles QList and QPair of int itself.
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");

    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("click then shift-click") << Clicks{{3, 0}, {6, shift}}
                                            << rowRange(3, 6) << 3;
    QTest::newRow("shift-click upwards") << Clicks{{6, 0}, {3, shift}}
                                         << rowRange(3, 6) << 6;
    // With no current row the range starts at the top, here rows 0 to 2, and the current row stays
    // at -1.
    QTest::newRow("shift-click without current") << Clicks{{2, shift}}
                                                 << rowRange(0, 2) << -1;
    QTest::newRow("shift-click the current row") << Clicks{{4, 0}, {4, shift}}
                                                 << QList<int>{4} << 4;
    QTest::newRow("control-click adds") << Clicks{{1, 0}, {4, control}}
                                        << QList<int>{1, 4} << 4;
    // Row 1 is selected, row 4 is added, and then row 1 is taken out again. It still becomes the
    // current row, although it is no longer selected.
    QTest::newRow("control-click deselects")
        << Clicks{{1, 0}, {4, control}, {1, control}} << QList<int>{4} << 1;
    // After the second click rows 0 and 7 are selected and 7 is current. The third adds 7 to 9
    // without dropping row 0, and the current row remains 7.
    QTest::newRow("control-shift adds a range")
        << Clicks{{0, 0}, {7, control}, {9, control | shift}}
        << QList<int>{0, 7, 8, 9} << 7;
    QTest::newRow("plain click replaces") << Clicks{{1, 0}, {4, control}, {8, 0}}
                                          << QList<int>{8} << 8;
    // The list has eleven rows, so row 42 does not exist. A plain click there clears both the
    // selection and the current row.
    QTest::newRow("click outside clears") << Clicks{{1, 0}, {42, 0}}
                                          << QList<int>{} << -1;
    // With Shift the selection is cleared as well, but the anchor at row 1 survives for the next
    // Shift click.
    QTest::newRow("shift-click outside keeps current")
        << Clicks{{1, 0}, {42, shift}} << QList<int>{} << 1;
}

void TestSelectionHandlers::clicks()
{
    QFETCH(Clicks, clicks);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);

    SessionList list;
    // Watches the model for the length of the test and reports a broken model contract as a test
    // failure.
    QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const auto &click : clicks)
        list.handler.select(click.first, click.second);
    QCOMPARE(list.selectedRows(), selected);
    QCOMPARE(list.handler.currentIndex(), current);
    // The modifiers are remembered even for a click outside the list. Each data row has at least
    // one click, as last() requires.
    QCOMPARE(list.handler.lastModifiers(), clicks.last().second);
}

void TestSelectionHandlers::currentIndexWrites()
{
    SessionList list;
    QSignalSpy current(&list.handler, &SelectionHandlerBase::currentIndexChanged);
    // Two rows are selected beforehand, so the write to the current index below has to replace a
    // selection and not merely add to it.
    list.handler.select(2, Qt::ControlModifier);
    list.handler.select(3, Qt::ControlModifier);
    // Forgets the signals of the preparing clicks; the counts below concern the writes alone.
    current.clear();

    list.handler.setCurrentIndex(7);
    QCOMPARE(list.handler.currentIndex(), 7);
    QCOMPARE(list.selectedRows(), QList<int>{7});
    QCOMPARE(current.count(), 1);

    // Not selectable, or outside the list: nothing changes.
    for (int row : {10, -1, 11}) {
        // Goes through the property system, as a write from QML would, so the property's own write
        // path is covered as well as the setter. The rows are the unselectable one and the values
        // just outside either end.
        list.handler.setProperty("currentIndex", row);
        QCOMPARE(list.handler.currentIndex(), 7);
        QCOMPARE(list.selectedRows(), QList<int>{7});
    }
    // The refused writes must stay silent, since listeners would otherwise react to a change that
    // did not happen.
    QCOMPARE(current.count(), 1);
}

// When several rows carry the object looked for, the topmost one is selected. A lookup that finds
// nothing to select keeps the earlier selection and current row.
void TestSelectionHandlers::lookupsSelectTheUpperRow()
{
    SessionList list;
    Contact shared;
    // Rows 6 and 8 share one contact, so the lookup has two candidates and must settle on row 6.
    list.model.item(6)->setData(QVariant::fromValue<QObject *>(&shared), ContactRole);
    list.model.item(8)->setData(QVariant::fromValue<QObject *>(&shared), ContactRole);

    list.handler.selectByContact(QVariant::fromValue<QObject *>(&shared));
    QCOMPARE(list.handler.currentIndex(), 6);
    QCOMPARE(list.selectedRows(), QList<int>{6});

    const QVariant item = list.model.item(3)->data(ModelItem);
    list.handler.selectByModelItem(item);
    QCOMPARE(list.handler.currentIndex(), 3);
    QCOMPARE(list.selectedRows(), QList<int>{3});

    // A null value and an unknown object leave everything as it is.
    list.handler.selectByContact(QVariant());
    Contact stranger;
    list.handler.selectByContact(QVariant::fromValue<QObject *>(&stranger));
    QCOMPARE(list.handler.currentIndex(), 3);
    // The item of the unselectable row is found but not selected.
    list.handler.selectByModelItem(list.model.item(10)->data(ModelItem));
    QCOMPARE(list.handler.currentIndex(), 3);
}

// Four rows are selected but two objects come back: rows 1 and 2 share a session, which is listed
// once, and row 3 is left out because its item type is 0.
void TestSelectionHandlers::selectionIsDistinctAndSkipsEmptyRows()
{
    SessionList list;
    list.model.item(2)->setData(list.model.item(1)->data(SelectionHandler::SessionRole),
                                SelectionHandler::SessionRole);
    list.model.item(3)->setData(0, ItemType);
    // Row 2 is clicked before row 1, so the shared session is met through both rows whatever order
    // they are read in.
    for (int row : {2, 1, 3, 4})
        list.handler.select(row, Qt::ControlModifier);

    // Read by property name, which also checks that the list of objects travels through a
    // QVariant.
    const QList<QObject *> objects = list.handler.property("selection").value<QList<QObject *>>();
    const auto sessionAt = [&list](int row) {
        return list.model.item(row)->data(SelectionHandler::SessionRole).value<QObject *>();
    };
    QCOMPARE(objects.size(), 2);
    QVERIFY(objects.contains(sessionAt(1)));
    QVERIFY(objects.contains(sessionAt(4)));
    QVERIFY(!objects.contains(sessionAt(3)));
}

void TestSelectionHandlers::hasSelectionAgreesWithSelection_data()
{
    // Rows 3 and 4 are of item type 0, row 5 has no object; row 10 cannot
    // be selected.
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<bool>("selected");
    QTest::newRow("nothing") << Clicks{} << false;
    QTest::newRow("one row") << Clicks{{1, 0}} << true;
    // The range covers rows 3, 4 and 5: two of type 0 and one with a null object. Rows are
    // selected, yet the answer is false.
    QTest::newRow("only rows without objects") << Clicks{{3, 0}, {5, Qt::ShiftModifier}} << false;
    // One row further, row 6 has a session, so the quick test must pass over three rows without
    // objects before it may answer.
    QTest::newRow("a range ending in an object") << Clicks{{3, 0}, {6, Qt::ShiftModifier}} << true;
    QTest::newRow("the row that cannot be selected") << Clicks{{10, Qt::ControlModifier}} << false;
    QTest::newRow("selected, then toggled off") << Clicks{{1, 0}, {1, Qt::ControlModifier}} << false;
}

// The quick test stops at the first object and says what the full list would.
void TestSelectionHandlers::hasSelectionAgreesWithSelection()
{
    QFETCH(Clicks, clicks);
    QFETCH(bool, selected);
    SessionList list;
    list.model.item(3)->setData(0, ItemType);
    list.model.item(4)->setData(0, ItemType);
    // The item type stays 2, so the null pointer alone has to keep this row out.
    list.model.item(5)->setData(QVariant::fromValue<QObject *>(nullptr), SelectionHandler::SessionRole);
    for (const auto &click : clicks)
        list.handler.select(click.first, click.second);
    // Both answers are held against the same expectation, so the two methods cannot drift apart
    // unnoticed.
    QCOMPARE(list.handler.selection().isEmpty(), !selected);
    QCOMPARE(list.handler.hasSelection(), selected);
}

// Any removal drops the whole selection, while the current row keeps its number.
void TestSelectionHandlers::removingRowsClearsTheSelectionOnly()
{
    SessionList list;
    QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.handler.select(2, 0);
    list.handler.select(4, Qt::ShiftModifier);
    QCOMPARE(list.selectedRows(), rowRange(2, 4));

    // Row 8 lies below the selected rows 2 to 4. QItemSelectionModel by itself would keep them
    // selected, so the clearing comes from the handler.
    list.model.removeRow(8);
    QVERIFY(list.selectedRows().isEmpty());
    QCOMPARE(list.handler.currentIndex(), 2);
}

void TestSelectionHandlers::clearSelectionAnnounces()
{
    SessionList list;
    list.handler.select(4, 0);
    // Both spies are attached after the click, so they count only what clearSelection() announces.
    QSignalSpy current(&list.handler, &SelectionHandlerBase::currentIndexChanged);
    QSignalSpy selection(&list.handler, &SelectionHandlerBase::selectionChanged);
    list.handler.clearSelection();
    QCOMPARE(list.handler.currentIndex(), -1);
    QVERIFY(list.selectedRows().isEmpty());
    QCOMPARE(current.count(), 1);
    QCOMPARE(selection.count(), 1);
    // The second argument of the signal holds what was deselected, so a listener learns that row 4
    // has lost its selection.
    const auto deselected = selection.first().at(1).value<QItemSelection>();
    QVERIFY(deselected.contains(list.model.index(4, 0)));
}

// Each handler decides for itself which item types count: this one takes type 2 and skips type 0.
void TestSelectionHandlers::selectFirstAccepted()
{
    SessionList list;
    for (int row = 0; row < 11; ++row)
        list.model.item(row)->setData(row == 4 ? 2 : 0, ItemType);
    list.handler.selectFirstAccepted();
    QCOMPARE(list.handler.currentIndex(), 4);

    // Without this the current row would still be 4 from the first part, and the search that finds
    // nothing could not be told from one that found row 4.
    list.handler.clearSelection();
    list.model.item(4)->setData(0, ItemType);
    list.handler.selectFirstAccepted();
    QCOMPARE(list.handler.currentIndex(), -1);
    QVERIFY(list.selectedRows().isEmpty());

    // The list handler stops at entries of item type 4 or 6.
    QItemSelectionModel selection(&list.model);
    ListSelectionHandler handler(&list.model, &selection);
    list.model.item(7)->setData(6, ItemType);
    // Row 3 is of the type the first handler accepts and comes before row 7. The list handler has
    // to pass it by.
    list.model.item(3)->setData(2, ItemType);
    handler.selectFirstAccepted();
    QCOMPARE(handler.currentIndex(), 7);
}

// The string form joins the contact keys with commas, like the payloads of the drop handlers; the
// contact form lists each contact once.
void TestSelectionHandlers::sessionSelectionAsStringAndContacts()
{
    SessionList list;
    Contact first;
    first.setContactKey(12);
    Contact second;
    second.setContactKey(40);
    const auto sessionAt = [&list](int row) {
        return qobject_cast<CommunicationSession *>(
            list.model.item(row)->data(SelectionHandler::SessionRole).value<QObject *>());
    };
    sessionAt(1)->setContact(&first);
    sessionAt(3)->setContact(&second);
    // Rows 1 and 4 now belong to the same contact, which the check for duplicates further down
    // relies on.
    sessionAt(4)->setContact(&first);

    list.handler.select(0, 0); // no contact: skipped, no separator
    list.handler.select(1, Qt::ControlModifier);
    list.handler.select(3, Qt::ControlModifier);
    // Three rows are selected but only two keys appear, because the session in row 0 has no
    // contact.
    QCOMPARE(list.handler.selectionAsString(), QStringLiteral("12,40"));

    list.handler.select(4, Qt::ControlModifier);
    // Rows 0, 1, 3 and 4 are selected. Row 0 contributes nothing and rows 1 and 4 the same
    // contact, which leaves two.
    const QList<QObject *> contacts = list.handler.selectionAsContacts();
    QCOMPARE(contacts.size(), 2);
    QVERIFY(contacts.contains(&first) && contacts.contains(&second));

    list.handler.clearSelection();
    QVERIFY(list.handler.selectionAsString().isEmpty());
}

// The method reduces the selection to the first row with an active call, and announces it even
// when that row was already selected alone.
void TestSelectionHandlers::reselectFirstActiveCall()
{
    SessionList list;
    auto *session = qobject_cast<CommunicationSession *>(
        list.model.item(0)->data(SelectionHandler::SessionRole).value<QObject *>());
    Call call;
    // Only row 0 gets a call, and it is not active yet, so the first attempt finds nothing to
    // select.
    session->setCall(&call);
    list.handler.select(0, 0);
    list.handler.select(2, Qt::ControlModifier);
    QSignalSpy selection(&list.handler, &SelectionHandlerBase::selectionChanged);

    // Without an active call nothing happens.
    list.handler.reselectFirstActiveCall();
    QCOMPARE(selection.count(), 0);

    call.setState(Call::Active);
    list.handler.reselectFirstActiveCall();
    QCOMPARE(list.selectedRows(), QList<int>{0});
    // At least two announcements are expected, not one: going from rows 0 and 2 to row 0 takes
    // more than a single change of the selection.
    QVERIFY(selection.count() >= 2);

    // Row 0 already the only selected row: still announced.
    selection.clear();
    // QItemSelectionModel emits nothing when the selection stays the same, so selecting row 0 over
    // itself would go unnoticed by listeners.
    list.handler.reselectFirstActiveCall();
    QCOMPARE(list.selectedRows(), QList<int>{0});
    QVERIFY(selection.count() >= 1);
}

void TestSelectionHandlers::listHandlerFindsMissedEntries()
{
    QStandardItemModel model;
    QObject owner;
    QList<TimelineEntry *> entries;
    for (int row = 0; row < 4; ++row) {
        auto *entry = new TimelineEntry(&owner);
        entries.append(entry);
        auto *item = new QStandardItem;
        item->setData(4, ItemType);
        item->setData(QVariant::fromValue<QObject *>(entry), ListSelectionHandler::EntryRole);
        model.appendRow(item);
    }
    // Row 2 is the only missed entry, so the answer depends on whether the selected range reaches
    // it.
    entries.at(2)->setMissed(true);
    QItemSelectionModel selection(&model);
    ListSelectionHandler handler(&model, &selection);

    // With nothing selected the answer is false, although the model does contain a missed entry.
    QVERIFY(!handler.selectionHasAnyMissedEntries());
    handler.select(0, 0);
    handler.select(1, Qt::ShiftModifier);
    QVERIFY(!handler.selectionHasAnyMissedEntries());
    // Timeline entries yield no string, even with two of them selected.
    QVERIFY(handler.selectionAsString().isEmpty());
    // The anchor is still row 0, since Shift did not move it. The range becomes 0 to 3 and now
    // takes in the missed entry.
    handler.select(3, Qt::ShiftModifier);
    QVERIFY(handler.selectionHasAnyMissedEntries());
    QCOMPARE(handler.selection().size(), 4);
}

// A row of -1 stands for the last row shown, whose number is known only once the filter has been
// applied.
void TestSelectionHandlers::selectionThroughTheProxies_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<Clicks>("clicks");
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("all rows") << QString() << Clicks{{0, 0}, {-1, shift}};
    QTest::newRow("all rows, upwards") << QString() << Clicks{{-1, 0}, {0, shift}};
    // Of the names 00001 to 02000, 542 contain a 7, so the filtered list stays well above the
    // hundred rows the test insists on.
    QTest::newRow("filtered rows") << QStringLiteral("7") << Clicks{{0, 0}, {-1, shift}};
    // Rows 300 to 900 are selected, then 1500 is added and becomes the anchor for 1500 to 1700.
    // The last click takes row 310 out again, which splits the first range in two.
    QTest::newRow("ranges and single rows")
        << QString() << Clicks{{900, 0}, {300, shift}, {1500, control}, {1700, control | shift}, {310, control}};
}

// Select-all over the main window's chain (wrapper, sort proxy, list) of
// many rows: one announced change, and the objects read back are those of
// the selected indexes, in their order, each once, without the rows of item
// type 0 or the rows that cannot be selected; the wrapper tells each row
// whether it is selected.
void TestSelectionHandlers::selectionThroughTheProxies()
{
    QFETCH(QString, filter);
    QFETCH(Clicks, clicks);

    constexpr int rows = 2000;
    QObject owner;
    QStandardItemModel list;
    for (int row = 0; row < rows; ++row) {
        // The numbers count down while the rows count up, and the padding to five digits makes
        // text order equal number order. Sorted by name, the rows therefore come out reversed, so
        // a mix-up of source and proxy rows shows.
        auto *item = new QStandardItem(QStringLiteral("Name %1").arg(rows - row, 5, 10, QLatin1Char('0')));
        // Every fourth row shares the object of the row before it; some rows
        // carry an object the core does not track.
        QObject *object = row % 4 == 3 ? list.item(row - 1)->data(SelectionHandler::SessionRole).value<QObject *>()
            : row % 13 == 5            ? new QObject(&owner)
                                       : new CommunicationSession(row, CommunicationSession::Idle, &owner);
        // Row 3 takes the session of row 2, and row 5 gets a plain QObject because 5 % 13 is 5.
        item->setData(QVariant::fromValue(object), SelectionHandler::SessionRole);
        // Types and shared objects overlap: row 7 has type 0 but carries the object of row 6,
        // which has type 2, so that object must still be listed.
        item->setData(row % 7 == 0 ? 0 : 2, ItemType);
        // These gaps break a long range into many short pieces, which the handler still has to
        // announce as one change.
        if (row % 11 == 0)
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        list.appendRow(item);
    }
    CoreSortProxy sorted(nullptr);
    sorted.setSourceModel(&list);
    sorted.setFilterFixedString(filter);
    sorted.sort(0);
    CoreWrapperModel wrapper(&sorted);
    QAbstractItemModelTester sortedTester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester wrapperTester(&wrapper, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The selection and the handler both work on the wrapper, the top of the chain, so the row
    // numbers in the clicks are wrapper rows.
    QItemSelectionModel selection(&wrapper);
    SelectionHandler handler(&wrapper, &selection);
    // Guards the test itself: a filter that left only a few rows would let the later comparisons
    // pass without proving much.
    QVERIFY(wrapper.rowCount() > 100);

    QSignalSpy changes(&handler, &SelectionHandlerBase::selectionChanged);
    for (const auto &click : clicks) {
        // The count starts afresh with each click, so every single click must announce exactly one
        // change, not just the sequence as a whole.
        changes.clear();
        handler.select(click.first < 0 ? wrapper.rowCount() - 1 : click.first, click.second);
        QCOMPARE(changes.count(), 1);
    }

    QList<QObject *> expected;
    QSet<QObject *> listed;
    QList<QObject *> everyTrackable;
    for (const QModelIndex &index : selection.selectedIndexes()) {
        auto *object = index.data(SelectionHandler::SessionRole).value<QObject *>();
        everyTrackable.append(object);
        // The type is tested before the object is recorded. A type 0 row therefore does not use up
        // its object, and a later row of type 2 that shares it still adds it.
        if (index.data(ItemType).toInt() != 0 && !listed.contains(object)) {
            listed.insert(object);
            expected.append(object);
        }
    }
    QVERIFY(expected.size() > 50);
    // Compares the lists element by element, so the order has to match as well as the contents.
    QCOMPARE(handler.selection(), expected);
    QVERIFY(handler.hasSelection());

    // Every selectable row, untyped ones and duplicates included, in order.
    QList<QObject *> visited;
    // Unlike selection(), this walk neither drops repeated objects nor looks at the item type. The
    // callback returns true to go on to the next object.
    SelectionHandlerBase::visitObjects(selection.selection(), SelectionHandler::SessionRole, false,
                                       [&visited](QObject *object) {
                                           visited.append(object);
                                           return true;
                                       });
    QCOMPARE(visited, everyTrackable);

    // The core's own objects only, as its selection takes them.
    QList<QObject *> trackables;
    for (QObject *object : qAsConst(everyTrackable)) {
        // The cast gives null for the plain QObjects, which leaves the sessions, repeated ones
        // included.
        if (qobject_cast<CoreTrackable *>(object))
            trackables.append(object);
    }
    // Both kinds of object must be present. If all or none were trackable, the comparison below
    // could not show that the walk tells them apart.
    QVERIFY(!trackables.isEmpty() && trackables.size() < everyTrackable.size());
    visited.clear();
    SelectionHandlerBase::visitTrackables(selection.selection(), SelectionHandler::SessionRole,
                                          [&visited](QObject *object) {
                                              visited.append(object);
                                              return true;
                                          });
    QCOMPARE(visited, trackables);

    // The rows a list shows ask the wrapper whether they are selected.
    QVERIFY(!wrapper.isRowSelected(0));
    wrapper.setSelectionModel(&selection);
    // Covers the whole list, so the unselectable gaps and the single toggled rows are compared
    // too.
    for (int row = 0; row < wrapper.rowCount(); ++row)
        QCOMPARE(wrapper.isRowSelected(row), selection.isSelected(wrapper.index(row, 0)));
    // Rows just outside either end answer false; a selection model is set by now, so the range
    // check is what is exercised.
    QVERIFY(!wrapper.isRowSelected(-1));
    QVERIFY(!wrapper.isRowSelected(wrapper.rowCount()));
}

// Supplies main() and runs the slots above. The moc include that follows is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSelectionHandlers)
#include "tst_selectionhandlers.moc"
