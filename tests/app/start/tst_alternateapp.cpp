// The meeting-guest client over the stand-in core: the meeting login window
// at start, a link that joins once the guest gave a name (the window goes and
// the meeting's window comes), the end of a meeting with and without a
// reason, switching meetings through the switch question, rejoining after a
// lost connection, and the exit. Any QML warning fails.
//
// One application object runs through the cases in order; each case leaves
// the client in a meeting or at its login window as the next one expects.

#include "app/language/UiLanguageTable.h"
#include "app/start/AlternateApplication.h"
#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/CoreServices.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/WindowDismissalRelay.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/LiveMeetingWindowHost.h"
#include "ui/windows/AlternateSettingsWindow.h"
#include "ui/windows/LiveMeetingLoginWindow.h"

#include <QTest>
#include <QSignalSpy>

// The system's languages are read from the environment once, when they are
// first used: fixed here, before anything runs, so that the language a guest
// gets is known beforehand.
static const bool systemLanguageFixed = qputenv("LANGUAGE", "fr_FR");

class tst_AlternateApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsAtMeetingLoginWindow();
    void meetingRunsFromLinkToItsEnd();
    void switchQuestionJoinsNewestLink();
    void meetingGoneWhileSwitchQuestionOpen();
    void rejoinsAfterLostConnection();
    void meetingEndedWithoutReasonKeepsClientOpenWhenCoreSaysSo();
    void meetingEndedWithoutReasonExits();

private:
    // Waits for the meeting being joined to ask for the guest's name, gives
    // it and waits for the meeting's window.
    void joinAsGuest();
    MessageBoxDialog *openSwitchQuestion(const QUrl &url);

    std::unique_ptr<CoreProcessGuard> m_core;
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    AlternateApplication *m_application = nullptr;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

static QUrl link(int meeting)
{
    return QUrl(QStringLiteral("https://meet.lumeris.test/m/%1").arg(meeting));
}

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
    closeMessageBoxes();
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    m_warnings.reset();
    delete m_application;
    m_application = nullptr;
    // The core's meeting side was torn down and finished with the client.
    QCOMPARE(CommsCore::meetingModeStage(), 3);
    m_core.reset();
}

void tst_AlternateApplication::joinAsGuest()
{
    MeetingAccount *meeting = m_application->currentMeeting();
    QVERIFY(meeting);
    QTRY_VERIFY(meeting->session()
                && meeting->session()->state() == LiveMeetingSession::WaitingForGuestName);
    LiveMeetingLoginWindow *window = m_application->meetingLoginWindow();
    QVERIFY(window);
    QCOMPARE(window->lmSession(), meeting->session());
    window->setGuestName(QStringLiteral("Ada Guest"));
    QTRY_VERIFY(m_application->meetingWindowHost() && m_application->meetingWindowHost()->window());
    QCOMPARE(m_application->primaryCoreObject(), meeting);
}

MessageBoxDialog *tst_AlternateApplication::openSwitchQuestion(const QUrl &url)
{
    m_application->openMeetingUrl(url);
    return m_application->switchQuestionBox();
}

void tst_AlternateApplication::startsAtMeetingLoginWindow()
{
    QCOMPARE(CommsCore::meetingModeStage(), 1);
    QCOMPARE(CommsCore::path(0), CommsCore::dataDirectory());
    LiveMeetingLoginWindow *window = m_application->meetingLoginWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->closeCode(), 0);
    QCOMPARE(m_application->currentWindow(), window);

    // A guest has no stored language choice: the system's language (French
    // in this test) decides, in its two-letter form.
    QVERIFY(systemLanguageFixed);
    storeUiLanguage(QStringLiteral("de"));
    QCOMPARE(m_application->chooseUiLanguage(), QStringLiteral("fr"));
    QCOMPARE(CoreServices::instance()->language(), QStringLiteral("fr"));

    // The settings window is made once; without a meeting nothing is reported.
    m_application->showSettingsWindow();
    QPointer<AlternateSettingsWindow> settings = m_application->meetingSettingsWindow();
    QVERIFY(settings);
    m_application->showSettingsWindow();
    QCOMPARE(m_application->meetingSettingsWindow(), settings.data());
    QVERIFY(CoreServices::instance()->reportedEvents().isEmpty());
    settings->close();
}

