/*
 * Checks that the first instance with an id holds a lock and listens on a local socket, and that
 * later ones find it running and send it their messages. Many tests make both sides as objects in
 * one process; where a real second process matters, main() starts this executable again in a child
 * mode. Other tests write raw bytes to the socket to choose where frames break, what length they
 * claim and how long a client stays silent. Spies are set up before anything is sent, since a
 * signal may come while the sender still waits.
 */
#include "platform/KnownFolders.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <QElapsedTimer>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new id for each use keeps tests apart from each other and from an instance already running on
// the machine.
QString uniqueId()
{
    return QStringLiteral("lumeris-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Takes the length apart from the payload so that a test can claim more than it sends. The header
// is four bytes, highest first.
QByteArray frame(const QByteArray &payload, quint32 length)
{
    uchar header[4];
    qToBigEndian<quint32>(length, header);
    return QByteArray(reinterpret_cast<const char *>(header), 4) + payload;
}

// The length counts UTF-8 bytes, not characters: "one" gives 00 00 00 03 and three letters, seven
// bytes in all.
QByteArray frame(const QString &message)
{
    const QByteArray payload = message.toUtf8();
    return frame(payload, quint32(payload.size()));
}

// The letters repeat from a to z, so a lost or misplaced piece shows up in the comparison. They
// are plain ASCII, so size is also the number of bytes sent, and a child can build the same text
// from the number alone.
QString largeMessage(int size)
{
    QString text;
    text.reserve(size);
    for (int i = 0; i < size; ++i)
        text.append(QLatin1Char(char('a' + i % 26)));
    return text;
}

QStringList received(const QSignalSpy &spy)
{
    QStringList messages;
    for (const QList<QVariant> &arguments : spy)
        messages.append(arguments.at(0).toString());
    return messages;
}

// Child modes: the test starts its own executable with one of these to act
// as another process.
int runChild(int argc, char **argv)
{
    // Tells its result by the exit code: 0 for success, 1 for a message not taken, 2 when the
    // instance has the wrong role, 3 for an unknown mode. The sending modes need a fourth argument
    // beyond the three main() checks for.
    QCoreApplication app(argc, argv);
    const QByteArray mode = argv[1];
    const QString id = QString::fromLocal8Bit(argv[2]);
    SingleInstance instance(id);
    if (mode == "--child-send") {
        // Sending makes sense just for a second instance. Had the child become the first one
        // itself, code 2 tells this apart from a failed transfer.
        if (!instance.isRunning())
            return 2;
        return instance.sendMessage(QString::fromUtf8(argv[3]), 20000) ? 0 : 1;
    }
    if (mode == "--child-send-large") {
        if (!instance.isRunning())
            return 2;
        return instance.sendMessage(largeMessage(QByteArray(argv[3]).toInt()), 20000) ? 0 : 1;
    }
    if (mode == "--child-die") {
        if (instance.isRunning())
            return 2;
        // The parent reads these two lines by position: lock file first, then socket.
        std::printf("%s\n%s\n", qPrintable(instance.lockFileName()), qPrintable(instance.serverName()));
        // _exit() does not write out buffered output, so without this the parent would get nothing
        // from the pipe.
        std::fflush(stdout);
        // Gone without cleaning up, as a crashed instance would be.
        ::_exit(0);
    }
    return 3;
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceSeesTheFirst();
    void lockIsFreedWithTheFirst();
    void messageBetweenObjects();
    void firstInstanceHasNobodyToSendTo();
    void messagesArriveWholeAndInOrder();
    void messageFromChildProcess();
    void largestMessageFromChildProcess();
    void staleLockOfDeadProcessIsRecovered();
    void framesAcrossReads_data();
    void framesAcrossReads();
    void clientsInterleave();
    void oversizedFramesAreRefused();
    void idleAndSlowClientsCannotBlockTheChannel_data();
    void idleAndSlowClientsCannotBlockTheChannel();
    void chattyClientsCannotHoldTheChannel_data();
    void chattyClientsCannotHoldTheChannel();
    void releasedLockGoesToTheNextInstance();
    void takenTempFolderLeavesTheLockInTheDataFolder_data();
    void takenTempFolderLeavesTheLockInTheDataFolder();

private:
    QProcess *startChild(const QStringList &arguments);
};

// Starts this same executable without waiting for it. The child's errors appear in the test's own
// output, while its standard output stays readable through the process object. The test object
// owns the process.
QProcess *SingleInstanceTest::startChild(const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

void SingleInstanceTest::secondInstanceSeesTheFirst()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    QVERIFY(!first.isRunning());
    SingleInstance second(id);
    QVERIFY(second.isRunning());
    SingleInstance other(uniqueId());
    QVERIFY(!other.isRunning());

    QCOMPARE(second.serverName(), first.serverName());
    QVERIFY(first.serverName() != other.serverName());
    // Both live in the user's private runtime folder, named without the id.
    const QString folder = QString::fromStdString(KnownFolders::userRuntimePath());
    QCOMPARE(QFileInfo(first.serverName()).absolutePath(), folder);
    QCOMPARE(QFileInfo(first.lockFileName()).absolutePath(), folder);
    QVERIFY(!first.serverName().contains(id));
    QVERIFY(QFile::exists(first.lockFileName()));

    struct stat info;
    // lstat() looks at the entry itself, so a link to a socket elsewhere would not pass.
    QCOMPARE(::lstat(QFile::encodeName(first.serverName()).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    // Neither group nor others may have any right on the socket; on Linux connecting needs write
    // permission.
    QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), mode_t(0));
}

void SingleInstanceTest::lockIsFreedWithTheFirst()
{
    const QString id = uniqueId();
    // Kept outside the block, because the path is needed after the instance that named it is gone.
    QString socket;
    {
        SingleInstance first(id);
        QVERIFY(!first.isRunning());
        socket = first.serverName();
    }
    QVERIFY(!QFile::exists(socket));
    SingleInstance next(id);
    QVERIFY(!next.isRunning());
}

void SingleInstanceTest::messageBetweenObjects()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    SingleInstance second(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    const QString message = QStringLiteral("--open sip:ann@example.com ünïcødé");
    QVERIFY(second.sendMessage(message, 5000));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), message);
}

