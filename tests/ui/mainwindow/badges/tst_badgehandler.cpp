// The badge numbers against the core timeline's counters: start values,
// which notifications are announced, the total at every moment, the end of
// the handler, and the provider it makes for the badge picture.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "ui/mainwindow/badges/BadgeHandler.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestBadgeHandler : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void notifications_data();
    void notifications();
    void totalIsTheSumAtEveryMoment();
    void foreignSenderIsIgnored();
    void destructionAnnouncesZero();
    void makesImageProviders();
    void countsOfTheDemoAccount();
};

// Missed calls and chats are read when the handler is built, but voice mails are not: 3 + 2 gives
// a total of 5 although the timeline already holds 7 voice mails.
void TestBadgeHandler::startValues()
{
    CoreTimelineModel timeline;
    timeline.setMissedCallCount(3);
    timeline.setMissedChatCount(2);
    timeline.setVoicemailCount(7);

    BadgeHandler badges(&timeline, 1);
    QCOMPARE(badges.missedCallCount(), 3);
    QCOMPARE(badges.missedChatCount(), 2);
    QCOMPARE(badges.voicemailCount(), 0); // until the core announces it
    QCOMPARE(badges.totalCount(), 5);

    // A handler without a timeline is allowed and counts nothing.
    BadgeHandler empty(nullptr, 1);
    QCOMPARE(empty.totalCount(), 0);
}

// The rows start from 1 call, 2 chats and 5 voice mails. Setting calls or chats to the value they
// already have is still announced once, while an unchanged voice mail count is not announced at
// all.
void TestBadgeHandler::notifications_data()
{
    QTest::addColumn<int>("counter"); // 0 calls, 1 chats, 2 voice mails
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("announced"); // change signals of the counter and of the total

    QTest::newRow("calls changed") << 0 << 4 << 1;
    QTest::newRow("calls unchanged") << 0 << 1 << 1;
    QTest::newRow("chats changed") << 1 << 0 << 1;
    QTest::newRow("chats unchanged") << 1 << 2 << 1;
    QTest::newRow("voice mails changed") << 2 << 6 << 1;
    QTest::newRow("voice mails unchanged") << 2 << 5 << 0;
}

void TestBadgeHandler::notifications()
{
    QFETCH(int, counter);
    QFETCH(int, value);
    QFETCH(int, announced);

    CoreTimelineModel timeline;
    timeline.setMissedCallCount(1);
    timeline.setMissedChatCount(2);
    BadgeHandler badges(&timeline, 1);
    // Set after the handler exists, because the handler does not take over voice mails that were
    // counted earlier.
    timeline.setVoicemailCount(5);
    QCOMPARE(badges.voicemailCount(), 5);

    using Signal = void (BadgeHandler::*)();
    // The positions match the "counter" column, so the row's number picks the signal.
    const QList<Signal> signalList{&BadgeHandler::missedCallCountChanged,
                                   &BadgeHandler::missedChatCountChanged,
                                   &BadgeHandler::voicemailCountChanged};
    // The spies start after the voice mail count was set up, so that announcement is not counted.
    QSignalSpy own(&badges, signalList.at(counter));
    QSignalSpy total(&badges, &BadgeHandler::totalCountChanged);
    QList<int> order;
    connect(&badges, signalList.at(counter), this, [&order] { order.append(1); });
    connect(&badges, &BadgeHandler::totalCountChanged, this, [&order] { order.append(0); });

    if (counter == 0)
        timeline.setMissedCallCount(value);
    else if (counter == 1)
        timeline.setMissedChatCount(value);
    else
        timeline.setVoicemailCount(value);

    QCOMPARE(own.count(), announced);
    QCOMPARE(total.count(), announced);
    if (announced)
        QCOMPARE(order, (QList<int>{1, 0})); // the counter first, then the total
    // Only the row's own counter may move: "calls changed" expects 4, 2, 5.
    const QList<int> expected{counter == 0 ? value : 1, counter == 1 ? value : 2,
                              counter == 2 ? value : 5};
    QCOMPARE(QList<int>({badges.missedCallCount(), badges.missedChatCount(),
                         badges.voicemailCount()}),
             expected);
    disconnect(&badges, nullptr, this, nullptr); // the lambdas' lists go before the handler
}

