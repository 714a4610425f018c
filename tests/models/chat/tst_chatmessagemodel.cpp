// The message list of a chat: the chat's messages, the client's notices and
// the file transfers in one model, ordered and grouped by the proxy (runs of
// one sender, days, the new-messages line after everything of its moment),
// older history paged in above without moving what is shown, texts from
// outside kept as plain text and out of the log, and received programs and
// scripts never handed to the desktop.

#include "commscore/account/AccountContext.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/chat/ParticipantKeySource.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/calls/Call.h"
#include "models/chat/ChatMessageModel.h"
#include "models/chat/ChatMessageProxy.h"
#include "models/chat/ChatMessageStore.h"
#include "platform/LogSystem.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/window/SharedHelpers.h"
#include "tests/support/UrlRecorder.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QDateTime base = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

CoreChatMessage message(const QString &id, const QString &sender, qint64 secondsAfterBase,
                        const QString &text = QStringLiteral("text"), const QString &parentId = QString())
{
    CoreChatMessage made;
    made.id = id;
    made.senderId = sender;
    made.direction = sender.isEmpty() ? CoreChatMessage::Outgoing : CoreChatMessage::Incoming;
    made.time = base.addSecs(secondsAfterBase);
    made.text = text;
    made.parentId = parentId;
    return made;
}

// The message, passed on from someone else or marked urgent.
CoreChatMessage forwarded(CoreChatMessage made)
{
    made.forwarded = true;
    return made;
}

CoreChatMessage urgent(CoreChatMessage made)
{
    made.urgent = true;
    return made;
}

