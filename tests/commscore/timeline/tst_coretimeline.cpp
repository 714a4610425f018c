// The stand-in core's timeline: the provider file's history and voice mails
// (damaged entries refused), the timeline model's rows, modes, counters and
// slots over a signed-in account, the filter by entry kind, delete by id and
// the control API that adds entries, and what a voice mail's operations
// reach (the call back, the fax's document).

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/CoreTextServices.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineFilter.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/ProviderTimeline.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/UrlRecorder.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Newest first: t-1 (missed call, unread), t-2 (chat, unread), v-1 (voice
// mail, unread), t-3 (outgoing call), v-2 (video voice mail, heard),
// t-4 (missed call, seen).
const char provider[] = R"({
  "accounts": [ {
    "userName": "history@lumeris.test", "password": "%1", "displayName": "History",
    "contacts": [
      { "id": "c-1", "address": "ana@lumeris.test", "displayName": "Ana", "presence": 12 }
    ],
    "history": [
      { "id": "t-1", "kind": "call", "minutesAgo": 5, "contact": "c-1", "missed": true, "unread": true },
      { "id": "t-2", "kind": "chat", "minutesAgo": 10, "contact": "c-1", "unread": true, "text": "hi" },
      { "id": "t-3", "kind": "call", "minutesAgo": 30, "address": "+1 555 0100", "direction": "outgoing",
        "durationSeconds": 65 },
      { "id": "t-4", "kind": "call", "time": "2020-01-02T03:04:05Z", "address": "+1 555 0101",
        "missed": true },
      { "id": "t-bad", "kind": "fax", "minutesAgo": 1, "address": "+1 555 0102" }
    ],
    "voiceMails": [
      { "id": "v-1", "minutesAgo": 20, "contact": "c-1", "subtype": "audio", "durationSeconds": 12,
        "unread": true },
      { "id": "v-2", "minutesAgo": 60, "address": "+1 555 0103", "subtype": "video" }
    ]
  } ]
})";

// Reads each row through its model index and IdRole, so the same helper serves the timeline model
// and a filter laid over it. The ids come in row order, so comparing the list checks the order of
// the rows as well as which ones are there.
QStringList idsOf(const QAbstractItemModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data(CoreTimelineModel::IdRole).toString());
    return ids;
}

} // namespace

// Signs in to the account of the provider text above and drives three layers: the provider reader,
// the timeline data, and the models and filter over it. Qt Test calls initTestCase once and init
// before each test function, and again before each data row, so a test may delete or mark entries
// freely. It must not keep account, data or entry pointers for the next one.
class TestCoreTimeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Qt Test pairs a function with its table by name: the _data slot runs first, and the test
    // then runs once for each row it adds. Renaming one without the other leaves the test without
    // its rows.
    void damagedProviderEntries_data();
    void damagedProviderEntries();
    void providerTimes();
    void repeatedPartiesShareOneText();
    void builtInDemoTimeline();

    void rowsOfTheModes_data();
    void rowsOfTheModes();
    void rolesOfARow();
    void filterKinds_data();
    void filterKinds();
    void countsFollowTheData();
    void countsStayRightThroughChanges_data();
    void countsStayRightThroughChanges();
    void timeMarkMarksCallsSeen();
    void entriesAreMadeWhenAskedFor_data();
    void entriesAreMadeWhenAskedFor();
    void batchRefusesAsAddDoes();
    void waitingHistoryIsFiledOnce();
    void deleteById();
    void modelsFollowEveryChange();
    void entriesKeepTheirOrder_data();
    void entriesKeepTheirOrder();
    void voiceMailBoxUnreachable();
    void controlApiAddsEntries();
    void namesFollowTheContacts();
    void voiceMailCallsBack_data();
    void voiceMailCallsBack();
    void faxShowsItsDocument();
    void audioDevices();
    void modelWithoutAccount();

private:
    // Valid only once init has seen the sign-in through. The account goes with the session, which
    // init deletes, so it is looked up anew on each call instead of being stored.
    CoreAccount *account() const { return m_session->account(); }
    CoreTimelineData *data() const { return account()->timelineData(); }
    std::unique_ptr<CoreTimelineModel> makeModel(int mode, bool settled = true);
    TimelineEntryVoiceMail *addVoiceMail(const QString &id, const QString &party, int subtype,
                                         const QString &document = QString());

    // Declared first so that it is destroyed last: members go in reverse order, so m_owner and the
    // session under it are gone before the guard is.
    std::unique_ptr<CoreProcessGuard> m_core;
    QTemporaryDir m_folder;
    // Made anew for each run, written into the provider file in place of %1 and given again at
    // each sign-in, so the two always match.
    QString m_password;
    QObject m_owner;
    // A child of m_owner, which deletes the last session when the test object goes. Deleting it
    // earlier by hand is fine as well, because a QObject takes itself off its parent's list.
    CoreSession *m_session = nullptr;
};

void TestCoreTimeline::initTestCase()
{
    // The guard comes before the first CoreControl call and lives until the test object goes.
    m_core = std::make_unique<CoreProcessGuard>();
    m_password = QUuid::createUuid().toString();
    QFile file(m_folder.filePath(QStringLiteral("provider.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The %1 in the provider text is its only placeholder. A UUID holds hex digits, dashes and
    // braces, so it needs no escaping inside the JSON string.
    file.write(QString::fromLatin1(provider).arg(m_password).toUtf8());
    // Closed before loading, because the loader gets only the name: bytes still in this object's
    // buffer would be missing from what it reads.
    file.close();
    QVERIFY(CoreControl::loadProviderFile(file.fileName()));
    CoreControl::setStepInterval(0);
}

// Every test starts from a fresh sign-in, so deletions and marks do not
// carry over.
void TestCoreTimeline::init()
{
    // Null on the first run, where delete does nothing. The models are locals of their tests, so
    // none of them is left over the account that goes here.
    delete m_session;
    m_session = new CoreSession(&m_owner);
    const QDir folder(CommsCore::dataDirectory());
    QVERIFY(m_session->start(folder.filePath("session"), folder.filePath("cache")));
    // A true result only says that the sign-in was taken up. The account appears later from the
    // event loop, so it is waited for on the next line before a test touches account() or data().
    QVERIFY(m_session->loginHandler()->signIn(QStringLiteral("history@lumeris.test"), m_password));
    QTRY_VERIFY(m_session->account());
}

// A model whose voice-mail counter is known already, unless asked otherwise.
std::unique_ptr<CoreTimelineModel> TestCoreTimeline::makeModel(int mode, bool settled)
{
    // Waiting turns the event loop, from which the count arrives. A timeout gives a warning and
    // not a failed check, because QVERIFY leaves with a bare return, which a function that returns
    // a value cannot use. The test's own comparisons then fail.
    auto model = std::make_unique<CoreTimelineModel>(account(), account()->coreServiceRef(), mode);
    // The account may have no new voice mail: then nothing is announced,
    // but the count is known all the same.
    if (settled && !QTest::qWaitFor([&model] { return model->isVoicemailCountKnown(); }))
        qWarning("The timeline model's voice-mail count never became known");
    return model;
}

// A new unheard voice mail from a contact (by id) or an address.
TimelineEntryVoiceMail *TestCoreTimeline::addVoiceMail(const QString &id, const QString &party, int subtype,
                                                       const QString &document)
{
    // The party's prefix decides which field is filled: "c-1" goes into contactId, while "+1 555
    // 0130" goes into address. The other field stays empty, so an address that began with "c-"
    // would be taken for a contact's id.
    CoreTimelineRecord record;
    record.id = id;
    record.kind = TimelineEntry::VoiceMail;
    record.time = QDateTime::currentDateTimeUtc();
    (party.startsWith(QLatin1String("c-")) ? record.contactId : record.address) = party;
    record.subtype = subtype;
    record.document = document;
    record.unread = true;
    // The control call returns 1 for a record that was taken and 0 for a refused one. Callers get
    // null for a refusal and have to check it before use.
    if (CoreControl::addVoiceMail(record) != 1)
        return nullptr;
    // Asking the timeline for the entry makes its object, which stays a child of the timeline:
    // callers must not delete it. The cast gives null should the row be of another kind.
    return qobject_cast<TimelineEntryVoiceMail *>(data()->entry(id));
}

void TestCoreTimeline::damagedProviderEntries_data()
{
    // Each row spoils one thing in an entry that would otherwise be accepted, so a refusal can
    // have no other cause. The entry is kept as JSON text because one row is not an object at all.
    // Where an address is given it holds 555 0199, the text the test then looks for in the log.
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("voiceMail");

    QTest::newRow("not an object") << QByteArray("\"+1 555 0199\"") << false;
    QTest::newRow("no id") << QByteArray(R"({"kind":"call","minutesAgo":1,"address":"+1 555 0199"})") << false;
    QTest::newRow("id not a text")
        << QByteArray(R"({"id":7,"kind":"call","minutesAgo":1,"address":"+1 555 0199"})") << false;
    // "good" is the id of the valid entry that the test puts ahead of this one, so the entry is
    // complete and only its id is taken.
    QTest::newRow("repeated id")
        << QByteArray(R"({"id":"good","kind":"call","minutesAgo":1,"address":"+1 555 0199"})") << false;
    // History and voice mails share one set of ids: a voice mail may not take the id of a call,
    // although the two stand in separate lists. Voice mails carry no kind, since the list they are
    // in gives it.
    QTest::newRow("voice mail of a repeated id")
        << QByteArray(R"({"id":"good","minutesAgo":1,"address":"+1 555 0199"})") << true;
    QTest::newRow("unknown kind")
        << QByteArray(R"({"id":"x","kind":"fax","minutesAgo":1,"address":"+1 555 0199"})") << false;
    QTest::newRow("no time") << QByteArray(R"({"id":"x","kind":"call","address":"+1 555 0199"})") << false;
    QTest::newRow("bad time")
        << QByteArray(R"({"id":"x","kind":"call","time":"yesterday","address":"+1 555 0199"})") << false;
    // One time or the other has to be given. With both there is no telling which one holds, so the
    // entry is refused instead of one being preferred.
    QTest::newRow("both times")
        << QByteArray(R"({"id":"x","kind":"call","time":"2020-01-01T00:00:00Z","minutesAgo":1,)"
                      R"("address":"+1 555 0199"})")
        << false;
    QTest::newRow("negative minutes")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":-1,"address":"+1 555 0199"})") << false;
    // JSON numbers are read as doubles, so 1.5 is a well-formed number and has to be refused for
    // not being whole, not for its type.
    QTest::newRow("fraction of a minute")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1.5,"address":"+1 555 0199"})") << false;
    // The test hands the reader c-1 as its only known contact, so c-404 names nobody.
    QTest::newRow("unknown contact")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1,"contact":"c-404"})") << false;
    QTest::newRow("no party") << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1})") << false;
    QTest::newRow("unknown direction")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1,"address":"+1 555 0199","direction":"up"})")
        << false;
    QTest::newRow("negative duration")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1,"address":"+1 555 0199","durationSeconds":-5})")
        << false;
    QTest::newRow("duration as text")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1,"address":"+1 555 0199","durationSeconds":"5"})")
        << false;
    // A text is not taken for a flag: "yes" neither counts as true nor falls back to false, it
    // makes the whole entry damaged.
    QTest::newRow("flag as text")
        << QByteArray(R"({"id":"x","kind":"call","minutesAgo":1,"address":"+1 555 0199","missed":"yes"})")
        << false;
    QTest::newRow("unknown voice-mail subtype")
        << QByteArray(R"({"id":"x","minutesAgo":1,"address":"+1 555 0199","subtype":"letter"})") << true;
    QTest::newRow("voice mail without party") << QByteArray(R"({"id":"x","minutesAgo":1})") << true;
    // Only a fax carries a document. On an audio message the field makes the entry damaged and is
    // not just ignored.
    QTest::newRow("document of a voice message")
        << QByteArray(R"({"id":"x","minutesAgo":1,"address":"+1 555 0199","subtype":"audio","document":"p"})")
        << true;
    QTest::newRow("voice-mail media not a text")
        << QByteArray(R"({"id":"x","minutesAgo":1,"address":"+1 555 0199","subtype":"video","media":7})") << true;
}

