// The standard client over the stand-in core: a call started through the
// control API opens its communications window, titled by the other party and
// with its page; the dark-mode setting reaches the window; the call's end
// takes the window along, and so does signing out with a call running; a
// video call shows its picture once it is answered, not while it rings.
// With LUMERIS_SCREENSHOT_DIR set, the screen (the main window with the call's
// window) is saved there in the light and the dark style.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreMediaControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/ConfigValueEntry.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/windows/CallDebugWindow.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

namespace {

int communicationsWindowCount()
{
    int count = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<CommunicationsWindow *>(window))
            ++count;
    }
    return count;
}

// The whole screen where the platform can grab it (under X), else the
// window's page.
QImage screenOrPage(CommunicationsWindow *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage whole = screen ? screen->grabWindow(0).toImage() : QImage();
    return whole.isNull() ? Screenshots::grabItem(window->rootObject()) : whole;
}

} // namespace

class tst_CallWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void callOpensItsWindow();
    void videoCallShowsMovingFramesThenTheShare();
    void videoCallShowsWhoCallsWhileNoPictureFlows();
    void signingOutTakesTheWindowAlong();

private:
    SignedOutClient<> m_client{QStringLiteral("callwindow@lumeris.test"), QStringLiteral("Call Window")};
};

void tst_CallWindow::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_CallWindow::cleanupTestCase()
{
    m_client.stop();
}

void tst_CallWindow::callOpensItsWindow()
{
    QVERIFY(m_client.signIn());
    StandardApplication *application = m_client.application();
    CommunicationsWindowManager *manager = application->communicationsWindowManager();
    QVERIFY(manager);
    MainWindowController *mainWindow = application->mainWindowController();
    QVERIFY(mainWindow);
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));

    const int id = CoreControl::startCall(QStringLiteral("+49 30 901820"), false);
    QVERIFY(id > 0);
    QCOMPARE(manager->detachedWindows().size(), 1);
    QPointer<CommunicationsWindow> window = manager->detachedWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->title(), QStringLiteral("+49 30 901820"));
    QCOMPARE(window->coreSession()->sessionId(), id);
    // The page is made between the event loop's turns.
    QTRY_VERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("mediaArea")));
    QTRY_VERIFY(window->isActive());
    if (!Screenshots::folder().isEmpty()) {
        QTest::qWait(300);
        QVERIFY(Screenshots::save(screenOrPage(window), QStringLiteral("client-call-window-light.png")));
    }

    // The account's dark-mode setting reaches the window.
    ConfigValueEntry darkMode(43, false, application->primaryCoreObject());
    // The pictures show the default palette, which the dark style derives
    // from (the provider's own colours stay as they are).
    if (!Screenshots::folder().isEmpty())
        UiStyle::instance()->setDefaults(2, false);
    darkMode.setBoolValue(true);
    QTRY_VERIFY(window->isDarkModeEnabled());
    QTRY_VERIFY(mainWindow->isDarkModeEnabled());
    if (!Screenshots::folder().isEmpty()) {
        QTest::qWait(1000);
        QVERIFY(Screenshots::save(screenOrPage(window), QStringLiteral("client-call-window-dark.png")));
    }
    darkMode.setBoolValue(false);
    QTRY_VERIFY(!window->isDarkModeEnabled());

    // The call's end closes the window.
    QVERIFY(CoreControl::endCall(id));
    QTRY_VERIFY(window.isNull());
    QVERIFY(manager->detachedWindows().isEmpty());
    QVERIFY(m_client.signOut());
}