// A chat of the account with its model and proxies, as a page gets them.
struct Fixture
{
    Fixture()
        : context(QStringLiteral("me@lumeris.test"), {})
        , chat(QStringLiteral("c-1"), ChatConversation::OneToOne, {QStringLiteral("c-1")})
    {
        context.addContact(QStringLiteral("c-1"), QStringLiteral("sam@lumeris.test"), QStringLiteral("Sam Okafor"))
            ->setContactKey(1);
        context.addContact(QStringLiteral("c-2"), QStringLiteral("lena@lumeris.test"), QStringLiteral("Lena Fischer"))
            ->setContactKey(2);
        chat.setStepDelayMs(0);
    }
    void build()
    {
        model = std::make_unique<ChatMessageModel>(chat.chatModel(), chat.transfers(), nullptr, &context);
        model->setConversation(&chat);
        proxy = std::make_unique<ChatMessageProxy>();
        proxy->setSourceModel(model.get());
        proxy->sort(0);
        modelTester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxyTester = std::make_unique<QAbstractItemModelTester>(
            proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    QVariant at(int row, int role) const { return proxy->index(row, 0).data(role); }
    QString flags(int role) const
    {
        QString text;
        for (int row = 0; row < proxy->rowCount(); ++row)
            text += at(row, role).toBool() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }

    AccountContext context;
    ChatConversation chat;
    std::unique_ptr<ChatMessageModel> model;
    std::unique_ptr<ChatMessageProxy> proxy;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
};

// Names the participants of a session by ids of its own.
class SessionNames : public ParticipantKeySource
{
public:
    QString participantKey(const QString &participantId) const override { return keys.value(participantId); }
    QHash<QString, QString> keys;
};

} // namespace

Q_DECLARE_METATYPE(CoreChatMessage)

class TestChatMessageModel : public QObject
{
    Q_OBJECT

private slots:
    void sourcesJoinInTimeOrder();
    void runsOfOneSender_data();
    void runsOfOneSender();
    void newMessagesLine();
    void runsJoinAgainWhenTheLineGoes();
    void olderHistoryComesInAbove();
    void noticesChangedInPlaceReachTheViews();
    void aChatThatGoesEmptiesTheList();
    void hostileTextsStayPlainAndOutOfTheLog_data();
    void hostileTextsStayPlainAndOutOfTheLog();
    void sharedLinks_data();
    void sharedLinks();
    void receivedProgramsAreNeverOpened_data();
    void receivedProgramsAreNeverOpened();
    void receivedFilesAreTakenOnlyWhileOffered();
    void typingNotice();
    void threadFilter();
    void participantStateNotices_data();
    void participantStateNotices();
    void sharedLinksOfTheChatBecomeNotices();
    void callNotices_data();
    void callNotices();
    void fixedNotices();
    void shareNotices_data();
    void shareNotices();
    void fileSizeLimit();
    void withdrawnMessagesShowTheFixedText();
    void membersWhoGoAreSaid();
    void membersAddedByOthersAreSaid();
    void chatNoticeUnlessGlobalMode_data();
    void chatNoticeUnlessGlobalMode();
    void fileWaitingToBeAccepted_data();
    void fileWaitingToBeAccepted();
    void appendingToTheFileJustSent_data();
    void appendingToTheFileJustSent();
    void nameSourceKeysTheLookUp();
    void groupChatsLoadTheTransfersOfTheLoadedSpan();
};

void TestChatMessageModel::sourcesJoinInTimeOrder()
{
    Fixture f;
    f.chat.chatModel()->setThread({message("m1", "c-1", 0), message("m2", QString(), 30),
                                    message("m3", "c-1", 24 * 3600)});
    f.chat.transfers()->addTransfer(new FileTransfer("f1", "c-1", "agenda.pdf", 4096, FileTransfer::Incoming,
                                                     base.addSecs(30)),
                                    false);
    f.build();
    f.model->store()->addOrUpdateRow("notice", base.addSecs(10).toLocalTime(), base.addSecs(10), false, false);
    // In the model: messages, notices, transfers.
    QCOMPARE(f.model->rowCount(), 5);
    QCOMPARE(f.model->index(3).data(ChatMessageModel::ItemTypeRole).toInt(), int(ChatMessageModel::TypeInfoMessage));
    QCOMPARE(f.model->index(4).data(ChatMessageModel::ItemTypeRole).toInt(), int(ChatMessageModel::TypeFileTransfer));

    // In the proxy: by time; the file before the message of its moment.
    QStringList order;
    for (int row = 0; row < f.proxy->rowCount(); ++row)
        order << f.at(row, ChatMessageModel::ItemTypeRole).toString() + f.at(row, ChatMessageModel::MessageIdRole).toString();
    QCOMPARE(order, (QStringList{"0m1", "1", "2f1", "0m2", "0m3"}));
    QCOMPARE(f.at(0, ChatMessageModel::SenderRole).toString(), QStringLiteral("Sam Okafor"));
    QCOMPARE(f.at(3, ChatMessageModel::SenderRole).toString(), f.model->ownName());
    QCOMPARE(f.at(2, ChatMessageModel::SenderRole).toString(), QStringLiteral("Sam Okafor"));
    // The day of each row, for the day separators.
    QCOMPARE(f.at(0, ChatMessageModel::DateRole).toDate(), base.toLocalTime().date());
    QCOMPARE(f.at(4, ChatMessageModel::DateRole).toDate(), base.toLocalTime().date().addDays(1));
    QCOMPARE(f.proxy->roleNames().value(ChatMessageModel::DateRole), QByteArray("date"));
    QCOMPARE(f.proxy->roleNames().value(ChatMessageModel::ForwardedRole), QByteArray("isForwarded"));
    QCOMPARE(f.proxy->roleNames().value(ChatMessageModel::UrgentRole), QByteArray("isUrgent"));
    QCOMPARE(f.proxy->getIndexOfMessage("M3"), 4);
    QCOMPARE(f.proxy->getIndexOfMessage("m9"), -1);

    // A new message lands last; the row before it learns it no longer ends
    // its run, after the current event.
    QSignalSpy changed(f.proxy.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(f.chat.receiveMessage("c-1", "later"));
    QCOMPARE(f.proxy->rowCount(), 6);
    QCOMPARE(f.at(5, ChatMessageModel::MessageTextRole).toString(), QStringLiteral("later"));
    QTRY_VERIFY(!changed.isEmpty());
    QCOMPARE(changed.constLast().at(0).toModelIndex().row(), 4);
    QCOMPARE(changed.constLast().at(2).value<QVector<int>>(),
             (QVector<int>{ChatMessageProxy::IsFirstMessageRole, ChatMessageProxy::IsLastMessageRole}));
}

void TestChatMessageModel::runsOfOneSender_data()
{
    QTest::addColumn<QVector<CoreChatMessage>>("messages");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("59 s apart: one run") << QVector<CoreChatMessage>{message("a", "c-1", 0), message("b", "c-1", 59)}
                                         << false << "10" << "01";
    QTest::newRow("61 s apart: two runs") << QVector<CoreChatMessage>{message("a", "c-1", 0), message("b", "c-1", 61)}
                                          << false << "11" << "11";
    QTest::newRow("another sender") << QVector<CoreChatMessage>{message("a", "c-1", 0), message("b", QString(), 1),
                                                                message("c", QString(), 2)}
                                    << false << "110" << "101";
    QTest::newRow("a reply starts a run")
        << QVector<CoreChatMessage>{message("a", "c-1", 0), message("b", "c-1", 1), message("c", "c-1", 2, "x", "b")}
        << false << "101" << "011";
    QTest::newRow("a forwarded message starts a run")
        << QVector<CoreChatMessage>{message("a", "c-1", 0), forwarded(message("b", "c-1", 1)), message("c", "c-1", 2)}
        << false << "110" << "101";
    QTest::newRow("an urgent message starts a run")
        << QVector<CoreChatMessage>{message("a", "c-1", 0), message("b", "c-1", 1), urgent(message("c", "c-1", 2))}
        << false << "101" << "011";
    QTest::newRow("the first message's own flags change nothing")
        << QVector<CoreChatMessage>{urgent(forwarded(message("a", "c-1", 0))), message("b", "c-1", 1)} << false
        << "10" << "01";
    // The notice comes at 30 s: it and both its neighbours stand alone on that side.
    QTest::newRow("a notice splits a run")
        << QVector<CoreChatMessage>{message("a", "c-1", 0), message("b", "c-1", 40)} << true << "111" << "111";
}

void TestChatMessageModel::runsOfOneSender()
{
    QFETCH(QVector<CoreChatMessage>, messages);
    QFETCH(bool, notice);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Fixture f;
    f.chat.chatModel()->setThread(messages);
    f.build();
    if (notice)
        f.model->store()->addOrUpdateRow("notice", base.addSecs(30).toLocalTime(), base.addSecs(30), false, false);
    QCOMPARE(f.flags(ChatMessageProxy::IsFirstMessageRole), first);
    QCOMPARE(f.flags(ChatMessageProxy::IsLastMessageRole), last);
}

void TestChatMessageModel::newMessagesLine()
{
    Fixture f;
    f.chat.chatModel()->setThread({message("m1", "c-1", 0)});
    f.build();
    f.chat.chatModel()->setLastVisibleDate(QDateTime::currentDateTimeUtc().addSecs(3600));
    // Nothing unread: no line.
    f.model->calculateNewMessagesBannerTime(true, true, false);
    QCOMPARE(f.proxy->rowCount(), 1);
    // Seen at the end of an active chat: no line either.
    QVERIFY(f.chat.receiveMessage("c-1", "one"));
    f.model->calculateNewMessagesBannerTime(false, true, true);
    QCOMPARE(f.proxy->rowCount(), 2);

    f.model->calculateNewMessagesBannerTime(false, false, false);
    QCOMPARE(f.proxy->rowCount(), 3);
    const QDateTime bannerTime = f.model->store()->bannerTime();
    QVERIFY(bannerTime.isValid());
    // The line comes before the first new message and after everything else of its moment.
    QCOMPARE(f.at(1, ChatMessageModel::ItemTypeRole).toInt(), int(ChatMessageModel::TypeNewMessagesBanner));
    QCOMPARE(f.at(2, ChatMessageModel::MessageTextRole).toString(), QStringLiteral("one"));
    QCOMPARE(f.flags(ChatMessageProxy::IsFirstMessageRole), QStringLiteral("111"));

    // It never moves, and it stays below new notices and messages in the model.
    QVERIFY(f.chat.receiveMessage("c-1", "two"));
    f.model->calculateNewMessagesBannerTime(true, false, false);
    QCOMPARE(f.model->store()->bannerTime(), bannerTime);
    f.model->store()->addNotice("notice");
    QCOMPARE(f.model->index(f.model->rowCount() - 1).data(ChatMessageModel::ItemTypeRole).toInt(),
             int(ChatMessageModel::TypeNewMessagesBanner));
    f.model->removeNewMessagesBanner();
    QVERIFY(!f.model->store()->bannerTime().isValid());
    QCOMPARE(f.proxy->rowCount(), 4);
}

void TestChatMessageModel::runsJoinAgainWhenTheLineGoes()
{
    Fixture f;
    f.chat.chatModel()->setThread({message("m1", "c-1", 0), message("m2", "c-1", 20), message("m3", "c-1", 40)});
    f.build();
    f.model->store()->setBannerTime(base.addSecs(10));
    QCOMPARE(f.flags(ChatMessageProxy::IsFirstMessageRole), QStringLiteral("1110"));
    QCOMPARE(f.flags(ChatMessageProxy::IsLastMessageRole), QStringLiteral("1101"));

    // Views hear of both new neighbours: the name above m2 and the time
    // below m1 go.
    QCoreApplication::processEvents();
    QSignalSpy changed(f.proxy.get(), &QAbstractItemModel::dataChanged);
    f.model->removeNewMessagesBanner();
    QCOMPARE(f.flags(ChatMessageProxy::IsFirstMessageRole), QStringLiteral("100"));
    QCOMPARE(f.flags(ChatMessageProxy::IsLastMessageRole), QStringLiteral("001"));
    QTRY_COMPARE(changed.count(), 2);
    QSet<int> refreshed;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        QCOMPARE(signal.at(2).value<QVector<int>>(),
                 (QVector<int>{ChatMessageProxy::IsFirstMessageRole, ChatMessageProxy::IsLastMessageRole}));
        refreshed.insert(signal.at(0).toModelIndex().row());
    }
    QCOMPARE(refreshed, (QSet<int>{0, 1}));
}

void TestChatMessageModel::olderHistoryComesInAbove()
{
    Fixture f;
    QVector<CoreChatMessage> thread;
    for (int i = 0; i < 45; ++i)
        thread.append(message(QStringLiteral("m%1").arg(i), i % 3 ? "c-1" : QString(), 120 * i));
    f.chat.chatModel()->setThread(thread);
    f.build();
    QCOMPARE(f.proxy->rowCount(), CoreChatMessageModel::PageSize);
    const QPersistentModelIndex shown = f.proxy->index(0, 0);
    QCOMPARE(shown.data(ChatMessageModel::MessageIdRole).toString(), QStringLiteral("m25"));

    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    QSignalSpy reset(f.proxy.get(), &QAbstractItemModel::modelReset);
    QSignalSpy layout(f.proxy.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy inserted(f.proxy.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy loading(f.model.get(), &ChatMessageModel::loadingMoreHistoryChanged);
    f.model->updateVisibleMessageIds("m25", "m44", true);
    QCOMPARE(loading.count(), 1);
    QVERIFY(f.model->loadingMoreHistory());
    QTRY_COMPARE(loading.count(), 2);
    QCOMPARE(loading.at(1).at(0).toBool(), false);
    QCOMPARE(f.proxy->rowCount(), 2 * CoreChatMessageModel::PageSize);
    // Rows came in above, in one batch; what was shown is still there, one page lower.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(layout.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), CoreChatMessageModel::PageSize - 1);
    QVERIFY(shown.isValid());
    QCOMPARE(shown.row(), CoreChatMessageModel::PageSize);
    // With 10 or more rows and the newest message loaded, opening asks for nothing.
    f.model->loadRecentMessages();
    QVERIFY(!f.model->loadingMoreHistory());
}

void TestChatMessageModel::noticesChangedInPlaceReachTheViews()
{
    Fixture f;
    f.chat.chatModel()->setThread({message("m1", "c-1", 0), message("m2", "c-1", 1)});
    f.build();
    ChatMessageStore *store = f.model->store();
    store->addOrUpdateRow("uploading", base.toLocalTime(), base, false, false, "upload");
    store->addOrUpdateRow("other", base.toLocalTime(), base, false, false);
    QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
    store->addOrUpdateRow("uploaded", base.toLocalTime(), base, false, false, "upload");
    QCOMPARE(f.model->rowCount(), 4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(f.model->index(2).data().toString(), QStringLiteral("uploaded"));

    QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
    store->clearRows();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.model->rowCount(), 2);
    QCOMPARE(f.proxy->rowCount(), 2);
}

void TestChatMessageModel::aChatThatGoesEmptiesTheList()
{
    auto chat = std::make_unique<CoreChatMessageModel>();
    chat->setThread({message("m1", "c-1", 0), message("m2", "c-1", 1)});
    ChatMessageModel model(chat.get(), nullptr, nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.store()->addNotice("notice");
    QCOMPARE(model.rowCount(), 3);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    chat.reset();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    // Later notices are not announced for rows the list does not have.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.store()->addNotice("notice");
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestChatMessageModel::hostileTextsStayPlainAndOutOfTheLog_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << QStringLiteral("<b>bold</b><img src=\"http://127.0.0.1:9/x.png\"><h1>big</h1>");
    QTest::newRow("script") << QStringLiteral("<script>Qt.openUrlExternally('file:///etc/passwd')</script>");
    QTest::newRow("1 MB") << QString(1024 * 1024, QLatin1Char('w'));
    QTest::newRow("bidi controls") << QStringLiteral("abc\u202Egnp.exe\u2066x\u2069");
    QTest::newRow("invalid UTF-8") << QString::fromUtf8("ok \xC3\x28 \xF0\x28\x8C\xBC end");
}

void TestChatMessageModel::hostileTextsStayPlainAndOutOfTheLog()
{
    QFETCH(QString, text);
    const int level = LogSystem::minimumLevel();
    LogSystem::setMinimumLevel(0);
    MemoryLogAppender log;
    Fixture f;
    f.build();
    QVERIFY(f.chat.receiveMessage("c-1", text));
    f.model->store()->addParticipantInfo(text);
    f.model->setTypingParticipants({text});
    f.model->onParticipantNameChanged(1, text);
    LogSystem::setMinimumLevel(level);

    // The message comes through exactly as it was sent.
    QCOMPARE(f.at(0, ChatMessageModel::MessageTextRole).toString(), text);
    QCOMPARE(f.at(0, Qt::DisplayRole).toString(), text);
    // A notice escapes it: no markup of the text gets through.
    const QString notice = f.at(1, Qt::DisplayRole).toString();
    QVERIFY(notice.contains(text.toHtmlEscaped()));
    QVERIFY(!text.contains(QLatin1Char('<')) || !notice.contains(text));
    // The log has seen lengths only.
    const QString sample = text.left(12);
    QVERIFY(!log.entries().isEmpty());
    for (const LogEntry &entry : log.entries())
        QVERIFY2(!entry.message.contains(sample), qPrintable(entry.message.left(200)));
}

void TestChatMessageModel::sharedLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("markup");
    QTest::newRow("https") << "https://docs.lumeris.test/a?b=1&c=2"
                           << "<a href=\"https://docs.lumeris.test/a?b=1&amp;c=2\">https://docs.lumeris.test/a?b=1&amp;c=2</a>";
    QTest::newRow("http in capitals") << "HTTP://lumeris.test/" << "<a href=\"http://lumeris.test/\">HTTP://lumeris.test/</a>";
    QTest::newRow("quote in the address") << "https://x.test/\"><b>hi</b>"
                                          << "https://x.test/&quot;&gt;&lt;b&gt;hi&lt;/b&gt;";
    QTest::newRow("javascript") << "javascript:alert(1)" << "javascript:alert(1)";
    QTest::newRow("file") << "file:///etc/passwd" << "file:///etc/passwd";
    QTest::newRow("custom scheme with markup") << "app://x/<i>" << "app://x/&lt;i&gt;";
    QTest::newRow("no host") << "https:///path" << "https:///path";
}

void TestChatMessageModel::sharedLinks()
{
    QFETCH(QString, address);
    QFETCH(QString, markup);
    QCOMPARE(ChatMessageStore::linkMarkup(address), markup);
    Fixture f;
    f.build();
    f.model->store()->addLinkInfo("c-1", address);
    const QString notice = f.at(0, Qt::DisplayRole).toString();
    QVERIFY(notice.contains(markup));
    QVERIFY(notice.contains(QStringLiteral("<b>Sam Okafor</b>")));
}

void TestChatMessageModel::receivedProgramsAreNeverOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("opened");
    QTest::newRow("text") << "notes.txt" << QByteArray("meeting notes\n") << false << true;
    QTest::newRow("shell script") << "notes.sh" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << false;
    QTest::newRow("script without a suffix") << "notes" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << false;
    QTest::newRow("program") << "report" << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0", 18) << false << false;
    QTest::newRow("windows program") << "setup.EXE" << QByteArray("MZ\x90\0") << false << false;
    QTest::newRow("desktop entry") << "open.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << false << false;
    QTest::newRow("execute bit") << "data.txt" << QByteArray("plain\n") << true << false;
}

void TestChatMessageModel::receivedProgramsAreNeverOpened()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, opened);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture f;
    f.build();
    FileTransfer *transfer = f.chat.offerFile("c-1", name, content.size());
    QVERIFY(transfer && transfer->accept(folder.path()) && transfer->receiveData(content));
    QFile file(transfer->localPath());
    QVERIFY(file.exists());
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    // The received notice names the file, escaped.
    QCOMPARE(f.at(f.proxy->rowCount() - 1, ChatMessageModel::ItemTypeRole).toInt(),
             int(ChatMessageModel::TypeInfoMessage));

    UrlRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    f.model->openFileClicked(transfer->transferId());
    f.model->openFileClicked(QStringLiteral("no such transfer"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(desktop.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(desktop.urls.constFirst(), QUrl::fromLocalFile(transfer->localPath()));
    // A refusal is said in the chat, naming the file.
    QCOMPARE(f.model->store()->rowCount(), opened ? 1 : 2);
    if (!opened)
        QVERIFY(f.model->store()->index(1).data().toString().contains(ChatMessageStore::nameMarkup(name)));
}

void TestChatMessageModel::receivedFilesAreTakenOnlyWhileOffered()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture f;
    f.build();
    FileTransfer *transfer = f.chat.offerFile("c-1", "plan.pdf", 5);
    FileTransfer *declined = f.chat.offerFile("c-1", "notes.txt", 5);
    FileTransfer *sent = f.chat.sendFile(folder.filePath(QStringLiteral("mine.txt")));
    QVERIFY(transfer && declined && sent);

    // Only a local folder takes a file.
    for (const QVariant &nowhere : {QVariant(QUrl("https://files.example.test/in")), QVariant(QString())}) {
        f.model->saveFileClicked(transfer->transferId(), nowhere);
        QCOMPARE(transfer->state(), int(FileTransfer::Offered));
    }
    // A file the user sends is no one's to accept here.
    f.model->acceptFileClicked(sent->transferId());
    f.model->declineFileClicked(sent->transferId());
    QCOMPARE(sent->state(), int(FileTransfer::Offered));
    f.model->acceptFileClicked(QStringLiteral("no such transfer"));

    f.model->saveFileClicked(transfer->transferId(), folder.path());
    QTRY_COMPARE(transfer->state(), int(FileTransfer::Completed));
    QCOMPARE(transfer->localPath(), folder.path() + QStringLiteral("/plan.pdf"));
    // Once taken, a second click changes nothing.
    f.model->declineFileClicked(transfer->transferId());
    f.model->saveFileClicked(transfer->transferId(), QUrl::fromLocalFile(folder.path()));
    QCOMPARE(transfer->state(), int(FileTransfer::Completed));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.pdf"});

    // Turned down by the user: said so, naming the sender.
    f.model->declineFileClicked(declined->transferId());
    QCOMPARE(declined->state(), int(FileTransfer::Declined));
    QCOMPARE(f.model->store()->index(f.model->store()->rowCount() - 1).data().toString(),
             QStringLiteral("You declined the file from <b>Sam Okafor</b>"));
}

void TestChatMessageModel::participantStateNotices_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("notice");
    QTest::newRow("removed") << 2 << 2 << "<b>Kim &lt;K&gt;</b> was removed from the chat at ";
    QTest::newRow("left") << 2 << 0 << "<b>Kim &lt;K&gt;</b> left the chat at ";
    QTest::newRow("joined") << 1 << 0 << "<b>Kim &lt;K&gt;</b> joined the chat at ";
    QTest::newRow("invited") << 1 << 2 << "<b>Kim &lt;K&gt;</b> was invited to the chat at ";
    QTest::newRow("invited, other reason") << 0 << 7 << "<b>Kim &lt;K&gt;</b> was invited to the chat at ";
}

void TestChatMessageModel::participantStateNotices()
{
    QFETCH(int, state);
    QFETCH(int, reason);
    QFETCH(QString, notice);
    Fixture f;
    f.build();
    f.model->store()->addParticipantStateInfo(QStringLiteral("Kim <K>"), state, reason);
    QCOMPARE(f.proxy->rowCount(), 1);
    QVERIFY2(f.at(0, Qt::DisplayRole).toString().startsWith(notice), qPrintable(f.at(0, Qt::DisplayRole).toString()));
    QCOMPARE(f.at(0, ChatMessageModel::ItemTypeRole).toInt(), int(ChatMessageModel::TypeInfoMessage));
}

void TestChatMessageModel::sharedLinksOfTheChatBecomeNotices()
{
    Fixture f;
    f.build();
    f.model->connectChatSignals(&f.chat);
    // Connected once, however often the owner asks.
    f.model->connectChatSignals(&f.chat);
    QVERIFY(f.chat.receiveMessage(QStringLiteral("c-1"), QStringLiteral("look: https://lumeris.test/<b>")));
    QCOMPARE(f.model->rowCount(), 2);
    const QString notice = f.model->index(1).data().toString();
    QVERIFY2(notice.startsWith(QStringLiteral("<b>Sam Okafor</b> shared a link")), qPrintable(notice));
    QVERIFY(notice.endsWith(QStringLiteral("<a href=\"https://lumeris.test/\">https://lumeris.test/</a>")));

    f.model->disconnectSource(&f.chat);
    QVERIFY(f.chat.receiveMessage(QStringLiteral("c-1"), QStringLiteral("https://lumeris.test/2")));
    QCOMPARE(f.model->rowCount(), 3);
    QCOMPARE(f.model->store()->rowCount(), 1);
}

void TestChatMessageModel::callNotices_data()
{
    QTest::addColumn<bool>("skipPartyChange");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("party changes said") << false
                                        << QStringList{"<b>Sam Okafor</b> left the chat at ",
                                                       "<b>Lena Fischer</b> joined the chat at ",
                                                       "This call is being recorded."};
    QTest::newRow("party changes skipped") << true << QStringList{"This call is being recorded."};
}

void TestChatMessageModel::callNotices()
{
    QFETCH(bool, skipPartyChange);
    QFETCH(QStringList, notices);
    Fixture f;
    f.build();
    Call call;
    call.setRemoteParty(QStringLiteral("c-1"));
    f.model->connectSessionSignals(&call, skipPartyChange);
    f.model->connectSessionSignals(&call, skipPartyChange);
    call.setRemoteParty(QStringLiteral("c-2"));
    call.setRecordingState(Call::NotRecording);
    call.setRecordingState(Call::Recording);
    // Nobody but the call says it is recorded.
    f.model->store()->addSessionNotice();
    QCOMPARE(f.model->rowCount(), notices.size());
    for (int row = 0; row < notices.size(); ++row)
        QVERIFY2(f.model->index(row).data().toString().startsWith(notices.at(row)),
                 qPrintable(f.model->index(row).data().toString()));

    f.model->disconnectSource(&call);
    call.setRemoteParty(QStringLiteral("c-1"));
    call.setRecordingState(Call::NotRecording);
    call.setRecordingState(Call::Recording);
    QCOMPARE(f.model->rowCount(), notices.size());
}

void TestChatMessageModel::shareNotices_data()
{
    // Steps: "state N" (the share's state), "limit S" (the provider reports
    // the time limit after S seconds), "limited S" (the same from a share
    // under a limit), "fixed" (a failure), "sharer NAME" (who shares now;
    // no name: nobody), "detach" (the share ends).
    QTest::addColumn<int>("stateBefore");
    QTest::addColumn<QStringList>("steps");
    // The notices, each time of day written as TIME.
    QTest::addColumn<QStringList>("notices");
    const QString ownStarted = QStringLiteral("You started sharing your screen at TIME");
    const QString ownStopped = QStringLiteral("You stopped sharing your screen at TIME");
    QTest::newRow("own share from the selection to its end")
        << 0 << QStringList{"state 7", "state 5", "state 0"} << QStringList{ownStarted, ownStopped};
    QTest::newRow("a new target keeps the own share running")
        << 0 << QStringList{"state 5", "state 6", "state 5", "state 6", "state 5"} << QStringList{ownStarted};
    QTest::newRow("own share whose object goes")
        << 0 << QStringList{"state 5", "detach"} << QStringList{ownStarted, ownStopped};
    QTest::newRow("own share running before the chat came")
        << 5 << QStringList{"state 6", "state 5", "detach"} << QStringList{ownStopped};
    QTest::newRow("an ended share tells nothing more")
        << 0 << QStringList{"detach", "state 5", "limited 120", "fixed"} << QStringList{};
    QTest::newRow("time limit only of a share under a limit")
        << 5 << QStringList{"limit 600", "limited 150"}
        << QStringList{"The screen share stopped at TIME at its time limit of 2 minute(s)"};
    QTest::newRow("failure") << 5 << QStringList{"fixed"} << QStringList{"The screen share failed at TIME"};
    QTest::newRow("sharers come and go")
        << 0 << QStringList{"sharer Sam Okafor", "sharer Sam Okafor", "sharer <i>Eve</i>", "sharer"}
        << QStringList{"<b>Sam Okafor</b> started sharing their screen at TIME",
                       "<b>Sam Okafor</b> stopped sharing their screen at TIME",
                       "<b>&lt;i&gt;Eve&lt;/i&gt;</b> started sharing their screen at TIME",
                       "<b>&lt;i&gt;Eve&lt;/i&gt;</b> stopped sharing their screen at TIME"};
    QTest::newRow("nobody was sharing") << 0 << QStringList{"sharer"} << QStringList{};
}

void TestChatMessageModel::shareNotices()
{
    QFETCH(int, stateBefore);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, notices);
    Fixture f;
    f.build();
    ShareBase share;
    share.setState(stateBefore);
    f.model->attachShare(&share);
    f.model->attachShare(&share);
    for (const QString &step : steps) {
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("state "))) {
            share.setState(argument.toInt());
        } else if (step.startsWith(QLatin1String("limit"))) {
            share.setTimeLimited(step.startsWith(QLatin1String("limited ")));
            share.reportTimeLimit(argument.toUInt());
        } else if (step == QLatin1String("fixed")) {
            share.reportFixedError();
        } else if (step.startsWith(QLatin1String("sharer"))) {
            f.model->setSharerName(argument);
        } else if (step == QLatin1String("detach")) {
            f.model->attachShare(nullptr);
        }
    }
    const QRegularExpression time(QStringLiteral("\\b\\d{1,2}:\\d{2}( [AP]M)?"));
    QStringList texts;
    for (int row = 0; row < f.model->rowCount(); ++row) {
        QCOMPARE(f.model->index(row).data(ChatMessageModel::ItemTypeRole).toInt(),
                 int(ChatMessageModel::TypeInfoMessage));
        texts << f.model->index(row).data().toString().replace(time, QStringLiteral("TIME"));
    }
    QCOMPARE(texts, notices);
}