void TestCoreTimeline::damagedProviderEntries()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, voiceMail);

    // Its address ends in 0198 while the damaged entries use 0199, so the log check below can only
    // hit on the damaged entry.
    const QJsonValue good = QJsonDocument::fromJson(
                                R"({"id":"good","kind":"call","minutesAgo":1,"address":"+1 555 0198"})")
                                .object();
    // Wrapped in an array because a JSON document has an object or an array at its top in Qt 5:
    // the row that is a bare text could not be parsed by itself. If the row's own JSON is
    // malformed, at(0) is undefined and the next check stops the test, so a typing error does not
    // pass for a refused entry.
    const QJsonValue damaged = QJsonDocument::fromJson("[" + entry + "]").array().at(0);
    QVERIFY(!damaged.isUndefined());
    // The good entry stands first, so for a repeated id the test also says which of the two is
    // kept: the one read earlier.
    const QJsonArray history = voiceMail ? QJsonArray{good} : QJsonArray{good, damaged};
    const QJsonArray voiceMails = voiceMail ? QJsonArray{damaged} : QJsonArray{};

    // Set up just before the read, so that the entries counted below come from this read and not
    // from the sign-in that init did.
    MemoryLogAppender log;
    const ProviderTimeline timeline =
        ProviderTimeline::read(history, voiceMails, {QStringLiteral("c-1")});

    // The damaged entry is left out, the good one kept.
    QCOMPARE(timeline.size(), 1);
    QCOMPARE(timeline.records(QDateTime::currentDateTimeUtc()).first().id, QStringLiteral("good"));
    // One warning tells about it, and it does not repeat the entry's party.
    int warnings = 0;
    for (const LogEntry &record : log.entries()) {
        // Only records of level 3 and above from the reader's own source file count as the
        // warning. The check for the party below looks at every record, whatever its level or
        // source.
        if (record.level >= 3 && record.file.endsWith(QLatin1String("ProviderTimeline.cpp")))
            ++warnings;
        QVERIFY2(!record.message.contains(QLatin1String("555 0199")), qPrintable(record.message));
    }
    QCOMPARE(warnings, 1);
}

void TestCoreTimeline::providerTimes()
{
    // Reads a history of one entry, with a null value where the voice mails would be, which the
    // reader takes as an empty list. If the entry is refused the lambda gives a default record, so
    // the comparison fails where first() on an empty list would crash.
    const auto record = [](const QByteArray &json) {
        const QJsonArray history{QJsonDocument::fromJson(json).object()};
        const ProviderTimeline timeline = ProviderTimeline::read(history, QJsonValue(), {});
        // A fixed moment makes the relative time exact: 90 minutes before 12:00 is 10:30. The
        // reader keeps the minutes as given and turns them into a time only when records() is told
        // what now is.
        const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        const QVector<CoreTimelineRecord> records = timeline.records(now);
        return records.isEmpty() ? CoreTimelineRecord() : records.first();
    };
    QCOMPARE(record(R"({"id":"a","kind":"call","minutesAgo":90,"address":"x"})").time,
             QDateTime(QDate(2026, 6, 1), QTime(10, 30), Qt::UTC));
    // 23:00 at two hours ahead of UTC is 21:00 UTC. QDateTime compares moments, so this holds
    // whichever zone the record keeps its time in.
    QCOMPARE(record(R"({"id":"a","kind":"call","time":"2026-05-31T23:00:00+02:00","address":"x"})").time,
             QDateTime(QDate(2026, 5, 31), QTime(21, 0), Qt::UTC));

    // The account's entries came with the sign-in, newest first; the
    // damaged one of the file was left out.
    QStringList ids;
    // The entries lie 5, 10, 20, 30 and 60 minutes back and t-4 in 2020, so the two voice mails
    // have to be sorted in among the calls and not appended after them.
    for (const TimelineEntry *entry : data()->entries())
        ids.append(entry->id());
    QCOMPARE(ids, QStringList({"t-1", "t-2", "v-1", "t-3", "v-2", "t-4"}));
}

// Entries that name the same party that is no contact (by its address or
// name) hold one copy of its text; the values are as read.
void TestCoreTimeline::repeatedPartiesShareOneText()
{
    // The entries cover how a text can come again: b has the same address with spaces around it, f
    // has as its address what a and b have as a name, and as its name what c has as an address.
    // Entry e names a contact and so brings no text of its own.
    const QJsonArray history = QJsonDocument::fromJson(R"([
        {"id":"a","kind":"call","minutesAgo":1,"address":"+1 555 0100","name":"Desk"},
        {"id":"b","kind":"call","minutesAgo":2,"address":" +1 555 0100 ","name":"Desk"},
        {"id":"c","kind":"call","minutesAgo":3,"address":"+1 555 0101"},
        {"id":"d","kind":"chat","minutesAgo":4,"address":"+1 555 0100","text":"+1 555 0101"},
        {"id":"e","kind":"call","minutesAgo":5,"contact":"c-1"},
        {"id":"f","kind":"call","minutesAgo":6,"address":"Desk","name":"+1 555 0101"}
    ])").array();
    const QVector<CoreTimelineRecord> records =
        ProviderTimeline::read(history, QJsonValue(), {QStringLiteral("c-1")}).records(QDateTime::currentDateTimeUtc());
    QCOMPARE(records.size(), 6);
    QStringList parties;
    for (const CoreTimelineRecord &record : records)
        parties << record.address + QLatin1Char('/') + record.name + QLatin1Char('/') + record.text;
    // The values are compared first, because sharing must not change them: the spaces around b's
    // address are gone, and each text is still in its own field.
    QCOMPARE(parties, QStringList({"+1 555 0100/Desk/", "+1 555 0100/Desk/", "+1 555 0101//",
                                   "+1 555 0100//+1 555 0101", "//", "Desk/+1 555 0101/"}));
    // QString shares its data implicitly, so two strings with the same data pointer hold one
    // buffer. The references are const and constData() does not detach, so looking does not itself
    // make a copy.
    const auto same = [](const QString &one, const QString &other) { return one.constData() == other.constData(); };
    QVERIFY(same(records.at(0).address, records.at(1).address));
    QVERIFY(same(records.at(0).address, records.at(3).address));
    QVERIFY(same(records.at(0).name, records.at(1).name));
    // Names and addresses draw on one pool of texts: the "Desk" that is a name in a and the "Desk"
    // that is an address in f are the same buffer.
    QVERIFY(same(records.at(0).name, records.at(5).address));
    QVERIFY(same(records.at(2).address, records.at(5).name));
    // The record of an entry that names a contact holds only the contact's id. Its name and
    // address are filled in later from the contact, as rolesOfARow shows.
    QVERIFY(records.at(4).address.isEmpty());
}

