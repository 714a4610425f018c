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

QTEST_GUILESS_MAIN(tst_CoreLookups)
#include "tst_corelookups.moc"