void TestChatMessageModel::fixedNotices()
{
    Fixture f;
    f.build();
    f.model->addInfoMessageA();
    f.model->addInfoMessageB();
    f.model->addInfoMessageC();
    f.model->store()->addChatNotice();
    QCOMPARE(f.model->rowCount(), 4);
    QStringList texts;
    for (int row = 0; row < 4; ++row) {
        const QModelIndex at = f.model->index(row);
        QCOMPARE(at.data(ChatMessageModel::ItemTypeRole).toInt(), int(ChatMessageModel::TypeInfoMessage));
        // Only the notice about files not sent offers to read more.
        QCOMPARE(at.data(ChatMessageStore::ShowReadMoreLinkRole).toBool(), row == 0);
        QVERIFY(at.data(ChatMessageModel::TimestampRole).toDateTime().isValid());
        texts.append(at.data().toString());
    }
    QCOMPARE(texts.removeDuplicates(), 0);
}

void TestChatMessageModel::fileSizeLimit()
{
    FileTransfer transfer(QStringLiteral("t-1"), QStringLiteral("c-1"), QStringLiteral("a.txt"), 10,
                          FileTransfer::Incoming, base);
    QObject other;
    QVERIFY(!ChatMessageModel::isFileSizeTooLarge(nullptr, FileTransfer::MaximumFileSize + 1, true));
    QVERIFY(!ChatMessageModel::isFileSizeTooLarge(&other, FileTransfer::MaximumFileSize + 1, true));
    QVERIFY(!ChatMessageModel::isFileSizeTooLarge(&transfer, FileTransfer::MaximumFileSize, true));
    QVERIFY(ChatMessageModel::isFileSizeTooLarge(&transfer, FileTransfer::MaximumFileSize + 1, false));
}

