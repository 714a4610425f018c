// The timeline's small rows: the packed texts give back each field as it
// went in, whichever fields are empty and however long they are, and stay
// readable in a copy after the original went; a row gives back the record
// it took, and takes a changed one without losing the timeline's own mark.

#include "commscore/timeline/CoreTimelineRow.h"
#include "commscore/timeline/CoreTimelineTexts.h"

#include <QTest>

#include <memory>

// Data-driven Qt tests in pairs: a slot ending in _data fills a table, and the slot of the same
// name runs once for each row, fetching the columns by name. One pair works on CoreTimelineTexts
// directly; the other two go through CoreTimelineRow, first with a record alone, then with a
// contact's text block beside it. Whole records travel through the tables as columns, so their
// type has to be known to the meta-type system.
Q_DECLARE_METATYPE(CoreTimelineRecord)

namespace {

// Sets only kind, id and a fixed UTC time. The other fields keep the record's defaults, so each
// case spells out just what it is about.
CoreTimelineRecord recordOf(int kind, const QString &id)
{
    CoreTimelineRecord record;
    record.kind = kind;
    record.id = id;
    record.time = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    return record;
}

// QCOMPARE returns from the function it stands in, so a mismatch ends this helper and marks the
// test failed, but the caller still goes on. A field added to the record needs its own line here
// to be covered.
void compareRecords(const CoreTimelineRecord &actual, const CoreTimelineRecord &expected)
{
    QCOMPARE(actual.id, expected.id);
    QCOMPARE(actual.time, expected.time);
    // QDateTime equality compares the moment, not how it is expressed: a UTC time given back as
    // the same moment in local time would pass the line above.
    QCOMPARE(actual.time.timeSpec(), expected.time.timeSpec());
    QCOMPARE(actual.contactId, expected.contactId);
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.address, expected.address);
    QCOMPARE(actual.mediaLocation, expected.mediaLocation);
    QCOMPARE(actual.document, expected.document);
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(actual.kind, expected.kind);
    QCOMPARE(actual.direction, expected.direction);
    QCOMPARE(actual.durationSeconds, expected.durationSeconds);
    QCOMPARE(actual.subtype, expected.subtype);
    QCOMPARE(actual.missed, expected.missed);
    QCOMPARE(actual.answeredElsewhere, expected.answeredElsewhere);
    QCOMPARE(actual.declined, expected.declined);
    QCOMPARE(actual.unread, expected.unread);
}

} // namespace

class TestCoreTimelineRow : public QObject
{
    Q_OBJECT

private slots:
    void textsKeepEachField_data();
    void textsKeepEachField();
    void rowKeepsItsRecord_data();
    void rowKeepsItsRecord();
    void rowSharesItsContactsTexts_data();
    void rowSharesItsContactsTexts();
};

void TestCoreTimelineRow::textsKeepEachField_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mediaLocation");
    QTest::addColumn<QString>("document");

    const QString none;
    QTest::newRow("nothing") << none << none << none << none;
    // An id alone of up to eight ASCII characters is kept in place.
    QTest::newRow("id alone") << QStringLiteral("h-109999") << none << none << none;
    QTest::newRow("id alone, one character") << QStringLiteral("7") << none << none << none;
    // Eight characters, the most that are kept in place, made of the two highest ASCII codes, 0x7E
    // and 0x7F.
    QTest::newRow("id alone, the highest ASCII characters")
        << QStringLiteral("\u007f~\u007f~\u007f~\u007f\u007f") << none << none << none;
    // One character over the limit: h-109999 above has eight, this one nine.
    QTest::newRow("id alone, nine characters") << QStringLiteral("h-1099999") << none << none << none;
    // Short enough at three characters, but 0x80 is the first code past ASCII, so the in-place
    // form does not apply.
    QTest::newRow("id alone, beyond ASCII") << QStringLiteral("h-\u0080") << none << none << none;
    QTest::newRow("chat") << QStringLiteral("h-4") << QStringLiteral("Message 4 about the design review") << none
                          << none;
    QTest::newRow("fax") << QStringLiteral("v-1") << none << QStringLiteral("https://media.lumeris.test/v-1")
                         << QStringLiteral("Page one\nPage two");
    QTest::newRow("no id, a document") << none << none << none << QStringLiteral("Only a page");
    QTest::newRow("media alone") << none << none << QStringLiteral("https://media.lumeris.test/m") << none;
    // The last character lies beyond 16 bits and takes two QChars, so the text has a size of 9 for
    // 8 visible characters. Lengths have to count UTF-16 units.
    QTest::newRow("letters beyond latin")
        << QStringLiteral("h-\u00e9\u4e2d") << QStringLiteral("Z\u00fcrich \U0001F600") << none << none;
    // Longer than a 16-bit length holds.
    QTest::newRow("long message") << QStringLiteral("h-5") << QString(70000, QLatin1Char('m')) << none
                                  << QStringLiteral("d");
}

