// The compact per-row stores of the stand-in core: values by key, and the
// look-ups by id and address when several rows share a key.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreValueMap.h"
#include "commscore/services/CoreService.h"

#include <QTest>

class tst_CoreLookups : public QObject
{
    Q_OBJECT

private slots:
    void valueMap_data();
    void valueMap();
    void sharedKeysAnswerTheFirstContact();
    void sharedAddressesAnswerTheLowestItem();
    void rowsAndObjectsShareTheLookUps();
    void contactIdFollowsTheField();
};

void tst_CoreLookups::valueMap_data()
{
    // Each step "key=value" sets a key ("key=" sets an invalid value); then
    // every key from 0 to 9 is read with the fallback "none".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QStringList none;
    for (int key = 0; key < 10; ++key)
        none.append(QStringLiteral("none"));
    QStringList ascending = none;
    ascending[1] = "a";
    ascending[5] = "b";
    ascending[9] = "c";
    QTest::newRow("nothing set") << QStringList() << none;
    QTest::newRow("ascending") << QStringList{"1=a", "5=b", "9=c"} << ascending;
    QTest::newRow("descending") << QStringList{"9=c", "5=b", "1=a"} << ascending;
    QTest::newRow("mixed") << QStringList{"5=b", "9=c", "1=a"} << ascending;
    QStringList overwritten = ascending;
    overwritten[5] = "B";
    QTest::newRow("overwritten") << QStringList{"1=a", "5=b", "9=c", "5=B"} << overwritten;
    QStringList invalid = ascending;
    invalid[5] = "invalid";
    QTest::newRow("set to invalid") << QStringList{"1=a", "5=b", "9=c", "5="} << invalid;
    QStringList edges = none;
    edges[0] = "z";
    edges[9] = "n";
    QTest::newRow("first and last keys") << QStringList{"9=n", "0=z"} << edges;
}

void tst_CoreLookups::valueMap()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    CoreValueMap values;
    for (const QString &step : qAsConst(steps)) {
        const int key = step.section('=', 0, 0).toInt();
        const QString text = step.section('=', 1);
        values.insert(key, text.isEmpty() ? QVariant() : QVariant(text));
    }
    QStringList read;
    for (int key = 0; key < 10; ++key) {
        const QVariant value = values.value(key, QStringLiteral("none"));
        read.append(value.isValid() ? value.toString() : QStringLiteral("invalid"));
        QCOMPARE(values.contains(key), expected.at(key) != "none");
    }
    QCOMPARE(read, expected);
}

void tst_CoreLookups::sharedKeysAnswerTheFirstContact()
{
    AccountContext context(QStringLiteral("user@lumeris.test"), {});
    Contact *first = context.addContact("c-1", "ann@lumeris.test", "Ann");
    Contact *second = context.addContact("c-1", "bo@lumeris.test", "Bo");
    Contact *third = context.addContact("c-3", "bo@lumeris.test", "Bo Again");
    Contact *fourth = context.addContact("c-1", "SIP:Bo@Lumeris.test", "Bo Third");
    QCOMPARE(context.findContact("c-1"), first);
    QCOMPARE(context.findContact("bo@lumeris.test"), second);
    QCOMPARE(context.findContact("sip:bo@lumeris.test"), second);

    // The next one in the order added answers once the first goes.
    delete first;
    QCOMPARE(context.findContact("c-1"), second);
    delete second;
    QCOMPARE(context.findContact("c-1"), fourth);
    QCOMPARE(context.findContact("bo@lumeris.test"), third);

    // A changed key moves the contact and keeps its place in the order.
    third->setValue(Contact::IdentifierValue, QStringLiteral("c-1"));
    QCOMPARE(context.findContact("c-1"), third);
    QVERIFY(!context.findContact("c-3"));
    third->setValue(Contact::AddressValue, QStringLiteral("other@lumeris.test"));
    QCOMPARE(context.findContact("bo@lumeris.test"), fourth);
    QCOMPARE(context.findContact("other@lumeris.test"), third);
    delete fourth;
    QVERIFY(!context.findContact("bo@lumeris.test"));
    QCOMPARE(context.findContact("c-1"), third);
}

