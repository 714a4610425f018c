// The simulated provider's control socket and its command, lumeris-provider:
// each request is answered with ok or a plain error, hostile clients (too
// large, garbage, slow, gone mid-frame) leave the socket serving, and the
// command checks what it can before sending and exits non-zero with a clear
// message on every failure.

#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/provider/ProviderControlServer.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/FramedLocalServer.h"
#include "tests/support/ProviderCommand.h"
#include "tests/support/TestProvider.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// Builds the four-byte big-endian length that goes in front of a frame's payload, so a test can
// announce a size that differs from what it sends. header(22) gives the bytes 00 00 00 16.
QByteArray header(quint32 length)
{
    uchar bytes[4];
    qToBigEndian<quint32>(length, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes), 4);
}

} // namespace

// Tests that need a client build a fresh provider and core with startCore(), and QtTest calls
// cleanup() after each test function and each data row, so chats from one row don't leak into the
// next. m_core alone is set up once for the whole run.
class TestProviderControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void answers_data();
    void answers();
    void notSignedIn();
    void socketIsPrivateAndServedOnce();
    void hostileClients_data();
    void hostileClients();
    void commandChecksBeforeSending_data();
    void commandChecksBeforeSending();
    void commandWithoutClient();
    void commandReachesTheClient_data();
    void commandReachesTheClient();

private:
    CoreSession *startCore(bool signIn);
    QByteArray ask(const QByteArray &payload);
    // The exit codes expected below are 0 for done, 1 for a request the client refused, 2 for one
    // stopped before sending and 3 when no client runs. LUMERIS_PROVIDER_COMMAND is a macro the
    // build has to define as a string literal.
    static ProviderCommandRun command(const QStringList &arguments)
    {
        return runProviderCommand(QStringLiteral(LUMERIS_PROVIDER_COMMAND), arguments);
    }
    int chatCount() const;

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    // Passed to signIn(), and parent of the bare session that startCore() makes otherwise.
    // Deleting it ends that session.
    QObject *m_owner = nullptr;
};

// Returns null when a step fails, so callers wrap it in QVERIFY. The contacts are set before any
// session starts; c-1 and c-2 are the ids that rows may use, while c-9 and c-1002 are left out to
// provoke errors.
CoreSession *TestProviderControl::startCore(bool signIn)
{
    m_provider = std::make_unique<TestProvider>(QStringLiteral("control@lumeris.test"), QStringLiteral("Control"));
    const QJsonArray contacts{QJsonObject{{"id", "c-1"}, {"address", "ana@lumeris.test"}, {"displayName", "Ana"}},
                              QJsonObject{{"id", "c-2"}, {"address", "ben@lumeris.test"}, {"displayName", "Ben"}}};
    if (!m_provider->install() || !m_provider->changeAccount({{"contacts", contacts}}))
        return nullptr;
    delete m_owner;
    m_owner = new QObject(this);
    if (signIn)
        return m_provider->signIn(m_owner);
    // Without sign-in, a plain session is started on the data directory. If start() fails the
    // object still belongs to m_owner, which cleanup() deletes.
    auto *core = new CoreSession(m_owner);
    const QDir data(CommsCore::dataDirectory());
    return core->start(data.filePath("session"), data.filePath("cache")) ? core : nullptr;
}

// The server's answer, as the command would get it.
QByteArray TestProviderControl::ask(const QByteArray &payload)
{
    QByteArray received;
    QString error;
    const auto result = FramedLocalServer::exchange(
        ProviderControlServer::socketPath(), payload, 5000, false,
        [](const QByteArray &bytes) {
            // Decides whether the bytes received so far hold a whole frame. The reply it extracts
            // is thrown away, which is why the frame is taken again from offset 0 after the
            // exchange.
            int offset = 0;
            QByteArray reply;
            return FramedLocalServer::takeFrame(bytes, &offset, &reply) == FramedLocalServer::FrameState::Complete;
        },
        &received, &error);
    // A failed exchange becomes text that matches no expected reply, so the caller's comparison
    // fails and shows the reason.
    if (result != FramedLocalServer::Exchange::Answered)
        return QByteArray("no answer: ") + error.toUtf8();
    int offset = 0;
    QByteArray reply;
    FramedLocalServer::takeFrame(received, &offset, &reply);
    return reply;
}

// Finds the account as the parent of the signed-in control and adds one for each Chat entry in its
// timeline. With nobody signed in, or a parent of another type, it returns 0, so tests first make
// sure startCore() succeeded and then compare counts before and after.
int TestProviderControl::chatCount() const
{
    CoreSessionControl *control = CoreSessionControl::signedIn();
    auto *account = control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
    int chats = 0;
    if (account) {
        for (TimelineEntry *entry : account->timelineData()->entries())
            chats += entry->entryType() == TimelineEntry::Chat;
    }
    return chats;
}