// The holder of the lock has no other instance to reach, and sending must fail instead of
// delivering the message to itself.
void SingleInstanceTest::firstInstanceHasNobodyToSendTo()
{
    SingleInstance first(uniqueId());
    QVERIFY(!first.sendMessage(QStringLiteral("activate!"), 1000));
}

// Sends texts of very different sizes one after the other. The empty one is a message of its own,
// a frame of length 0, and must neither vanish nor upset the order.
void SingleInstanceTest::messagesArriveWholeAndInOrder()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    SingleInstance second(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    const QStringList messages{QStringLiteral("activate!"), QString(), QStringLiteral("zwei drei"),
                               largeMessage(60000), QStringLiteral("last")};
    for (const QString &message : messages)
        QVERIFY(second.sendMessage(message, 5000));
    QTRY_COMPARE(spy.count(), messages.size());
    QCOMPARE(received(spy), messages);
}

void SingleInstanceTest::messageFromChildProcess()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    QProcess *child = startChild({QStringLiteral("--child-send"), id, QStringLiteral("activate!")});
    // Waits by running the event loop, which the receiver needs to take the message. Blocking on
    // the child's exit here would leave both sides waiting for each other until a timeout.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("activate!"));
    QTRY_COMPARE_WITH_TIMEOUT(child->state(), QProcess::NotRunning, 20000);
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 0);
}

// Exactly the largest size still goes through; one byte more is refused in
// oversizedFramesAreRefused().
void SingleInstanceTest::largestMessageFromChildProcess()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    // Far more than one read returns: the receiver must gather the pieces
    // while the sender is still writing.
    const int size = SingleInstance::MaximumMessageSize;
    QProcess *child = startChild({QStringLiteral("--child-send-large"), id, QString::number(size)});
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
    QCOMPARE(spy.at(0).at(0).toString(), largeMessage(size));
    QTRY_COMPARE_WITH_TIMEOUT(child->state(), QProcess::NotRunning, 20000);
    QCOMPARE(child->exitCode(), 0);
}

// The child takes the lock and ends without any cleanup, so that lock file and socket stay behind.
// A new instance with the same id must become the first despite them, and be reachable.
void SingleInstanceTest::staleLockOfDeadProcessIsRecovered()
{
    const QString id = uniqueId();
    QProcess *child = startChild({QStringLiteral("--child-die"), id});
    // Blocking is fine here, as this process holds no instance yet that the child would wait for.
    QVERIFY(child->waitForFinished(20000));
    QCOMPARE(child->exitCode(), 0);
    const QStringList left = QString::fromLocal8Bit(child->readAllStandardOutput()).split(QLatin1Char('\n'));
    // The output ends in a line break, so the split gives the two paths and an empty last part.
    QVERIFY(left.size() >= 2);
    QVERIFY(QFile::exists(left.at(0)));
    QVERIFY(QFile::exists(left.at(1)));

    // The lock file exists but its owner is dead, so its mere presence must not count as a running
    // instance.
    SingleInstance first(id);
    QVERIFY(!first.isRunning());
    QCOMPARE(first.lockFileName(), left.at(0));
    SingleInstance second(id);
    QVERIFY(second.isRunning());

    QSignalSpy spy(&first, &SingleInstance::messageReceived);
    QVERIFY(second.sendMessage(QStringLiteral("after a crash"), 5000));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("after a crash"));
}