void tst_CoreLookups::sharedAddressesAnswerTheLowestItem()
{
    CoreService service;
    service.addItem(7, "Ann", "ann@lumeris.test");
    service.addItem(3, "Ann Two", "Ann@Lumeris.test");
    service.addItem(5, "Ann Three", "ann@lumeris.test");
    QCOMPARE(service.itemByKey("ann@lumeris.test").item()->id(), 5);
    QCOMPARE(service.itemByKey("Ann@Lumeris.test").item()->id(), 3);
    QCOMPARE(service.contact("ANN@lumeris.test").item()->id(), 3);
    service.removeItem(3);
    QVERIFY(!service.itemByKey("Ann@Lumeris.test").item());
    QCOMPARE(service.contact("ann@lumeris.test").item()->id(), 5);
    // A folded address and one that folding changes compete by id alike.
    service.addItem(9, "Ann Four", "ANN@LUMERIS.TEST");
    QCOMPARE(service.contact("Ann@lumeris.test").item()->id(), 5);
    service.addItem(4, "Ann Five", "ANN@lumeris.TEST");
    QCOMPARE(service.contact("ann@lumeris.test").item()->id(), 4);
    service.removeItem(4);
    service.removeItem(9);
    service.removeItem(5);
    QCOMPARE(service.itemByKey("ann@lumeris.test").item()->id(), 7);
    // Replacing an item drops its old address.
    service.addItem(7, "Ann Moved", "moved@lumeris.test");
    QVERIFY(!service.itemByKey("ann@lumeris.test").item());
    QVERIFY(!service.contact("ann@lumeris.test").item());
    QCOMPARE(service.itemByKey("moved@lumeris.test").item()->displayName(), QStringLiteral("Ann Moved"));
}