void TestChatMessageModel::withdrawnMessagesShowTheFixedText()
{
    Fixture f;
    f.chat.chatModel()->setThread({message("m1", "c-1", 0, "first"), message("m2", "c-1", 1, "oops"),
                                   message("m3", "c-1", 2, "third")});
    f.build();
    QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(!f.chat.chatModel()->withdrawMessage(QStringLiteral("none")));
    QVERIFY(f.chat.chatModel()->withdrawMessage(QStringLiteral("m2")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
    for (int role : {int(Qt::DisplayRole), int(ChatMessageModel::MessageTextRole)}) {
        QCOMPARE(f.at(1, role).toString(), translatedFixedText());
        QCOMPARE(f.at(0, role).toString(), QStringLiteral("first"));
    }
    QVERIFY(f.at(1, ChatMessageModel::WithdrawnRole).toBool());
    QCOMPARE(f.chat.chatModel()->message(QStringLiteral("m2"))->text, QString());
    // The selection of the whole chat holds no text of it either.
    const TextSelectionHelper::SelectionMap selection = f.model->getWholeSelection();
    QCOMPARE(selection.value(1)->text(), translatedFixedText());
    qDeleteAll(selection);
}

void TestChatMessageModel::membersWhoGoAreSaid()
{
    Fixture f;
    f.build();
    f.chat.addMember(QStringLiteral("c-2"));
    f.chat.setTyping(QStringLiteral("c-2"), true);
    QVERIFY(!f.model->typingNotification().isEmpty());
    f.chat.removeMember(QStringLiteral("c-2"), false);
    f.chat.removeMember(QStringLiteral("c-2"), false);
    f.chat.removeMember(QStringLiteral("c-1"), true);
    QVERIFY(f.model->typingNotification().isEmpty());
    QCOMPARE(f.model->rowCount(), 3);
    QVERIFY(f.at(0, Qt::DisplayRole).toString().startsWith(QStringLiteral("<b>Lena Fischer</b> joined the chat")));
    QVERIFY(f.at(1, Qt::DisplayRole).toString().startsWith(QStringLiteral("<b>Lena Fischer</b> left the chat")));
    QVERIFY(f.at(2, Qt::DisplayRole).toString().startsWith(QStringLiteral("<b>Sam Okafor</b> was removed from the chat")));
    QCOMPARE(f.chat.members(), QStringList());
}

void TestChatMessageModel::membersAddedByOthersAreSaid()
{
    Fixture f;
    f.build();
    f.chat.addMembers({QStringLiteral("c-2")});
    f.chat.addMembers({QStringLiteral("c-2"), QString()});
    // Of several added at once, the first is named.
    f.chat.addMembers({QStringLiteral("ana@example.org"), QStringLiteral("c-2"), QStringLiteral("bo@example.org")});
    QCOMPARE(f.model->rowCount(), 2);
    QVERIFY(f.at(0, Qt::DisplayRole).toString().startsWith(QStringLiteral("<b>Lena Fischer</b> was added to the chat")));
    QVERIFY(f.at(1, Qt::DisplayRole).toString().startsWith(QStringLiteral("<b>ana@example.org</b> was added to the chat")));
    QCOMPARE(f.chat.members().size(), 4);
}

void TestChatMessageModel::chatNoticeUnlessGlobalMode_data()
{
    QTest::addColumn<bool>("globalMode");
    QTest::newRow("normal") << false;
    QTest::newRow("global mode") << true;
}

void TestChatMessageModel::chatNoticeUnlessGlobalMode()
{
    QFETCH(bool, globalMode);
    CoreProcessGuard core;
    CoreControl::setGlobalMode(globalMode);
    Fixture f;
    f.build();
    f.chat.chatModel()->announceKeptMessages();
    CoreControl::setGlobalMode(false);
    QCOMPARE(f.model->rowCount(), globalMode ? 0 : 1);
}

void TestChatMessageModel::fileWaitingToBeAccepted_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("notice");
    // Said from the sender's side: the other side has to accept it.
    QTest::newRow("sent") << int(FileTransfer::Outgoing)
                          << "<b>plan&lt;b&gt;.pdf</b> is waiting for the other side to accept it";
    QTest::newRow("received") << int(FileTransfer::Incoming) << "<b>plan&lt;b&gt;.pdf</b> is waiting to be accepted";
}

void TestChatMessageModel::fileWaitingToBeAccepted()
{
    QFETCH(int, direction);
    QFETCH(QString, notice);
    Fixture f;
    f.build();
    auto *transfer = new FileTransfer(QStringLiteral("t-1"), QString(), QStringLiteral("plan<b>.pdf"), 10,
                                      FileTransfer::Direction(direction), base);
    QVERIFY(f.chat.transfers()->addTransfer(transfer, false));
    transfer->setStatus(FileTransfer::WaitingForAcceptance);
    transfer->setStatus(FileTransfer::Uploading);
    QCOMPARE(f.model->rowCount(), 2);
    QCOMPARE(f.model->index(0).data().toString(), notice);
}

void TestChatMessageModel::appendingToTheFileJustSent_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("declined");
    QTest::addColumn<bool>("withMessage");
    QTest::addColumn<qint64>("fileAfterMessage"); // seconds
    QTest::addColumn<bool>("canAppend");
    QTest::newRow("uploading, newer") << int(FileTransfer::Uploading) << false << true << qint64(5) << true;
    QTest::newRow("uploading, no message") << int(FileTransfer::Uploading) << false << false << qint64(0) << true;
    QTest::newRow("uploading, older") << int(FileTransfer::Uploading) << false << true << qint64(-5) << false;
    QTest::newRow("uploading, same time") << int(FileTransfer::Uploading) << false << true << qint64(0) << false;
    QTest::newRow("waiting") << int(FileTransfer::WaitingForAcceptance) << false << true << qint64(5) << false;
    QTest::newRow("declined") << int(FileTransfer::Uploading) << true << true << qint64(5) << false;
}

