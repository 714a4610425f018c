#include "platform/Log.h"
#include "platform/LogSystem.h"
#include "platform/MemoryLogAppender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool loggingLibraryMapped()
{
    return readAll(QStringLiteral("/proc/self/maps")).contains("liblog4cplus");
}

void reportMapped(const char *when)
{
    std::printf("%s:%d\n", when, loggingLibraryMapped() ? 1 : 0);
    std::fflush(stdout);
}

// Child modes: the test starts its own executable with one of these to see
// what a fresh process writes to standard error.
int runChild(const QByteArray &mode, const QString &argument)
{
    if (mode.startsWith("--child-held")) {
        LogSystem::holdBackEnd();
        if (!argument.isEmpty() && !LogSystem::initialise(argument))
            return 2;
        LOG(1) << "held-debug";
        LOG(2) << "held-first";
        LOG(3) << "held-second";
        reportMapped("held");
        if (mode == "--child-held-then-loaded") {
            LogSystem::loadBackEnd();
            reportMapped("loaded");
            LOG(2) << "after-load";
            LogSystem::shutdown();
        } else if (mode == "--child-held-error") {
            LOG(4) << "held-error";
            reportMapped("error");
        } else if (mode == "--child-held-shutdown") {
            LogSystem::shutdown();
            reportMapped("shutdown");
            LOG(3) << "after-shutdown";
        }
        return 0;
    }
    if (mode == "--child-before-initialise") {
        LOG(1) << "hidden-debug";
        LOG(2) << "visible-info";
        LOG_CAT(4, "child") << "visible-error";
        return 0;
    }
    if (mode == "--child-after-initialise") {
        if (!LogSystem::initialise(argument))
            return 2;
        LOG(3) << "file-only-warning";
        LogSystem::shutdown();
        LOG(3) << "after-shutdown-warning";
        return 0;
    }
    if (mode == "--child-refused-file") {
        if (LogSystem::initialise(argument))
            return 2;
        LOG(3) << "still-on-standard-error";
        return 0;
    }
    return 3;
}

} // namespace

class LogSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void standardErrorBeforeInitialise();
    void fileReplacesStandardError();
    void initialiseCreatesPrivateFile();
    void fileKeepsToMinimumLevel_data();
    void fileKeepsToMinimumLevel();
    void fileRollsOver();
    void initialiseFailsWithoutFolder();
    void initialiseRefusesNonRegularFile_data();
    void initialiseRefusesNonRegularFile();
    void heldRecordsKeepTheirOrder_data();
    void heldRecordsKeepTheirOrder();

private:
    QProcess *startChild(const QStringList &arguments);
};

void LogSystemTest::init()
{
    LogSystem::setMinimumLevel(2);
}

void LogSystemTest::cleanup()
{
    LogSystem::shutdown();
    LogSystem::setMinimumLevel(2);
}

QProcess *LogSystemTest::startChild(const QStringList &arguments)
{
    auto *process = new QProcess(this);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

void LogSystemTest::standardErrorBeforeInitialise()
{
    QProcess *child = startChild({QStringLiteral("--child-before-initialise")});
    QVERIFY(child->waitForFinished(30000));
    QCOMPARE(child->exitCode(), 0);
    const QByteArray errors = child->readAllStandardError();
    QVERIFY2(errors.contains("visible-info"), errors.constData());
    QVERIFY(errors.contains("visible-error"));
    QVERIFY(errors.contains("[child]"));
    QVERIFY(!errors.contains("hidden-debug"));
}

void LogSystemTest::fileReplacesStandardError()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess *child = startChild({QStringLiteral("--child-after-initialise"), folder.path()});
    QVERIFY(child->waitForFinished(30000));
    QCOMPARE(child->exitCode(), 0);
    const QByteArray errors = child->readAllStandardError();
    QVERIFY2(!errors.contains("file-only-warning"), errors.constData());
    QVERIFY(errors.contains("after-shutdown-warning"));

    const QByteArray log = readAll(folder.filePath(QStringLiteral("lumeris.log")));
    QVERIFY(log.contains("file-only-warning"));
    QVERIFY(!log.contains("after-shutdown-warning"));
}

