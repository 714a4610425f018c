/*
 * Checks how command lines are split, quoted and stripped for the log, and how a child process is
 * started, waited for and asked for its exit code. The text cases call CommandLine directly with
 * rows from their _data slots. The process cases start a small helper program whose options say
 * how long to sleep, which code to end with and where to record its arguments. initTestCase() runs
 * before them and points the simulated platform at a temporary folder, where a later case also
 * leaves the answer to an elevation request.
 */
#include "updater/ChildProcess.h"
#include "updater/CommandLine.h"
#include "updater/LinuxPlatform.h"
#include "updater/UpdaterLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <unistd.h>

namespace {

// The empty wide literal makes the joined literal wide, although the macro itself is a narrow
// string.
const wchar_t *const childProgram = L"" TEST_CHILD;

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

QStringList qtList(const std::vector<std::wstring> &list)
{
    QStringList out;
    for (const std::wstring &item : list)
        out << QString::fromStdWString(item);
    return out;
}

} // namespace

class tst_ChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void split_data();
    void split();
    void quotedSplitsBack_data();
    void quotedSplitsBack();
    void secretsLeaveTheParameters_data();
    void secretsLeaveTheParameters();

    void exitCodesKeep32Bits_data();
    void exitCodesKeep32Bits();
    void waitTimesOutAndLaterCompletes();
    void neverStartedGivesMinusOne();
    void startFailuresGiveErrorNumbers_data();
    void startFailuresGiveErrorNumbers();
    void refusedElevationFails();
    void argumentsAndParentReachTheChild();
    void parentOfAProcess();
    void secretIsNotLogged();

private:
    QTemporaryDir m_dir;
};

// The variable is set before a test starts a process, so the simulation finds its folder from the
// first use on.
void tst_ChildProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("UPKEEPER_SIMULATION_DIR", QFile::encodeName(m_dir.path() + "/simulation"));
    QVERIFY(QDir().mkpath(m_dir.path() + "/simulation/System32"));
}

void tst_ChildProcess::split_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("firstIsProgram");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("blanks and tabs") << "a  b\tc " << false << QStringList{"a", "b", "c"};
    QTest::newRow("quotes group") << "\"a b\" c\"d e\"f" << false << QStringList{"a b", "cd ef"};
    QTest::newRow("backslashes stay") << "C:\\dir\\file a\\\\b" << false << QStringList{"C:\\dir\\file", "a\\\\b"};
    // An odd run before a quote gives half as many backslashes and a literal quote: one backslash
    // gives just the quote, three give one backslash and the quote.
    QTest::newRow("odd backslashes before a quote") << "a\\\"b \\\\\\\"c" << false
                                                    << QStringList{"a\"b", "\\\"c"};
    // An even run is halved and the quote keeps its grouping role: two backslashes give one and
    // close the group, four give two.
    QTest::newRow("even backslashes before a quote") << "\"a\\\\\" b \"c\\\\\\\\\"" << false
                                                     << QStringList{"a\\", "b", "c\\\\"};
    QTest::newRow("quoted folder with a trailing backslash")
        << "\"C:\\Program Files\\\\\" x" << false << QStringList{"C:\\Program Files\\", "x"};
    QTest::newRow("empty arguments") << "\"\" x \"\"" << false << QStringList{"", "x", ""};
    // A doubled quote inside a group gives one literal quote and also ends the group, so the blank
    // after b separates the arguments.
    QTest::newRow("two quotes inside a group") << "\"a\"\"b c\"" << false << QStringList{"a\"b", "c"};
    QTest::newRow("unclosed quote") << "a \"b c" << false << QStringList{"a", "b c"};
    QTest::newRow("nothing") << "" << false << QStringList{};
    QTest::newRow("only blanks") << "  \t " << false << QStringList{};
    QTest::newRow("quoted program") << "\"C:\\Program Files\\up.exe\" --a" << true
                                    << QStringList{"C:\\Program Files\\up.exe", "--a"};
    // In the program's place the backslash and the quote are both kept as they stand, and the
    // blank still ends the word.
    QTest::newRow("program takes no backslash rule") << "C:\\up\\\"x y" << true << QStringList{"C:\\up\\\"x", "y"};
    QTest::newRow("option in the program's place") << "--startup --enable=1" << true
                                                   << QStringList{"--startup", "--enable=1"};
    // The program's place is always filled, so empty text gives one empty entry here but no entry
    // in the row without a program.
    QTest::newRow("empty program") << "" << true << QStringList{""};
}

void tst_ChildProcess::split()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, firstIsProgram);
    QFETCH(QStringList, expected);
    QCOMPARE(qtList(CommandLine::split(wide(commandLine), firstIsProgram)), expected);
}

