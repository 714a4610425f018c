// The stand-in core's chats: a thread pages its older history in at the top
// in one batch per page, messages go through their delivery states and get
// the other side's simulated reply, files are offered, accepted and
// received into the chosen folder, and the provider file's threads are read
// with every damaged entry skipped.

#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/chat/ProviderChatThreads.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes a thread in time order, oldest first, one minute apart and all from c-1. Message number i
// has the id "m" plus i, so once the whole thread is loaded, a message's number is also its row.
QVector<CoreChatMessage> numberedThread(int count)
{
    QVector<CoreChatMessage> messages;
    // Two days back, so that even the last message of the threads used here lies in the past.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-2);
    for (int i = 0; i < count; ++i) {
        CoreChatMessage message;
        message.id = QStringLiteral("m%1").arg(i);
        message.senderId = QStringLiteral("c-1");
        message.time = start.addSecs(60 * i);
        message.text = QStringLiteral("text %1").arg(i);
        messages.append(message);
    }
    return messages;
}

} // namespace

// Each test builds its own model or conversation, so the tests share no state and can run in any
// order.
class TestCoreChats : public QObject
{
    Q_OBJECT

private slots:
    void historyPagesInAtTheTop();
    void messageToShowLoadsTheHistoryDownToIt_data();
    void messageToShowLoadsTheHistoryDownToIt();
    void sentMessagesAreDeliveredAndAnswered();
    void newMessagesNeverTakeTheIdOfOlderHistory();
    void unsendableTextsFail_data();
    void unsendableTextsFail();
    void offeredFilesAreReceivedIntoTheFolder();
    void receivedLinksAreReported_data();
    void receivedLinksAreReported();
    void providerThreadsSkipDamagedEntries_data();
    void providerThreadsSkipDamagedEntries();
};

void TestCoreChats::receivedLinksAreReported_data()
{
    // The text of one received message and the links that must be reported for it, in order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("none") << "see you at 10" << QStringList();
    // The scheme matches in capitals too and the link keeps its spelling. The comma after q=1 and
    // the ")." after the last address belong to the sentence and are cut off.
    QTest::newRow("in order, without closing punctuation")
        << "https://a.test/x and HTTP://b.test?q=1, ok (https://c.test/y)."
        << QStringList{"https://a.test/x", "HTTP://b.test?q=1", "https://c.test/y"};
    // The quotation mark ends the address, while the slash before it is kept as part of the link.
    QTest::newRow("markup ends the address") << "<a href=\"https://a.test/\">x</a>" << QStringList{"https://a.test/"};
    QTest::newRow("other schemes") << "javascript:alert(1) file:///etc/passwd ftp://f.test" << QStringList();
    // Once the full stop is dropped as punctuation, nothing is left after the scheme, so there is
    // no link.
    QTest::newRow("nothing after the scheme") << "look: https://." << QStringList();
    QTest::newRow("the same twice") << "https://a.test https://a.test" << QStringList{"https://a.test"};
    // Two hundred different links in one message; just the first MaximumReportedLinks are
    // expected. The limit is read from the class, so this row follows a change of it.
    QString many;
    QStringList firstFive;
    for (int i = 0; i < 200; ++i) {
        const QString address = QStringLiteral("https://x.test/%1").arg(i);
        many += address + QLatin1Char(' ');
        if (i < ChatConversation::MaximumReportedLinks)
            firstFive.append(address);
    }
    QTest::newRow("a flood") << many << firstFive;
}

// Sends the same text twice, first from someone outside the chat and then from its member. The
// first must be refused without reporting any link, so a later signal can come from the second
// message alone.
void TestCoreChats::receivedLinksAreReported()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    ChatConversation chat(QStringLiteral("c-1"), ChatConversation::OneToOne, {QStringLiteral("c-1")});
    QSignalSpy shared(&chat, &ChatConversation::linkShared);
    QVERIFY(!chat.receiveMessage(QStringLiteral("stranger"), text));
    QCOMPARE(shared.count(), 0);
    // The message is accepted whatever its links are, also when none is reported or some are left
    // out.
    QVERIFY(chat.receiveMessage(QStringLiteral("c-1"), text));
    QStringList reported;
    // Each emission carries the sender's id and one link; collecting them keeps their order and
    // shows duplicates.
    for (const QList<QVariant> &arguments : shared) {
        QCOMPARE(arguments.at(0).toString(), QStringLiteral("c-1"));
        reported.append(arguments.at(1).toString());
    }
    QCOMPARE(reported, links);
}

