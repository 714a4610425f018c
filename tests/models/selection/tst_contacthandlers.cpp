// The handlers around the contact lists: which rows the contact selection
// takes, the contacts it reports (never the user's own) and its drag text,
// which the drop handlers take.

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "models/selection/ContactSelectionHandler.h"
#include "ui/sessions/manager/DragDropHandlerBase.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

// Each slot builds its own models and contacts, so none depends on another. QtTest runs a _data
// slot first, then the slot of the same name once per row of its table. The selection tests drive
// a ContactSelectionHandler over a model; the last test asks CoreContactsModel itself, from inside
// its removal signal.
class TestContactHandlers : public QObject
{
    Q_OBJECT

private slots:
    void selectableRows_data();
    void selectableRows();
    void selectedContactsLeaveOutTheOwnContact();
    void selectionTextIsADragPayload();
    void readBackThroughTheProxiesReadsNoRowData();
    void aContactBeingDeletedReadsNullWhileItsRowGoes_data();
    void aContactBeingDeletedReadsNullWhileItsRowGoes();
};

namespace {

// The contact is a child of owner and dies with it. The tests declare owner before the model, so
// the contacts outlive the model and the handler over it. Kind 0 stands for the user's own contact
// in these tests, 1 for another one.
Contact *keyedContact(QObject *owner, const QString &name, int key, int kind)
{
    auto *contact = new Contact(owner);
    contact->setValue(ContactProperties::DisplayName, name);
    contact->setValue(Contact::ContactKindValue, kind);
    contact->setContactKey(key);
    return contact;
}

// Counts the reads of the roles a selection reads back.
class CountingContactsModel : public CoreContactsModel
{
public:
    // Counts before passing the read on, and only for the three roles a selection may need; reads
    // of names for sorting or filtering leave the count alone.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == ItemTypeRole || role == ContactRole || role == ModelItemRole)
            ++objectReads;
        return CoreContactsModel::data(index, role);
    }
    // Mutable because data() is const. A test sets it back to 0 just before the calls it wants to
    // measure.
    mutable int objectReads = 0;
};

} // namespace

void TestContactHandlers::selectableRows_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("selectable");
    QTest::newRow("contact") << 1 << true;
    QTest::newRow("directory entry") << 3 << true;
    QTest::newRow("header") << 0 << false;
    QTest::newRow("session") << 2 << false;
    QTest::newRow("history entry") << 4 << false;
}

// Puts the row under test first and an acceptable row second, so selectFirstAccepted() has
// somewhere to go in either case. A header (type 0) in row 0 is passed over and currentIndex() is
// 1; a directory entry (type 3) is taken and it is 0.
void TestContactHandlers::selectableRows()
{
    QFETCH(int, itemType);
    QFETCH(bool, selectable);
    QObject owner;
    QStandardItemModel model;
    // The row under test, then a plain contact row.
    const QList<int> types{itemType, 1};
    for (int row = 0; row < types.size(); ++row) {
        auto *item = new QStandardItem(QStringLiteral("row %1").arg(row));
        item->setData(types.at(row), SelectionHandlerBase::ItemTypeRole);
        // Both rows carry a usable contact, so only the item type can decide which row is taken.
        // It is stored as QObject *, the pointer type the other tests read back from this role.
        item->setData(QVariant::fromValue<QObject *>(keyedContact(&owner, "Ann", 5 + row, 1)),
                      SelectionHandlerBase::ContactRole);
        model.appendRow(item);
    }
    QItemSelectionModel selection(&model);
    ContactSelectionHandler handler(&model, &selection, CoreServiceRef());
    handler.selectFirstAccepted();
    QCOMPARE(handler.currentIndex(), selectable ? 0 : 1);
}