void TestProviderControl::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

// Runs even when a check has ended the test early. The session goes before the provider it was
// started against, and the pointer is cleared so that the delete in the next startCore() does
// nothing.
void TestProviderControl::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
    m_provider.reset();
    CoreControl::reset();
}

// The reply column is a prefix, since answers() uses startsWith(), so a row may stop before the
// end of the message. The chats column is the expected increase, not a total.
void TestProviderControl::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("chats");
    QTest::newRow("ok") << QByteArray(R"(["chat","c-1","Are you free at 3?"])") << QByteArray("ok") << 1;
    QTest::newRow("unknown command") << QByteArray(R"(["reboot"])") << QByteArray("error: unknown command") << 0;
    QTest::newRow("malformed argument") << QByteArray(R"(["error","eight"])")
                                        << QByteArray("error: the code is not an error code") << 0;
    QTest::newRow("missing argument") << QByteArray(R"(["chat","c-1"])")
                                      << QByteArray("error: chat takes 2 arguments, not 1") << 0;
    QTest::newRow("unknown contact") << QByteArray(R"(["chat","c-9","hello"])")
                                     << QByteArray("error: the contact is no contact") << 0;
    // One character over the limit of 2000, the smallest text that must be refused.
    QTest::newRow("text too long") << R"(["chat","c-1",")" + QByteArray(2001, 'x') + R"("])"
                                   << QByteArray("error: the text is longer than 2000") << 0;
    const QByteArray notTexts("error: the request is not a list of texts");
    // The length is given because the data begins with a zero byte; without it the array would end
    // there and be empty, repeating the next row.
    QTest::newRow("garbage") << QByteArray("\x00\xff garbage", 10) << notTexts << 0;
    QTest::newRow("empty") << QByteArray() << notTexts << 0;
    QTest::newRow("object") << QByteArray(R"({"chat":["c-1","hi"]})") << notTexts << 0;
    QTest::newRow("number argument") << QByteArray(R"(["chat",1,"hi"])") << notTexts << 0;
    QTest::newRow("nested list") << QByteArray(R"(["chat",["c-1"],"hi"])") << notTexts << 0;
    QTest::newRow("no command") << QByteArray("[]") << QByteArray("error: the request names no command") << 0;
    // Five arguments run into the general limit for a request, which answers before chat can
    // complain about its own count as it does for the missing argument.
    QTest::newRow("too many arguments") << QByteArray(R"(["chat","c-1","a","b","c","d"])")
                                        << QByteArray("error: the request has too many arguments") << 0;
}

void TestProviderControl::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(int, chats);
    QVERIFY(startCore(true));
    const int before = chatCount();
    const QByteArray answer = ask(request);
    QVERIFY2(answer.startsWith(reply), answer.constData());
    // There is no waiting here: the chat has to be in the timeline by the time the reply arrives.
    QCOMPARE(chatCount(), before + chats);
}

// The socket already answers once a session has started, before any sign-in.
void TestProviderControl::notSignedIn()
{
    QVERIFY(startCore(false));
    QCOMPARE(ask(R"(["error","8"])"), QByteArray("error: nobody is signed in"));
}

void TestProviderControl::socketIsPrivateAndServedOnce()
{
    CoreSession *first = startCore(true);
    QVERIFY(first);
    QVERIFY(first->providerControl()->isListening());
    const QString path = ProviderControlServer::socketPath();
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    struct stat info {};
    // lstat() doesn't follow a symbolic link, so the type and mode checked are those of the path
    // itself.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    QCOMPARE(info.st_mode & 0777, mode_t(0600));

    // A second core of the user leaves the first one's socket alone.
    CoreSession second;
    const QDir data(CommsCore::dataDirectory());
    // Starting must succeed even though the socket is taken; the second core merely doesn't
    // listen.
    QVERIFY(second.start(data.filePath("session2"), data.filePath("cache2")));
    QVERIFY(!second.providerControl()->isListening());
    QCOMPARE(ask(R"(["chat","c-2","still there"])"), QByteArray("ok"));
}

