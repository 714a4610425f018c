// The search source's message search: words that begin with the text, in
// loaded and not yet loaded messages, with the hit's place; the newest
// hits first and no more than the cap; answers that come later, and
// cancelled or failed searches.

#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/search/CoreMessageResult.h"
#include "commscore/search/CoreSearchOperation.h"
#include "commscore/search/CoreSearchSource.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds chat threads with known ids and times and checks what a message search over them answers.
// Before each test, init makes new chats and a new source that reads them; a test then loads
// threads, starts a search and waits for the operation's signals in the event loop. Tests that
// only need the hits go through search(), while the cancel and failure tests hold the operation
// themselves to watch it end. Message i of n gets the id contact-i and a time n - i seconds before
// newest, so a thread runs from oldest to newest.
ProviderChatThreads::Thread chatThread(const QString &contact, const QStringList &texts, const QDateTime &newest)
{
    ProviderChatThreads::Thread thread;
    thread.contactId = contact;
    thread.members = QStringList{contact};
    for (int i = 0; i < texts.size(); ++i) {
        CoreChatMessage message;
        message.id = QStringLiteral("%1-%2").arg(contact).arg(i);
        message.senderId = contact;
        message.text = texts.at(i);
        message.time = newest.addSecs(i - texts.size());
        thread.messages.append(message);
    }
    return thread;
}

} // namespace

class TestCoreSearchSource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findsWordsThatBeginWithTheText_data();
    void findsWordsThatBeginWithTheText();
    void searchesMessagesNotYetLoaded();
    void answersTheNewestHitsFirstUpToTheCap();
    void cancelledSearchAnswersNothing();
    void failedSearchReportsItsError();
    void kindsWithoutDataAreSwitchedOff();

private:
    // Runs a message search to its end and answers its results.
    CoreSearchResultList search(const QString &text);

    std::unique_ptr<CoreChats> m_chats;
    std::unique_ptr<CoreSearchSource> m_source;
    QDateTime m_now = QDateTime::currentDateTimeUtc();
};

void TestCoreSearchSource::init()
{
    m_chats = std::make_unique<CoreChats>();
    m_source = std::make_unique<CoreSearchSource>();
    m_source->setChats(m_chats.get());
    m_source->setResponseDelayMs(0);
}

CoreSearchResultList TestCoreSearchSource::search(const QString &text)
{
    // The spy can be attached after the start because the answer comes later, through the event
    // loop, even with a delay of 0. The QPointer turns null when the operation is deleted.
    QPointer<CoreSearchOperation> operation = m_source->startSearch(CoreSearchSource::MessagesKind,
                                                                    CoreSearchRequest(text, -1, -1));
    if (!operation)
        return {};
    QSignalSpy finished(operation.data(), &CoreSearchOperation::finished);
    if (!finished.wait(5000))
        return {};
    // Takes the first argument of the first emission from the spy's own copy, so the operation
    // need not exist any more. An empty list is also what a refused start or 5000 ms without an
    // answer gives.
    return finished.first().first().value<CoreSearchResultList>();
}

void TestCoreSearchSource::findsWordsThatBeginWithTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("hitStart");

    QTest::newRow("first word") << "Plan the review" << "plan*" << 0;
    // The F stands at index 8, after the 8 characters of "See the ". The query has no star, so
    // this row also shows that the star is optional.
    QTest::newRow("later word, other case") << "See the FLOOR plan" << "floor" << 8;
    // The letters of plan do occur here, at index 2, but another letter comes right before them.
    QTest::newRow("inside a word: no hit") << "Explanation" << "plan*" << -1;
    QTest::newRow("after punctuation") << "(plan) agreed" << "plan*" << 1;
    QTest::newRow("second occurrence begins a word") << "explain plans" << "plan*" << 8;
    QTest::newRow("empty text finds nothing") << "plan" << "*" << -1;
}

void TestCoreSearchSource::findsWordsThatBeginWithTheText()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(int, hitStart);

    m_chats->load({chatThread(QStringLiteral("c-1"), {text}, m_now)});
    const CoreSearchResultList results = search(query);
    QCOMPARE(results.size(), hitStart < 0 ? 0 : 1);
    if (hitStart < 0)
        return;
    const auto *message = qobject_cast<CoreMessageResult *>(results.first().get());
    QVERIFY(message);
    QCOMPARE(message->hitStart(), hitStart);
    // The star is not part of the hit: plan* gives a length of 4.
    QCOMPARE(message->hitLength(), QString(query).remove(QLatin1Char('*')).size());
    QCOMPARE(message->conversationId(), QStringLiteral("c-1"));
    QCOMPARE(message->contactId(), QStringLiteral("c-1"));
    QCOMPARE(message->type(), int(CoreMessageResult::OneToOneMessage));
}

