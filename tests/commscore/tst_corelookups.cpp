// The compact per-row stores of the stand-in core: values by key, and the
// look-ups by id and address when several rows share a key.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/CoreItem.h"
#include "commscore/model/CoreHashIndex.h"
#include "commscore/model/CoreValueMap.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/services/CoreService.h"

#include <QMultiHash>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

class tst_CoreLookups : public QObject
{
    Q_OBJECT

private slots:
    void valueMap_data();
    void valueMap();
    void valueMapWithRoomMade();
    void hashIndex_data();
    void hashIndex();
    void newContactAnswersItsKeys_data();
    void newContactAnswersItsKeys();
    void sharedKeysAnswerTheFirstContact();
    void heldContactsDeletedAreNotAnnounced();
    void heldContactsAnnouncedWhileTheyLive_data();
    void heldContactsAnnouncedWhileTheyLive();
    void sharedAddressesAnswerTheLowestItem();
    void rowsAndObjectsShareTheLookUps();
    void rowsTakenWholeAnswerAsRowsAddedOneByOne_data();
    void rowsTakenWholeAnswerAsRowsAddedOneByOne();
    void contactIdFollowsTheField();
    void contactComesWithItsPresence();
    void valueReportsLeavePresenceOut();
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

void tst_CoreLookups::valueMapWithRoomMade()
{
    // Room made for three, filled in any order; a key given twice keeps its
    // last value, and an invalid value is held as such.
    CoreValueMap values;
    values.reserve(3);
    values.insert(5, QStringLiteral("b"));
    values.insert(1, QStringLiteral("a"));
    const QVariant invalid;
    values.insert(9, invalid);
    const QVariant second(QStringLiteral("B"));
    values.insert(5, second);
    QCOMPARE(second.toString(), QStringLiteral("B"));
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.value(1).toString(), QStringLiteral("a"));
    QCOMPARE(values.value(5).toString(), QStringLiteral("B"));
    QVERIFY(values.contains(9));
    QVERIFY(!values.value(9, QStringLiteral("none")).isValid());
    QVERIFY(!values.contains(3));
    // Values set later go between them, past the room made.
    values.insert(3, QStringLiteral("c"));
    values.insert(0, QStringLiteral("z"));
    QCOMPARE(values.size(), 5);
    QCOMPARE(values.value(0).toString(), QStringLiteral("z"));
    QCOMPARE(values.value(3).toString(), QStringLiteral("c"));
    QCOMPARE(values.value(5).toString(), QStringLiteral("B"));
}

void tst_CoreLookups::hashIndex_data()
{
    // Values 1 to count are filed under hash value % hashes (few hashes:
    // long runs of equal hashes that wrap round the table's end); then every
    // value whose position is a multiple of removeEvery goes, first to last
    // or last to first, and the index must answer as a multi-hash does,
    // before and after the removals and once the removed values come back.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("hashes");
    QTest::addColumn<int>("removeEvery");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("distinct hashes") << 1000 << 1000 << 3 << false;
    QTest::newRow("hash zero, one entry") << 1 << 1 << 1 << false;
    QTest::newRow("a few shared hashes") << 500 << 7 << 2 << false;
    QTest::newRow("a few shared hashes, backwards") << 500 << 7 << 2 << true;
    QTest::newRow("one hash for all") << 100 << 1 << 5 << true;
    QTest::newRow("everything removed") << 300 << 40 << 1 << false;
    QTest::newRow("high bits only") << 400 << -1 << 4 << false;
}