// Loads a thread in three steps: the newest page at once, a full page by request and the short
// rest by scrolling up. The rows must arrive as insertions at the top, so that a view can keep its
// place.
void TestCoreChats::historyPagesInAtTheTop()
{
    CoreChatMessageModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Two full pages and five more: with a page of 20 that is m0 to m44, with m25 to m44 loaded at
    // first.
    const int total = 2 * CoreChatMessageModel::PageSize + 5;
    model.setThread(numberedThread(total));
    QCOMPARE(model.rowCount(), CoreChatMessageModel::PageSize);
    QVERIFY(model.hasOlderHistory());

    // Created after setThread(), so that filling the model isn't counted as an insertion or reset.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy loading(&model, &CoreChatMessageModel::loadingHistoryChanged);
    // Only from the oldest loaded message.
    QVERIFY(!model.requestHistory(QStringLiteral("m44"), 1));
    // An empty id stands for the oldest loaded message.
    QVERIFY(model.requestHistory(QString(), 1));
    // While one page is on its way a second request is refused; otherwise the same page could be
    // asked for twice.
    QVERIFY(!model.requestHistory(QString(), 1));
    // The request returns before any row is added; the page arrives through the event loop.
    QCOMPARE(inserted.count(), 0);
    // One change when loading starts and one when it ends. By the second, the rows must be in,
    // since they are checked next without waiting.
    QTRY_COMPARE(loading.count(), 2);
    QCOMPARE(loading.at(0).at(0).toBool(), true);
    QCOMPARE(loading.at(1).at(0).toBool(), false);
    // The whole page comes as one insertion, rows 0 to PageSize - 1, rather than one signal for
    // each message.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), CoreChatMessageModel::PageSize - 1);

    // Scrolled up to the oldest loaded message: the rest comes.
    QVERIFY(!model.updateVisibleMessageIds(QStringLiteral("m5"), QStringLiteral("m9"), true));
    // After the second page m5 is the oldest loaded message, so being visible makes the last five,
    // m0 to m4, load without a request.
    QTRY_COMPARE(model.rowCount(), total);
    // A reset would make a view lose its selection and scroll position.
    QCOMPARE(reset.count(), 0);
    QVERIFY(!model.hasOlderHistory());
    // With no older history left, a request is refused rather than starting an empty load.
    QVERIFY(!model.requestHistory(QString(), 1));
    // Every id still finds its row, the oldest first.
    for (int row = 0; row < total; ++row) {
        // Each page moves the rows already loaded down, so the lookup by id has to move with them:
        // m25 was row 0 at first and is row 25 now.
        QCOMPARE(model.rowOf(QStringLiteral("m%1").arg(row)), row);
        QCOMPARE(model.index(row).data(CoreChatMessageModel::MessageIdRole).toString(), QStringLiteral("m%1").arg(row));
    }
    // Ids of history stay taken while it waits and after it came.
    CoreChatMessage again = numberedThread(1).constFirst();
    // The message has the id m0, which the thread already holds, so it must not be added again.
    QVERIFY(!model.appendMessage(again));
}

void TestCoreChats::messageToShowLoadsTheHistoryDownToIt_data()
{
    // Thread m0 to m44: m25 to m44 load at first, m5 to m24 are the next page.
    QTest::addColumn<QString>("id");
    // The number of rows loaded once the wanted message is there; it grows by whole pages until
    // the history is used up.
    QTest::addColumn<int>("rows");

    QTest::newRow("loaded already") << "m30" << CoreChatMessageModel::PageSize;
    QTest::newRow("newest of the next page") << "m24" << 2 * CoreChatMessageModel::PageSize;
    QTest::newRow("oldest of the next page") << "m5" << 2 * CoreChatMessageModel::PageSize;
    // One message beyond the second page, so the third has to come too: 20 + 20 + 5 = 45 rows.
    QTest::newRow("in the page after it") << "m4" << 2 * CoreChatMessageModel::PageSize + 5;
    // An id found nowhere must not make the model load its whole history in search of it.
    QTest::newRow("unknown") << "x1" << CoreChatMessageModel::PageSize;
}

// A message to show that waits in the history has the pages down to it
// load, and no more.
void TestCoreChats::messageToShowLoadsTheHistoryDownToIt()
{
    QFETCH(QString, id);
    QFETCH(int, rows);

    CoreChatMessageModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setThread(numberedThread(2 * CoreChatMessageModel::PageSize + 5));
    // Listening before the id is set, since that call may already start the loading.
    QSignalSpy loading(&model, &CoreChatMessageModel::loadingHistoryChanged);
    model.setMessageIdToShow(id);
    QCOMPARE(model.messageIdToShow(), id);
    // Two changes are expected even for m4, which needs two pages: the load down to the message
    // counts as one, from start to end. Rows that need no loading go straight to the count below.
    if (rows > CoreChatMessageModel::PageSize)
        QTRY_COMPARE(loading.count(), 2);
    QCOMPARE(model.rowCount(), rows);
    // The message must have a row by now, not just be known; the unknown id must still have none.
    QCOMPARE(model.rowOf(id) >= 0, id != QLatin1String("x1"));
}