void tst_ChildProcess::quotedSplitsBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << QStringList{"a", "--b=c"};
    QTest::newRow("blanks and quotes") << QStringList{"two words", "say \"hi\"", "tab\there"};
    // The trailing backslash is the hard case: unless quoted() doubles it, it would escape the
    // closing quote and swallow the next argument.
    QTest::newRow("backslashes") << QStringList{"C:\\a b\\", "\\\\server\\share\\", "x\\\"y"};
    QTest::newRow("empty") << QStringList{"", "x", ""};
}

// Joins the quoted arguments with a blank after each, the last one included, so this also shows
// that a trailing blank adds no empty argument.
void tst_ChildProcess::quotedSplitsBack()
{
    QFETCH(QStringList, arguments);
    std::wstring commandLine;
    for (const QString &argument : arguments)
        commandLine += CommandLine::quoted(wide(argument)) + L" ";
    QCOMPARE(qtList(CommandLine::split(commandLine, false)), arguments);
}

void tst_ChildProcess::secretsLeaveTheParameters_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("no address") << "/i \"C:\\p.msi\" /qn" << QStringList{"/i \"C:\\p.msi\" /qn"} << QStringList{};
    // Everything from the question mark to the next blank has to go, while the address before it
    // and the option after it stay readable.
    QTest::newRow("meeting link") << "--join https://meet.example.com/j/42?pwd=hunter2&id=9 --x"
                                  << QStringList{"--join https://meet.example.com/j/42", " --x"}
                                  << QStringList{"hunter2", "id=9"};
    // The rule holds for the program's own link scheme too, and a fragment after # is cut like a
    // query.
    QTest::newRow("quoted link and fragment")
        << "\"lmrs://join?t=tok123 x\" http://a.example/p#s=abc"
        << QStringList{"\"lmrs://join", "http://a.example/p"} << QStringList{"tok123", "s=abc"};
}

void tst_ChildProcess::secretsLeaveTheParameters()
{
    QFETCH(QString, parameters);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, removed);
    const QString logged = QString::fromStdWString(CommandLine::withoutSecrets(wide(parameters)));
    for (const QString &part : kept)
        QVERIFY2(logged.contains(part), qPrintable(logged));
    for (const QString &part : removed)
        QVERIFY2(!logged.contains(part), qPrintable(logged));
}

// A Linux exit status carries only 8 bits, so 259 would arrive as 3, 1603 as 67 and 3010 as 194.
// The rows -1 and 259 are also the values a wait gives for a process that never started and for
// one still running; a child may really end with them.
void tst_ChildProcess::exitCodesKeep32Bits_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("zero") << 0;
    QTest::newRow("three") << 3;
    QTest::newRow("minus one") << -1;
    QTest::newRow("still-active code") << 259;
    QTest::newRow("installer failure") << 1603;
    QTest::newRow("restart required") << 3010;
}

void tst_ChildProcess::exitCodesKeep32Bits()
{
    QFETCH(int, code);
    ChildProcess child;
    bool elevated = false;
    bool show = false;
    QVERIFY(child.start(childProgram, L"--exit=" + std::to_wstring(code), elevated, show));
    QCOMPARE(child.waitForCompletion(60000), code);
    QCOMPARE(child.getExitCode(), code);
}

void tst_ChildProcess::waitTimesOutAndLaterCompletes()
{
    ChildProcess child;
    bool elevated = false;
    bool show = true;
    QVERIFY(child.start(childProgram, L"--sleep=1500 --exit=7", elevated, show));
    // 100 ms are far less than the 1500 ms the child sleeps, so the wait gives up with the
    // still-active code and leaves the child running.
    QCOMPARE(child.waitForCompletion(100), 259);
    QVERIFY(child.isRunning());

    // A watcher asks while the main thread waits, as the package runner does.
    std::atomic<int> polls{0};
    std::thread watcher([&] {
        while (child.isRunning())
            ++polls;
    });
    QCOMPARE(child.waitForCompletion(ChildProcess::infinite), 7);
    // The watcher holds the child by reference and ends only when isRunning() turns false, so it
    // is joined before the child is used further or goes out of scope.
    watcher.join();
    // At least one poll must have answered true. Had isRunning() blocked until the child ended,
    // the count would be zero.
    QVERIFY(polls > 0);
    QVERIFY(!child.isRunning());
    QCOMPARE(child.getExitCode(), 7);
}

void tst_ChildProcess::neverStartedGivesMinusOne()
{
    ChildProcess child;
    QVERIFY(!child.isRunning());
    // The code is 0 until somebody waits; the wait below is what turns it into -1.
    QCOMPARE(child.getExitCode(), 0);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(child.waitForCompletion(600000), -1);
    // Without a process the wait has to return at once and not use up its ten minutes.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(child.getExitCode(), -1);
}