void tst_CoreLookups::hashIndex()
{
    QFETCH(int, count);
    QFETCH(int, hashes);
    QFETCH(int, removeEvery);
    QFETCH(bool, backwards);
    // hashes -1: hashes that differ only above the low 16 bits, as
    // pointers and counters shifted up do.
    const auto hashOf = [hashes](int value) { return hashes < 0 ? uint(value) << 16 : uint(value % hashes); };
    CoreHashIndex<int> index;
    // By the hash the index answers for: it files hash 0 with hash 1 (the
    // caller tells values apart by their keys anyway).
    QMultiHash<uint, int> expected;
    const auto file = [&](int value) { expected.insert(qMax(hashOf(value), 1u), value); };
    const auto check = [&] {
        QCOMPARE(index.size(), expected.size());
        for (int value = 1; value <= count; ++value) {
            const uint hash = hashOf(value);
            QList<int> found;
            index.find(hash, [&found](int filed) {
                found.append(filed);
                return false;
            });
            QList<int> want = expected.values(qMax(hash, 1u));
            std::sort(found.begin(), found.end());
            std::sort(want.begin(), want.end());
            QCOMPARE(found, want);
        }
    };
    for (int value = 1; value <= count; ++value) {
        index.insert(hashOf(value), value);
        file(value);
    }
    check();
    if (QTest::currentTestFailed())
        return;
    // Room made for more moves every entry to a larger table.
    index.reserve(index.size() + count);
    check();
    if (QTest::currentTestFailed())
        return;
    QList<int> removed;
    for (int value = 1; value <= count; ++value) {
        if (value % removeEvery == 0)
            removed.append(value);
    }
    if (backwards)
        std::reverse(removed.begin(), removed.end());
    for (int value : qAsConst(removed)) {
        QVERIFY(index.remove(hashOf(value), value));
        QVERIFY(!index.remove(hashOf(value), value));
        expected.remove(qMax(hashOf(value), 1u), value);
    }
    check();
    if (QTest::currentTestFailed())
        return;
    for (int value : qAsConst(removed)) {
        index.insert(hashOf(value), value);
        file(value);
    }
    check();
    // A visit that answers true ends the walk.
    int visits = 0;
    index.find(hashOf(1), [&visits](int) { return ++visits > 0; });
    QCOMPARE(visits, 1);
}

void tst_CoreLookups::heldContactsDeletedAreNotAnnounced()
{
    // A contact deleted while held is never announced, and one a receiver
    // of the batch deletes gets no announcement of its own afterwards.
    AccountContext context(QStringLiteral("user@lumeris.test"), {});
    QVector<Contact *> batch;
    QList<Contact *> single;
    Contact *third = nullptr;
    connect(&context, &AccountContext::contactsAdded, this, [&](const QVector<Contact *> &added) {
        batch = added;
        delete third;
    });
    connect(&context, &AccountContext::contactAdded, this, [&](Contact *added) { single.append(added); });
    context.holdAnnouncements();
    Contact *first = context.addContact("c-1", "ann@lumeris.test", "Ann");
    delete context.addContact("c-2", "bo@lumeris.test", "Bo");
    third = context.addContact("c-3", "cy@lumeris.test", "Cy");
    Contact *fourth = context.addContact("c-4", "di@lumeris.test", "Di");
    QVERIFY(batch.isEmpty());
    context.releaseAnnouncements();
    QCOMPARE(batch, (QVector<Contact *>{first, third, fourth}));
    QCOMPARE(single, (QList<Contact *>{first, fourth}));
    QCOMPARE(context.findContact("c-2"), nullptr);
}

void tst_CoreLookups::newContactAnswersItsKeys_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    // Keys that find the contact, and keys that must not.
    QTest::addColumn<QStringList>("finds");
    QTest::addColumn<QStringList>("misses");
    QTest::newRow("id and address") << "c-7" << "ann@lumeris.test" << "Ann"
                                    << QStringList{"c-7", "ann@lumeris.test", "sip:Ann@Lumeris.Test"}
                                    << QStringList{"c-8", "Ann", "bo@lumeris.test"};
    QTest::newRow("address in another form") << "c-7" << " SIP:Ann@Lumeris.Test " << "Ann"
                                             << QStringList{"ann@lumeris.test", "c-7"} << QStringList{"Ann"};
    QTest::newRow("number") << "c-7" << "+49 30 1234" << "Ann" << QStringList{"+49301234", "c-7"}
                            << QStringList{"+49301235"};
    QTest::newRow("no id") << "" << "ann@lumeris.test" << "Ann" << QStringList{"ann@lumeris.test"}
                           << QStringList{"", " ", "c-7"};
    QTest::newRow("no address") << "c-7" << "" << "" << QStringList{"c-7"} << QStringList{"", "ann@lumeris.test"};
    QTest::newRow("Latin-1 beyond ASCII")
        << QString::fromUtf8("c-é") << QString::fromUtf8("zoë@lumeris.test") << "Zoë"
        << QStringList{QString::fromUtf8("c-é"), QString::fromUtf8("sip:ZOË@lumeris.test")}
        << QStringList{"c-e", "zoe@lumeris.test"};
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("c-大") << QString::fromUtf8("Łucja@Lumeris.test") << "Łucja"
                                    << QStringList{QString::fromUtf8("c-大"), QString::fromUtf8("łucja@lumeris.test")}
                                    << QStringList{"c-", QString::fromUtf8("lucja@lumeris.test")};
}