void TestChatMessageModel::appendingToTheFileJustSent()
{
    QFETCH(int, status);
    QFETCH(bool, declined);
    QFETCH(bool, withMessage);
    QFETCH(qint64, fileAfterMessage);
    QFETCH(bool, canAppend);
    Fixture f;
    if (withMessage)
        f.chat.chatModel()->setThread({message("m1", QString(), 100)});
    f.build();
    QVERIFY(!f.model->canAppendToLastMessage());
    auto *transfer = new FileTransfer(QStringLiteral("t-1"), QStringLiteral("c-1"), QStringLiteral("a.txt"), 10,
                                      FileTransfer::Incoming, base.addSecs(100 + fileAfterMessage));
    QVERIFY(f.chat.transfers()->addTransfer(transfer, false));
    transfer->setStatus(status);
    if (declined)
        QVERIFY(transfer->decline());
    QCOMPARE(f.model->canAppendToLastMessage(), canAppend);
}

void TestChatMessageModel::nameSourceKeysTheLookUp()
{
    AccountContext context(QStringLiteral("me@lumeris.test"), {});
    context.addContact(QStringLiteral("c-2"), QStringLiteral("lena@lumeris.test"), QStringLiteral("Lena Fischer"));
    auto names = std::make_unique<SessionNames>();
    names->keys.insert(QStringLiteral("p-7"), QStringLiteral("c-2"));
    ChatMessageStore store(names.get(), &context);
    QCOMPARE(store.displayNameForId(QStringLiteral("p-7")), QStringLiteral("Lena Fischer"));
    QCOMPARE(store.displayNameForId(QStringLiteral("c-2")), QStringLiteral("c-2"));
    // Without the source (gone first), the id is the key.
    names.reset();
    QCOMPARE(store.displayNameForId(QStringLiteral("p-7")), QStringLiteral("p-7"));
    QCOMPARE(store.displayNameForId(QStringLiteral(" c-2 ")), QStringLiteral("Lena Fischer"));
}