void TestProviderControl::hostileClients_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("leaves");
    const QByteArray request(R"(["chat","c-1","hello"])");
    // The length is one above the maximum and a single byte of data follows, so the server has to
    // refuse on the header without waiting for the rest.
    QTest::newRow("oversized frame") << header(quint32(FramedLocalServer::MaximumFrameSize) + 1) + "x" << false;
    QTest::newRow("largest length, no data") << header(0xffffffffu) << false;
    // The request is 22 bytes long, but five follow the header, leaving the server waiting for 17
    // more.
    QTest::newRow("slow client") << header(quint32(request.size())) + request.left(5) << false;
    QTest::newRow("gone mid-frame") << header(quint32(request.size())) + request.left(5) << true;
    QTest::newRow("gone mid-header") << QByteArray("\x00\x00", 2) << true;
}

void TestProviderControl::hostileClients()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, leaves);
    CoreSession *core = startCore(true);
    QVERIFY(core);
    // Shortened before the client connects, so that the slow row is cut off well within the 5000
    // ms wait below.
    core->providerControl()->channel()->setClientTimeout(300);
    const int chats = chatCount();

    QLocalSocket raw;
    raw.connectToServer(ProviderControlServer::socketPath());
    QVERIFY(raw.waitForConnected(5000));
    raw.write(sent);
    // flush() also returns false when there was nothing left to write, so an empty buffer counts
    // as success.
    QVERIFY(raw.flush() || raw.bytesToWrite() == 0);
    if (leaves) {
        raw.disconnectFromServer();
    } else {
        // The server hangs up, on a broken frame at once, on a slow one
        // when its time is up; it never answers.
        QTRY_COMPARE_WITH_TIMEOUT(raw.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(raw.bytesAvailable(), qint64(0));
    }
    QCOMPARE(chatCount(), chats);
    QCOMPARE(ask(R"(["chat","c-1","after"])"), QByteArray("ok"));
    // Exactly one more chat. In the rows that leave, nothing waits for the server to notice, so
    // this also catches a broken request acted on late.
    QCOMPARE(chatCount(), chats + 1);
}

void TestProviderControl::commandChecksBeforeSending_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList() << "Usage: lumeris-provider";
    QTest::newRow("unknown command") << QStringList{"reboot"} << "unknown command";
    QTest::newRow("missing id") << QStringList{"incoming-call"} << "incoming-call takes 1 arguments, not 0";
    QTest::newRow("malformed") << QStringList{"error", "12"} << "the code is not an error code";
    // The longest single argument a process may be given.
    QTest::newRow("oversized") << QStringList{"chat", "c-1", QString(128 * 1024 - 1, QLatin1Char('a'))}
                               << "the text is longer than 2000 characters";
}

// Nothing wrong is sent: these fail the same with a client running.
void TestProviderControl::commandChecksBeforeSending()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QVERIFY(startCore(true));
    const int chats = chatCount();
    const ProviderCommandRun run = command(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err.left(300)));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(chatCount(), chats);
    // The client is unharmed.
    QCOMPARE(command({"chat", "c-1", "still here"}).exitCode, 0);
    QCOMPARE(chatCount(), chats + 1);
}

// Doesn't call startCore(), and cleanup() has removed the core of any earlier test, so the command
// finds nobody to talk to.
void TestProviderControl::commandWithoutClient()
{
    const ProviderCommandRun run = command({"incoming-call", "c-1001"});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err.trimmed(), QStringLiteral("lumeris-provider: No running Lumeris client was found."));

    // The list needs no client.
    const ProviderCommandRun list = command({"list"});
    QCOMPARE(list.exitCode, 0);
    QVERIFY(list.out.contains(QStringLiteral("chat <contact> <text>")));
    QVERIFY(list.out.contains(QStringLiteral("request <name> <address>")));
}

void TestProviderControl::commandReachesTheClient_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("newChats");
    QTest::newRow("chat") << QStringList{"chat", "c-2", "Are you free at 3?"} << 0 << "ok" << 1;
    // A call tells its session, which end-call and share-start then name.
    QTest::newRow("call") << QStringList{"incoming-call", "c-2"} << 0 << "ok session 1" << 0;
    // The command can't know the account's contacts, so this request is sent and the client
    // refuses it: exit code 1, not 2.
    QTest::newRow("unknown contact") << QStringList{"chat", "c-1002", "hi"} << 1
                                     << "lumeris-provider: the contact is no contact of the account" << 0;
}

void TestProviderControl::commandReachesTheClient()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(int, newChats);
    QVERIFY(startCore(true));
    const int chats = chatCount();
    const ProviderCommandRun run = command(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The result is read from standard output on success and from standard error on failure, and
    // must match completely apart from surrounding white space.
    QCOMPARE((exitCode == 0 ? run.out : run.err).trimmed(), output);
    QCOMPARE(chatCount(), chats + newChats);
}

// The test class is declared in a .cpp file, so its moc output has to be included here for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestProviderControl)
#include "tst_providercontrol.moc"