void TestContactHandlers::selectedContactsLeaveOutTheOwnContact()
{
    QObject owner;
    CoreContactsModel model;
    model.addContact(keyedContact(&owner, QStringLiteral("Me"), 1, 0));
    model.addContact(keyedContact(&owner, QStringLiteral("Ann"), 12, 1));
    model.addContact(keyedContact(&owner, QStringLiteral("Bo"), 7, 1));
    QItemSelectionModel selection(&model);
    ContactSelectionHandler handler(&model, &selection, CoreServiceRef());
    QSignalSpy changed(&handler, &SelectionHandlerBase::selectionChanged);
    // Without a modifier the click starts a new selection; with Control each click adds a row.
    // Three clicks must give three signals, one for each change.
    handler.select(0, Qt::NoModifier);
    handler.select(2, Qt::ControlModifier);
    handler.select(1, Qt::ControlModifier);
    QCOMPARE(changed.count(), 3);
    // The own contact is selected in the list but never acted on.
    QCOMPARE(handler.selection().size(), 3);
    // The order is that of selecting, not of the rows: Bo (row 2) was clicked before Ann (row 1).
    // The own contact in row 0 drops out, which leaves the keys 7 and 12 in that order.
    const QList<QObject *> contacts = handler.selectedContacts();
    QCOMPARE(contacts.size(), 2);
    QCOMPARE(static_cast<Contact *>(contacts.at(0))->displayName(), QStringLiteral("Bo"));
    QCOMPARE(handler.selectionAsString(), QStringLiteral("7,12"));
    handler.clearSelection();
    QVERIFY(handler.selectedContacts().isEmpty());
    QVERIFY(handler.selectionAsString().isEmpty());
}

void TestContactHandlers::selectionTextIsADragPayload()
{
    QObject owner;
    CoreContactsModel model;
    model.addContact(keyedContact(&owner, QStringLiteral("Ann"), 12, 1));
    model.addContact(keyedContact(&owner, QStringLiteral("Bo"), 7, 1));
    QItemSelectionModel selection(&model);
    ContactSelectionHandler contacts(&model, &selection, CoreServiceRef());
    // With nothing selected the drag text must yield no keys at all, not one empty key.
    QVERIFY(DragDropHandlerBase::validatedKeys(contacts.selectionAsString()).isEmpty());
    contacts.select(0, 0);
    contacts.select(1, Qt::ControlModifier);
    // Ann was clicked first, so key 12 comes before 7: the drop side keeps the order of the text
    // and does not sort the keys.
    QCOMPARE(DragDropHandlerBase::validatedKeys(contacts.selectionAsString()), (QStringList{"12", "7"}));
}

// Reading back a selection of many rows through the main window's chain
// (wrapper, sort proxy, contact list) gives the contacts in the order shown
// without reading any row's data: a QVariant per row and a look at each
// contact made a large selection slow to read.
void TestContactHandlers::readBackThroughTheProxiesReadsNoRowData()
{
    constexpr int rows = 2000;
    QObject owner;
    CountingContactsModel list;
    QVector<Contact *> contacts;
    // 7919 and 2000 share no factor, so each number from 0 to 1999 turns up once, but scattered:
    // row 0 gives 0, row 1 gives 1919, row 2 gives 1838. The sorted order therefore differs from
    // the list's own, and a read-back that mixed up proxy and source rows would fail.
    for (int row = 0; row < rows; ++row)
        contacts.append(keyedContact(&owner, QStringLiteral("Name %1").arg((row * 7919) % rows), row + 1, 1));
    list.addContacts(contacts);
    CoreSortProxy sorted(nullptr);
    sorted.setSourceModel(&list);
    // Of the 2000 names 1271 contain a 1: 271 of those below 1000, and all from 1000 on. Some rows
    // are thus filtered out while many stay, as the size check further down demands.
    sorted.setFilterFixedString(QStringLiteral("1"));
    sorted.sort(0);
    CoreWrapperModel wrapper(&sorted);
    // Fails the test if the wrapper breaks the rules of the item model interface while the
    // selection works on it.
    QAbstractItemModelTester tester(&wrapper, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QItemSelectionModel selection(&wrapper);
    ContactSelectionHandler handler(&wrapper, &selection, CoreServiceRef());
    QList<QObject *> shown;
    // The expected list is read the slow way, through data() on the outermost model, so it holds
    // the contacts in the order shown.
    for (int row = 0; row < wrapper.rowCount(); ++row)
        shown.append(wrapper.index(row, 0).data(SelectionHandlerBase::ContactRole).value<QObject *>());
    QVERIFY(shown.size() > 100 && shown.size() < rows);

    handler.select(0, Qt::NoModifier);
    handler.select(wrapper.rowCount() - 1, Qt::ShiftModifier);
    // Building the expected list has read these roles many times, so the count starts afresh here.
    // Only the two read-backs below are measured.
    list.objectReads = 0;
    QCOMPARE(handler.selection(), shown);
    // Equal to the whole selection because no contact in this list is the user's own.
    QCOMPARE(handler.selectedContacts(), shown);
    QCOMPARE(list.objectReads, 0);
}

void TestContactHandlers::aContactBeingDeletedReadsNullWhileItsRowGoes_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted") << true;
    QTest::newRow("removed") << false;
}