// Each row is a list of writes and the messages they must give. The cuts are byte positions in a
// frame whose first four bytes are the header.
void SingleInstanceTest::framesAcrossReads_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("expected");

    const QByteArray hello = frame(QStringLiteral("hello world"));
    // Two of the four header bytes come first, so the length cannot be known after the first read.
    QTest::newRow("header split") << QByteArrayList{hello.left(2), hello.mid(2)}
                                  << QStringList{QStringLiteral("hello world")};
    // The first piece holds the header and "hel", the second "lo ", the third "world".
    QTest::newRow("payload split") << QByteArrayList{hello.left(7), hello.mid(7, 3), hello.mid(10)}
                                   << QStringList{QStringLiteral("hello world")};
    const QByteArray both = frame(QStringLiteral("one")) + frame(QStringLiteral("two"));
    QTest::newRow("two frames in one write") << QByteArrayList{both}
                                             << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    // Each frame has 4 + 3 = 7 bytes, so 9 bytes are the first frame and half of the second one's
    // header. The receiver has to deliver "one" and keep the two odd bytes for the next read.
    QTest::newRow("one and a half frames") << QByteArrayList{both.left(9), both.mid(9)}
                                           << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    const QByteArray accents = frame(QStringLiteral("\u00e4\u20ac"));
    QTest::newRow("character split") << QByteArrayList{accents.left(6), accents.mid(6)}
                                     << QStringList{QStringLiteral("\u00e4\u20ac")};
    QTest::newRow("empty message") << QByteArrayList{frame(QString())} << QStringList{QString()};
    // Header and "hell" are 8 bytes, 4 of the 11 promised; the client then leaves, and the
    // fragment must not come out as a message.
    QTest::newRow("client gone mid-frame") << QByteArrayList{hello.left(8)} << QStringList{};
}

void SingleInstanceTest::framesAcrossReads()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, expected);

    const QString id = uniqueId();
    SingleInstance first(id);
    SingleInstance second(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    // A bare socket instead of sendMessage(), so that the test decides where each write ends.
    QLocalSocket raw;
    raw.connectToServer(first.serverName());
    QVERIFY(raw.waitForConnected(5000));
    for (const QByteArray &chunk : chunks) {
        QCOMPARE(raw.write(chunk), qint64(chunk.size()));
        // flush() also returns false when there was nothing left to write, which is no error here.
        QVERIFY(raw.flush() || raw.bytesToWrite() == 0);
        // Let the receiver read what is there before the next piece comes.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Where no message is expected, this holds at once and proves little; the marker below settles
    // it.
    QTRY_COMPARE(spy.count(), expected.size());
    raw.disconnectFromServer();

    // Another client's message afterwards shows that nothing more comes.
    QVERIFY(second.sendMessage(QStringLiteral("marker"), 5000));
    QTRY_COMPARE(spy.count(), expected.size() + 1);
    QCOMPARE(received(spy), expected + QStringList{QStringLiteral("marker")});
}

// Two clients are in the middle of their frames at the same time. The second finishes first and
// must be delivered first, so each connection needs its own buffer and may not wait for the other.
void SingleInstanceTest::clientsInterleave()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    QLocalSocket one;
    QLocalSocket two;
    one.connectToServer(first.serverName());
    two.connectToServer(first.serverName());
    QVERIFY(one.waitForConnected(5000));
    QVERIFY(two.waitForConnected(5000));

    const QByteArray a = frame(largeMessage(3000));
    const QByteArray b = frame(QStringLiteral("from two"));
    // The whole frame has 3004 bytes; these 1000 are the header and the first 996 letters.
    one.write(a.left(1000));
    one.flush();
    QCoreApplication::processEvents();
    two.write(b);
    two.flush();
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("from two"));
    one.write(a.mid(1000));
    one.flush();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), largeMessage(3000));
}