// A null and an empty QString compare equal in QCOMPARE, so an empty field may read back as
// either.
void TestCoreTimelineRow::textsKeepEachField()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, mediaLocation);
    QFETCH(QString, document);

    // Kept on the heap so that the original can be destroyed in the middle of the test, before the
    // first read.
    auto packed = std::make_unique<CoreTimelineTexts>(id, text, mediaLocation, document);
    const CoreTimelineTexts copy = *packed;
    CoreTimelineTexts assigned;
    assigned = copy;
    // The copies read the one pack, which outlives the original.
    packed.reset();
    const CoreTimelineTexts *const readers[] = {&copy, &assigned};
    for (const CoreTimelineTexts *texts : readers) {
        QCOMPARE(texts->text(CoreTimelineTexts::Id), id);
        QVERIFY(texts->equals(CoreTimelineTexts::Id, id));
        QVERIFY(!texts->equals(CoreTimelineTexts::Id, id + QLatin1Char('x')));
        // Together with the line above, this tries one character too many and one too few, which a
        // comparison stopping at the shorter length would accept. For the id 7 the shortened text
        // is empty; an empty id has nothing to cut and is compared with x.
        QVERIFY(!texts->equals(CoreTimelineTexts::Id, id.isEmpty() ? QStringLiteral("x") : id.left(id.size() - 1)));
        // The same value as for a plain QString, so a hash computed from a string can be matched
        // against one from the pack.
        QCOMPARE(texts->hash(CoreTimelineTexts::Id), qHash(id));
        QVERIFY(texts->equals(CoreTimelineTexts::Text, text));
        QCOMPARE(texts->hash(CoreTimelineTexts::Text), qHash(text));
        QCOMPARE(texts->text(CoreTimelineTexts::Text), text);
        QCOMPARE(texts->text(CoreTimelineTexts::MediaLocation), mediaLocation);
        QCOMPARE(texts->text(CoreTimelineTexts::Document), document);
    }

    // Comes after the loop because the readers there point at assigned. A moved-from object has to
    // stay readable and answer with empty texts.
    CoreTimelineTexts taken = std::move(assigned);
    QCOMPARE(taken.text(CoreTimelineTexts::Document), document);
    QVERIFY(assigned.text(CoreTimelineTexts::Id).isEmpty());
}

// The second record of each pair is a copy of the first with a few fields altered, so the test
// shows that the changes arrive and that the rest stay.
void TestCoreTimelineRow::rowKeepsItsRecord_data()
{
    QTest::addColumn<CoreTimelineRecord>("record");
    QTest::addColumn<CoreTimelineRecord>("changed");

    CoreTimelineRecord call = recordOf(0, QStringLiteral("h-1"));
    call.contactId = QStringLiteral("c-7");
    call.name = QStringLiteral("Ana");
    call.address = QStringLiteral("ana@lumeris.test");
    call.missed = true;
    call.unread = true;
    CoreTimelineRecord seen = call;
    seen.unread = false;
    seen.name = QStringLiteral("Ana Lima");
    QTest::newRow("missed call, then seen and renamed") << call << seen;

    CoreTimelineRecord chat = recordOf(1, QStringLiteral("h-2"));
    chat.address = QStringLiteral("+1 555 0100");
    chat.direction = 0;
    chat.text = QStringLiteral("hi");
    CoreTimelineRecord answered = chat;
    // Grows the text from 2 characters to 16; an assign that kept the old length would cut it.
    answered.text = QStringLiteral("see you at three");
    QTest::newRow("chat, then a new message") << chat << answered;

    CoreTimelineRecord fax = recordOf(2, QStringLiteral("v-1"));
    // Local time, unlike the UTC of recordOf, so the row has to keep the time spec too. The moment
    // depends on the machine's zone, but both sides of the comparison shift together.
    fax.time = QDateTime(QDate(2025, 12, 31), QTime(23, 0), Qt::LocalTime);
    fax.subtype = 2;
    fax.durationSeconds = 42;
    fax.mediaLocation = QStringLiteral("https://media.lumeris.test/v-1");
    fax.document = QStringLiteral("Page one");
    fax.unread = true;
    fax.missed = true;
    CoreTimelineRecord moved = fax;
    // The document stays while the media location goes, so neither may be read in the other's
    // place. With the two flags below, all four flags of the record are set at once.
    moved.mediaLocation.clear();
    moved.answeredElsewhere = true;
    moved.declined = true;
    QTest::newRow("fax, then its media gone") << fax << moved;
}