// Reads the total from inside its own change signal, where a counter updated too late or a stale
// total would show as a wrong sum.
void TestBadgeHandler::totalIsTheSumAtEveryMoment()
{
    CoreTimelineModel timeline;
    BadgeHandler badges(&timeline, 1);
    QList<int> seen;
    connect(&badges, &BadgeHandler::totalCountChanged, this, [&] {
        QCOMPARE(badges.totalCount(),
                 badges.missedCallCount() + badges.missedChatCount() + badges.voicemailCount());
        seen.append(badges.totalCount());
    });
    timeline.setMissedCallCount(2);
    timeline.setVoicemailCount(3);
    timeline.setMissedChatCount(10);
    timeline.setMissedCallCount(0);
    // Two calls give 2, three voice mails 5, ten chats 15, and the calls going back to 0 leave 13.
    QCOMPARE(seen, (QList<int>{2, 5, 15, 13}));
    // Read by name as well, the way QML reaches the property.
    QCOMPARE(badges.property("totalCount").toInt(), 13);
    // The list of seen totals is destroyed before the handler, whose destructor emits once more.
    disconnect(&badges, nullptr, this, nullptr);
}

// The update slots act only when the timeline is their sender. Called through another object's
// signal, or directly, they change and announce nothing, so the total stays at the 4 read at the
// start.
void TestBadgeHandler::foreignSenderIsIgnored()
{
    CoreTimelineModel timeline;
    timeline.setMissedCallCount(4);
    BadgeHandler badges(&timeline, 1);
    QSignalSpy total(&badges, &BadgeHandler::totalCountChanged);
    QObject stranger;
    connect(&stranger, &QObject::objectNameChanged, &badges, &BadgeHandler::updateMissedCallCount);
    connect(&stranger, &QObject::objectNameChanged, &badges, &BadgeHandler::updateVoicemailCount);
    stranger.setObjectName(QStringLiteral("x"));
    badges.updateMissedChatCount(); // a direct call has no sender
    QCOMPARE(total.count(), 0);
    QCOMPARE(badges.totalCount(), 4);
}

// A handler that goes away announces a total of 0 exactly once, so whoever shows the badge can
// clear it.
void TestBadgeHandler::destructionAnnouncesZero()
{
    CoreTimelineModel timeline;
    timeline.setMissedCallCount(4);
    auto badges = std::make_unique<BadgeHandler>(&timeline, 1);
    QList<int> totals;
    // The lambda needs the raw pointer: reset() empties the unique_ptr before it deletes the
    // handler, so badges.get() would be null while the signal is emitted.
    BadgeHandler *handler = badges.get();
    connect(handler, &BadgeHandler::totalCountChanged, this,
            [&totals, handler] { totals.append(handler->totalCount()); });
    badges.reset();
    QCOMPARE(totals, QList<int>{0});
}

// Each call returns a new provider that the caller owns. The picture type is Pixmap unless another
// is passed.
void TestBadgeHandler::makesImageProviders()
{
    BadgeHandler badges(nullptr, 1);
    QCOMPARE(badges.mode(), 1);
    // The engine owns what it is given, so each registration needs its own.
    std::unique_ptr<QQuickImageProvider> first(badges.createImageProvider());
    std::unique_ptr<QQuickImageProvider> second(badges.createImageProvider());
    QVERIFY(first && second);
    QVERIFY(first.get() != second.get());
    QCOMPARE(first->imageType(), QQmlImageProviderBase::Pixmap);
    std::unique_ptr<QQuickImageProvider> image(badges.createImageProvider(QQmlImageProviderBase::Image));
    QCOMPARE(image->imageType(), QQmlImageProviderBase::Image);
}

