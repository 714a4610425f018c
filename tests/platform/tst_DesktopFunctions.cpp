/*
 * Checks SystemDesktopFunctions against a real folder, a second process and real windows, then the
 * recording fake that stands in for it. Named mutexes are files in a folder given to the
 * constructor, and init() makes a new folder for each run, so tests can reuse a name such as
 * "name" without meeting each other's locks. For the test with another process the program starts
 * itself again, and main() sends that copy to runChild() instead of the tests. The window tests
 * need a platform that shows windows and moves the focus.
 */
#include "platform/MemoryLogAppender.h"
#include "platform/SystemDesktopFunctions.h"
#include "tests/support/RecordingDesktopFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// Child mode: holds a named mutex for the test, then either waits for a line
// on standard input and lets it go, or dies while holding it.
int runChild(char **argv)
{
    SystemDesktopFunctions functions{QString::fromLocal8Bit(argv[2])};
    DesktopFunctions::MutexHandle handle = functions.createNamedMutex(argv[3], true);
    std::printf("%s\n", handle && functions.ownsMutex(handle) ? "owned" : "not owned");
    // Standard output is a pipe here and so is buffered. Without the flush the parent could wait
    // for a line that never leaves the child, and _exit() would drop it altogether.
    std::fflush(stdout);
    // _exit() runs no destructors and no exit handlers, so nothing in this process gives the mutex
    // back; only the end of the process can free it.
    if (qstrcmp(argv[4], "die") == 0)
        ::_exit(0);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    functions.closeHandle(handle);
    return 0;
}

} // namespace

class DesktopFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondHolderDoesNotOwn();
    void releaseAndCloseGiveUpOwnership();
    void mutexHeldByAnotherProcess_data();
    void mutexHeldByAnotherProcess();
    void namesStayInsideTheFolder_data();
    void namesStayInsideTheFolder();
    void unusableFolderGivesNull_data();
    void unusableFolderGivesNull();
    void unknownHandlesAreRefused();
    void topmostKeepsWindowInPlace();
    void activateBringsWindowForward();
    void localeIsTheSystemLocale();
    void recordingFakeRecordsCalls();

private:
    // Held by pointer so that init() can put a new folder in its place; the old one is deleted
    // with its contents when it is replaced.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// QtTest calls this before each test function and again before each row of a data table. If the
// check fails, the test function itself is not run.
void DesktopFunctionsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void DesktopFunctionsTest::secondHolderDoesNotOwn()
{
    SystemDesktopFunctions functions(m_folder->path());
    const QByteArray name = "Lumeris client is running for this user session only, please";

    DesktopFunctions::MutexHandle first = functions.createNamedMutex(name, true);
    QVERIFY(first);
    QVERIFY(functions.ownsMutex(first));
    QCOMPARE(functions.lastError(), 0);

    // Another holder (here a second object in the same process) gets a
    // working handle that does not own the mutex; that is no failure.
    SystemDesktopFunctions other(m_folder->path());
    DesktopFunctions::MutexHandle second = other.createNamedMutex(name, true);
    QVERIFY(second);
    // Each call gives a handle of its own, even for the same name. A non-null handle therefore
    // does not mean ownership: the caller has to ask ownsMutex() or look for EEXIST.
    QVERIFY(second != first);
    QVERIFY(!other.ownsMutex(second));
    QCOMPARE(other.lastError(), EEXIST);

    // Without asking to own it, the handle does not own it either.
    DesktopFunctions::MutexHandle third = functions.createNamedMutex("another name", false);
    QVERIFY(third);
    QVERIFY(!functions.ownsMutex(third));

    other.closeHandle(second);
    functions.closeHandle(third);
    functions.closeHandle(first);
}

void DesktopFunctionsTest::releaseAndCloseGiveUpOwnership()
{
    SystemDesktopFunctions functions(m_folder->path());
    DesktopFunctions::MutexHandle owner = functions.createNamedMutex("name", true);
    QVERIFY(functions.ownsMutex(owner));

    // Releasing gives up ownership but leaves the handle open, which is why it can still be passed
    // in below and is closed only at the end of the test.
    functions.releaseMutex(owner);
    QVERIFY(!functions.ownsMutex(owner));
    QCOMPARE(functions.lastError(), 0);
    // Releasing again is refused, as releasing a mutex one does not own is.
    functions.releaseMutex(owner);
    QCOMPARE(functions.lastError(), EPERM);

    // The first handle is still open at this point. An open handle that owns nothing must not keep
    // others from owning the mutex.
    DesktopFunctions::MutexHandle next = functions.createNamedMutex("name", true);
    QVERIFY(functions.ownsMutex(next));
    // Closing the owning handle frees the mutex too.
    functions.closeHandle(next);
    DesktopFunctions::MutexHandle last = functions.createNamedMutex("name", true);
    QVERIFY(functions.ownsMutex(last));

    functions.closeHandle(owner);
    functions.closeHandle(last);
}