void TestCoreTimelineRow::rowKeepsItsRecord()
{
    QFETCH(CoreTimelineRecord, record);
    QFETCH(CoreTimelineRecord, changed);

    CoreTimelineRow row(record);
    compareRecords(row.record(), record);
    QCOMPARE(row.id(), record.id);
    QVERIFY(row.hasId(record.id));
    QCOMPARE(row.idHash(), qHash(record.id));
    QCOMPARE(row.text(), record.text);

    // Set before the assign, and checked apart at the end, because the mark is no field of the
    // record and compareRecords cannot see it.
    row.setCountedUnseen(true);
    row.assign(changed);
    compareRecords(row.record(), changed);
    QVERIFY(row.isCountedUnseen());
}

// The test's block belongs to c-7. A record of c-7 with an empty address takes the block's, one
// with its own address keeps it, and a record of c-8 or of no contact takes nothing from the
// block.
void TestCoreTimelineRow::rowSharesItsContactsTexts_data()
{
    QTest::addColumn<QString>("contactId");
    QTest::addColumn<QString>("address");
    // The row's party as it reads back.
    QTest::addColumn<QString>("rowContactId");
    QTest::addColumn<QString>("rowAddress");
    QTest::newRow("the contact's address") << "c-7" << "" << "c-7" << "ana@lumeris.test";
    QTest::newRow("the same address given") << "c-7" << "ana@lumeris.test" << "c-7" << "ana@lumeris.test";
    // The last character is outside Latin-1, so an address narrowed to one byte per character
    // would not read back.
    QTest::newRow("an address of its own") << "c-7" << QString::fromUtf8("+1 555 ✆") << "c-7"
                                           << QString::fromUtf8("+1 555 ✆");
    QTest::newRow("another contact") << "c-8" << "" << "c-8" << "";
    QTest::newRow("no contact") << "" << "bo@lumeris.test" << "" << "bo@lumeris.test";
}

void TestCoreTimelineRow::rowSharesItsContactsTexts()
{
    QFETCH(QString, contactId);
    QFETCH(QString, address);
    QFETCH(QString, rowContactId);
    QFETCH(QString, rowAddress);
    // A contact's block: its id, address, mail address and work phone.
    auto contactTexts = std::make_unique<CoreTextBlock>(CoreTextBlock{
        QStringLiteral("c-7"), QStringLiteral("ana@lumeris.test"), QStringLiteral("ana@mail.lumeris.test")});
    CoreTimelineRecord record = recordOf(0, QStringLiteral("h-1"));
    record.contactId = contactId;
    record.address = address;
    CoreTimelineRow row;
    row.assign(CoreTimelineRecord(record), *contactTexts);
    // The row keeps its texts after the contact's block is gone.
    contactTexts.reset();
    QCOMPARE(row.contactId(), rowContactId);
    QCOMPARE(row.address(), rowAddress);
    QCOMPARE(row.contactIdView().toString(), rowContactId);
    QCOMPARE(row.addressView().toString(), rowAddress);
    // The record given back carries the address filled in from the block, not the empty one it
    // came with. The assign below passes no block and relies on this.
    QCOMPARE(row.record().address, rowAddress);
    // Assigned its own record again, the row answers the same.
    row.assign(row.record());
    QCOMPARE(row.contactId(), rowContactId);
    QCOMPARE(row.address(), rowAddress);
}

// Runs with a QCoreApplication, as nothing here needs a GUI. The moc include has to follow because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCoreTimelineRow)
#include "tst_coretimelinerow.moc"