// Items kept as rows answer every look-up as items with an object do; the
// object is made once, when a look-up first answers the row.
void tst_CoreLookups::rowsAndObjectsShareTheLookUps()
{
    CoreService service;
    service.addItemRow(7, "Ann", "ann@lumeris.test", "c-7", nullptr);
    service.addItem(5, "Ann Object", "ann@lumeris.test")->setField(CoreItem::ContactIdField, QStringLiteral("c-5"));
    service.addItemRow(3, "Ann Row", "ann@lumeris.test", "c-3", nullptr);
    service.addItemRow(9, "Bo", "bo@lumeris.test", "c-5", nullptr);
    const auto objects = [&service] {
        return service.findChildren<CoreItem *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    QCOMPARE(objects(), 1);

    // The reader that needs no object: a row, by address or contact id.
    QString address;
    CorePresenceSource *presences = nullptr;
    QVERIFY(service.findItemRow("ann@lumeris.test", &address, &presences));
    QCOMPARE(address, QStringLiteral("ann@lumeris.test"));
    QVERIFY(service.findItemRow("c-7", &address, &presences));
    // An object with the contact id answers before a row with it.
    QVERIFY(!service.findItemRow("c-5", &address, &presences));
    QVERIFY(!service.findItemRow("nobody", &address, &presences));
    QCOMPARE(objects(), 1);

    // The lowest id answers, row or object.
    CoreItem *lowest = service.itemByKey("ann@lumeris.test").item();
    QVERIFY(lowest);
    QCOMPARE(lowest->id(), 3);
    QCOMPARE(lowest->displayName(), QStringLiteral("Ann Row"));
    QVERIFY(lowest->isListed());
    QCOMPARE(objects(), 2);
    QCOMPARE(service.item(3).item(), lowest);
    QVERIFY(!service.findItemRow("ann@lumeris.test", &address, &presences));
    QCOMPARE(service.itemByAttribute(CoreItem::ContactIdField, QStringLiteral("c-5")).item()->id(), 5);
    QCOMPARE(service.itemByAttribute(CoreItem::ContactIdField, QStringLiteral("c-7")).item()->id(), 7);
    QCOMPARE(service.listedItemIds(0), (QList<int>{3, 7, 9}));

    // Removing or replacing a row drops its keys.
    service.removeItem(3);
    service.removeItem(7);
    QCOMPARE(service.itemByKey("ann@lumeris.test").item()->id(), 5);
    service.addItem(9, "Bo Object", "moved@lumeris.test");
    QVERIFY(!service.itemByKey("bo@lumeris.test").item());
    QCOMPARE(service.listedItemIds(0), QList<int>());
    service.addItemRow(5, "Ann Again", "again@lumeris.test", "c-50", nullptr);
    QVERIFY(!service.itemByKey("ann@lumeris.test").item());
    QVERIFY(service.itemByAttribute(CoreItem::ContactIdField, QStringLiteral("c-5")).isEmpty());
    QVERIFY(!service.findItemRow("c-5", &address, &presences));
    QCOMPARE(service.contact("AGAIN@lumeris.test").item()->displayName(), QStringLiteral("Ann Again"));
}

// The look-up by contact id is indexed: it follows an object's field as the
// field is set, changed and cleared, and as items come and go, with objects
// answering before rows and the lowest id first among each.
void tst_CoreLookups::contactIdFollowsTheField()
{
    CoreService service;
    const auto byContactId = [&service](const QString &contactId) {
        const CoreItemRef found = service.itemByAttribute(CoreItem::ContactIdField, contactId);
        return found.isEmpty() ? -1 : found.item()->id();
    };
    const auto rowFor = [&service](const QString &key) {
        QString address;
        CorePresenceSource *presences = nullptr;
        return service.findItemRow(key, &address, &presences) ? address : QString();
    };
    service.addItemRow(4, "Row", "row@lumeris.test", "c-1", nullptr);
    service.addItemRow(2, "Row Two", "row2@lumeris.test", "c-1", nullptr);
    QCOMPARE(rowFor("c-1"), QStringLiteral("row2@lumeris.test"));

    CoreItem *eight = service.addItem(8, "Eight", "eight@lumeris.test");
    CoreItem *six = service.addItem(6, "Six", "six@lumeris.test");
    eight->setField(CoreItem::ContactIdField, QStringLiteral("c-1"));
    // An object goes before a row, even with a higher id.
    QCOMPARE(rowFor("c-1"), QString());
    QCOMPARE(byContactId("c-1"), 8);
    six->setField(CoreItem::ContactIdField, QStringLiteral("c-1"));
    QCOMPARE(byContactId("c-1"), 6);
    // Changed and cleared fields leave their old key.
    six->setField(CoreItem::ContactIdField, QStringLiteral("c-6"));
    QCOMPARE(byContactId("c-1"), 8);
    QCOMPARE(byContactId("c-6"), 6);
    eight->setField(CoreItem::ContactIdField, QVariant());
    QCOMPARE(rowFor("c-1"), QStringLiteral("row2@lumeris.test"));
    // A value of another type matches as the field does, not by its text
    // alone.
    six->setField(CoreItem::ContactIdField, 66);
    QCOMPARE(byContactId("c-6"), -1);
    QCOMPARE(service.itemByAttribute(CoreItem::ContactIdField, 66).item(), six);
    // Removed items leave the index; so does a deleted object.
    service.removeItem(6);
    QVERIFY(service.itemByAttribute(CoreItem::ContactIdField, 66).isEmpty());
    eight->setField(CoreItem::ContactIdField, QStringLiteral("c-8"));
    delete eight;
    QCOMPARE(byContactId("c-8"), -1);
    // The row made an object answers as one; replaced, the next row does.
    QCOMPARE(byContactId("c-1"), 2);
    QCOMPARE(rowFor("c-1"), QString());
    service.addItem(2, "Two Again", "two@lumeris.test");
    QCOMPARE(rowFor("c-1"), QStringLiteral("row@lumeris.test"));
    QCOMPARE(byContactId("c-1"), 4);
    // Other fields are found among the objects.
    service.item(2).item()->setField(CoreItem::ContactIdField + 1, QStringLiteral("c-1"));
    QCOMPARE(service.itemByAttribute(CoreItem::ContactIdField + 1, QStringLiteral("c-1")).item()->id(), 2);
}

QTEST_GUILESS_MAIN(tst_CoreLookups)
#include "tst_corelookups.moc"