void DesktopFunctionsTest::mutexHeldByAnotherProcess_data()
{
    QTest::addColumn<bool>("dies");
    QTest::newRow("holder lets go") << false;
    QTest::newRow("holder dies holding it") << true;
}

// Starts this same program as the holder and takes its "owned" line as the sign that the mutex is
// held. Only then does the parent try the name itself, so the result does not depend on which
// process is faster.
void DesktopFunctionsTest::mutexHeldByAnotherProcess()
{
    QFETCH(bool, dies);

    QProcess child;
    // The child's errors go straight to the test's own output, while its standard output stays
    // separate and holds only the line read below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child-hold-mutex"), m_folder->path(), QStringLiteral("shared"),
                 dies ? QStringLiteral("die") : QStringLiteral("wait")});
    QVERIFY(child.waitForStarted(20000));
    QVERIFY(child.waitForReadyRead(20000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("owned"));

    SystemDesktopFunctions functions(m_folder->path());
    // Only a child that waits is sure to be alive and holding the mutex here. One told to die may
    // already be gone, so there is nothing fixed to check in that case.
    if (!dies) {
        DesktopFunctions::MutexHandle held = functions.createNamedMutex("shared", true);
        QVERIFY(held);
        QVERIFY(!functions.ownsMutex(held));
        functions.closeHandle(held);
        // Ends the child's fgets(), after which it closes its handle and returns 0.
        child.write("done\n");
    }
    QVERIFY(child.waitForFinished(20000));
    // Both ways out of the child give 0. A 1 would mean that its input closed before the line
    // came.
    QCOMPARE(child.exitCode(), 0);

    // Let go of, or left behind by a dead process: either way it is ours now.
    DesktopFunctions::MutexHandle taken = functions.createNamedMutex("shared", true);
    QVERIFY(taken);
    QVERIFY(functions.ownsMutex(taken));
    functions.closeHandle(taken);
}

void DesktopFunctionsTest::namesStayInsideTheFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("parent steps") << QByteArray("../../etc/passwd");
    QTest::newRow("separators") << QByteArray("Global\\Lumeris/Client");
    QTest::newRow("dots") << QByteArray("..");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the second byte is a zero, where a plain string literal would
    // end. The five bytes are a, zero, b, newline and 0xff.
    QTest::newRow("control bytes") << QByteArray("a\0b\n\xff", 5);
    // Far longer than the 255 bytes that common file systems allow for a file name, so the name
    // cannot be used as it stands.
    QTest::newRow("very long") << QByteArray(10000, 'n');
}

void DesktopFunctionsTest::namesStayInsideTheFolder()
{
    QFETCH(QByteArray, name);

    SystemDesktopFunctions functions(m_folder->path());
    const QString path = functions.mutexFilePath(name);
    // A separator kept from the name would make the file's folder a deeper one and fail here. The
    // next check makes sure that no ".." is left in the file name either.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(m_folder->path()).absolutePath());
    QVERIFY(!QFileInfo(path).fileName().contains(QLatin1String("..")));

    DesktopFunctions::MutexHandle handle = functions.createNamedMutex(name, true);
    QVERIFY(handle);
    QVERIFY(functions.ownsMutex(handle));
    // Ties the path worked out beforehand to the file that taking the mutex really makes.
    QVERIFY(QFile::exists(path));
    functions.closeHandle(handle);
    QVERIFY(!QFile::exists(QDir(m_folder->path()).absoluteFilePath(QStringLiteral("../etc"))));
}

void DesktopFunctionsTest::unusableFolderGivesNull_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("below a plain file") << QStringLiteral("file");
    QTest::newRow("missing folder") << QStringLiteral("missing");
    QTest::newRow("no folder at all") << QStringLiteral("none");
}

void DesktopFunctionsTest::unusableFolderGivesNull()
{
    QFETCH(QString, kind);

    // The "none" row enters neither branch below and leaves this string null.
    QString folder;
    if (kind == QLatin1String("file")) {
        // Not even root can make a file below a plain file.
        folder = m_folder->filePath(QStringLiteral("plain"));
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("missing")) {
        folder = m_folder->filePath(QStringLiteral("missing"));
    }

    // Made before the calls that fail, so that it is there to receive what they log.
    MemoryLogAppender appender;
    SystemDesktopFunctions functions(folder);
    // A handle that does not ask for ownership needs the folder just as much, so both kinds of
    // call must fail. The error only has to be non-zero, as the cause differs between the rows.
    for (bool owned : {true, false}) {
        QVERIFY(!functions.createNamedMutex("name", owned));
        QVERIFY(functions.lastError() != 0);
    }
    QVERIFY(!appender.entries().isEmpty());
    QCOMPARE(appender.entries().last().level, 4);
}

void DesktopFunctionsTest::unknownHandlesAreRefused()
{
    SystemDesktopFunctions functions(m_folder->path());
    // Its address is a valid pointer that createNamedMutex() never gave out. It must be refused
    // with EBADF, not used as if it pointed to a mutex.
    int notAHandle = 0;
    functions.releaseMutex(&notAHandle);
    QCOMPARE(functions.lastError(), EBADF);
    functions.closeHandle(nullptr);
    QCOMPARE(functions.lastError(), EBADF);

    DesktopFunctions::MutexHandle handle = functions.createNamedMutex("name", true);
    functions.closeHandle(handle);
    // A closed handle is unknown from then on.
    functions.closeHandle(handle);
    QCOMPARE(functions.lastError(), EBADF);
    QVERIFY(!functions.ownsMutex(handle));
}