// Follows one message from sending to the reply. The reply is the last step waited for, so the
// states and typing signals recorded until then show the whole course.
void TestCoreChats::sentMessagesAreDeliveredAndAnswered()
{
    ChatConversation chat(QStringLiteral("c-1"), ChatConversation::OneToOne, {QStringLiteral("c-1")});
    // The steps follow each other without a pause but still need the event loop, which is why the
    // message can be seen as Sending right after sendMessage().
    chat.setStepDelayMs(0);
    chat.setSimulatedReplies({QStringLiteral("Sounds good.")});
    CoreChatMessageModel *model = chat.chatModel();
    QSignalSpy states(model, &QAbstractItemModel::dataChanged);
    QSignalSpy typing(&chat, &ChatConversation::typingChanged);

    const QString id = chat.sendMessage(QStringLiteral("Lunch?"));
    QVERIFY(!id.isEmpty());
    QCOMPARE(model->message(id)->state, CoreChatMessage::Sending);
    QCOMPARE(model->message(id)->direction, CoreChatMessage::Outgoing);
    // The message itself and the reply to it.
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(model->message(id)->state, CoreChatMessage::Read);
    // Sent, delivered, read: one change each, of the state only.
    QCOMPARE(states.count(), 3);
    // The third argument of dataChanged lists the changed roles; naming the state alone spares a
    // view from redrawing the rest.
    QCOMPARE(states.at(0).at(2).value<QVector<int>>(), QVector<int>{CoreChatMessageModel::DeliveryStateRole});
    // The list of people typing changes twice: c-1 begins, then the list is empty again.
    QCOMPARE(typing.count(), 2);
    QCOMPARE(typing.at(0).at(0).toStringList(), QStringList{QStringLiteral("c-1")});
    QCOMPARE(typing.at(1).at(0).toStringList(), QStringList());
    QCOMPARE(chat.lastMessage()->text, QStringLiteral("Sounds good."));
    QCOMPARE(chat.lastMessage()->senderId, QStringLiteral("c-1"));
    // The reply alone counts as unread; the user's own message doesn't.
    QCOMPARE(model->unreadCount(), 1);

    // Nobody else speaks in this chat.
    QVERIFY(!chat.receiveMessage(QStringLiteral("c-2"), QStringLiteral("hi")));
}

void TestCoreChats::newMessagesNeverTakeTheIdOfOlderHistory()
{
    // The provider named its oldest messages as the core names new ones;
    // they wait, not loaded, above the newest page.
    ChatConversation chat(QStringLiteral("c-1"), ChatConversation::OneToOne, {QStringLiteral("c-1")});
    CoreChatMessageModel *model = chat.chatModel();
    QVector<CoreChatMessage> thread;
    // Two more than a page, so c-1-m1 and c-1-m2 stay in the waiting history while the rest is
    // loaded.
    for (int i = 1; i <= CoreChatMessageModel::PageSize + 2; ++i) {
        CoreChatMessage old;
        old.id = QStringLiteral("c-1-m%1").arg(i);
        old.senderId = QStringLiteral("c-1");
        old.time = QDateTime::currentDateTimeUtc().addDays(-1).addSecs(i);
        old.text = QStringLiteral("old");
        thread.append(old);
    }
    model->setThread(thread);
    // The oldest message has no row yet, so checking the loaded rows alone would wrongly take its
    // id for free.
    QCOMPARE(model->rowOf(QStringLiteral("c-1-m1")), -1);

    // One received and one sent message, since both need a new id.
    QVERIFY(chat.receiveMessage(QStringLiteral("c-1"), QStringLiteral("new")));
    const QString sent = chat.sendMessage(QStringLiteral("mine"));
    QVERIFY(!sent.isEmpty());
    // The full page plus the two new messages; the two waiting ones aren't among these rows.
    QCOMPARE(model->rowCount(), CoreChatMessageModel::PageSize + 2);
    // Finding the new text under the new id shows that the id doesn't lead to an old message.
    QCOMPARE(model->message(sent)->text, QStringLiteral("mine"));
    // Counts the waiting messages as well: with a page of 20, 22 old and two new make 24.
    QCOMPARE(model->threadSize(), thread.size() + 2);
}