// Signed in with the demo account, the badges show what its history and
// voice mails in the provider file hold, and follow the core's changes.
void TestBadgeHandler::countsOfTheDemoAccount()
{
    // Declared first, so it is destroyed after the session, the timeline and the handler below.
    CoreProcessGuard core;
    QFile file(QStringLiteral(":/commscore/provider.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject demo =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("accounts")).toArray().at(0).toObject();
    // Counted from the same file the core loads below, so edited demo data moves the expected
    // numbers too.
    int missedCalls = 0;
    int unreadChats = 0;
    for (const QJsonValue entry : demo.value(QStringLiteral("history")).toArray()) {
        const QJsonObject object = entry.toObject();
        const bool unread = object.value(QStringLiteral("unread")).toBool();
        // A call counts only when it is both unread and missed. An entry of another kind counts as
        // a chat when it is unread.
        if (object.value(QStringLiteral("kind")).toString() == QLatin1String("call"))
            missedCalls += unread && object.value(QStringLiteral("missed")).toBool() ? 1 : 0;
        else
            unreadChats += unread ? 1 : 0;
    }
    int newVoiceMails = 0;
    for (const QJsonValue entry : demo.value(QStringLiteral("voiceMails")).toArray())
        newVoiceMails += entry.toObject().value(QStringLiteral("unread")).toBool() ? 1 : 0;
    // With a count of zero in the file, a handler that never left zero would pass the comparisons
    // below.
    QVERIFY(missedCalls > 0);
    QVERIFY(unreadChats > 0);
    QVERIFY(newVoiceMails > 0);

    QVERIFY(CoreControl::loadProviderFile(QStringLiteral(":/commscore/provider.json")));
    CoreControl::setStepInterval(0);
    QObject owner;
    auto *session = new CoreSession(&owner);
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(session->start(data.filePath(QStringLiteral("session")), data.filePath(QStringLiteral("cache"))));
    QVERIFY(session->loginHandler()->signIn(demo.value(QStringLiteral("userName")).toString(),
                                            demo.value(QStringLiteral("password")).toString()));
    // The account appears some time after signIn() has returned, so it is waited for.
    QTRY_VERIFY(session->account());
    CoreAccount *account = session->account();

    CoreTimelineModel timeline(account, account->coreServiceRef(), 1);
    timeline.applyConfiguration157();
    BadgeHandler badges(&timeline, 1);
    QCOMPARE(badges.missedCallCount(), missedCalls);
    QCOMPARE(badges.missedChatCount(), unreadChats);
    // The voice mails arrive when the core announces them.
    QTRY_COMPARE(badges.voicemailCount(), newVoiceMails);
    QCOMPARE(badges.totalCount(), missedCalls + unreadChats + newVoiceMails);

    CoreTimelineRecord voiceMail;
    voiceMail.id = QStringLiteral("badge-test");
    voiceMail.time = QDateTime::currentDateTimeUtc();
    voiceMail.address = QStringLiteral("+1 555 0150");
    voiceMail.unread = true;
    // The new voice mail must be counted by the time the call returns; the next line does not
    // wait.
    QCOMPARE(CoreControl::addVoiceMail(voiceMail), 1);
    QCOMPARE(badges.voicemailCount(), newVoiceMails + 1);
    timeline.deleteEntry(voiceMail.id);
    QCOMPARE(badges.voicemailCount(), newVoiceMails);

    // Leaving the call list with a time mark: the missed calls were seen.
    timeline.setTimeMark(QDateTime::currentDateTimeUtc());
    timeline.refresh();
    QCOMPARE(badges.missedCallCount(), 0);
    // Only the missed calls are cleared by the time mark. Chats and voice mails keep their
    // numbers.
    QCOMPARE(badges.totalCount(), unreadChats + newVoiceMails);
}

QTEST_MAIN(TestBadgeHandler)
#include "tst_badgehandler.moc"