void tst_ChildProcess::startFailuresGiveErrorNumbers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("error");
    QTest::newRow("missing program") << m_dir.path() + "/missing.exe" << 2;
    QTest::newRow("missing folder") << m_dir.path() + "/nowhere/missing.exe" << 3;
    // Must give the same number as the row above, so backslashes have to be understood as
    // separators before the folder is looked for.
    QTest::newRow("missing folder, Windows separators") << m_dir.path() + "\\nowhere\\missing.exe" << 3;
    QTest::newRow("a folder") << m_dir.path() << 5;
}

// The number is read right after the failed start, before another platform call can replace it. A
// failed start then counts as never started, so the wait gives -1.
void tst_ChildProcess::startFailuresGiveErrorNumbers()
{
    QFETCH(QString, program);
    QFETCH(int, error);
    ChildProcess child;
    bool elevated = false;
    bool show = false;
    QVERIFY(!child.start(wide(program), L"", elevated, show));
    QCOMPARE(int(Platform::current().lastError()), error);
    QCOMPARE(child.waitForCompletion(0), -1);
}

// The answer file decides what happens to an elevated start: with "refuse" in it the start fails
// with 1223, without the file it goes through. The file is removed again within the test, so that
// later tests are not refused.
void tst_ChildProcess::refusedElevationFails()
{
    const QString answer = m_dir.path() + "/simulation/elevation";
    QFile file(answer);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("refuse\n");
    file.close();

    ChildProcess child;
    bool elevated = true;
    bool show = true;
    QVERIFY(!child.start(childProgram, L"--exit=0", elevated, show));
    QCOMPARE(int(Platform::current().lastError()), 1223);

    // Without elevation nobody is asked.
    elevated = false;
    QVERIFY(child.start(childProgram, L"--exit=0", elevated, show));
    QCOMPARE(child.waitForCompletion(60000), 0);

    QVERIFY(QFile::remove(answer));
    elevated = true;
    QVERIFY(child.start(childProgram, L"--exit=0", elevated, show));
    QCOMPARE(child.waitForCompletion(60000), 0);
}

void tst_ChildProcess::argumentsAndParentReachTheChild()
{
    const QString record = m_dir.path() + "/record.txt";
    ChildProcess child;
    bool elevated = false;
    bool show = false;
    const std::wstring parameters =
        L"\"--record=" + wide(record) + L"\" \"two words\" a\\\"b \"\" C:\\dir\\ \"x\"\"y --exit=0";
    QVERIFY(child.start(childProgram, parameters, elevated, show));
    QCOMPARE(child.waitForCompletion(60000), 0);

    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The record has one line per argument and then the parent's number; the empty last entry
    // comes from splitting after the final line break.
    const QStringList expected{"--record=" + record, "two words", "a\"b", "", "C:\\dir\\", "x\"y", "--exit=0",
                               "parent " + QString::number(::getpid()), ""};
    QCOMPARE(lines, expected);
}

void tst_ChildProcess::parentOfAProcess()
{
    Platform &platform = Platform::current();
    std::uint32_t parent = 0;
    QVERIFY(platform.parentProcessId(platform.currentProcessId(), parent));
    QCOMPARE(parent, std::uint32_t(::getppid()));

    ProcessHandle process = 0;
    // The sleep keeps the child running while its parent is asked for; the wait further down
    // collects it.
    QVERIFY(platform.startProcess(L"open", childProgram, L"--sleep=200", false, process));
    QVERIFY(platform.parentProcessId(process, parent));
    QCOMPARE(parent, platform.currentProcessId());
    platform.waitForProcess(process, ChildProcess::infinite);

    // Linux hands out process numbers far below this one, so no such process can exist.
    QVERIFY(!platform.parentProcessId(0x7FFFFFF0u, parent));
}

void tst_ChildProcess::secretIsNotLogged()
{
    UpdaterLog::instance().initialize();
    const QString logFile = QString::fromStdWString(UpdaterLog::instance().logFilePath());
    QVERIFY(!logFile.isEmpty());

    ChildProcess child;
    bool elevated = false;
    bool show = false;
    QVERIFY(child.start(childProgram, L"--exit=0 https://meet.example.com/j/42?pwd=hunter2", elevated, show));
    child.waitForCompletion(60000);

    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    // The address without its query has to be in the log. Otherwise the missing password would
    // prove nothing, as the line might not have been written at all.
    QVERIFY(log.contains("meet.example.com/j/42"));
    QVERIFY(!log.contains("hunter2"));
}

QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_ChildProcess.moc"