void TestCoreChats::unsendableTextsFail_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral(" \n\t");
    // One character over the limit, the shortest text that is too long.
    QTest::newRow("too long") << QString(ChatConversation::MaximumMessageLength + 1, QLatin1Char('x'));
}

// A text that can't be sent still gets an id and a row, marked as failed, so that the user sees
// it. It must stay failed and get no answer.
void TestCoreChats::unsendableTextsFail()
{
    QFETCH(QString, text);
    ChatConversation chat(QStringLiteral("c-1"), ChatConversation::OneToOne, {QStringLiteral("c-1")});
    chat.setStepDelayMs(0);
    // Must never appear; without a reply set up, its absence would prove nothing.
    chat.setSimulatedReplies({QStringLiteral("never")});
    const QString id = chat.sendMessage(text);
    QCOMPARE(chat.chatModel()->message(id)->state, CoreChatMessage::Failed);
    // Lets the event loop run, so that a delivery step started by mistake would have time to
    // change the state or bring the reply.
    QTest::qWait(20);
    QCOMPARE(chat.chatModel()->message(id)->state, CoreChatMessage::Failed);
    QCOMPARE(chat.chatModel()->rowCount(), 1);
}

// Takes one file from its offer to completion and tries the steps that its state forbids on the
// way: progress before it is accepted, a second acceptance and a failure after the end.
void TestCoreChats::offeredFilesAreReceivedIntoTheFolder()
{
    // Removed with its contents when the test ends, so the received file leaves nothing behind.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ChatConversation chat(QStringLiteral("c-1"), ChatConversation::OneToOne, {QStringLiteral("c-1")});
    QAbstractItemModelTester tester(chat.transfers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(chat.transfers(), &CoreFileTransferList::transferAdded);
    // c-9 isn't in this chat, so the offer gives no transfer; the single addition counted below
    // confirms it.
    QVERIFY(!chat.offerFile(QStringLiteral("c-9"), QStringLiteral("a.pdf"), 10));
    // The sender's folders never count: the file stays in the chosen folder.
    FileTransfer *transfer = chat.offerFile(QStringLiteral("c-1"), QStringLiteral("../../evil\\..\\notes.txt"), 10);
    QVERIFY(transfer);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(1).toBool(), true);
    // Both kinds of slash separate folders here, whatever the platform, so
    // "../../evil\..\notes.txt" comes down to its last part.
    QCOMPARE(transfer->fileName(), QStringLiteral("notes.txt"));
    QCOMPARE(transfer->state(), int(FileTransfer::Offered));
    QVERIFY(!transfer->setProgress(50));

    QSignalSpy changed(chat.transfers(), &QAbstractItemModel::dataChanged);
    QVERIFY(transfer->accept(folder.path()));
    // A transfer is accepted once; a second call must not change a folder already chosen.
    QVERIFY(!transfer->accept(folder.path()));
    QVERIFY(transfer->receiveData("abcd"));
    // Four of the ten bytes offered are in, so 40 percent.
    QCOMPARE(chat.transfers()->index(0).data(CoreFileTransferList::ProgressRole).toInt(), 40);
    // The path stays empty until the file is complete, so nobody opens half a file.
    QVERIFY(transfer->localPath().isEmpty());
    // Six more bytes reach the offered size of ten, which completes the transfer without a
    // separate call.
    QVERIFY(transfer->receiveData("efghij"));
    QCOMPARE(transfer->state(), int(FileTransfer::Completed));
    QCOMPARE(transfer->localPath(), QDir(folder.path()).filePath(QStringLiteral("notes.txt")));
    QCOMPARE(chat.transfers()->index(0).data(CoreFileTransferList::LocalPathRole).toString(), transfer->localPath());
    // A lower bound: accepting and the two pieces of data each change the row, and further
    // announcements do no harm.
    QVERIFY(changed.count() >= 3);
    // A completed transfer is final and can't turn into a failed one.
    QVERIFY(!transfer->fail());
    QCOMPARE(chat.transfers()->transfer(transfer->transferId()), transfer);
}

