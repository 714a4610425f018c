// The three framework message handlers: levels of the message types, where
// each handler writes, and that a fatal message ends the process under every
// handler after its record reached the log file (run in a child process).

#include "app/messages/FrameworkMessageHandlers.h"
#include "platform/LogSystem.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/items/Logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Does two jobs: its presence makes the program act as the child, and its value names the handler
// to install.
const char childVariable[] = "LUMERIS_FATAL_CHILD";
const char logFolderVariable[] = "LUMERIS_FATAL_LOG";

// Any name but the first two gives the detailed handler, which is how the "detailed" row of the
// fatal test gets its handler.
QtMessageHandler handlerNamed(const QByteArray &name)
{
    if (name == "plain")
        return FrameworkMessageHandlers::plainMessageHandler;
    if (name == "silent")
        return FrameworkMessageHandlers::silentMessageHandler;
    return FrameworkMessageHandlers::detailedMessageHandler;
}

// The child: writes to a log file, installs one handler and raises a fatal
// message. It must not come back.
int runFatalChild()
{
    // The log must be open before the message is raised, because the process does not live on to
    // write the record afterwards.
    LogSystem::initialise(qEnvironmentVariable(logFolderVariable));
    qInstallMessageHandler(handlerNamed(qgetenv(childVariable)));
    // Qt calls the installed handler and then aborts the process, so even a handler that returns
    // cannot let it go on. Should the return below be reached, the child would exit normally and
    // the parent's CrashExit check would fail.
    qFatal("fatal framework message %d", 42);
    return 0;
}

QMessageLogContext context()
{
    // QMessageLogContext cannot be copied, so it is built in the return statement itself. It keeps
    // bare pointers to its texts, which is fine for literals.
    return QMessageLogContext("source.qml", 17, "onClicked", "default");
}

} // namespace

class tst_MessageHandlers : public QObject
{
    Q_OBJECT

private slots:
    void levelsOfTheMessageTypes_data();
    void levelsOfTheMessageTypes();
    void plainHandlerWritesTheFrameworkCategory();
    void silentHandlerWritesNothing();
    void detailedHandlerWritesEncodedLinesAtTheirLevel();
    void fatalMessageEndsTheProcess_data();
    void fatalMessageEndsTheProcess();
};

void tst_MessageHandlers::levelsOfTheMessageTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("level");
    QTest::newRow("debug") << int(QtDebugMsg) << 1;
    // Qt's numbering is not by severity, QtInfoMsg having been added last with the value 4. The
    // levels therefore need a mapping and cannot be the type plus one.
    QTest::newRow("info") << int(QtInfoMsg) << 2;
    QTest::newRow("warning") << int(QtWarningMsg) << 3;
    QTest::newRow("critical") << int(QtCriticalMsg) << 4;
    QTest::newRow("fatal") << int(QtFatalMsg) << 5;
    // A type Qt does not define falls back to level 0 instead of being taken for one of the real
    // levels.
    QTest::newRow("other") << 77 << 0;
}

void tst_MessageHandlers::levelsOfTheMessageTypes()
{
    QFETCH(int, type);
    QFETCH(int, level);
    QCOMPARE(FrameworkMessageHandlers::levelOfType(QtMsgType(type)), level);
}

void tst_MessageHandlers::plainHandlerWritesTheFrameworkCategory()
{
    MemoryLogAppender log;
    FrameworkMessageHandlers::plainMessageHandler(QtWarningMsg, context(), "framework warning");
    const QList<LogEntry> entries = log.entriesContaining("framework warning");
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().level, 3);
    QCOMPARE(entries.first().category, QString(FrameworkMessageHandlers::category));
    // File and line come from the message's context, not from the place in the handler that writes
    // the record.
    QCOMPARE(entries.first().file, QString("source.qml"));
    QCOMPARE(entries.first().line, 17);
}

void tst_MessageHandlers::silentHandlerWritesNothing()
{
    MemoryLogAppender log;
    // A critical message would be level 4 elsewhere, so it is not a low level that keeps it out of
    // the log.
    FrameworkMessageHandlers::silentMessageHandler(QtCriticalMsg, context(), "kept quiet");
    QVERIFY(!log.contains("kept quiet"));
}

void tst_MessageHandlers::detailedHandlerWritesEncodedLinesAtTheirLevel()
{
    Logger logger;
    MemoryLogAppender log;
    // A console line made by the QML logger keeps the page's level.
    FrameworkMessageHandlers::detailedMessageHandler(QtDebugMsg, context(),
                                                     logger.encode(Logger::EError, "x"));
    QList<LogEntry> entries = log.entries();
    QCOMPARE(entries.size(), 1);
    // The message came in as QtDebugMsg, which alone would give 1. The 4 is the EError that encode
    // packed into the text, and the message is back to the bare "x" without that packing.
    QCOMPARE(entries.first().level, 4);
    QCOMPARE(entries.first().message, QString("x"));
    QCOMPARE(entries.first().category, QString(Logger::qmlLoggerName));
    QCOMPARE(entries.first().line, 17);

    // Any other line is written as the plain handler writes it.
    log.clear();
    FrameworkMessageHandlers::detailedMessageHandler(QtInfoMsg, context(), "plain line");
    entries = log.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().level, 2);
    QCOMPARE(entries.first().category, QString(FrameworkMessageHandlers::category));
}

void tst_MessageHandlers::fatalMessageEndsTheProcess_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<bool>("written");
    QTest::newRow("plain") << "plain" << true;
    // Only the record is missing for this handler. The child must still crash, since Qt does the
    // aborting itself.
    QTest::newRow("silent") << "silent" << false;
    QTest::newRow("detailed") << "detailed" << true;
}

void tst_MessageHandlers::fatalMessageEndsTheProcess()
{
    QFETCH(QString, handler);
    QFETCH(bool, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment only; the variable in this process would not affect the run
    // in progress.
    environment.insert(childVariable, handler);
    environment.insert(logFolderVariable, folder.path());
    child.setProcessEnvironment(environment);
    // Starts this same test program again; the variables, not arguments, tell it to be the child.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    // An abort counts as a crash, while a child that returned from the fatal message would report
    // a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QFile file(folder.filePath("lumeris.log"));
    // The file must exist in the silent row too, so a missing text there means nothing was written
    // and not that logging never began.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(text.contains("fatal framework message 42"), written);
}

int main(int argc, char **argv)
{
    // Tested before anything else: without this branch the child would run the whole test and
    // start children of its own.
    if (qEnvironmentVariableIsSet(childVariable))
        return runFatalChild();
    QCoreApplication application(argc, argv);
    tst_MessageHandlers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagehandlers.moc"
