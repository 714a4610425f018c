// A session's UI data opens the debug windows of its session: the call
// debug window for a running call and the live-meeting debug window for a
// live meeting, each once, and lets them go with the call, the meeting or
// itself.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallDebugInfo.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/windows/CallDebugWindow.h"
#include "ui/windows/LiveMeetingSessionWindow.h"

#include <QPointer>
#include <QTest>

#include <memory>

// Each test puts a CommsSessionUiData over a session made through CoreControl, asks it for a
// window and then follows that window. The signed-in core is started once and shared by all tests
// and rows, so whatever a test starts has to be ended in cleanup().
class tst_SessionDebugWindowRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void callWindowOnlyForARunningCall_data();
    void callWindowOnlyForARunningCall();
    void callWindowIsReusedAndGoesWithTheCall();
    void callWindowGoesWithTheUiData();
    void meetingWindowOncePerMeeting();
    void meetingWindowNeedsAMeeting();
    void debugShortcutOpensTheSessionsWindows_data();
    void debugShortcutOpensTheSessionsWindows();

private:
    CommunicationSession *session(int id) const;
    Call *startCall(int state);

    SignedInCore m_core{QStringLiteral("debug@lumeris.test"), QStringLiteral("Dee Bugg")};
    CoreSession *m_session = nullptr;
    // Handed by reference to setUpPages() while the core starts. cleanup() dereferences it without
    // a check, so it has to be filled before the first test ends.
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void tst_SessionDebugWindowRequests::initTestCase()
{
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings); }));
    m_session = m_core.session();
}