// Each row gives the chats as JSON text, the contacts whose threads are kept and the message ids
// kept in order. A fault in a chat drops the whole chat; a fault in a message drops that message
// alone.
void TestCoreChats::providerThreadsSkipDamagedEntries_data()
{
    QTest::addColumn<QByteArray>("chats");
    QTest::addColumn<QStringList>("threads");
    QTest::addColumn<QStringList>("messages");

    // Deliberately out of order: the messages are 3, 1 and 2 minutes old, so oldest first they
    // read a, c, b. The last has no text and is still kept.
    const QByteArray good = R"({"contact":"c1","messages":[{"id":"a","minutesAgo":3,"from":"c1","text":"x"},
        {"id":"b","minutesAgo":1,"from":"me","text":"y"},{"id":"c","minutesAgo":2,"from":"c1","parent":"a"}]})";
    QTest::newRow("good, in time order") << "[" + good + "]" << QStringList{"c1"} << QStringList{"a", "c", "b"};
    QTest::newRow("not an array") << QByteArray(R"({"contact":"c1"})") << QStringList() << QStringList();
    QTest::newRow("unknown contact") << QByteArray(R"([{"contact":"c9"}])") << QStringList() << QStringList();
    // The first chat of a contact stands and the second is dropped, without harm to the first
    // one's messages.
    QTest::newRow("second chat of a contact") << "[" + good + R"(,{"contact":"c1"}])" << QStringList{"c1"}
                                              << QStringList{"a", "c", "b"};
    QTest::newRow("unknown kind") << QByteArray(R"([{"contact":"c1","kind":"room"}])") << QStringList() << QStringList();
    QTest::newRow("member not a contact") << QByteArray(R"([{"contact":"c1","members":["c9"]}])") << QStringList()
                                          << QStringList();
    // Just the first entry is sound. The others have, in turn, a repeated id, no id, no time, a
    // negative age, two times at once, a sender outside the chat, an unknown state, a text that is
    // a number and an unreadable time; the last isn't an object.
    QTest::newRow("damaged messages") << QByteArray(R"([{"contact":"c1","members":["c2"],"messages":[
        {"id":"a","minutesAgo":1,"from":"c2"},
        {"id":"a","minutesAgo":1,"from":"c1"},
        {"minutesAgo":1,"from":"c1"},
        {"id":"b","from":"c1"},
        {"id":"c","minutesAgo":-1,"from":"c1"},
        {"id":"d","minutesAgo":1,"time":"2026-01-01T00:00:00Z","from":"c1"},
        {"id":"e","minutesAgo":1,"from":"c3"},
        {"id":"f","minutesAgo":1,"from":"c1","state":"lost"},
        {"id":"g","minutesAgo":1,"from":"c1","text":7},
        {"id":"h","time":"not a time","from":"c1"},
        7]}])") << QStringList{"c1"} << QStringList{"a"};
    // Marked "/f" when forwarded, "/u" when urgent.
    QTest::newRow("forwarded and urgent messages") << QByteArray(R"([{"contact":"c1","messages":[
        {"id":"a","minutesAgo":4,"from":"c1","forwarded":true},
        {"id":"b","minutesAgo":3,"from":"c1","urgent":true,"forwarded":false},
        {"id":"c","minutesAgo":2,"from":"c1","urgent":"yes"},
        {"id":"d","minutesAgo":1,"from":"me","forwarded":1}]}])") << QStringList{"c1"} << QStringList{"a/f", "b/u"};
}

// Reads the chats as they would stand in the provider's data and flattens the result into two
// lists, so that one comparison each shows what was kept, what was dropped and in which order.
void TestCoreChats::providerThreadsSkipDamagedEntries()
{
    QFETCH(QByteArray, chats);
    QFETCH(QStringList, threads);
    QFETCH(QStringList, messages);
    const QJsonValue value = QJsonDocument::fromJson("{\"chats\":" + chats + "}").object().value("chats");
    // Malformed JSON in a data row would leave the value undefined. Without this check, rows that
    // expect nothing would pass for the wrong reason.
    QVERIFY(!value.isUndefined());
    const QVector<ProviderChatThreads::Thread> read =
        ProviderChatThreads::read(value, {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3x")})
            .threads(QDateTime::currentDateTimeUtc());
    QStringList readThreads;
    QStringList readMessages;
    for (const ProviderChatThreads::Thread &thread : read) {
        readThreads.append(thread.contactId);
        // The contact belongs to the members even where the data lists none, or lists someone else
        // such as c2.
        QVERIFY(thread.members.contains(thread.contactId));
        // The marks show the flags along with the id. In the row for them, c and d are missing
        // because "yes" and 1 are not booleans, while a plain false is accepted and leaves b
        // without "/f".
        for (const CoreChatMessage &message : thread.messages)
            readMessages.append(message.id + QLatin1String(message.forwarded ? "/f" : "")
                                + QLatin1String(message.urgent ? "/u" : ""));
    }
    QCOMPARE(readThreads, threads);
    QCOMPARE(readMessages, messages);
}

// The chats need an event loop for their timed steps but no GUI, so the test can run without a
// display.
QTEST_GUILESS_MAIN(TestCoreChats)
#include "tst_corechats.moc"
