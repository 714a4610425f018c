// The signed-in client opens the debug windows of its sessions: over a call
// started through the control API the call debug window with moving
// figures, over a live meeting the meeting's debug window; each goes with
// its session.

#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallDebugInfo.h"
#include "commscore/session/CommunicationSession.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/windows/CallDebugWindow.h"
#include "ui/windows/LiveMeetingSessionWindow.h"

#include <QPointer>
#include <QTest>

// Drives both tests through one signed-in client that stays up for the whole run. Each test starts
// a session through the control API, which answers with an id, and findSessionUiData turns that id
// into the UI data that owns the debug request. The window is then opened, waited for, drawn in
// both styles and expected to be destroyed once the session ends. Collected warnings are not
// cleared between the tests, and each test ends by requiring that there are none.
class tst_SessionDebugWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void callDebugWindowOverARunningCall();
    void meetingDebugWindowOverALiveMeeting();

private:
    CommsSessionUiData *findSessionUiData(int sessionId) const;

    SignedOutClient<> m_client{QStringLiteral("debugwin@lumeris.test"), QStringLiteral("Jordan Avery")};
};

void tst_SessionDebugWiring::initTestCase()
{
    QVERIFY(m_client.start());
    QVERIFY(m_client.signIn());
}

void tst_SessionDebugWiring::cleanupTestCase()
{
    QVERIFY(m_client.signOut());
    m_client.stop();
}

CommsSessionUiData *tst_SessionDebugWiring::findSessionUiData(int sessionId) const
{
    // Null without a signed-in session control or a window manager, so callers check the result
    // before using it.
    CoreSessionControl *control = CoreSessionControl::signedIn();
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    if (!control || !manager)
        return nullptr;
    return manager->findSessionUiData(control->session(sessionId));
}

void tst_SessionDebugWiring::callDebugWindowOverARunningCall()
{
    const int id = CoreControl::startCall(QStringLiteral("+1 555 0142"), false);
    QVERIFY(id);
    CommunicationSession *session = CoreSessionControl::signedIn()->session(id);
    // The test sets the call's type and state directly, so no far end has to answer before the
    // call counts as active.
    session->call()->setCallType(2);
    session->call()->setState(Call::Active);
    CommsSessionUiData *uiData = findSessionUiData(id);
    QVERIFY(uiData);
    uiData->setUiShown(true);

    // What the session's window does on its debug shortcut.
    uiData->onDebugWindowRequested();
    // A QPointer turns null when its window is deleted, which the check after endCall relies on.
    QPointer<CallDebugWindow> window = uiData->callDebugWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isExposed());
    auto *info = qobject_cast<CallDebugInfo *>(window->debugInfo());
    QVERIFY(info);
    // Three samples show that the figures keep coming and were not filled in once. The limit is 10
    // seconds because QTRY_VERIFY gives up after five.
    QTRY_VERIFY_WITH_TIMEOUT(info->sampleCount() >= 3, 10000);
    for (bool dark : {false, true}) {
        // The defaults come first in each pass: dark mode's rules reach only the style's own
        // colours, and loaded ones would keep their values.
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(dark);
        const QImage image = Screenshots::grabItem(window->contentItem());
        QVERIFY(!image.isNull());
        QVERIFY(Screenshots::save(image, dark ? QStringLiteral("client-call-debug-dark.png")
                                              : QStringLiteral("client-call-debug-light.png")));
    }
    // The style is one shared instance, so it goes back to light for whatever runs next.
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);

    QVERIFY(CoreControl::endCall(id));
    // Hiding the window would not pass: it has to be deleted, which may take some turns of the
    // event loop.
    QTRY_VERIFY(!window);
    // Read last, so that warnings raised while the window closes count too.
    const QString warnings = m_client.warnings()->text();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void tst_SessionDebugWiring::meetingDebugWindowOverALiveMeeting()
{
    const int id = CoreControl::startLiveMeeting(true);
    QVERIFY(id);
    CommsSessionUiData *uiData = findSessionUiData(id);
    QVERIFY(uiData);
    uiData->onDebugWindowRequested();
    QPointer<LiveMeetingSessionWindow> window = uiData->sessionDebugWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isExposed());
    // A second request shows the same window.
    uiData->onDebugWindowRequested();
    // Compares the pointers, so a second window that merely looks alike would fail.
    QCOMPARE(uiData->sessionDebugWindow(), window.data());
    for (bool dark : {false, true}) {
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(dark);
        const QImage image = Screenshots::grabItem(window->contentItem());
        QVERIFY(!image.isNull());
        QVERIFY(Screenshots::save(image, dark ? QStringLiteral("client-meeting-debug-dark.png")
                                              : QStringLiteral("client-meeting-debug-light.png")));
    }
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(false);

    QVERIFY(CoreControl::endCommunicationSession(id));
    QTRY_VERIFY(!window);
    const QString warnings = m_client.warnings()->text();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Creates no application object, as the client brings its own and Qt allows one per process.
QTEST_APPLESS_MAIN(tst_SessionDebugWiring)
#include "tst_sessiondebugwiring.moc"