void tst_CoreLookups::newContactAnswersItsKeys()
{
    QFETCH(QString, id);
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QStringList, finds);
    QFETCH(QStringList, misses);
    AccountContext context(QStringLiteral("user@lumeris.test"), {});
    // A receiver of the announcement reads the values at once.
    QString announcedName;
    connect(&context, &AccountContext::contactAdded, this,
            [&announcedName](Contact *added) { announcedName = added->displayName(); });
    Contact *contact = context.addContact(id, address, name);
    QCOMPARE(announcedName, name);
    QCOMPARE(contact->value(Contact::IdentifierValue).toString(), id);
    QCOMPARE(contact->address(), address);
    QCOMPARE(contact->displayName(), name);
    QCOMPARE(contact->contactKey(), 1);
    QVERIFY(!contact->isOwnContact());
    for (const QString &key : qAsConst(finds))
        QVERIFY2(context.findContact(key) == contact, qPrintable(key));
    for (const QString &key : qAsConst(misses))
        QVERIFY2(!context.findContact(key), qPrintable(key));
    // A later change of the id files the contact again, once.
    contact->setValue(Contact::IdentifierValue, QStringLiteral("c-9"));
    QCOMPARE(context.findContact("c-9"), contact);
    if (!id.isEmpty())
        QVERIFY(!context.findContact(id));
    QCOMPARE(context.contacts(), QVector<Contact *>{contact});
}

void tst_CoreLookups::heldContactsAnnouncedWhileTheyLive_data()
{
    // Contact "before" joins ahead of the hold; contacts 0 to 3 join while
    // it lasts. Each column names a contact to delete at one moment ("" for
    // none): while held, by the receiver of the batch, or by the receiver of
    // the single announcement of contact 1.
    QTest::addColumn<QString>("whileHeld");
    QTest::addColumn<QString>("inBatch");
    QTest::addColumn<QString>("afterOne");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("singles");
    QTest::newRow("none deleted") << "" << "" << "" << "0123" << "0123";
    QTest::newRow("an older contact deleted while held") << "before" << "" << "" << "0123" << "0123";
    QTest::newRow("a held contact deleted while held") << "2" << "" << "" << "013" << "013";
    QTest::newRow("deleted by the batch's receiver") << "" << "3" << "" << "0123" << "012";
    QTest::newRow("an older contact deleted by the batch's receiver") << "" << "before" << "" << "0123" << "0123";
    QTest::newRow("a later one deleted by a single's receiver") << "" << "" << "2" << "0123" << "013";
    QTest::newRow("an earlier one deleted by a single's receiver") << "" << "" << "0" << "0123" << "0123";
    QTest::newRow("one at each moment") << "0" << "3" << "2" << "123" << "1";
}