void LogSystemTest::initialiseCreatesPrivateFile()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("Kestrana/Lumeris/logs"));
    QVERIFY(!LogSystem::isInitialised());
    QVERIFY(LogSystem::initialise(folder));
    QVERIFY(LogSystem::isInitialised());
    const QString path = QDir(folder).filePath(QStringLiteral("lumeris.log"));
    QCOMPARE(LogSystem::logFilePath(), path);

    const int line = __LINE__ + 1;
    LOG_CAT(3, "unit") << "marker-for-file";
    const QByteArray log = readAll(path);
    QVERIFY(log.contains("marker-for-file"));
    QVERIFY(log.contains("[unit]"));
    QVERIFY(log.contains(QStringLiteral("tst_LogSystem.cpp:%1").arg(line).toUtf8()));
    QVERIFY(log.contains("initialiseCreatesPrivateFile"));
    // Only the base name of the source file goes to the file.
    QVERIFY(!log.contains(QFileInfo(QStringLiteral(__FILE__)).absolutePath().toUtf8() + '/'));

    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             ownerOnly);
    QCOMPARE(QFileInfo(folder).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                    | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    LogSystem::shutdown();
    QVERIFY(!LogSystem::isInitialised());
    QVERIFY(LogSystem::logFilePath().isEmpty());
    LOG(3) << "marker-after-shutdown";
    QVERIFY(!readAll(path).contains("marker-after-shutdown"));
}

void LogSystemTest::fileKeepsToMinimumLevel_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("written");

    QTest::newRow("info default, debug dropped") << 2 << 1 << false;
    QTest::newRow("info default, info kept") << 2 << 2 << true;
    QTest::newRow("trace minimum, trace kept") << 0 << 0 << true;
    QTest::newRow("error minimum, warning dropped") << 4 << 3 << false;
    QTest::newRow("error minimum, fatal kept") << 4 << 5 << true;
}

void LogSystemTest::fileKeepsToMinimumLevel()
{
    QFETCH(int, minimum);
    QFETCH(int, level);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(LogSystem::initialise(folder.path()));
    LogSystem::setMinimumLevel(minimum);
    QCOMPARE(LogSystem::minimumLevel(), minimum);

    // A memory appender makes every level active; the file must still filter.
    MemoryLogAppender appender;
    LOG(level) << "level-marker";
    QVERIFY(appender.contains(QStringLiteral("level-marker")));
    QCOMPARE(readAll(LogSystem::logFilePath()).contains("level-marker"), written);
}

void LogSystemTest::fileRollsOver()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    constexpr qint64 maximumSize = 200 * 1024;
    // A usual umask would give new files read access for everybody.
    const mode_t previousMask = ::umask(022);
    QVERIFY(LogSystem::initialise(folder.path(), maximumSize, 2));

    const QString filler(250, QLatin1Char('x'));
    for (int i = 0; i < 4000; ++i)
        LOG(2) << "record" << i << filler;

    const QDir dir(folder.path());
    QVERIFY(dir.exists(QStringLiteral("lumeris.log")));
    QVERIFY(dir.exists(QStringLiteral("lumeris.log.1")));
    QVERIFY(dir.exists(QStringLiteral("lumeris.log.2")));
    QVERIFY(!dir.exists(QStringLiteral("lumeris.log.3")));
    ::umask(previousMask);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QVERIFY2(QFileInfo(dir.filePath(name)).size() <= maximumSize + 1024, qPrintable(name));
        // Every file, the one made after the last roll-over too, is the user's only.
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(name)).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }
    // The newest record is in the current file.
    QVERIFY(readAll(dir.filePath(QStringLiteral("lumeris.log"))).contains("record 3999 "));
}

void LogSystemTest::initialiseFailsWithoutFolder()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // A folder below a plain file cannot be made, not even by root.
    const QString plainFile = base.filePath(QStringLiteral("plain"));
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    MemoryLogAppender appender;
    QVERIFY(!LogSystem::initialise(plainFile + QStringLiteral("/logs")));
    QVERIFY(!LogSystem::isInitialised());
    QVERIFY(!LogSystem::initialise(QString()));
    bool errorLogged = false;
    for (const LogEntry &entry : appender.entries())
        errorLogged = errorLogged || entry.level == 4;
    QVERIFY(errorLogged);
}