void tst_CallWindow::videoCallShowsMovingFramesThenTheShare()
{
    QVERIFY(m_client.signIn());
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    QVERIFY(manager);
    const int id = CoreControl::startCall(QStringLiteral("+49 30 901822"), false, true);
    QVERIFY(id > 0);
    QCOMPARE(manager->detachedWindows().size(), 1);
    QPointer<CommunicationsWindow> window = manager->detachedWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The stage shows the other side's video in place of the party card, and
    // the stand-in's test pattern moves.
    QQuickItem *video = nullptr;
    QTRY_VERIFY((video = QuickItems::findItem(window->contentItem(), QStringLiteral("videoArea"))));
    QQuickItem *card = QuickItems::findItem(window->contentItem(), QStringLiteral("partyCard"));
    QVERIFY(card);
    QVERIFY(!card->isVisible());
    QTRY_VERIFY(CoreMediaControl::videoRenderer(id, false));
    const QImage first = Screenshots::grabItem(video);
    QTRY_VERIFY_WITH_TIMEOUT(Screenshots::grabItem(video) != first, 5000);
    if (!Screenshots::folder().isEmpty())
        QVERIFY(Screenshots::save(screenOrPage(window), QStringLiteral("client-video-call.png")));

    // A share takes the stage; its end gives it back to the video.
    QVERIFY(CoreMediaControl::startShare(id));
    QImage screen(640, 400, QImage::Format_ARGB32);
    screen.fill(QColor(40, 90, 160));
    QVERIFY(CoreMediaControl::deliverShareFrame(id, screen));
    QTRY_VERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("shareArea")));
    if (!Screenshots::folder().isEmpty()) {
        QTest::qWait(1000);
        QVERIFY(Screenshots::save(screenOrPage(window), QStringLiteral("client-video-call-share.png")));
    }
    QVERIFY(CoreMediaControl::endShare(id));
    QTRY_VERIFY(!QuickItems::findItem(window->contentItem(), QStringLiteral("shareArea")));
    QTRY_VERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("videoArea")));

    // The window's debug shortcut opens the call's debug window, once.
    CommsSessionUiData *uiData = window->sessionUiData();
    QVERIFY(uiData);
    QVERIFY(!uiData->callDebugWindow());
    emit window->showLMSessionDebugWindow();
    QTRY_VERIFY(uiData->callDebugWindow());
    QPointer<CallDebugWindow> debugWindow = uiData->callDebugWindow();
    emit window->showLMSessionDebugWindow();
    QCOMPARE(uiData->callDebugWindow(), debugWindow.data());

    QVERIFY(CoreControl::endCall(id));
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(debugWindow.isNull());
    QVERIFY(m_client.signOut());
}

void tst_CallWindow::videoCallShowsWhoCallsWhileNoPictureFlows()
{
    QVERIFY(m_client.signIn());
    CommunicationsWindowManager *manager = m_client.application()->communicationsWindowManager();
    QVERIFY(manager);
    const int id = CoreControl::startCall(QStringLiteral("+49 30 901823"), true, true);
    QVERIFY(id > 0);
    QCOMPARE(manager->detachedWindows().size(), 1);
    QPointer<CommunicationsWindow> window = manager->detachedWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // No picture flows while it rings: the card says who calls.
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = QuickItems::findItem(window->contentItem(), QStringLiteral("partyCard"))));
    QVERIFY(card->isVisible());
    QVERIFY(!QuickItems::findItem(window->contentItem(), QStringLiteral("videoArea")));
    QVERIFY(!CoreMediaControl::videoRenderer(id, false));

    QVERIFY(window->answerCall());
    QTRY_VERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("videoArea")));
    QVERIFY(!card->isVisible());
    QTRY_VERIFY(CoreMediaControl::videoRenderer(id, false));

    // Held, the call carries no picture: the card comes back until it resumes.
    QVERIFY(window->setCallHeld(true));
    QTRY_VERIFY(!QuickItems::findItem(window->contentItem(), QStringLiteral("videoArea")));
    QVERIFY(card->isVisible());
    QVERIFY(window->setCallHeld(false));
    QTRY_VERIFY(QuickItems::findItem(window->contentItem(), QStringLiteral("videoArea")));
    QVERIFY(!card->isVisible());

    QVERIFY(CoreControl::endCall(id));
    QTRY_VERIFY(window.isNull());
    QVERIFY(m_client.signOut());
}

void tst_CallWindow::signingOutTakesTheWindowAlong()
{
    // Signing out without the question about the running call.
    QVERIFY(m_client.signIn());
    CoreSessionControl *control = CoreSessionControl::signedIn();
    QVERIFY(control);
    CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, qobject_cast<CoreAccount *>(control->parent())->userSettings());
    QVERIFY(scope.write(scope.makeKey(38), false));
    QVERIFY(CoreControl::startCall(QStringLiteral("+49 30 901821"), true) > 0);
    QCOMPARE(communicationsWindowCount(), 1);
    QVERIFY(m_client.signOut());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_COMPARE(communicationsWindowCount(), 0);
    QVERIFY(scope.write(scope.makeKey(38), QVariant()));
}

QTEST_APPLESS_MAIN(tst_CallWindow)
#include "tst_callwindow.moc"