// While a contact's row goes, the list answers for it as data() does: null
// (an empty name, no state) when the contact is being deleted, never a
// pointer to or a value of what is left of it.
void TestContactHandlers::aContactBeingDeletedReadsNullWhileItsRowGoes()
{
    QFETCH(bool, deleted);
    QObject owner;
    CoreContactsModel list;
    Contact *going = keyedContact(&owner, QStringLiteral("Ann"), 1, 1);
    Contact *staying = keyedContact(&owner, QStringLiteral("Bo"), 2, 1);
    list.addContacts({going, staying});
    QList<QObject *> seen;
    QList<QObject *> seenThroughData;
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&](const QModelIndex &, int first, int last) {
        // The signal comes while the row is still in the list. Reading one row past the last also
        // covers the neighbour that stays: with first and last both 0, rows 0 and 1 are read. A
        // failed check in here leaves only the lambda, not the test function.
        for (int row = first; row <= last + 1; ++row) {
            QObject *object = nullptr;
            int itemType = -1;
            QVERIFY(list.rowObject(row, SelectionHandlerBase::ContactRole, &object, &itemType));
            // The item type goes with the pointer: 1 for a living contact, 0 when the object is
            // null. The call still returns true for null, since the row itself exists.
            QCOMPARE(itemType, object ? 1 : 0);
            seen.append(object);
            seenThroughData.append(list.index(row).data(SelectionHandlerBase::ContactRole).value<QObject *>());
            // The values a sorting proxy reads directly: as data() gives them.
            QString text;
            int state = -1;
            QVERIFY(list.rowText(row, Qt::DisplayRole, &text));
            QVERIFY(list.rowNumber(row, CoreContactsModel::PresenceStateRole, &state));
            QCOMPARE(text, list.index(row).data(Qt::DisplayRole).toString());
            QCOMPARE(state, list.index(row).data(CoreContactsModel::PresenceStateRole).toInt());
        }
        // Read all at once, they are the same.
        const int rows = list.rowCount();
        QVector<QString> texts(rows);
        QVector<int> states(rows, -1);
        QVERIFY(list.rowTexts(0, rows, Qt::DisplayRole, texts.data()));
        QVERIFY(list.rowNumbers(0, rows, CoreContactsModel::PresenceStateRole, states.data()));
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(texts.at(row), list.index(row).data(Qt::DisplayRole).toString());
            QCOMPARE(states.at(row), list.index(row).data(CoreContactsModel::PresenceStateRole).toInt());
        }
        // The second argument is a count, so two rows from row 1 would run past the end. Such a
        // range is refused as a whole.
        QVERIFY(!list.rowTexts(1, rows, Qt::DisplayRole, texts.data()));
        // Here the range is valid but the role has no number to give, which is refused too.
        QVERIFY(!list.rowNumbers(0, rows, Qt::DisplayRole, states.data()));
    });
    // Deleting the contact also takes it out of owner's children, so owner will not delete it a
    // second time. With removeContact() the object lives on, and its pointer must still be given
    // out during the signal.
    if (deleted)
        delete going;
    else
        list.removeContact(going);
    QCOMPARE(seen, seenThroughData);
    QCOMPARE(seen, (QList<QObject *>{deleted ? nullptr : going, staying}));
    QObject *object = nullptr;
    int itemType = -1;
    // The contact that stays has moved up from row 1 to row 0, so row 1 no longer exists and is
    // refused below, as are roles that a call does not serve.
    QVERIFY(list.rowObject(0, SelectionHandlerBase::ContactRole, &object, &itemType));
    QCOMPARE(object, staying);
    QVERIFY(!list.rowObject(1, SelectionHandlerBase::ContactRole, &object, &itemType));
    QVERIFY(!list.rowObject(0, CoreContactsModel::AddressRole, &object, &itemType));
    QString text;
    int state = 0;
    QVERIFY(!list.rowText(1, Qt::DisplayRole, &text));
    QVERIFY(!list.rowText(0, CoreContactsModel::AddressRole, &text));
    QVERIFY(!list.rowNumber(0, Qt::DisplayRole, &state));
}

QTEST_MAIN(TestContactHandlers)
#include "tst_contacthandlers.moc"
