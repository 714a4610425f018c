// An application object that may not start: what a second start hands over,
// which exit code ends the process, that start() then creates nothing, and
// that the destructor copes with every member still empty.

#include "app/start/ApplicationIdentity.h"
#include "app/start/ProcessEntry.h"
#include "app/start/StandardApplication.h"
#include "commscore/CoreProcessGuard.h"
#include "menus/model/ActionRegistry.h"
#include "tests/support/RecordingDesktopFunctions.h"

#include <QTest>
#include <QSignalSpy>

namespace {

// Makes the outcome of a command-line operation, which the core library
// cannot run in this build, available to the test.
class StoppingApplication : public StandardApplication
{
public:
    using StandardApplication::StandardApplication;

    void stopAfterCommandLineOperation(bool failed) { recordCommandLineOutcome(failed); }
};

} // namespace

class tst_ApplicationExitRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondStartHandsOverWhileStartIsAllowed();
    void failedOperationHandsNothingOverAndEndsWithOne();
    void failedStartCreatesNothing();
    void cleanStopEndsWithZero();

private:
    // Waits until the running instance has received sentinel and returns what
    // it received before it.
    QStringList messagesBefore(const QString &sentinel);

    std::unique_ptr<CoreProcessGuard> m_core;
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    StoppingApplication *m_application = nullptr;
    std::shared_ptr<RecordingDesktopFunctions> m_desktop;
    std::unique_ptr<SingleInstance> m_secondStart;
    std::unique_ptr<QSignalSpy> m_received;
};

void tst_ApplicationExitRules::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_application = new StoppingApplication(m_argc, m_argv);
    m_desktop = std::make_shared<RecordingDesktopFunctions>();
    m_application->setDesktopFunctions(m_desktop);

    // The application object is the running instance; a second object under
    // the same identifier stands for a second start.
    QVERIFY(!m_application->singleInstance()->isRunning());
    m_secondStart = std::make_unique<SingleInstance>(ApplicationIdentity::applicationIdentifier());
    QVERIFY(m_secondStart->isRunning());
    m_received = std::make_unique<QSignalSpy>(m_application->singleInstance(),
                                              &SingleInstance::messageReceived);
}

void tst_ApplicationExitRules::cleanupTestCase()
{
    m_received.reset();
    m_secondStart.reset();
    delete m_application;
    m_application = nullptr;
    // Nothing was started, so no mutex had to be given back.
    QCOMPARE(m_desktop->calls().size(), 0);
    m_core.reset();
}

QStringList tst_ApplicationExitRules::messagesBefore(const QString &sentinel)
{
    // Everything since the last sentinel: a hand-over may already have
    // arrived while its sender waited for the answer.
    QStringList before;
    const int first = 0;
    if (!m_secondStart->sendMessage(sentinel, 5000))
        return {QStringLiteral("<sentinel not sent>")};
    const bool arrived = QTest::qWaitFor(
        [&] {
            return m_received->count() > first
                && m_received->last().value(0).toString() == sentinel;
        },
        10000);
    if (!arrived)
        return {QStringLiteral("<sentinel not received>")};
    for (int i = first; i < m_received->count() - 1; ++i)
        before.append(m_received->at(i).value(0).toString());
    m_received->clear();
    return before;
}

void tst_ApplicationExitRules::secondStartHandsOverWhileStartIsAllowed()
{
    QVERIFY(m_application->mayStart());
    const QStringList arguments{"/opt/lumeris/lumeris", "--no-fly", "notes.txt"};

    QCOMPARE(handOverToRunningInstance(*m_application, *m_secondStart, arguments), 0);

    QCOMPARE(messagesBefore("sentinel-1"),
             QStringList{"/opt/lumeris/lumeris --no-fly notes.txt"});
}

void tst_ApplicationExitRules::failedOperationHandsNothingOverAndEndsWithOne()
{
    m_application->stopAfterCommandLineOperation(true);
    QVERIFY(!m_application->mayStart());
    QVERIFY(!m_application->stoppedCleanly());

    QCOMPARE(handOverToRunningInstance(*m_application, *m_secondStart, {"/opt/lumeris/lumeris"}), 1);

    QCOMPARE(messagesBefore("sentinel-2"), QStringList());
}

void tst_ApplicationExitRules::failedStartCreatesNothing()
{
    QCOMPARE(runApplication(*m_application), 1);

    QCOMPARE(m_application->coreSession(), nullptr);
    QCOMPARE(m_application->coreConfiguration(), nullptr);
    QCOMPARE(m_application->updateRequestController(), nullptr);
    QCOMPARE(m_application->settingsModel(), nullptr);
    QCOMPARE(m_application->trayIconController(), nullptr);
    QCOMPARE(m_desktop->count("createNamedMutex"), 0);
    // Construction itself made the action registry.
    QVERIFY(m_application->actionRegistry());
    QVERIFY(m_application->actionRegistry()->action(ActionRegistry::ActionExit));
}

void tst_ApplicationExitRules::cleanStopEndsWithZero()
{
    m_application->stopAfterCommandLineOperation(false);
    QVERIFY(m_application->stoppedCleanly());

    QCOMPARE(handOverToRunningInstance(*m_application, *m_secondStart, {"/opt/lumeris/lumeris"}), 0);
    QCOMPARE(messagesBefore("sentinel-3"), QStringList());
    QCOMPARE(runApplication(*m_application), 0);
    QCOMPARE(m_application->coreSession(), nullptr);
}

QTEST_APPLESS_MAIN(tst_ApplicationExitRules)
#include "tst_appexit.moc"