void SingleInstanceTest::oversizedFramesAreRefused()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    SingleInstance second(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    // The sender's side has the limit too and fails for a text one byte over it.
    QVERIFY(!second.sendMessage(largeMessage(SingleInstance::MaximumMessageSize + 1), 5000));

    QLocalSocket raw;
    raw.connectToServer(first.serverName());
    QVERIFY(raw.waitForConnected(5000));
    // Claims one byte over the limit but sends only 13. The receiver has to decide by the header,
    // as the rest never comes.
    raw.write(frame(QByteArray("not all of it"), quint32(SingleInstance::MaximumMessageSize) + 1));
    raw.flush();
    // The receiver hangs up instead of waiting for a megabyte more.
    QTRY_COMPARE(raw.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(spy.count(), 0);

    // Hanging up on one client must not end the listening for others.
    QVERIFY(second.sendMessage(QStringLiteral("still listening"), 5000));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("still listening"));
}

void SingleInstanceTest::idleAndSlowClientsCannotBlockTheChannel_data()
{
    QTest::addColumn<int>("clientTimeout");
    QTest::addColumn<int>("sendTimeout");
    QTest::addColumn<QByteArray>("clientSends");
    QTest::addColumn<bool>("delivered");

    // Four header bytes and "never", so 9 of 18 bytes: the receiver knows that more is due and
    // waits for it.
    const QByteArray half = frame(QStringLiteral("never finished")).left(9);
    QTest::newRow("idle clients time out") << 300 << 5000 << QByteArray() << true;
    QTest::newRow("half-sent frames time out") << 300 << 5000 << half << true;
    // The places stay taken for longer than the sender waits: it says that
    // its message was not taken.
    QTest::newRow("places taken while the sender waits") << 60000 << 700 << QByteArray() << false;
}