void TestCoreSearchSource::searchesMessagesNotYetLoaded()
{
    // Three pages of messages, with the searched word only in message 0, the oldest, which is the
    // last one that paging back would reach.
    QStringList texts = QVector<QString>(CoreChatMessageModel::PageSize * 3, QStringLiteral("filler")).toList();
    texts.first() = QStringLiteral("oldest budget note");
    m_chats->load({chatThread(QStringLiteral("c-1"), texts, m_now)});
    // Without this check the test could pass on a chat that is loaded whole.
    QVERIFY(m_chats->conversation(QStringLiteral("c-1"))->chatModel()->hasOlderHistory());

    const CoreSearchResultList results = search(QStringLiteral("budget*"));
    QCOMPARE(results.size(), 1);
    QCOMPARE(qobject_cast<CoreMessageResult *>(results.first().get())->messageId(), QStringLiteral("c-1-0"));
}

void TestCoreSearchSource::answersTheNewestHitsFirstUpToTheCap()
{
    // More hits than the cap, in more steps than one, over two chats.
    const int perChat = CoreSearchSource::MessagesPerStep / 2 + 10;
    // Each chat holds half a step plus 10 messages: a step of 200, for instance, would give 110
    // each and 220 together, more than one step covers. The chats lie a day apart and their
    // messages a second apart, so the hits in c-2 are the newer ones.
    m_chats->load({chatThread(QStringLiteral("c-1"), QVector<QString>(perChat, QStringLiteral("alpha")).toList(), m_now.addDays(-1)),
                   chatThread(QStringLiteral("c-2"), QVector<QString>(perChat, QStringLiteral("alpha")).toList(), m_now)});

    const CoreSearchResultList results = search(QStringLiteral("alp"));
    QCOMPARE(results.size(), CoreSearchSource::MaximumMessageResults);
    // The count covers the hits found, not just those answered, so the cap does not lower it.
    QCOMPARE(m_source->resultCount(CoreSearchSource::MessagesKind), 2 * perChat);
    QDateTime previous = m_now.addDays(1);
    for (const CoreSearchResultRef &result : results) {
        const auto *message = qobject_cast<CoreMessageResult *>(result.get());
        // c-2 was loaded last, so a search that kept the first hits in load order would fail here.
        QCOMPARE(message->conversationId(), QStringLiteral("c-2"));
        QVERIFY(message->time() <= previous);
        previous = message->time();
    }
}

void TestCoreSearchSource::cancelledSearchAnswersNothing()
{
    m_chats->load({chatThread(QStringLiteral("c-1"), {QStringLiteral("plan")}, m_now)});
    QPointer<CoreSearchOperation> operation =
        m_source->startSearch(CoreSearchSource::MessagesKind, CoreSearchRequest(QStringLiteral("plan*"), -1, -1));
    QVERIFY(operation);
    QSignalSpy finished(operation.data(), &CoreSearchOperation::finished);
    m_source->cancelSearch(operation);
    // Once the operation is gone it cannot emit any more, so the count of 0 below is final.
    QTRY_VERIFY(operation.isNull());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_source->cancelCount(), 1);
}

void TestCoreSearchSource::failedSearchReportsItsError()
{
    m_source->failNextSearch(CoreSearchSource::MessagesKind, 2, QStringLiteral("busy"));
    QPointer<CoreSearchOperation> operation =
        m_source->startSearch(CoreSearchSource::MessagesKind, CoreSearchRequest(QStringLiteral("plan*"), -1, -1));
    QSignalSpy failed(operation.data(), &CoreSearchOperation::failed);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().at(0).toInt(), 2);
    QTRY_VERIFY(operation.isNull());
    // Only the next search fails.
    m_chats->load({chatThread(QStringLiteral("c-1"), {QStringLiteral("plan")}, m_now)});
    QCOMPARE(search(QStringLiteral("plan")).size(), 1);
}

void TestCoreSearchSource::kindsWithoutDataAreSwitchedOff()
{
    QVERIFY(m_source->isKindEnabled(CoreSearchSource::MessagesKind));
    QVERIFY(!m_source->isKindEnabled(CoreSearchSource::SpacesKind));
    // A kind that is switched off gives no operation, so callers must test the pointer before they
    // use it.
    QVERIFY(!m_source->startSearch(CoreSearchSource::FilesKind, CoreSearchRequest(QStringLiteral("a*"), -1, -1)));
    // The messages kind depends on the source having chats, even empty ones as in the first check;
    // taking them away switches it off.
    m_source->setChats(nullptr);
    QVERIFY(!m_source->isKindEnabled(CoreSearchSource::MessagesKind));
}

QTEST_GUILESS_MAIN(TestCoreSearchSource)
#include "tst_coresearchsource.moc"