void DesktopFunctionsTest::topmostKeepsWindowInPlace()
{
    SystemDesktopFunctions functions(m_folder->path());
    QVERIFY(!functions.setWindowTopmost(nullptr, true));

    QWindow window;
    window.setGeometry(120, 140, 320, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken once the window is on screen, since a window manager may have changed the position or
    // size asked for.
    const QRect geometry = window.geometry();

    // Each state is set twice, so asking for what is already so must succeed too. Changing the
    // flags of a shown window can hide or move it on some platforms, hence the checks on every
    // pass.
    for (bool on : {true, true, false, false}) {
        QVERIFY(functions.setWindowTopmost(&window, on));
        QCOMPARE(window.flags().testFlag(Qt::WindowStaysOnTopHint), on);
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
    }

    // A hidden window stays hidden.
    window.hide();
    QVERIFY(functions.setWindowTopmost(&window, true));
    QVERIFY(!window.isVisible());
    QVERIFY(window.flags().testFlag(Qt::WindowStaysOnTopHint));
}

void DesktopFunctionsTest::activateBringsWindowForward()
{
    SystemDesktopFunctions functions(m_folder->path());
    // Passing null only has to return; there is no result to check.
    functions.activateWindow(nullptr);

    QWindow first;
    QWindow second;
    first.setGeometry(0, 0, 200, 200);
    second.setGeometry(50, 50, 200, 200);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(QTest::qWaitForWindowExposed(&second));

    functions.activateWindow(&second);
    // The window system reports a focus change some time after the request, so the check is
    // repeated until it holds or times out.
    QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
    // Going back to the first window shows that the call moves the focus, and that the second did
    // not merely have it for being shown last.
    functions.activateWindow(&first);
    QTRY_COMPARE(QGuiApplication::focusWindow(), &first);
    QVERIFY(first.isActive());
}

void DesktopFunctionsTest::localeIsTheSystemLocale()
{
    SystemDesktopFunctions functions(m_folder->path());
    QCOMPARE(functions.userLocaleName(), QLocale::system().name());
}

void DesktopFunctionsTest::recordingFakeRecordsCalls()
{
    RecordingDesktopFunctions fake;
    // The calls go through the interface, as they would from code under test, while the fake's own
    // setters need the concrete type.
    DesktopFunctions &functions = fake;
    QWindow window;

    DesktopFunctions::MutexHandle handle = functions.createNamedMutex("name", true);
    QVERIFY(handle);
    QVERIFY(functions.createNamedMutex("other", false) != handle);
    functions.releaseMutex(handle);
    functions.closeHandle(handle);
    functions.activateWindow(&window);
    QVERIFY(functions.setWindowTopmost(&window, true));
    fake.setTopmostResult(false);
    QVERIFY(!functions.setWindowTopmost(&window, false));
    fake.setLocaleName(QStringLiteral("de_DE"));
    QCOMPARE(functions.userLocaleName(), QStringLiteral("de_DE"));
    fake.setMutexCreatable(false);
    fake.setLastError(EACCES);
    QVERIFY(!functions.createNamedMutex("refused", true));
    QCOMPARE(functions.lastError(), EACCES);

    // The refused call counts as well: "name", "other" and "refused" make three.
    QCOMPARE(fake.count(QStringLiteral("createNamedMutex")), 3);
    const auto create = fake.calls(QStringLiteral("createNamedMutex")).first();
    QCOMPARE(create.arguments, (QVariantList{QByteArray("name"), true}));
    // The handle is recorded as a number, so the test turns its own handle into the same form
    // before comparing.
    QCOMPARE(fake.calls(QStringLiteral("releaseMutex")).first().arguments.first().value<quintptr>(),
             RecordingDesktopFunctions::handleValue(handle));
    const auto topmost = fake.calls(QStringLiteral("setWindowTopmost"));
    QCOMPARE(topmost.size(), 2);
    QCOMPARE(topmost.at(0).arguments.at(0).value<QObject *>(), &window);
    QCOMPARE(topmost.at(1).arguments.at(1).toBool(), false);
    QCOMPARE(fake.calls().first().function, QStringLiteral("createNamedMutex"));
    fake.clear();
    QVERIFY(fake.calls().isEmpty());
}

// Written out instead of using QTEST_MAIN because the child must branch off before an application
// object or any test is made. The count of five is the program name, the switch and the three
// values that runChild() reads.
int main(int argc, char **argv)
{
    if (argc >= 5 && qstrcmp(argv[1], "--child-hold-mutex") == 0)
        return runChild(argv);
    QGuiApplication app(argc, argv);
    DesktopFunctionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DesktopFunctions.moc"
