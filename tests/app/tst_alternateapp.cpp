// The meeting-guest client over the stand-in core: the meeting login window
// at start, a meeting link that joins (the window goes), the end of the
// meeting with a reason (the window comes back showing it) and a new link
// that clears the reason. Any QML warning fails.

#include "AlternateApplication.h"
#include "CoreControl.h"
#include "CoreProcessGuard.h"
#include "LiveMeetingLoginWindow.h"
#include "MeetingAccount.h"
#include "QmlEngineHolder.h"
#include "QmlWarningCollector.h"
#include "RecordingDesktopFunctions.h"

#include <QtTest>

class tst_AlternateApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void meetingRunsFromLoginWindowToItsEnd();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    AlternateApplication *m_application = nullptr;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_AlternateApplication::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_application = new AlternateApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    QVERIFY(m_application->start());
}

void tst_AlternateApplication::cleanupTestCase()
{
    m_warnings.reset();
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

void tst_AlternateApplication::meetingRunsFromLoginWindowToItsEnd()
{
    QPointer<LiveMeetingLoginWindow> window = m_application->meetingLoginWindow();
    QVERIFY(window);
    QCOMPARE(window->closeCode(), 0);

    const QUrl link(QStringLiteral("https://meet.lumeris.test/m/42"));
    m_application->openMeetingUrl(link);
    QVERIFY(m_application->currentMeeting());
    QCOMPARE(m_application->currentMeeting()->meetingUrl(), link);
    QCOMPARE(m_application->meetingUrl(), link);
    QTRY_VERIFY(!window);

    // The same meeting under another scheme only raises the current window.
    MeetingAccount *meeting = m_application->currentMeeting();
    m_application->openMeetingUrl(QUrl(QStringLiteral("lumeris://meet.lumeris.test/m/42")));
    QCOMPARE(m_application->currentMeeting(), meeting);

    QCOMPARE(CoreControl::endMeeting(2), 1);
    QVERIFY(!m_application->currentMeeting());
    window = m_application->meetingLoginWindow();
    QVERIFY(window);
    QCOMPARE(window->closeCode(), 2);
    QCOMPARE(m_application->pendingCloseCode(), 2);

    // A new link clears the old reason.
    QSignalSpy codeChanges(window.data(), &LiveMeetingLoginWindow::closeCodeChanged);
    m_application->openMeetingUrl(QUrl(QStringLiteral("https://meet.lumeris.test/m/43")));
    QCOMPARE(m_application->pendingCloseCode(), 0);
    QCOMPARE(codeChanges.count(), 1);
    QVERIFY(m_application->currentMeeting());
    QCOMPARE(CoreControl::endMeeting(4), 1);
    QVERIFY(m_application->meetingLoginWindow());
    QCOMPARE(m_application->meetingLoginWindow()->closeCode(), 4);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_APPLESS_MAIN(tst_AlternateApplication)
#include "tst_alternateapp.moc"