void tst_CoreLookups::heldContactsAnnouncedWhileTheyLive()
{
    QFETCH(QString, whileHeld);
    QFETCH(QString, inBatch);
    QFETCH(QString, afterOne);
    QFETCH(QString, batch);
    QFETCH(QString, singles);
    AccountContext context(QStringLiteral("user@lumeris.test"), {});
    QHash<QString, Contact *> contacts;
    const auto add = [&](const QString &name) {
        contacts.insert(name, context.addContact("c-" + name, name + "@lumeris.test", name));
    };
    const auto nameOf = [&contacts](const Contact *contact) { return contacts.key(const_cast<Contact *>(contact)); };
    const auto remove = [&contacts](const QString &name) {
        if (!name.isEmpty())
            delete contacts.value(name);
    };
    QString announcedBatch;
    QString announcedSingles;
    connect(&context, &AccountContext::contactsAdded, this, [&](const QVector<Contact *> &added) {
        for (const Contact *contact : added)
            announcedBatch += nameOf(contact);
        remove(inBatch);
    });
    connect(&context, &AccountContext::contactAdded, this, [&](Contact *added) {
        const QString name = nameOf(added);
        if (name == QLatin1String("before"))
            return;
        announcedSingles += name;
        if (name == QLatin1String("1"))
            remove(afterOne);
    });
    add(QStringLiteral("before"));
    announcedBatch.clear();
    context.holdAnnouncements();
    for (int i = 0; i < 4; ++i)
        add(QString::number(i));
    remove(whileHeld);
    // An inner hold ends without announcing anything.
    context.holdAnnouncements();
    context.releaseAnnouncements();
    QVERIFY(announcedBatch.isEmpty());
    context.releaseAnnouncements();
    QCOMPARE(announcedBatch, batch);
    QCOMPARE(announcedSingles, singles);
    // Nothing more once the hold is over.
    context.releaseAnnouncements();
    QCOMPARE(announcedBatch, batch);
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

// A table of rows made elsewhere and handed to the service whole answers
// every look-up as the same rows added one at a time, alongside the items the
// service has already; a service that keeps rows, or has an item of one of
// the table's ids, refuses it and stays as it was.
void tst_CoreLookups::rowsTakenWholeAnswerAsRowsAddedOneByOne_data()
{
    QTest::addColumn<int>("itemId");
    QTest::addColumn<int>("rowId");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty service") << -1 << -1 << true;
    QTest::newRow("an item sharing an address and a contact id") << 9 << -1 << true;
    QTest::newRow("an item sharing the lowest id's keys") << 0 << -1 << true;
    QTest::newRow("an item of a row's id") << 2 << -1 << false;
    QTest::newRow("a row kept already") << -1 << 20 << false;
}

void tst_CoreLookups::rowsTakenWholeAnswerAsRowsAddedOneByOne()
{
    QFETCH(int, itemId);
    QFETCH(int, rowId);
    QFETCH(bool, taken);
    struct Row
    {
        QString name, address, contactId;
        bool folded;
    };
    // Two rows share an address, one's address folds to another's, one
    // has no address (and so no presence), one has a capital the reader did
    // not tell about.
    const QVector<Row> rows{{"Ann", "ann@lumeris.test", "c-1", true},
                            {"Bo", "Ann@Lumeris.test", "c-2", false},
                            {"Cy", "ann@lumeris.test", "c-1", true},
                            {"Di", "", "c-4", true},
                            {"Ed", "ed@lumeris.test", "", true},
                            {"Flo", "FLO@lumeris.test", "c-6", false}};
    CorePresenceSource presences;
    CoreService oneByOne;
    CoreService whole;
    for (CoreService *service : {&oneByOne, &whole}) {
        if (itemId >= 0) {
            service->addItem(itemId, "Item", "ann@lumeris.test")
                ->setField(CoreItem::ContactIdField, QStringLiteral("c-1"));
        }
        if (rowId >= 0)
            service->addItemRow(rowId, "Kept", "kept@lumeris.test", "c-20", &presences);
    }
    CoreItemRowTable table;
    table.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        const CoreTextBlock texts{row.contactId, row.address};
        const bool withPresence = !row.address.isEmpty();
        oneByOne.addItemRow(i + 1, row.name, texts, withPresence ? &presences : nullptr);
        table.add(i + 1, row.name, texts, withPresence, texts.view(CoreItemRows::ContactIdText).hash(),
                  texts.view(CoreItemRows::AddressText).hash(), row.folded);
    }
    QCOMPARE(whole.addItemRows(std::move(table), &presences), taken);
    if (!taken) {
        QCOMPARE(table.size(), rows.size());
        QString address;
        CorePresenceSource *found = nullptr;
        QVERIFY(!whole.findItemRow("ed@lumeris.test", &address, &found));
        return;
    }
    QCOMPARE(whole.listedItemIds(0), oneByOne.listedItemIds(0));
    const QStringList keys{"ann@lumeris.test", "Ann@Lumeris.test", "ANN@LUMERIS.TEST", "flo@lumeris.test",
                           "FLO@lumeris.test", "ed@lumeris.test", "kept@lumeris.test", "c-1", "c-2", "c-4",
                           "c-6", "c-20", "nobody"};
    // The look-ups that need no object first, then those that make one.
    for (const QString &key : keys) {
        QString expectedAddress, address;
        CorePresenceSource *expectedPresences = nullptr, *foundPresences = nullptr;
        QCOMPARE(whole.findItemRow(key, &address, &foundPresences),
                 oneByOne.findItemRow(key, &expectedAddress, &expectedPresences));
        QCOMPARE(address, expectedAddress);
        QCOMPARE(foundPresences, expectedPresences);
    }
    const auto idOf = [](const CoreItemRef &found) { return found.isEmpty() ? -1 : found.item()->id(); };
    for (const QString &key : keys) {
        QCOMPARE(idOf(whole.itemByKey(key)), idOf(oneByOne.itemByKey(key)));
        QCOMPARE(idOf(whole.contact(key)), idOf(oneByOne.contact(key)));
        QCOMPARE(idOf(whole.itemByAttribute(CoreItem::ContactIdField, key)),
                 idOf(oneByOne.itemByAttribute(CoreItem::ContactIdField, key)));
    }
    for (int id = 1; id <= rows.size(); ++id) {
        const CoreItem *expected = oneByOne.item(id).item();
        const CoreItem *made = whole.item(id).item();
        QVERIFY(made);
        QCOMPARE(made->displayName(), expected->displayName());
        QCOMPARE(made->address(), expected->address());
        QCOMPARE(made->field(CoreItem::ContactIdField), expected->field(CoreItem::ContactIdField));
    }
    // Rows taken out and removed leave the look-ups as well.
    whole.removeItem(1);
    whole.removeItem(3);
    QCOMPARE(idOf(whole.itemByKey("ann@lumeris.test")), itemId == 9 || itemId == 0 ? itemId : -1);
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

// A contact added with its presence has it from the start: nothing hears
// of a change for a contact nobody has heard of yet; later changes report.
void tst_CoreLookups::contactComesWithItsPresence()
{
    AccountContext context(QStringLiteral("user@lumeris.test"), {});
    QSignalSpy changed(&context, &AccountContext::contactChanged);
    Contact *contact = context.addContact(QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test"),
                                          QStringLiteral("Ann"), QString(), QString(), PresenceState::Away);
    QCOMPARE(contact->presenceState(), int(PresenceState::Away));
    QCOMPARE(changed.count(), 0);
    contact->setPresenceState(PresenceState::Available);
    QCOMPARE(changed.count(), 1);
}

// Every change of a directory contact is reported once, through the
// context; those of its values (its key among them) once more, apart from
// its presence.
void tst_CoreLookups::valueReportsLeavePresenceOut()
{
    AccountContext context(QStringLiteral("user@lumeris.test"), {});
    Contact *contact = context.addContact(QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test"),
                                          QStringLiteral("Ann"));
    QSignalSpy changed(&context, &AccountContext::contactChanged);
    QSignalSpy values(&context, &AccountContext::contactValueChanged);

    contact->setPresenceState(PresenceState::Available);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(values.count(), 0);

    contact->setValue(ContactProperties::DisplayName, QStringLiteral("Ann Lee"));
    contact->setContactKey(0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(values.count(), 2);
    for (const QList<QVariant> &report : qAsConst(values))
        QCOMPARE(report.first().value<Contact *>(), contact);

    // The same key again is no change.
    contact->setContactKey(0);
    QCOMPARE(values.count(), 2);
}

QTEST_GUILESS_MAIN(tst_CoreLookups)
#include "tst_corelookups.moc"