void tst_AlternateApplication::meetingRunsFromLinkToItsEnd()
{
    QPointer<LiveMeetingLoginWindow> window = m_application->meetingLoginWindow();
    QSignalSpy askedForName(window.data(), &LiveMeetingLoginWindow::askForGuestName);

    m_application->openMeetingUrl(QUrl(QStringLiteral("https://[broken")));
    QVERIFY(!m_application->currentMeeting());

    m_application->openMeetingUrl(link(42));
    QVERIFY(m_application->currentMeeting());
    QCOMPARE(m_application->currentMeeting()->meetingUrl(), link(42));
    QCOMPARE(m_application->meetingUrl(), link(42));
    joinAsGuest();
    QCOMPARE(askedForName.count(), 1);
    // The guest's own entries (the chat's own messages) carry the name given.
    QCOMPARE(m_application->currentMeeting()->contextHandle()->ownContact()->displayName(),
             QStringLiteral("Ada Guest"));
    QTRY_VERIFY(!window);
    QCOMPARE(m_application->currentWindow(), m_application->meetingWindowHost()->window());
    QVERIFY(!m_application->isAlwaysOnTop());
    CoreServices *services = CoreServices::instance();
    QVERIFY(services->flagA());
    QVERIFY(services->flagB());
    QVERIFY(services->isActive());

    // The same meeting under another scheme only raises the current window.
    MeetingAccount *meeting = m_application->currentMeeting();
    m_application->openMeetingUrl(QUrl(QStringLiteral("lumr://meet.lumeris.test/m/42")));
    QCOMPARE(m_application->currentMeeting(), meeting);
    QVERIFY(!m_application->switchQuestionBox());

    m_application->showSettingsWindow();
    QCOMPARE(services->reportedEvents().size(), 1);
    QCOMPARE(services->reportedEvents().constFirst().size(), 12);
    m_application->meetingSettingsWindow()->close();

    QCOMPARE(CoreControl::endMeeting(2), 1);
    QVERIFY(!m_application->currentMeeting());
    QVERIFY(!m_application->meetingWindowHost());
    QVERIFY(!m_application->primaryCoreObject());
    QVERIFY(!services->flagA());
    window = m_application->meetingLoginWindow();
    QVERIFY(window);
    QCOMPARE(window->closeCode(), 2);

    // A new link clears the old reason; a meeting that cannot be found ends
    // before it was joined and shows its own.
    QSignalSpy codeChanges(window.data(), &LiveMeetingLoginWindow::closeCodeChanged);
    m_application->openMeetingUrl(link(43));
    QCOMPARE(m_application->pendingCloseCode(), 0);
    QCOMPARE(codeChanges.count(), 1);
    QTRY_VERIFY(window->lmSession());
    QCOMPARE(CoreControl::endMeeting(4), 1);
    QCOMPARE(m_application->meetingLoginWindow(), window.data());
    QCOMPARE(window->closeCode(), 4);
}