// The demo account's history is whole: no entry of the built-in file is
// damaged, and it offers what the main window shows.
void TestCoreTimeline::builtInDemoTimeline()
{
    // A path in the Qt resources: the file is compiled into the program, so the test reads the
    // same text as the core and needs no file on disk.
    QFile file(QStringLiteral(":/commscore/provider.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject demo =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("accounts")).toArray().at(0).toObject();
    // The reader refuses entries whose contact it does not know, so the demo account's own contact
    // ids have to be collected and passed in. With an empty set, each entry that names a contact
    // would be left out.
    QSet<QString> contactIds;
    for (const QJsonValue contact : demo.value(QStringLiteral("contacts")).toArray())
        contactIds.insert(contact.toObject().value(QStringLiteral("id")).toString());
    const QJsonArray history = demo.value(QStringLiteral("history")).toArray();
    const QJsonArray voiceMails = demo.value(QStringLiteral("voiceMails")).toArray();

    MemoryLogAppender log;
    const ProviderTimeline timeline = ProviderTimeline::read(history, voiceMails, contactIds);
    // As many records as the two lists have entries means that none was left out. The log check
    // after it also catches a warning about an entry that was kept.
    QCOMPARE(timeline.size(), history.size() + voiceMails.size());
    for (const LogEntry &record : log.entries())
        QVERIFY2(record.level < 3, qPrintable(record.message));

    QSet<int> kinds;
    int missed = 0;
    int bareNumbers = 0;
    int playableVideos = 0;
    for (const CoreTimelineRecord &record : timeline.records(QDateTime::currentDateTimeUtc())) {
        kinds.insert(record.kind);
        // Subtype 1 is a video message. It counts as playable only with a media location, since
        // without one there is nothing to play.
        playableVideos += record.kind == TimelineEntry::VoiceMail && record.subtype == 1
                && !record.mediaLocation.isEmpty() ? 1 : 0;
        missed += record.missed && record.kind == TimelineEntry::Call ? 1 : 0;
        bareNumbers += record.contactId.isEmpty() ? 1 : 0;
    }
    // 0 is a call, 1 a chat and 2 a voice mail. The set has to match exactly, so a demo history
    // without one of the kinds fails here.
    QCOMPARE(kinds, QSet<int>({0, 1, 2}));
    QVERIFY(missed > 0);
    QVERIFY(bareNumbers > 0);
    QVERIFY(playableVideos > 0);
}

void TestCoreTimeline::rowsOfTheModes_data()
{
    // Two switches act on top of the mode. Chats are listed in any mode, but only after
    // applyConfiguration157. Voice mails are never listed in mode 0, listed at once in mode 1, and
    // listed in mode 2 only after their filter was chosen.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("messaging");
    QTest::addColumn<bool>("voiceMailChosen");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("mode 0") << 0 << false << true << QStringList({"t-1", "t-3", "t-4"});
    QTest::newRow("mode 0 with messaging") << 0 << true << false << QStringList({"t-1", "t-2", "t-3", "t-4"});
    QTest::newRow("mode 1") << 1 << false << false << QStringList({"t-1", "v-1", "t-3", "v-2", "t-4"});
    QTest::newRow("mode 2 before the voice mails are asked for")
        << 2 << false << false << QStringList({"t-1", "t-3", "t-4"});
    QTest::newRow("mode 2 after")
        << 2 << true << true << QStringList({"t-1", "t-2", "v-1", "t-3", "v-2", "t-4"});
    QTest::newRow("unknown mode counts as 0") << 7 << false << true << QStringList({"t-1", "t-3", "t-4"});
}

void TestCoreTimeline::rowsOfTheModes()
{
    QFETCH(int, mode);
    QFETCH(bool, messaging);
    QFETCH(bool, voiceMailChosen);
    QFETCH(QStringList, rows);

    // Not settled on purpose: waiting in makeModel would turn the event loop, and the later check
    // that the counter starts at 0 and is announced afterwards would have nothing left to see.
    const auto model = makeModel(mode, false);
    // Attached before the rows change, so that it checks the signals of each change. In this
    // reporting mode a broken model rule fails the test.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    if (messaging)
        model->applyConfiguration157();
    if (voiceMailChosen)
        model->onVoiceMailFilterSelected();
    QCOMPARE(idsOf(*model), rows);
    QCOMPARE(model->mode(), mode == 7 ? 0 : mode);
    // New voice mails count in every mode, from the next event-loop turn;
    // unread chats only when listed.
    QSignalSpy voiceMails(model.get(), &CoreTimelineModel::voicemailCountChanged);
    // Still 0 because no event loop has run since the model was made. wait() then turns it until
    // the signal comes, and v-1, the one unheard voice mail, makes the count 1.
    QCOMPARE(model->voicemailCount(), 0);
    QVERIFY(voiceMails.wait());
    QCOMPARE(model->voicemailCount(), 1);
    QCOMPARE(model->missedChatCount(), messaging ? 1 : 0);
}

void TestCoreTimeline::rolesOfARow()
{
    const auto model = makeModel(1);
    // Without this the chats are not listed, rowOf("t-2") would find no row, and the checks at the
    // end of this test would read from an invalid index.
    model->applyConfiguration157();
    const QHash<int, QByteArray> names = model->roleNames();
    // Views that bind roles by name depend on these exact texts, while C++ code uses the enum
    // values. A renamed role would still compile, so the names are checked one by one.
    for (const char *name : {"entry", "entryId", "kind", "name", "address", "time", "direction", "missed",
                             "answeredElsewhere", "duration", "unread", "voiceMailSubtype", "text"})
        QVERIFY2(names.values().contains(name), name);

    const QModelIndex call = model->index(model->rowOf(QStringLiteral("t-1")), 0);
    // The role hands out the entry as a plain QObject pointer inside a QVariant, so it takes a
    // cast to get the type back. Asking for this role makes the entry's object.
    auto *entry = qobject_cast<CoreHistoryEntry *>(call.data(CoreTimelineModel::EntryRole).value<QObject *>());
    QVERIFY(entry);
    QCOMPARE(entry->id(), QStringLiteral("t-1"));
    // The contact gave the name and address.
    QCOMPARE(call.data(CoreTimelineModel::NameRole).toString(), QStringLiteral("Ana"));
    QCOMPARE(call.data(CoreTimelineModel::AddressRole).toString(), QStringLiteral("ana@lumeris.test"));
    QCOMPARE(call.data(CoreTimelineModel::DirectionRole).toInt(), int(TimelineEntry::Incoming));
    QVERIFY(call.data(CoreTimelineModel::MissedRole).toBool());

    const QModelIndex outgoing = model->index(model->rowOf(QStringLiteral("t-3")), 0);
    QCOMPARE(outgoing.data(CoreTimelineModel::DirectionRole).toInt(), int(TimelineEntry::Outgoing));
    QCOMPARE(outgoing.data(CoreTimelineModel::DurationRole).toInt(), 65);
    // A bare number has no name and the role says so with an empty text. It does not repeat the
    // address, so a view has to fall back on the address itself.
    QCOMPARE(outgoing.data(CoreTimelineModel::NameRole).toString(), QString());

    const QModelIndex video = model->index(model->rowOf(QStringLiteral("v-2")), 0);
    QCOMPARE(video.data(CoreTimelineModel::KindRole).toInt(), int(TimelineEntry::VoiceMail));
    QCOMPARE(video.data(CoreTimelineModel::VoiceMailSubtypeRole).toInt(), 1);
    auto *voiceMail = qobject_cast<TimelineEntryVoiceMail *>(
        video.data(CoreTimelineModel::EntryRole).value<QObject *>());
    QVERIFY(voiceMail);
    QCOMPARE(CommsCore::voiceMailSubtype(voiceMail), 1);
    // A heard voice mail is not missed; an unheard one is.
    QVERIFY(!voiceMail->isMissed());
    QVERIFY(qobject_cast<TimelineEntry *>(data()->entry(QStringLiteral("v-1")))->isMissed());
    // An entry that is no voice mail gives 0, the same value as an audio message, so callers have
    // to know the kind before they trust the subtype.
    QCOMPARE(CommsCore::voiceMailSubtype(entry), 0);

    const QModelIndex chat = model->index(model->rowOf(QStringLiteral("t-2")), 0);
    QCOMPARE(chat.data(CoreTimelineModel::TextRole).toString(), QStringLiteral("hi"));
    QVERIFY(chat.data(CoreTimelineModel::UnreadRole).toBool());
}

void TestCoreTimeline::filterKinds_data()
{
    // Kinds that no entry has, 3 and -1, must list nothing. In particular -1 does not stand for
    // "no filter".
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("calls, missed ones included") << 0 << QStringList({"t-1", "t-3", "t-4"});
    QTest::newRow("chats") << 1 << QStringList({"t-2"});
    QTest::newRow("voice mails") << 2 << QStringList({"v-1", "v-2"});
    QTest::newRow("another kind") << 3 << QStringList();
    QTest::newRow("negative kind") << -1 << QStringList();
}

void TestCoreTimeline::filterKinds()
{
    QFETCH(int, kind);
    QFETCH(QStringList, rows);

    // Mode 1 with the chats switched on puts all three kinds into the source, so rows missing from
    // the filter were left out by the filter and not by the model.
    const auto model = makeModel(1);
    model->applyConfiguration157();
    CoreTimelineFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(model.get());
    QCOMPARE(filter.filter(), 0);

    QSignalSpy changed(&filter, &CoreTimelineFilter::filterChanged);
    filter.setFilter(kind);
    QCOMPARE(filter.filter(), kind);
    // The filter starts at kind 0, so setting 0 again changes nothing and must not be announced.
    // Any other kind is announced once.
    QCOMPARE(changed.count(), kind == 0 ? 0 : 1);
    QCOMPARE(idsOf(filter), rows);

    // The filter follows rows that come and go.
    CoreTimelineRecord record;
    record.id = QStringLiteral("new");
    record.kind = kind;
    record.time = QDateTime::currentDateTimeUtc();
    record.address = QStringLiteral("+1 555 0111");
    // The timeline takes kinds 0 to 2 and answers null for another one. The filter then gains a
    // row for a valid kind (3 calls become 4) and stays empty for 3 and -1.
    const bool added = data()->addEntry(record) != nullptr;
    QCOMPARE(added, kind >= 0 && kind <= 2);
    QCOMPARE(filter.rowCount(), added ? rows.size() + 1 : 0);
    QVERIFY(data()->removeEntry(QStringLiteral("t-3")));
    QVERIFY(!idsOf(filter).contains(QStringLiteral("t-3")));

    // Another kind of source is filtered by its kind role, not as the
    // timeline model it replaced.
    QStandardItemModel plain;
    // For these five rows kind 0 must leave three, kinds 1 and 2 one each, and 3 or -1 none. The
    // items carry only the kind role, so a filter that asked its source for anything else about an
    // entry would fail here.
    const QVector<int> kinds{0, 1, 2, 0, 0};
    for (const int each : kinds) {
        auto *item = new QStandardItem;
        item->setData(each, CoreTimelineModel::KindRole);
        plain.appendRow(item);
    }
    filter.setSourceModel(&plain);
    QCOMPARE(filter.rowCount(), int(std::count(kinds.cbegin(), kinds.cend(), kind)));
}

void TestCoreTimeline::countsFollowTheData()
{
    const auto model = makeModel(1);
    model->applyConfiguration157();
    QCOMPARE(model->missedCallCount(), 1); // t-4 is missed but was seen
    QCOMPARE(model->missedChatCount(), 1);
    QCOMPARE(model->voicemailCount(), 1);

    // The spies are made after makeModel has waited for the voice-mail count, so that first
    // announcement is not among the signals counted below.
    QSignalSpy calls(model.get(), &CoreTimelineModel::missedCallCountChanged);
    QSignalSpy voiceMails(model.get(), &CoreTimelineModel::voicemailCountChanged);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy rowChanged(model.get(), &QAbstractItemModel::dataChanged);

    // The change is made on the entry object and has to travel to the row, from there to the
    // model's counter and to its views. One change gives one counter signal and one dataChanged,
    // for the row of t-4 alone.
    data()->entry(QStringLiteral("t-4"))->setUnread(true);
    QCOMPARE(model->missedCallCount(), 2);
    QCOMPARE(calls.count(), 1);
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.first().at(0).toModelIndex().row(), model->rowOf(QStringLiteral("t-4")));

    // Hearing a voice mail takes it off the counter and off the missed state.
    data()->entry(QStringLiteral("v-1"))->setUnread(false);
    QCOMPARE(model->voicemailCount(), 0);
    QCOMPARE(voiceMails.count(), 1);
    QVERIFY(!data()->entry(QStringLiteral("v-1"))->isMissed());
    // An outgoing call that is unread but not missed does not count.
    data()->entry(QStringLiteral("t-3"))->setUnread(true);
    QCOMPARE(model->missedCallCount(), 2);
    QCOMPARE(calls.count(), 1);

    // The call filter re-announces the missed calls, as the core does.
    model->onCallFilterSelected();
    // One more signal although the count is still 2: here the announcement does not mean that the
    // value has changed.
    QCOMPARE(calls.count(), 2);
    QCOMPARE(model->missedCallCount(), 2);
}

void TestCoreTimeline::countsStayRightThroughChanges_data()
{
    // Steps: "chats" lists the chats (the rows are made again), "add:<kind>:
    // <flags>" adds an entry (kind call, chat or voicemail; flags m missed,
    // u unread, o outgoing), "batch:<kind>:<flags>:<kind>:<flags>..." adds
    // entries in one batch, "read:<id>" and "unread:<id>" change the read
    // state, "remove:<id>" deletes the entry.
    QTest::addColumn<QStringList>("steps");
    // The expected counts start from the provider's entries: t-1 is one unseen missed call, t-2
    // one unread chat and v-1 one unheard voice mail.
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("chats");
    QTest::addColumn<int>("voiceMails");

    QTest::newRow("provider's entries") << QStringList{"chats"} << 1 << 1 << 1;
    QTest::newRow("chats not listed") << QStringList{} << 1 << 0 << 1;
    QTest::newRow("unseen entries added")
        << QStringList{"chats", "add:call:mu", "add:chat:u", "add:voicemail:u"} << 2 << 2 << 2;
    // None of these counts: the first call is missed but already seen, the second is unread but
    // outgoing and not missed, and the chat and the voice mail come without the unread flag.
    QTest::newRow("seen entries added")
        << QStringList{"chats", "add:call:m", "add:call:uo", "add:chat:", "add:voicemail:"} << 1 << 1 << 1;
    QTest::newRow("unseen entries removed")
        << QStringList{"chats", "remove:t-1", "remove:t-2", "remove:v-1"} << 0 << 0 << 0;
    QTest::newRow("seen entries removed")
        << QStringList{"chats", "remove:t-3", "remove:t-4", "remove:v-2"} << 1 << 1 << 1;
    // Calls go 1, 0, 1 as t-1 is read and t-4 becomes unread. Chats go 1, 0. Voice mails go 1, 0,
    // 1 as v-1 is heard and v-2 becomes unheard.
    QTest::newRow("read changes")
        << QStringList{"chats", "read:t-1", "unread:t-4", "read:t-2", "read:v-1", "unread:v-2"} << 1 << 0 << 1;
    // Only a real change may move a counter. If the repeated steps counted too, two reads would
    // take two calls off where there is just one.
    QTest::newRow("the same change twice")
        << QStringList{"chats", "read:t-1", "read:t-1", "unread:t-4", "unread:t-4"} << 1 << 1 << 1;
    QTest::newRow("removed after a read change")
        << QStringList{"chats", "unread:t-4", "remove:t-4", "read:t-2", "remove:t-2"} << 1 << 0 << 1;
    QTest::newRow("added, read and removed")
        << QStringList{"chats", "add:call:mu", "read:new-1", "unread:new-1", "remove:new-1"} << 1 << 1 << 1;
    // Six entries, each a kind followed by its flags. "chat::" is a chat with no flags. The first
    // three count and the last three do not, so each counter goes from 1 to 2.
    QTest::newRow("unseen and seen entries added in one batch")
        << QStringList{"chats", "batch:call:mu:chat:u:voicemail:u:call:uo:chat::voicemail:"} << 2 << 2 << 2;
    // The batch adds new-1, a chat, and new-2, a missed call. Reading t-1 brings the calls from 2
    // back to 1, removing new-1 leaves t-2 as the one unread chat, and marking new-2 unread
    // changes nothing because it already is.
    QTest::newRow("batch before the chats are listed, then changes")
        << QStringList{"batch:chat:u:call:mu", "read:t-1", "chats", "remove:new-1", "unread:new-2"} << 1 << 1 << 1;
    QTest::newRow("changes before the chats are listed")
        << QStringList{"add:chat:u", "read:t-2", "chats", "unread:t-2"} << 1 << 2 << 1;
}

// The counters follow every insert, removal, read change and reset, and
// agree with a count over the whole timeline.
void TestCoreTimeline::countsStayRightThroughChanges()
{
    QFETCH(QStringList, steps);
    QFETCH(int, calls);
    QFETCH(int, chats);
    QFETCH(int, voiceMails);

    const auto model = makeModel(1);
    int added = 0;
    for (const QString &step : qAsConst(steps)) {
        // split keeps empty parts, and the steps rely on it: "add:chat:" gives three parts, the
        // last of them empty, which is one record without flags.
        const QStringList parts = step.split(QLatin1Char(':'));
        if (parts.at(0) == QLatin1String("chats")) {
            model->applyConfiguration157();
        } else if (parts.at(0) == QLatin1String("add") || parts.at(0) == QLatin1String("batch")) {
            static const QStringList kinds{"call", "chat", "voicemail"};
            // The parts after the first are taken in pairs of kind and flags. A kind's place in
            // the list above is its number in the timeline, so the order of that list must not
            // change.
            QVector<CoreTimelineRecord> records;
            for (int part = 1; part + 1 < parts.size(); part += 2) {
                CoreTimelineRecord record;
                // The number runs on through all the steps of a row, so a later step can name an
                // entry by the order in which it was added: new-1 is the first, whichever step
                // brought it.
                record.id = QStringLiteral("new-%1").arg(++added);
                record.kind = kinds.indexOf(parts.at(part));
                record.time = QDateTime::currentDateTimeUtc().addSecs(-added);
                record.address = QStringLiteral("+1 555 0199");
                record.missed = parts.at(part + 1).contains(QLatin1Char('m'));
                record.unread = parts.at(part + 1).contains(QLatin1Char('u'));
                // 0 is an outgoing call and 1 an incoming one.
                record.direction = parts.at(part + 1).contains(QLatin1Char('o')) ? 0 : 1;
                records.append(record);
            }
            // A single add returns the new row, a batch the number of entries taken. For a batch
            // that number is half the parts after the first: 13 parts make 6 entries.
            if (parts.at(0) == QLatin1String("add"))
                QVERIFY(data()->addEntry(records.constFirst()));
            else
                QCOMPARE(data()->addAll(std::move(records)), (parts.size() - 1) / 2);
        } else if (parts.at(0) == QLatin1String("remove")) {
            QVERIFY(data()->removeEntry(parts.at(1)));
        } else {
            TimelineEntry *entry = data()->entry(parts.at(1));
            QVERIFY(entry);
            entry->setUnread(parts.at(0) == QLatin1String("unread"));
        }
    }

    QCOMPARE(model->missedCallCount(), calls);
    QCOMPARE(model->missedChatCount(), chats);
    QCOMPARE(model->voicemailCount(), voiceMails);
    // The same as counted entry by entry.
    int unseen[3] = {0, 0, 0};
    // Counts again from the entries themselves, so the counters, which are adjusted change by
    // change, are held against the state they are meant to describe and not only against the
    // table.
    const QList<TimelineEntry *> entries = data()->entries();
    for (const TimelineEntry *entry : entries) {
        if (entry->isUnread() && (entry->entryType() != TimelineEntry::Call || entry->isMissed()))
            ++unseen[entry->entryType()];
    }
    QCOMPARE(model->missedCallCount(), unseen[TimelineEntry::Call]);
    // The timeline holds unread chats whether or not they are listed, but the model reports 0
    // until it lists them. That is why the recount is used only when chatsListed() is true.
    QCOMPARE(model->missedChatCount(), model->chatsListed() ? unseen[TimelineEntry::Chat] : 0);
    QCOMPARE(model->voicemailCount(), unseen[TimelineEntry::VoiceMail]);
}

void TestCoreTimeline::timeMarkMarksCallsSeen()
{
    const auto model = makeModel(1);
    model->applyConfiguration157();
    // The provider has t-4 as seen. Making it unread gives two unseen missed calls far apart in
    // time, one 5 minutes old and one from 2020, for the mark to fall between.
    data()->entry(QStringLiteral("t-4"))->setUnread(true);
    QCOMPARE(model->missedCallCount(), 2);

    // No mark yet: refresh changes nothing.
    model->refresh();
    QCOMPARE(model->missedCallCount(), 2);

    // A mark between the two missed calls: only the older is seen.
    model->setTimeMark(QDateTime::currentDateTimeUtc().addSecs(-60 * 60));
    // Setting the mark only stores it. The calls are marked as seen by refresh(), which is called
    // on the next line.
    QCOMPARE(model->missedCallCount(), 2);
    model->refresh();
    QCOMPARE(model->missedCallCount(), 1);
    QVERIFY(data()->entry(QStringLiteral("t-1"))->isUnread());
    QVERIFY(!data()->entry(QStringLiteral("t-4"))->isUnread());

    model->setTimeMark(QDateTime::currentDateTimeUtc());
    model->refresh();
    QCOMPARE(model->missedCallCount(), 0);
    // Chats and voice mails are not calls: they stay unread.
    QCOMPARE(model->missedChatCount(), 1);
    QCOMPARE(model->voicemailCount(), 1);
    // The missed state stays for the history's icon.
    QVERIFY(data()->entry(QStringLiteral("t-1"))->isMissed());
}

void TestCoreTimeline::entriesAreMadeWhenAskedFor_data()
{
    QTest::addColumn<bool>("objectFirst");
    QTest::newRow("row without an object") << false;
    QTest::newRow("object made before the changes") << true;
}

// The timeline keeps rows: the models read them without making entry
// objects, an object is made once when asked for, and changes on either
// side show on the other.
void TestCoreTimeline::entriesAreMadeWhenAskedFor()
{
    QFETCH(bool, objectFirst);
    // Entry objects are children of the timeline data, so counting those children tells how many
    // have been made.
    const auto objects = [this] { return data()->findChildren<TimelineEntry *>().size(); };
    const auto model = makeModel(1);
    model->applyConfiguration157();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Every role from IdRole to DeclinedRole is read on every row, which needs the enum values
        // between them to be consecutive. EntryRole must stay outside that range, since reading it
        // makes an object and the count below would no longer be 0.
        for (int role = CoreTimelineModel::IdRole; role <= CoreTimelineModel::DeclinedRole; ++role)
            model->index(row, 0).data(role);
    }
    QCOMPARE(objects(), 0);

    const QModelIndex call = model->index(model->rowOf(QStringLiteral("t-1")), 0);
    // Guarded, because the object is deleted while this test still looks at it: the pointer turns
    // null by itself, which the last check waits for.
    QPointer<TimelineEntry> made;
    if (objectFirst) {
        made = model->entryAt(call.row());
        QVERIFY(made);
        QCOMPARE(call.data(CoreTimelineModel::EntryRole).value<QObject *>(), made.data());
        QCOMPARE(objects(), 1);
    }
    // The timeline changes the row (or its object).
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->setTimeMark(QDateTime::currentDateTimeUtc());
    model->refresh();
    // Only t-1 changes. It is the one missed call still unread, as t-4 was seen from the start, so
    // a second signal would mean that a row was announced without a change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), call);
    QCOMPARE(call.data(CoreTimelineModel::UnreadRole).toBool(), false);
    QCOMPARE(model->missedCallCount(), 0);
    // The change reached the row without an object being made for it. If one was there before, it
    // is still the only one.
    QCOMPARE(objects(), objectFirst ? 1 : 0);

    // The object, made now or before, holds the row's state; its own
    // changes reach the row and the counters.
    TimelineEntry *entry = data()->entry(QStringLiteral("t-1"));
    QVERIFY(entry);
    QCOMPARE(model->entryAt(call.row()), entry);
    // Asking again gives the object made earlier and not a second one for the same row, so a page
    // that holds it and the timeline speak of the same entry.
    QVERIFY(!objectFirst || entry == made);
    QVERIFY(!entry->isUnread());
    QVERIFY(entry->isMissed());
    entry->setUnread(true);
    QCOMPARE(call.data(CoreTimelineModel::UnreadRole).toBool(), true);
    QCOMPARE(model->missedCallCount(), 1);
    QCOMPARE(objects(), 1);

    // A removed entry's object goes later and tells nothing any more; the
    // id added again is a new row with a new object.
    made = entry;
    model->deleteEntry(QStringLiteral("t-1"));
    QCOMPARE(model->missedCallCount(), 0);
    // Both ways are tried, because after the removal a change in either direction could still move
    // the counter if the old object were connected to the model.
    made->setUnread(false);
    made->setUnread(true);
    QCOMPARE(model->missedCallCount(), 0);
    CoreTimelineRecord again;
    again.id = QStringLiteral("t-1");
    again.time = QDateTime::currentDateTimeUtc();
    again.address = QStringLiteral("+1 555 0199");
    QVERIFY(data()->add(again));
    // The new entry is the newest, so it stands in row 0. Its address differs from the one Ana
    // gave the removed t-1, which shows that nothing of the old row was kept under the same id.
    QCOMPARE(model->index(0, 0).data(CoreTimelineModel::AddressRole).toString(), again.address);
    // The old object is deleted on a later turn of the event loop and none has passed yet, so it
    // still exists and the new object cannot have been given its memory by chance.
    QVERIFY(data()->entry(QStringLiteral("t-1")) != made.data());
    QCOMPARE(data()->entry(QStringLiteral("t-1"))->address(), again.address);
    QTRY_VERIFY(!made);
}