void LogSystemTest::initialiseRefusesNonRegularFile_data()
{
    QTest::addColumn<bool>("withReader");

    // Without a reader a blocking open waits for one for ever; with one the
    // records would go down the pipe.
    QTest::newRow("pipe without a reader") << false;
    QTest::newRow("pipe with a reader") << true;
}

void LogSystemTest::initialiseRefusesNonRegularFile()
{
    QFETCH(bool, withReader);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray pipePath = QFile::encodeName(folder.filePath(QStringLiteral("lumeris.log")));
    QCOMPARE(::mkfifo(pipePath.constData(), 0600), 0);
    const int reader = withReader ? ::open(pipePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    QVERIFY(!withReader || reader >= 0);

    QProcess *child = startChild({QStringLiteral("--child-refused-file"), folder.path()});
    const bool finished = child->waitForFinished(10000);
    if (!finished) {
        child->kill();
        child->waitForFinished();
    }
    if (reader >= 0)
        ::close(reader);
    QVERIFY2(finished, "the start blocked on the pipe");
    QCOMPARE(child->exitCode(), 0);
    const QByteArray errors = child->readAllStandardError();
    QVERIFY2(errors.contains("Cannot open the log file"), errors.constData());
    QVERIFY(errors.contains("still-on-standard-error"));
    struct stat info;
    QCOMPARE(::lstat(pipePath.constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void LogSystemTest::heldRecordsKeepTheirOrder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("withFile");
    // What the child reports of the logging library: mapped or not, and when.
    QTest::addColumn<QByteArray>("mapped");
    QTest::addColumn<QStringList>("fileRecords");
    QTest::addColumn<QStringList>("standardErrorRecords");

    QTest::newRow("loaded later")
        << "--child-held-then-loaded" << true << QByteArray("held:0\nloaded:1\n")
        << QStringList{"held-first", "held-second", "after-load"} << QStringList();
    QTest::newRow("an error loads at once")
        << "--child-held-error" << true << QByteArray("held:0\nerror:1\n")
        << QStringList{"held-first", "held-second", "held-error"} << QStringList();
    QTest::newRow("closing the file writes them first")
        << "--child-held-shutdown" << true << QByteArray("held:0\nshutdown:1\n")
        << QStringList{"held-first", "held-second"} << QStringList{"after-shutdown"};
    QTest::newRow("the process ends without loading")
        << "--child-held-exit" << false << QByteArray("held:0\n")
        << QStringList() << QStringList{"held-first", "held-second"};
}

// Records made while the logging library is held back reach the file, or
// standard error, in the order they were made, and below the minimum level
// nowhere.
void LogSystemTest::heldRecordsKeepTheirOrder()
{
    QFETCH(QString, mode);
    QFETCH(bool, withFile);
    QFETCH(QByteArray, mapped);
    QFETCH(QStringList, fileRecords);
    QFETCH(QStringList, standardErrorRecords);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess *child = startChild({mode, withFile ? folder.path() : QString()});
    QVERIFY(child->waitForFinished(30000));
    QCOMPARE(child->exitCode(), 0);
    QCOMPARE(child->readAllStandardOutput(), mapped);

    const QByteArray log = readAll(folder.filePath(QStringLiteral("lumeris.log")));
    const QByteArray errors = child->readAllStandardError();
    int previous = -1;
    for (const QString &record : fileRecords) {
        const int at = log.indexOf(record.toUtf8());
        QVERIFY2(at > previous, qPrintable(record + QStringLiteral(" in ") + QString::fromUtf8(log)));
        previous = at;
    }
    previous = -1;
    for (const QString &record : standardErrorRecords) {
        const int at = errors.indexOf(record.toUtf8());
        QVERIFY2(at > previous, qPrintable(record + QStringLiteral(" in ") + QString::fromUtf8(errors)));
        previous = at;
    }
    QVERIFY(!log.contains("held-debug"));
    QVERIFY(!errors.contains("held-debug"));
    if (withFile)
        QVERIFY2(!errors.contains("held-first"), errors.constData());
}

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrncmp(argv[1], "--child-", 8) == 0)
        return runChild(QByteArray(argv[1]), argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    QCoreApplication app(argc, argv);
    LogSystemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LogSystem.moc"