// Fills each client place with a connection that sends nothing or half a frame, then sends a real
// message. It arrives if the blockers are dropped within the sender's time; otherwise
// sendMessage() has to return false, and on time.
void SingleInstanceTest::idleAndSlowClientsCannotBlockTheChannel()
{
    QFETCH(int, clientTimeout);
    QFETCH(int, sendTimeout);
    QFETCH(QByteArray, clientSends);
    QFETCH(bool, delivered);

    const QString id = uniqueId();
    SingleInstance first(id);
    // Set before the blockers connect, so that it applies to them from the start.
    first.setClientTimeout(clientTimeout);
    SingleInstance second(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    // Held until the test ends: destroying a socket would close it and free its place early.
    std::vector<std::unique_ptr<QLocalSocket>> blockers;
    for (int i = 0; i < SingleInstance::MaximumClients; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(first.serverName());
        QVERIFY(socket->waitForConnected(5000));
        if (!clientSends.isEmpty()) {
            socket->write(clientSends);
            socket->flush();
        }
        blockers.push_back(std::move(socket));
    }
    // Gives the receiver a chance to accept the waiting connections before the sender tries.
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(second.sendMessage(QStringLiteral("after the blockers"), sendTimeout), delivered);
    // Two seconds of slack for a slow machine: a sender told to wait 700 ms has to be back within
    // 2700.
    QVERIFY(timer.elapsed() < sendTimeout + 2000);
    if (delivered) {
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("after the blockers"));
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
}

void SingleInstanceTest::chattyClientsCannotHoldTheChannel_data()
{
    QTest::addColumn<QByteArray>("clientSends");

    // Every place is taken by a client that sends well within each frame's
    // time, for as long as the sender tries.
    QTest::newRow("empty frames") << frame(QByteArray(), 0);
    QTest::newRow("tiny messages") << frame(QStringLiteral("."));
}

// The blockers send complete frames every 100 ms, so the 400 ms limit for a frame never catches
// them. What frees their places is the deadline of 1000 ms for a connection as a whole, well
// within the sender's 6000 ms.
void SingleInstanceTest::chattyClientsCannotHoldTheChannel()
{
    QFETCH(QByteArray, clientSends);

    const QString id = uniqueId();
    SingleInstance first(id);
    first.setClientTimeout(400);
    first.setClientDeadline(1000);
    SingleInstance second(id);
    QSignalSpy spy(&first, &SingleInstance::messageReceived);

    std::vector<std::unique_ptr<QLocalSocket>> blockers;
    for (int i = 0; i < SingleInstance::MaximumClients; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(first.serverName());
        QVERIFY(socket->waitForConnected(5000));
        blockers.push_back(std::move(socket));
    }
    QTimer chatter;
    chatter.setInterval(100);
    // The timer belongs to this thread and fires while sendMessage() lets events run. The lambda
    // refers to locals of this function, which is why the timer is stopped before the result is
    // checked.
    connect(&chatter, &QTimer::timeout, this, [&] {
        for (const auto &socket : blockers) {
            // Clients the receiver has dropped stay dropped; they do not connect again for a new
            // place.
            if (socket->state() == QLocalSocket::ConnectedState) {
                socket->write(clientSends);
                socket->flush();
            }
        }
    });
    chatter.start();
    QCoreApplication::processEvents();

    QVERIFY(second.sendMessage(QStringLiteral("after the chatter"), 6000));
    chatter.stop();
    // The chatter delivers messages as well, so the test looks for its text among them instead of
    // counting.
    QTRY_VERIFY(received(spy).contains(QStringLiteral("after the chatter")));
}

// release() gives up the role while the object lives on, and takeOver() applies for it again. By
// then another instance holds the lock, so the first one becomes a sender like any second start.
void SingleInstanceTest::releasedLockGoesToTheNextInstance()
{
    const QString id = uniqueId();
    SingleInstance first(id);
    QVERIFY(!first.isRunning());

    first.release();
    SingleInstance next(id);
    QVERIFY(!next.isRunning());
    QSignalSpy spy(&next, &SingleInstance::messageReceived);

    // Taking over again finds the next one running and hands over to it.
    first.takeOver();
    QVERIFY(first.isRunning());
    QVERIFY(first.sendMessage(QStringLiteral("to the next"), 5000));
    QTRY_COMPARE(spy.count(), 1);
}

// The child modes branch off before the application object exists, since runChild() makes its own,
// and before QTest sees arguments it does not know. The prefix compared has 8 characters.
int main(int argc, char **argv)
{
    if (argc >= 3 && qstrncmp(argv[1], "--child-", 8) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

void SingleInstanceTest::takenTempFolderLeavesTheLockInTheDataFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("made first by another account") << QStringLiteral("foreign");
    QTest::newRow("open to the group") << QStringLiteral("group");
}

// With no runtime folder set and the shared temporary one already taken by a folder that is not
// private to the user, lock and socket have to go to the user's data folder, and two instances
// must still find each other there.
void SingleInstanceTest::takenTempFolderLeavesTheLockInTheDataFolder()
{
    QFETCH(QString, kind);
    // No runtime folder, and a shared temporary folder where somebody made
    // "lumeris-<uid>" first.
    // Short paths: a local socket's path has room for about 100 bytes.
    QTemporaryDir shared(QStringLiteral("/tmp/lmrs-XXXXXX"));
    QTemporaryDir data(QStringLiteral("/tmp/lmrs-XXXXXX"));
    QVERIFY(shared.isValid() && data.isValid());
    // The name carries the effective user's number, for example lumeris-1000 for user 1000.
    const QByteArray taken = QFile::encodeName(shared.filePath(QStringLiteral("lumeris-%1").arg(::geteuid())));
    QCOMPARE(::mkdir(taken.constData(), 0700), 0);
    if (kind == QLatin1String("foreign")) {
        // Skipping here, before the environment is touched, leaves nothing to restore.
        if (::geteuid() != 0)
            QSKIP("Only root can give a folder to another account");
        QCOMPARE(::chown(taken.constData(), 65534, 65534), 0);
    } else {
        // A separate chmod(), because the process's umask may strip the group's bits from the mode
        // given to mkdir().
        QCOMPARE(::chmod(taken.constData(), 0770), 0);
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // A failed QVERIFY or QCOMPARE returns from the function at once; the guard runs on that way
    // too, so later tests do not inherit these folders.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temporary);
        qputenv("XDG_DATA_HOME", dataHome);
    });

    const QString id = uniqueId();
    SingleInstance first(id);
    QVERIFY(!first.isRunning());
    QVERIFY(!first.serverName().isEmpty());
    // A second start on the same data finds the first and hands over.
    SingleInstance second(id);
    QVERIFY(second.isRunning());
    QSignalSpy spy(&first, &SingleInstance::messageReceived);
    QVERIFY(second.sendMessage(QStringLiteral("activate"), 5000));
    // Compares without waiting, so the message has to be received by the time sendMessage()
    // reports success.
    QCOMPARE(received(spy), QStringList{QStringLiteral("activate")});

    // Both live in a private folder of the user's own data folder; the
    // taken folder holds nothing of them.
    const QString folder = data.filePath(QStringLiteral("Kestrana/Lumeris/runtime"));
    QCOMPARE(QFileInfo(first.lockFileName()).absolutePath(), folder);
    QCOMPARE(QFileInfo(first.serverName()).absolutePath(), folder);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    // Together with mode 0700 this makes the folder the user's alone, which the taken one fails in
    // either row.
    QCOMPARE(info.st_uid, ::geteuid());
}

#include "tst_SingleInstance.moc"