void TestCoreTimeline::entriesKeepTheirOrder_data()
{
    // Each entry as "id:minutes ago", in the order they are added.
    QTest::addColumn<QStringList>("added");
    // Newest first, and among equal times the one added earlier stays ahead of the one added
    // later.
    QTest::addColumn<QStringList>("order");
    QTest::newRow("newest first") << QStringList{"a:1", "b:2", "c:3"} << QStringList{"a", "b", "c"};
    QTest::newRow("oldest first") << QStringList{"a:3", "b:2", "c:1"} << QStringList{"c", "b", "a"};
    QTest::newRow("same time in the order they came")
        << QStringList{"a:2", "b:2", "c:1", "d:2", "e:3", "f:3"} << QStringList{"c", "a", "b", "d", "e", "f"};
    QTest::newRow("newer after older") << QStringList{"a:5", "b:9", "c:1", "d:5"} << QStringList{"c", "a", "d", "b"};
    QTest::newRow("older and newer around the same time")
        << QStringList{"a:4", "b:2", "c:6", "d:4", "e:1", "f:4", "g:7", "h:2"}
        << QStringList{"e", "b", "h", "a", "d", "f", "c", "g"};
    // By minutes this is d at 0, a at 1, b and e at 2, c at 3 and f at 9. Entry b came before e,
    // so it stays before it. The first three could be appended as they come, while d and e have to
    // go in between.
    QTest::newRow("in order, then a few that are not")
        << QStringList{"a:1", "b:2", "c:3", "d:0", "e:2", "f:9"} << QStringList{"d", "a", "b", "e", "c", "f"};
}

