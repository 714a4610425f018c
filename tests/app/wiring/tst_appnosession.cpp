// A core session that cannot start: the start routine tells the user, writes
// a fatal record and fails before it wires anything but the two leaving
// signals and the started signal.

#include "app/start/ProcessEntry.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/CommsCore.h"
#include "commscore/CoreProcessGuard.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/SignalInspector.h"

#include <QTest>

namespace {

bool connected(const QObject *sender, const char *signature)
{
    return SignalInspector::isConnected(sender, signature);
}

} // namespace

class tst_ApplicationWithoutSession : public QObject
{
    Q_OBJECT

private slots:
    void failedSessionStartFailsTheStart();
};

void tst_ApplicationWithoutSession::failedSessionStartFailsTheStart()
{
    CoreProcessGuard core;
    // A plain file where the session wants its folder: no user can make it a
    // folder, root included.
    const QDir dataDirectory(CommsCore::dataDirectory());
    QVERIFY(QDir().mkpath(dataDirectory.path()));
    QFile blocker(dataDirectory.filePath("session"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    int argc = 1;
    char program[] = "lumeris";
    char *argv[] = {program, nullptr};
    StandardApplication application(argc, argv);
    application.setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    MemoryLogAppender log;
    ModalBoxAnswerer answerer(QDialogButtonBox::Ok);

    QCOMPARE(runApplication(application), 1);

    // The user was told once, in a box that waited for the answer; the
    // fatal record followed.
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.title(), QCoreApplication::applicationName() + " - Error");
    QVERIFY(answerer.text().contains("could not start"));
    QCOMPARE(answerer.buttons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QTRY_VERIFY(messageBoxes().isEmpty());
    int boxAt = -1;
    int fatalAt = -1;
    const QList<LogEntry> entries = log.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).message.contains("Message box: session start failure"))
            boxAt = i;
        if (entries.at(i).level == 5 && entries.at(i).message.contains("could not start"))
            fatalAt = i;
    }
    QVERIFY(boxAt >= 0);
    QVERIFY(fatalAt > boxAt);

    AppCoreSession *session = application.coreSession();
    QVERIFY(session);
    QVERIFY(!session->isStarted());
    QVERIFY(connected(session, "started()"));
    QVERIFY(connected(&application, "signedOut()"));
    QVERIFY(connected(&application, "exiting()"));
    for (const char *signal : {"accountReady(CoreAccount*)", "accountReleased(CoreAccount*)",
                               "quitRequested()", "errorOccurred(QObject*,int,int)",
                               "updateOffered(bool,bool,bool,bool,QString)", "shutdownRequested()",
                               "noUpdateAvailable()", "downloadProgress(qint64,qint64)",
                               "quitNoticeRequested(bool)", "modeNoticeRequested()",
                               "plainNoticeRequested()", "errorCleared()"})
        QVERIFY2(!connected(session, signal), signal);
    for (const char *signal : {"detailedLoggingChanged(bool)", "storedSetting56Changed(bool)",
                               "diagnosticSettingsApplied()", "updateAccepted()",
                               "requestDeclined()", "skipVersionRequested()", "promptDeclined()"})
        QVERIFY2(!connected(&application, signal), signal);

    // Nothing after the session step was made.
    QCOMPARE(application.startupState(), nullptr);
    QCOMPARE(application.corePromptAdapter(), nullptr);
    QCOMPARE(application.settingsModel(), nullptr);
    QCOMPARE(application.trayIconController(), nullptr);
}

QTEST_APPLESS_MAIN(tst_ApplicationWithoutSession)
#include "tst_appnosession.moc"