void tst_AlternateApplication::switchQuestionJoinsNewestLink()
{
    m_application->openMeetingUrl(link(50));
    joinAsGuest();
    QPointer<MeetingAccount> first = m_application->currentMeeting();

    QPointer<MessageBoxDialog> box = openSwitchQuestion(link(51));
    QVERIFY(box);
    QCOMPARE(messageBoxes().size(), 1);
    // A second link while the question is open replaces the stored one.
    QCOMPARE(openSwitchQuestion(link(52)), box.data());
    QCOMPARE(messageBoxes().size(), 1);
    QCOMPARE(box->userData().toUrl(), link(52));

    // Dismissing the other dialogs leaves the question alone.
    WindowServices::dismissalRelay()->dismissWindows();
    QVERIFY(box);

    QPushButton *accept = nullptr;
    for (QAbstractButton *button : box->buttonBox()->buttons()) {
        if (box->buttonBox()->buttonRole(button) == QDialogButtonBox::AcceptRole)
            accept = qobject_cast<QPushButton *>(button);
    }
    QVERIFY(accept);
    QVERIFY(accept->isDefault());
    accept->click();
    QTRY_VERIFY(!box);

    // The old meeting goes first; the login window shows meanwhile without a
    // reason, and the newest link is joined once the old account is gone.
    QVERIFY(m_application->meetingLoginWindow());
    QCOMPARE(m_application->meetingLoginWindow()->closeCode(), 0);
    QTRY_VERIFY(!first);
    QVERIFY(!m_application->isSwitchInProgress());
    QVERIFY(m_application->currentMeeting());
    QCOMPARE(m_application->currentMeeting()->meetingUrl(), link(52));
    joinAsGuest();
}

void tst_AlternateApplication::meetingGoneWhileSwitchQuestionOpen()
{
    QPointer<MeetingAccount> meeting = m_application->currentMeeting();
    QVERIFY(meeting);
    QPointer<MessageBoxDialog> box = openSwitchQuestion(link(60));
    QVERIFY(box);

    // The meeting ends by itself: its reason shows until the account is gone,
    // then the question finishes as accepted and the stored link is joined.
    QCOMPARE(CoreControl::endMeeting(3), 1);
    QCOMPARE(m_application->meetingLoginWindow()->closeCode(), 3);
    QTRY_VERIFY(!meeting);
    QTRY_VERIFY(!box);
    QVERIFY(m_application->currentMeeting());
    QCOMPARE(m_application->currentMeeting()->meetingUrl(), link(60));
    QCOMPARE(m_application->meetingLoginWindow()->closeCode(), 0);
    joinAsGuest();
}

void tst_AlternateApplication::rejoinsAfterLostConnection()
{
    QPointer<MeetingAccount> meeting = m_application->currentMeeting();
    QVERIFY(meeting);
    QCOMPARE(m_application->meetingUrl(), link(60));

    // Only a connection that comes back for an account the core marked for
    // rejoining leaves and joins again.
    QCOMPARE(CoreControl::setMeetingConnection(true, 0), 1);
    QCOMPARE(CoreControl::setMeetingConnection(false, 12), 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_application->currentMeeting(), meeting.data());

    QCOMPARE(CoreControl::setMeetingConnection(true, 12), 1);
    QTRY_VERIFY(!meeting);
    QVERIFY(m_application->currentMeeting());
    QCOMPARE(m_application->currentMeeting()->meetingUrl(), link(60));
    joinAsGuest();
}

void tst_AlternateApplication::meetingEndedWithoutReasonKeepsClientOpenWhenCoreSaysSo()
{
    QSignalSpy exiting(m_application, &Application::exiting);
    CoreControl::setMeetingKeepsClientOpen(true);
    QCOMPARE(CoreControl::endMeeting(0), 1);
    CoreControl::setMeetingKeepsClientOpen(false);
    QVERIFY(m_application->meetingLoginWindow());
    QCOMPARE(m_application->meetingLoginWindow()->closeCode(), -1);
    QCOMPARE(exiting.count(), 0);

    m_application->openMeetingUrl(link(70));
    joinAsGuest();
}

void tst_AlternateApplication::meetingEndedWithoutReasonExits()
{
    QVERIFY(m_application->currentMeeting());
    QPointer<MessageBoxDialog> box = openSwitchQuestion(link(71));
    QVERIFY(box);
    QSignalSpy exiting(m_application, &Application::exiting);
    QCOMPARE(CoreControl::endMeeting(0), 1);
    QCOMPARE(exiting.count(), 1);
    // Exit closes the open switch question instead of answering it.
    QTRY_VERIFY(!box);
}

QTEST_APPLESS_MAIN(tst_AlternateApplication)
#include "tst_alternateapp.moc"