// One by one, all in one batch, or the first ones singly and the rest as a
// batch that merges with them: the same order.
void TestCoreTimeline::entriesKeepTheirOrder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, order);
    // Taken once for all records, so entries with the same minutes have exactly the same time.
    // With a clock read for each record they would differ slightly and the rule for equal times
    // would not be tested.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QVector<CoreTimelineRecord> records;
    for (const QString &entry : added) {
        CoreTimelineRecord record;
        record.id = entry.section(QLatin1Char(':'), 0, 0);
        record.time = now.addSecs(-60 * entry.section(QLatin1Char(':'), 1).toInt());
        record.address = QStringLiteral("+1 555 0100");
        records.append(record);
    }
    // Runs from 0, where everything is in the batch, to the number of records, where the batch is
    // empty and addAll must return 0. Each step in between merges the batch into a timeline that
    // already holds rows.
    for (int single = 0; single <= records.size(); ++single) {
        // A timeline of its own, without an account or provider entries, so the order of the ids
        // depends on the added records alone.
        CoreTimelineData timeline;
        for (int i = 0; i < single; ++i)
            QVERIFY(timeline.add(records.at(i)));
        QCOMPARE(timeline.addAll(records.mid(single)), records.size() - single);
        QStringList ids;
        for (int index = 0; index < timeline.count(); ++index)
            ids << timeline.rowAt(index)->id();
        QVERIFY2(ids == order, qPrintable(QStringLiteral("%1 added singly: %2")
                                              .arg(single)
                                              .arg(ids.join(QLatin1Char(' ')))));
        // The lookup by id has to agree with the final order. A position remembered from before a
        // later insert would show here.
        QCOMPARE(timeline.indexOf(order.constLast()), order.size() - 1);
    }
}

