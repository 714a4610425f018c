// The handlers around the contact lists: which rows the contact selection
// takes, the contacts it reports (never the user's own) and its drag text,
// which the drop handlers take.

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "models/selection/ContactSelectionHandler.h"
#include "ui/sessions/manager/DragDropHandlerBase.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

class TestContactHandlers : public QObject
{
    Q_OBJECT

private slots:
    void selectableRows_data();
    void selectableRows();
    void selectedContactsLeaveOutTheOwnContact();
    void selectionTextIsADragPayload();
};

namespace {

Contact *keyedContact(QObject *owner, const QString &name, int key, int kind)
{
    auto *contact = new Contact(owner);
    contact->setValue(ContactProperties::DisplayName, name);
    contact->setValue(Contact::ContactKindValue, kind);
    contact->setContactKey(key);
    return contact;
}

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
        item->setData(QVariant::fromValue<QObject *>(keyedContact(&owner, "Ann", 5 + row, 1)),
                      SelectionHandlerBase::ContactRole);
        model.appendRow(item);
    }
    QItemSelectionModel selection(&model);
    ContactSelectionHandler handler(&model, &selection, CoreServiceRef());
    handler.selectFirstSelectableRow();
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
    handler.select(0, Qt::NoModifier);
    handler.select(2, Qt::ControlModifier);
    handler.select(1, Qt::ControlModifier);
    QCOMPARE(changed.count(), 3);
    // The own contact is selected in the list but never acted on.
    QCOMPARE(handler.selection().size(), 3);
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
    QVERIFY(DragDropHandlerBase::validatedKeys(contacts.selectionAsString()).isEmpty());
    contacts.select(0, 0);
    contacts.select(1, Qt::ControlModifier);
    QCOMPARE(DragDropHandlerBase::validatedKeys(contacts.selectionAsString()), (QStringList{"12", "7"}));
}

QTEST_MAIN(TestContactHandlers)
#include "tst_contacthandlers.moc"