void TestChatMessageModel::groupChatsLoadTheTransfersOfTheLoadedSpan()
{
    for (ChatConversation::Kind kind : {ChatConversation::Group, ChatConversation::OneToOne}) {
        ChatConversation chat(QStringLiteral("g-1"), kind, {QStringLiteral("c-1")});
        chat.chatModel()->setThread({message("m1", "c-1", 0), message("m2", "c-1", 60)});
        ChatMessageModel model(chat.chatModel(), chat.transfers(), nullptr, nullptr);
        model.loadRecentMessages();
        const QPair<QDateTime, QDateTime> span = chat.transfers()->loadedRange();
        if (kind == ChatConversation::Group) {
            QCOMPARE(span.first, base);
            QCOMPARE(span.second, base.addSecs(60));
        } else {
            QVERIFY(span.first.isNull() && span.second.isNull());
        }
    }
}

void TestChatMessageModel::typingNotice()
{
    Fixture f;
    f.chat.addMember("c-2");
    f.build();
    QSignalSpy changed(f.model.get(), &ChatMessageModel::typingNotificationChanged);
    f.chat.setTyping("c-1", true);
    QCOMPARE(f.model->typingNotification(), QStringLiteral("Sam Okafor is typing…"));
    f.chat.setTyping("c-2", true);
    QCOMPARE(f.model->typingNotification(), QStringLiteral("Sam Okafor, Lena Fischer are typing…"));
    f.model->setTypingParticipants({});
    QVERIFY(f.model->typingNotification().isEmpty());
    f.model->setTypingParticipants({});
    QCOMPARE(changed.count(), 4);
    // Later changes of the conversation keep coming.
    f.chat.setTyping("c-1", false);
    QCOMPARE(changed.count(), 5);
}

void TestChatMessageModel::threadFilter()
{
    Fixture f;
    f.chat.chatModel()->setThread({message("root", "c-1", 0), message("other", "c-1", 1),
                                    message("reply", QString(), 2, "x", "root")});
    f.build();
    QSignalSpy filterChanged(f.proxy.get(), &ChatMessageProxy::activeFilterChanged);
    f.proxy->setActiveFilter("root");
    QCOMPARE(f.proxy->rowCount(), 2);
    QCOMPARE(f.at(1, ChatMessageModel::MessageIdRole).toString(), QStringLiteral("reply"));
    QCOMPARE(f.at(1, ChatMessageProxy::ReplyToPrevMsgRole).toBool(), true);
    QCOMPARE(f.at(1, ChatMessageProxy::PrevMessageIdRole).toString(), QStringLiteral("root"));
    QCOMPARE(f.at(0, ChatMessageProxy::NextMessageIdRole).toString(), QStringLiteral("reply"));
    f.proxy->setActiveFilter("root");
    QCOMPARE(filterChanged.count(), 1);
    f.proxy->setActiveFilter(QString());
    QCOMPARE(f.proxy->rowCount(), 3);
}

QTEST_MAIN(TestChatMessageModel)
#include "tst_chatmessagemodel.moc"