// A batch refuses what add refuses, each with its log record, keeps the
// first of a repeated id, takes a contact by its id only, and reaches the
// models as one reset.
// A client that lets its first window draw before the history is filed:
// the account signs in with an empty timeline, an entry that comes meanwhile
// stays, and filing adds the provider's entries once.
void TestCoreTimeline::waitingHistoryIsFiledOnce()
{
    // The session from init filed its history at sign-in, which gives the numbers that the waiting
    // session has to reach. The model on the next line is a temporary and gone at the end of its
    // statement, before the session is deleted.
    const int filedCount = data()->count();
    const int filedMissed = makeModel(1)->missedCallCount();
    QVERIFY(filedCount > 0);
    delete m_session;
    m_session = new CoreSession(&m_owner);
    // Set before start and sign-in, because the sign-in is what would otherwise file the
    // provider's entries.
    m_session->setHistoryWaits(true);
    const QDir folder(CommsCore::dataDirectory());
    QVERIFY(m_session->start(folder.filePath("session"), folder.filePath("cache")));
    QVERIFY(m_session->loginHandler()->signIn(QStringLiteral("history@lumeris.test"), m_password));
    QTRY_VERIFY(m_session->account());

    const auto model = makeModel(1);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(data()->isWaiting());
    QVERIFY(model->isWaiting());
    QCOMPARE(data()->count(), 0);
    QSignalSpy waiting(model.get(), &CoreTimelineModel::waitingChanged);

    CoreTimelineRecord meanwhile;
    meanwhile.id = QStringLiteral("w-1");
    // Newer than any entry of the provider, so after filing it must still be at index 0, with the
    // older entries placed behind it.
    meanwhile.time = QDateTime::currentDateTimeUtc();
    meanwhile.address = QStringLiteral("+1 555 0150");
    meanwhile.missed = true;
    meanwhile.unread = true;
    QVERIFY(data()->add(meanwhile));

    data()->fileWaiting();
    QVERIFY(!model->isWaiting());
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(data()->count(), filedCount + 1);
    QCOMPARE(model->missedCallCount(), filedMissed + 1);
    QCOMPARE(data()->indexOf(QStringLiteral("w-1")), 0);

    // A second call finds nothing waiting: the count does not grow and no signal is sent. A caller
    // may therefore ask for filing more than once.
    data()->fileWaiting();
    QCOMPARE(data()->count(), filedCount + 1);
    QCOMPARE(waiting.count(), 1);
}

void TestCoreTimeline::batchRefusesAsAddDoes()
{
    const auto model = makeModel(1);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->missedCallCount(), 1);
    // A batch does not announce its entries one by one, so this spy has to stay empty. Code that
    // listens to entryAdded alone does not hear of batches.
    QSignalSpy added(data(), &CoreTimelineData::entryAdded);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy calls(model.get(), &CoreTimelineModel::missedCallCountChanged);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto missedCall = [&now](const QString &id, int minutesAgo) {
        CoreTimelineRecord record;
        record.id = id;
        record.time = now.addSecs(-60 * minutesAgo);
        record.address = QStringLiteral("+1 555 0150");
        record.missed = true;
        record.unread = true;
        return record;
    };
    QVector<CoreTimelineRecord> batch;
    // 15 minutes ago lies between t-2 at 10 and v-1 at 20, so the batch has to be merged into the
    // rows and not put in front of them.
    batch << missedCall(QStringLiteral("b-1"), 15);
    CoreTimelineRecord named = missedCall(QStringLiteral("b-2"), 1);
    // Without an address of its own the entry has to take both its name and its address from the
    // contact.
    named.address.clear();
    named.contactId = QStringLiteral("c-1");
    batch << named;
    // Refused: an id the timeline holds, one taken earlier in the batch, no
    // id, no time, an unknown kind, a contact's address given as its id.
    batch << missedCall(QStringLiteral("t-3"), 2);
    CoreTimelineRecord again = missedCall(QStringLiteral("b-1"), 3);
    again.address = QStringLiteral("+1 555 0151");
    batch << again;
    batch << missedCall(QString(), 4);
    CoreTimelineRecord noTime = missedCall(QStringLiteral("b-3"), 0);
    noTime.time = QDateTime();
    batch << noTime;
    CoreTimelineRecord unknownKind = missedCall(QStringLiteral("b-4"), 0);
    unknownKind.kind = 7;
    batch << unknownKind;
    CoreTimelineRecord byAddress = missedCall(QStringLiteral("b-5"), 0);
    byAddress.contactId = QStringLiteral("ana@lumeris.test");
    batch << byAddress;

    MemoryLogAppender log;
    // Of the eight records the first two are taken and the other six are refused. The account's
    // context is passed along so that contact ids can be looked up. The batch is moved from and
    // not used again.
    QCOMPARE(data()->addAll(std::move(batch), account()->contextHandle()), 2);
    int refusals = 0;
    for (const LogEntry &record : log.entries()) {
        if (record.level >= 4 && record.file.endsWith(QLatin1String("CoreTimelineData.cpp")))
            ++refusals;
        // The shorter text matches both addresses used in the batch, 0150 and 0151, so none of the
        // refusals can name a party unnoticed.
        QVERIFY2(!record.message.contains(QLatin1String("555 015")), qPrintable(record.message));
    }
    QCOMPARE(refusals, 6);

    QStringList ids;
    for (const TimelineEntry *entry : data()->entries())
        ids.append(entry->id());
    QCOMPARE(ids, QStringList({"b-2", "t-1", "t-2", "b-1", "v-1", "t-3", "v-2", "t-4"}));
    // The address tells which b-1 was kept: 0150 belongs to the first, 0151 to the one that was
    // refused.
    QCOMPARE(data()->entry(QStringLiteral("b-1"))->address(), QStringLiteral("+1 555 0150"));
    QCOMPARE(data()->entry(QStringLiteral("b-2"))->name(), QStringLiteral("Ana"));
    QCOMPARE(data()->entry(QStringLiteral("b-2"))->address(), QStringLiteral("ana@lumeris.test"));
    QCOMPARE(added.count(), 0);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->rowOf(QStringLiteral("b-2")), 0);
    QCOMPARE(model->missedCallCount(), 3);
    // The count goes from 1 to 3 in a single announcement, since the model counts again once for
    // the reset and not once for each entry.
    QCOMPARE(calls.count(), 1);

    // Nothing taken, nothing announced.
    QCOMPARE(data()->addAll({missedCall(QStringLiteral("t-1"), 0)}), 0);
    QCOMPARE(data()->addAll({}), 0);
    QCOMPARE(reset.count(), 1);
}