// Runs after each data row as well. The sessions end first and the warnings are read last, so a
// QML warning raised while a window is torn down still counts against the test that opened it.
void tst_SessionDebugWindowRequests::cleanup()
{
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCommunicationSession(id);
    // Ending may finish only in the event loop, which this macro keeps running. A session left
    // over here would still be in the core when the next row starts.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    const QString warnings = m_warnings->text();
    // Emptied before the check: QVERIFY2 returns on failure, and the text would otherwise be
    // blamed on the next test too.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

CommunicationSession *tst_SessionDebugWindowRequests::session(int id) const
{
    return m_session->account()->sessionControl()->session(id);
}

// Takes the state as an int because the data rows carry it so. The result is null when the core
// gave no session or the session has no call.
Call *tst_SessionDebugWindowRequests::startCall(int state)
{
    CommunicationSession *started = session(CoreControl::startCall(QStringLiteral("+1 555 0199"), false));
    if (!started || !started->call())
        return nullptr;
    // Set on the call object itself, without asking the core, so a row can have an ended call
    // whose object and session still exist.
    started->call()->setState(static_cast<Call::State>(state));
    return started->call();
}

void tst_SessionDebugWindowRequests::callWindowOnlyForARunningCall_data()
{
    QTest::addColumn<int>("callState"); // -1: a session without a call
    QTest::addColumn<bool>("window");

    QTest::newRow("no call") << -1 << false;
    QTest::newRow("dialing") << int(Call::Dialing) << true;
    QTest::newRow("connected") << int(Call::Active) << true;
    QTest::newRow("on hold") << int(Call::OnHold) << true;
    // The call object is still there in this row, so the window must depend on the call's state
    // and not just on there being a call.
    QTest::newRow("ended") << int(Call::Ended) << false;
}

void tst_SessionDebugWindowRequests::callWindowOnlyForARunningCall()
{
    QFETCH(int, callState);
    QFETCH(bool, window);

    CommunicationSession *target = nullptr;
    if (callState < 0) {
        target = session(CoreControl::startCommunicationSession(CommunicationSession::Connected));
    } else {
        Call *call = startCall(callState);
        QVERIFY(call);
        // The session is the call's QObject parent. Were it anything else, the cast would give
        // null and the check below would stop the row.
        target = qobject_cast<CommunicationSession *>(call->parent());
    }
    QVERIFY(target);
    CommsSessionUiData uiData(target);
    uiData.showCallDebugInfoWindow();
    // The window must exist, or be absent, as soon as the request returns; only its becoming
    // visible is waited for.
    QCOMPARE(uiData.callDebugWindow() != nullptr, window);
    if (window)
        QTRY_VERIFY(uiData.callDebugWindow()->isVisible());
}

void tst_SessionDebugWindowRequests::callWindowIsReusedAndGoesWithTheCall()
{
    Call *call = startCall(Call::Active);
    QVERIFY(call);
    auto *target = qobject_cast<CommunicationSession *>(call->parent());
    CommsSessionUiData uiData(target);
    uiData.showCallDebugInfoWindow();
    // A QPointer turns null when the window is deleted, so the test can watch it go without
    // touching a freed object.
    QPointer<CallDebugWindow> first = uiData.callDebugWindow();
    QVERIFY(first);
    // Hiding keeps the window alive, so the second request has to bring back this same object
    // instead of making another.
    first->hide();
    uiData.showCallDebugInfoWindow();
    QCOMPARE(uiData.callDebugWindow(), first.data());
    QVERIFY(first->isVisible());

    // The call ends with its session: the window goes.
    QVERIFY(CoreControl::endCall(target->sessionId()));
    QTRY_VERIFY(!first);
    // The UI data outlives the window here and must report null, not a pointer to the deleted one.
    QVERIFY(!uiData.callDebugWindow());

    // A new call gets a window of its own.
    Call *next = startCall(Call::Active);
    // The first UI data belongs to the session that ended, so the new call is looked at through UI
    // data of its own session.
    CommsSessionUiData nextUiData(qobject_cast<CommunicationSession *>(next->parent()));
    nextUiData.showCallDebugInfoWindow();
    QVERIFY(nextUiData.callDebugWindow());
    QVERIFY(qobject_cast<CallDebugInfo *>(nextUiData.callDebugWindow()->debugInfo()));
}

void tst_SessionDebugWindowRequests::callWindowGoesWithTheUiData()
{
    Call *call = startCall(Call::Active);
    QVERIFY(call);
    // Kept on the heap so that it can be destroyed in the middle of the test, while the call is
    // still running.
    auto uiData = std::make_unique<CommsSessionUiData>(qobject_cast<CommunicationSession *>(call->parent()));
    uiData->showCallDebugInfoWindow();
    QPointer<CallDebugWindow> window = uiData->callDebugWindow();
    QVERIFY(window);
    uiData.reset();
    QTRY_VERIFY(!window);
    // The call goes on without it.
    QCOMPARE(call->state(), Call::Active);
}

void tst_SessionDebugWindowRequests::meetingWindowOncePerMeeting()
{
    const int id = CoreControl::startLiveMeeting(true);
    QVERIFY(id);
    CommunicationSession *meetingSession = session(id);
    QVERIFY(meetingSession->liveMeetingSession());
    CommsSessionUiData uiData(meetingSession);
    uiData.showLMSessionDebugWindow();
    QPointer<LiveMeetingSessionWindow> window = uiData.sessionDebugWindow();
    QVERIFY(window);
    // The window has to show the meeting of this very session.
    QCOMPARE(window->lmSession(), meetingSession->liveMeetingSession());
    QTRY_VERIFY(window->isVisible());
    window->hide();
    uiData.showLMSessionDebugWindow();
    QCOMPARE(uiData.sessionDebugWindow(), window.data());
    QVERIFY(window->isVisible());

    // The user closes it: the next request makes a new one.
    window->close();
    // Closing deletes the window, unlike the hide() above, which left it to be reused.
    QTRY_VERIFY(!window);
    uiData.showLMSessionDebugWindow();
    // The QPointer is pointed at the second window, so the last check below watches that one go.
    window = uiData.sessionDebugWindow();
    QVERIFY(window);

    // The meeting ends: the window closes.
    QVERIFY(CoreControl::endCommunicationSession(id));
    QTRY_VERIFY(!window);
}

void tst_SessionDebugWindowRequests::meetingWindowNeedsAMeeting()
{
    CommunicationSession *plain = session(CoreControl::startCommunicationSession(CommunicationSession::Connected));
    QVERIFY(plain);
    CommsSessionUiData uiData(plain);
    // Created after the session and its UI data, right before the request, to keep their setup out
    // of the count.
    MemoryLogAppender log;
    uiData.showLMSessionDebugWindow();
    QVERIFY(!uiData.sessionDebugWindow());
    int warnings = 0;
    // Counts the entries of level 4 and passes over the rest: a refused request has to log exactly
    // one of them.
    for (const LogEntry &entry : log.entries())
        warnings += entry.level == 4 ? 1 : 0;
    QCOMPARE(warnings, 1);
}

void tst_SessionDebugWindowRequests::debugShortcutOpensTheSessionsWindows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("callWindow");
    QTest::addColumn<bool>("meetingWindow");

    QTest::newRow("shown call") << "call" << true << true << false;
    // The same running call as in the row above, yet no window: a session whose UI is not shown
    // leaves the request alone.
    QTest::newRow("call not shown") << "call" << false << false << false;
    QTest::newRow("meeting") << "meeting" << true << false << true;
    // A session with neither a call nor a meeting opens nothing, even when shown.
    QTest::newRow("chat") << "chat" << true << false << false;
}

void tst_SessionDebugWindowRequests::debugShortcutOpensTheSessionsWindows()
{
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    QFETCH(bool, callWindow);
    QFETCH(bool, meetingWindow);

    CommunicationSession *target = nullptr;
    if (kind == QLatin1String("call"))
        target = qobject_cast<CommunicationSession *>(startCall(Call::Active)->parent());
    else if (kind == QLatin1String("meeting"))
        target = session(CoreControl::startLiveMeeting(false));
    else
        target = session(CoreControl::startCommunicationSession(CommunicationSession::Idle));
    QVERIFY(target);
    CommsSessionUiData uiData(target);
    // Has to come before the request, which is answered according to this flag.
    uiData.setUiShown(shown);
    // Called directly, so no key press or focused window is needed.
    uiData.onDebugWindowRequested();
    QCOMPARE(uiData.callDebugWindow() != nullptr, callWindow);
    QCOMPARE(uiData.sessionDebugWindow() != nullptr, meetingWindow);
}

QTEST_MAIN(tst_SessionDebugWindowRequests)
#include "tst_sessiondebugwindowrequests.moc"