void TestCoreTimeline::deleteById()
{
    // Two models over one account: the entry is deleted through the first, and the second, seen
    // through a filter, has to lose its row as well.
    const auto first = makeModel(1);
    const auto second = makeModel(1);
    QAbstractItemModelTester tester(first.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    CoreTimelineFilter filter;
    filter.setSourceModel(second.get());
    filter.setFilter(2);

    // Asking for the entry makes its object, so there is one whose later deletion can be watched.
    QPointer<TimelineEntry> entry = data()->entry(QStringLiteral("v-1"));
    QSignalSpy removed(first.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy voiceMails(first.get(), &CoreTimelineModel::voicemailCountChanged);
    first->deleteEntry(QStringLiteral("v-1"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(idsOf(*first), QStringList({"t-1", "t-3", "v-2", "t-4"}));
    // Every model of the account lost the row, and the counter followed.
    QCOMPARE(idsOf(filter), QStringList({"v-2"}));
    QCOMPARE(first->voicemailCount(), 0);
    QCOMPARE(second->voicemailCount(), 0);
    QCOMPARE(voiceMails.count(), 1);
    // The entry object goes on a later turn: a page may still hold it.
    QVERIFY(entry);
    QTRY_VERIFY(!entry);

    // Unknown and empty ids change nothing.
    MemoryLogAppender log;
    first->deleteEntry(QStringLiteral("v-1"));
    first->deleteEntry(QString());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(first->rowCount(), 4);
    // Each request for an id that is not there leaves the rows alone but is not silent: something
    // has to be logged.
    QVERIFY(!log.entries().isEmpty());

    // A missed call deleted in an order the rows do not follow.
    first->deleteEntry(QStringLiteral("t-4"));
    first->deleteEntry(QStringLiteral("t-1"));
    QCOMPARE(idsOf(*first), QStringList({"t-3", "v-2"}));
    QCOMPARE(first->missedCallCount(), 0);
}

// A model that lists every entry and one that lists some follow each
// change of the timeline (one entry, a batch, a removal, a kind removed),
// and each holds its rows only.
void TestCoreTimeline::modelsFollowEveryChange()
{
    const auto every = makeModel(1);
    every->applyConfiguration157();
    const auto some = makeModel(0);
    QAbstractItemModelTester everyTester(every.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester someTester(some.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Holds the timeline and both models against one expected list. The mode 0 model lists no
    // chats here, so its rows must be exactly the calls, in the same order. A failed QCOMPARE
    // leaves only the lambda: the failure is recorded, but the test goes on to its next step.
    const auto check = [this, &every, &some](const QStringList &all) {
        QStringList ids;
        QStringList calls;
        for (int index = 0; index < data()->count(); ++index) {
            ids << data()->rowAt(index)->id();
            if (data()->rowAt(index)->kind() == TimelineEntry::Call)
                calls << ids.constLast();
        }
        QCOMPARE(ids, all);
        QCOMPARE(idsOf(*every), all);
        QCOMPARE(idsOf(*some), calls);
    };
    check({"t-1", "t-2", "v-1", "t-3", "v-2", "t-4"});

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto recordOf = [&now](const QString &id, int kind, int minutesAgo) {
        CoreTimelineRecord record;
        record.id = id;
        record.kind = kind;
        record.time = now.addSecs(-60 * minutesAgo);
        record.address = QStringLiteral("+1 555 0150");
        return record;
    };
    QVERIFY(data()->add(recordOf(QStringLiteral("n-1"), TimelineEntry::Call, 0)));
    // 15 minutes ago puts the chat between t-2 and v-1. The model that lists calls only must get
    // no row for it, although the positions of the later entries in the timeline move.
    QVERIFY(data()->add(recordOf(QStringLiteral("n-2"), TimelineEntry::Chat, 15)));
    check({"n-1", "t-1", "t-2", "n-2", "v-1", "t-3", "v-2", "t-4"});
    QVERIFY(data()->removeEntry(QStringLiteral("t-1")));
    check({"n-1", "t-2", "n-2", "v-1", "t-3", "v-2", "t-4"});
    QCOMPARE(data()->addAll({recordOf(QStringLiteral("n-3"), TimelineEntry::Call, 25),
                             recordOf(QStringLiteral("n-4"), TimelineEntry::VoiceMail, 1)}),
             2);
    check({"n-1", "n-4", "t-2", "n-2", "v-1", "n-3", "t-3", "v-2", "t-4"});
    // The three are n-4, v-1 and v-2, which do not stand next to each other, so the rows to be
    // removed are no single block.
    QCOMPARE(data()->removeAll(TimelineEntry::VoiceMail), 3);
    check({"n-1", "t-2", "n-2", "n-3", "t-3", "t-4"});
    QVERIFY(data()->removeEntry(QStringLiteral("n-1")));
    check({"t-2", "n-2", "n-3", "t-3", "t-4"});
}

void TestCoreTimeline::voiceMailBoxUnreachable()
{
    // Mode 2 lists voice mails only once they have been asked for, so a failed fetch can be told
    // by the rows staying away.
    const auto model = makeModel(2);
    QSignalSpy noticeA(model.get(), &CoreTimelineModel::noticeARequested);
    QSignalSpy noticeB(model.get(), &CoreTimelineModel::noticeBRequested);
    QCOMPARE(CoreControl::setVoiceMailReachable(false), 1);

    // Not fetched: the voice mails stay out of the rows, notice A.
    model->onVoiceMailFilterSelected();
    model->refreshVoiceMails();
    // Choosing the filter and asking for a refresh raise the notice once between them, not once
    // each.
    QCOMPARE(noticeA.count(), 1);
    QVERIFY(!model->voiceMailsListed());
    // Not deleted: notice B, and the voice mail is still there.
    model->deleteEntry(QStringLiteral("v-1"));
    QCOMPARE(noticeB.count(), 1);
    QVERIFY(data()->entry(QStringLiteral("v-1")));
    // Calls are deleted all the same.
    model->deleteEntry(QStringLiteral("t-3"));
    QVERIFY(!data()->entry(QStringLiteral("t-3")));

    QCOMPARE(CoreControl::setVoiceMailReachable(true), 1);
    model->refreshVoiceMails();
    QVERIFY(model->voiceMailsListed());
    // t-3 was deleted while the box could not be reached and stays deleted, while v-1 is back in
    // the rows because its deletion was refused.
    QCOMPARE(idsOf(*model), QStringList({"t-1", "v-1", "v-2", "t-4"}));
    model->deleteEntry(QStringLiteral("v-1"));
    QVERIFY(!data()->entry(QStringLiteral("v-1")));
    // The same two notices as before: neither the fetch nor the deletion that now succeeded raised
    // another.
    QCOMPARE(noticeA.count() + noticeB.count(), 2);

    // Mode 0 never asks the voice-mail box.
    const auto plain = makeModel(0);
    QSignalSpy plainNotice(plain.get(), &CoreTimelineModel::noticeARequested);
    QCOMPARE(CoreControl::setVoiceMailReachable(false), 1);
    plain->onVoiceMailFilterSelected();
    QCOMPARE(plainNotice.count(), 0);
    CoreControl::setVoiceMailReachable(true);
}

void TestCoreTimeline::controlApiAddsEntries()
{
    const auto model = makeModel(1);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

    CoreTimelineRecord call;
    call.id = QStringLiteral("api-1");
    call.kind = TimelineEntry::VoiceMail; // taken as a call all the same
    call.time = QDateTime::currentDateTimeUtc().addSecs(-15 * 60); // between t-1 and v-1
    call.contactId = QStringLiteral("c-1");
    call.missed = true;
    call.unread = true;
    QCOMPARE(CoreControl::addCallHistoryEntry(call), 1);
    QCOMPARE(inserted.count(), 1);
    // The signal's arguments are the parent, the first and the last row. Without the chats v-1
    // stood in row 1, so the new call takes that row and pushes it down.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(model->entryAt(1)->entryType(), TimelineEntry::Call);
    QCOMPARE(model->entryAt(1)->name(), QStringLiteral("Ana"));
    QCOMPARE(model->missedCallCount(), 2);

    CoreTimelineRecord voiceMail;
    voiceMail.id = QStringLiteral("api-2");
    voiceMail.time = QDateTime::currentDateTimeUtc();
    voiceMail.address = QStringLiteral("+1 555 0120");
    voiceMail.subtype = 2;
    voiceMail.unread = true;
    // The record leaves its kind unset, as the call itself makes it a voice mail. The counter
    // going from 1 to 2 shows that it was filed as one.
    QCOMPARE(CoreControl::addVoiceMail(voiceMail), 1);
    QCOMPARE(model->entryAt(0)->id(), QStringLiteral("api-2"));
    QCOMPARE(model->voicemailCount(), 2);
    QCOMPARE(CommsCore::voiceMailSubtype(model->entryAt(0)), 2);

    // Refused: a taken id, no time, an unknown contact.
    QCOMPARE(CoreControl::addVoiceMail(voiceMail), 0);
    CoreTimelineRecord noTime = voiceMail;
    noTime.id = QStringLiteral("api-3");
    noTime.time = QDateTime();
    QCOMPARE(CoreControl::addCallHistoryEntry(noTime), 0);
    CoreTimelineRecord stranger = call;
    stranger.id = QStringLiteral("api-4");
    stranger.contactId = QStringLiteral("c-404");
    QCOMPARE(CoreControl::addCallHistoryEntry(stranger), 0);
    // An entry names its contact by id: the contact's address is none.
    stranger.contactId = QStringLiteral("ana@lumeris.test");
    QCOMPARE(CoreControl::addCallHistoryEntry(stranger), 0);
    // Still the two inserts of the accepted entries: the refused ones never reached the model.
    QCOMPARE(inserted.count(), 2);
}

void TestCoreTimeline::namesFollowTheContacts()
{
    const auto model = makeModel(1);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    Contact *ana = account()->contextHandle()->findContact(QStringLiteral("c-1"));
    QVERIFY(ana);
    ana->setValue(ContactProperties::DisplayName, QStringLiteral("Ana Silva"));
    // The entry keeps the name it was given until the model is told that contacts have changed.
    // Renaming a contact does not by itself reach the timeline.
    QCOMPARE(model->entryAt(0)->name(), QStringLiteral("Ana"));

    model->onItemsChanged();
    // t-1 and v-1 name the contact; the bare numbers keep theirs.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model->index(0, 0).data(CoreTimelineModel::NameRole).toString(), QStringLiteral("Ana Silva"));
    // data() without a role asks for the display role, so this also checks that the model gives
    // the name there.
    QCOMPARE(model->index(model->rowOf(QStringLiteral("v-1")), 0).data().toString(), QStringLiteral("Ana Silva"));
    model->onItemsChanged();
    // The names already match, so a second call finds no difference and announces nothing.
    QCOMPARE(changed.count(), 2);
}

void TestCoreTimeline::voiceMailCallsBack_data()
{
    // "Anonymous" and "unavailable" stand where a number would, but nobody can be called by them.
    // The spaces around the second one check that the text is trimmed before it is recognised.
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("calls");

    QTest::newRow("contact") << "c-1" << false << true;
    QTest::newRow("number") << "+1 555 0130" << false << true;
    QTest::newRow("number, as a video call") << "+1 555 0130" << true << true;
    QTest::newRow("withheld") << "Anonymous" << false << false;
    QTest::newRow("unavailable") << " unavailable " << false << false;
}

void TestCoreTimeline::voiceMailCallsBack()
{
    QFETCH(QString, party);
    QFETCH(bool, video);
    QFETCH(bool, calls);

    TimelineEntryVoiceMail *mail = addVoiceMail(QStringLiteral("cb-1"), party, TimelineEntryVoiceMail::AudioMessage);
    QVERIFY(mail);
    QCOMPARE(mail->canCallBack(), calls);
    CoreSessionControl *control = account()->sessionControl();
    const int before = control->sessions().size();
    MemoryLogAppender log;
    // Called even where canCallBack() is false: the method has to hold back by itself and not rely
    // on a page having hidden its button.
    mail->callBack(video);

    if (!calls) {
        QCOMPARE(control->sessions().size(), before);
        bool told = false;
        for (const LogEntry &record : log.entries()) {
            // The log has to name the voice mail by its id, so that the refusal can be traced,
            // while the party is looked for in any letter case and must not appear.
            told = told || record.message.contains(QLatin1String("cb-1"));
            QVERIFY2(!record.message.contains(party.trimmed(), Qt::CaseInsensitive), qPrintable(record.message));
        }
        QVERIFY(told);
        return;
    }
    // One outgoing call to the sender, as the call actions place it.
    QCOMPARE(control->sessions().size(), before + 1);
    // A new session is appended to the list, so the last one is the call just placed.
    CommunicationSession *session = control->sessions().last();
    QVERIFY(session->call());
    QCOMPARE(session->call()->state(), int(Call::Dialing));
    QCOMPARE(Call::isVideoType(session->call()->callType()), video);
    // With a contact the session points at the same Contact object as the account's context. With
    // a number the call's identity is that number, unchanged.
    if (party.startsWith(QLatin1String("c-")))
        QCOMPARE(session->contact(), account()->contextHandle()->findContact(party));
    else
        QCOMPARE(session->call()->identity(), party);
}

void TestCoreTimeline::faxShowsItsDocument()
{
    // The user's private temporary folder of this test alone.
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    // On Unix, Qt takes the temporary folder from TMPDIR, so the documents land in this test's own
    // folder and go with it.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    UrlRecorder viewer;
    // From here on QDesktopServices passes file links to the recorder, so no viewer is started and
    // the test can see which links were opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    // A failed check returns from the middle of the test, so the cleanup hangs on the scope. The
    // guard is declared after the recorder and so runs before it is destroyed, which keeps Qt from
    // holding a handler that no longer exists.
    auto restore = qScopeGuard([&] {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("TMPDIR", oldTemporary);
    });

    // Nothing to show: a voice message, a fax that came without its page.
    TimelineEntryVoiceMail *audio = addVoiceMail(QStringLiteral("d-1"), QStringLiteral("c-1"), 0);
    TimelineEntryVoiceMail *blank = addVoiceMail(QStringLiteral("d-2"), QStringLiteral("c-1"), 2);
    QVERIFY(audio && blank);
    QVERIFY(!audio->hasDocument() && !blank->hasDocument());
    audio->openDocument(false);
    blank->openDocument(false);
    QVERIFY(viewer.urls.isEmpty());
    // Asking for a document that is not there must not mark the message as seen.
    QVERIFY(blank->isUnread());

    // The id holds a step up to the parent folder. Used in a path as it stands, it would put the
    // file outside the documents folder, which the check of the folder below would show.
    TimelineEntryVoiceMail *fax =
        addVoiceMail(QStringLiteral("../d-3"), QStringLiteral("+1 555 0131"), 2, QStringLiteral("Page one"));
    QVERIFY(fax && fax->hasDocument());
    fax->openDocument(false);
    QCOMPARE(viewer.urls.size(), 1);
    const QString path = viewer.urls.first().toLocalFile();
    QCOMPARE(path, fax->documentPath());
    // In the user's own folder, whatever the provider's id holds.
    QCOMPARE(QFileInfo(path).absolutePath(),
             QDir(temporary.path()).filePath(QStringLiteral("lumeris-%1/documents").arg(::geteuid())));
    struct stat status = {};
    // lstat describes the name itself and does not follow a link, so the regular file found here
    // is the document and not something a link points to.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    // Read and write for the owner and nothing for anyone else. The document is private and the
    // temporary folder may be shared.
    QCOMPARE(status.st_mode & 0777, 0600u);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("%PDF"));
    written.close();
    QVERIFY(!fax->isUnread());

    // Opened again: the same file, not written anew.
    const ino_t first = status.st_ino;
    fax->openDocument(false);
    QCOMPARE(viewer.urls.size(), 2);
    QCOMPARE(viewer.urls.last().toLocalFile(), path);
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    // The same inode means that the existing file was used again. Writing a new file and putting
    // it in place would give another one.
    QCOMPARE(status.st_ino, first);

    // A link put in the file's place is replaced, never followed.
    QFile other(temporary.filePath(QStringLiteral("other")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("mine");
    other.close();
    QVERIFY(QFile::remove(path));
    // The link points to a file with known content. If opening the fax wrote through it, "mine"
    // would be overwritten, and if the link were merely accepted, lstat would not find a regular
    // file.
    QVERIFY(QFile::link(other.fileName(), path));
    fax->openDocument(false);
    QCOMPARE(viewer.urls.size(), 3);
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("mine"));

    // The copy goes with its message.
    QVERIFY(data()->removeEntry(QStringLiteral("../d-3")));
    // The file goes on a later turn of the event loop, so the test waits for it instead of
    // checking at once.
    QTRY_VERIFY(!QFile::exists(path));
}

void TestCoreTimeline::audioDevices()
{
    const auto model = makeModel(1);
    QVERIFY(model->canPlayVoiceMails());
    QSignalSpy changed(model.get(), &CoreTimelineModel::canPlayVoiceMailsChanged);
    // The model counts devices from one: the first removal brings it to 0, and a second one has to
    // stay at 0. Below that, the next added device would only bring it back to 0 and playing would
    // remain off.
    model->onAudioDeviceRemoved();
    QVERIFY(!model->canPlayVoiceMails());
    model->onAudioDeviceRemoved();
    model->onAudioDeviceAdded();
    QVERIFY(model->canPlayVoiceMails());
    model->onAudioDeviceAdded();
    model->onAudioDeviceRemoved();
    QVERIFY(model->canPlayVoiceMails());
    // Two changes in six calls: to false at the first removal and to true at the first addition.
    // Going from 1 to 2 devices and back changes nothing for playing, so it is not announced.
    QCOMPARE(changed.count(), 2);
}

void TestCoreTimeline::modelWithoutAccount()
{
    // No account and an empty service reference. Each slot called below has to cope with having no
    // timeline behind it, and the model stays empty and cannot play anything.
    CoreTimelineModel model(nullptr, CoreServiceRef(), 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.applyConfiguration157();
    model.onVoiceMailFilterSelected();
    model.refreshVoiceMails();
    model.setTimeMark(QDateTime::currentDateTimeUtc());
    model.refresh();
    model.onItemsChanged();
    model.deleteEntry(QStringLiteral("t-1"));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.missedCallCount(), 0);
    QVERIFY(!model.canPlayVoiceMails());
}

// A GUI application: a fax's page is laid out with its fonts.
QTEST_MAIN(TestCoreTimeline)
#include "tst_coretimeline.moc"
