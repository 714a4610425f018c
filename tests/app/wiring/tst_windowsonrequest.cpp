// The windows and operations the application opens on request, over the
// stand-in core with the real standard client: the session debug window and
// the sign-in activation window are built once and raised again, the account
// notices and command notices show one box each, the account's prompts reach
// the prompt adapter, the release takes the account's web windows down, and
// a drag request without content does nothing.

#include "app/login/ConferaAuthDialog.h"
#include "app/login/LoginWindowController.h"
#include "app/qmltypes/NativeDrag.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CorePromptAdapter.h"
#include "app/wiring/RequestedWindows.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CorePromptControl.h"
#include "commscore/session/CoreSessionListModel.h"
#include "menus/model/ActionRegistry.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedOutClient.h"
#include "ui/framework/items/DragArea.h"
#include "ui/framework/window/ToolTip.h"
#include "ui/mainwindow/controller/ApplicationShortcuts.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/windows/QmlLoggerWindow.h"
#include "ui/windows/SessionDebugWindow.h"
#include "ui/windows/StyleViewWindow.h"

#include <QAction>
#include <QMimeData>
#include <QTest>
#include <QSignalSpy>

// The functions share one client, started once for the whole run, so what one function leaves
// behind reaches the next. They count on cleanup() to hand over a signed-out client with no
// message boxes and neither of the two request windows: many begin with signIn(), and the notice
// tests count boxes from zero.
class tst_WindowsOnRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sessionDebugWindowNeedsAnAccount();
    void sessionDebugWindowIsBuiltOnceAndFollowsTheAccount();
    void activationWindowIsBuiltOnceAndClosedByTheLoginObject();
    void activationWindowClosesWhenTheSignInSucceeds();
    void releaseDeletesTheAccountsWebWindows();
    void commandNoticeShowsOneBox();
    void statusNoticeShowsItsText_data();
    void statusNoticeShowsItsText();
    void repeatedStatusNoticesShareOneBox();
    void statusNoticeGoesWithTheAccount();
    void accountPromptReachesThePromptAdapter();
    void currentWindowIsTheLoginWindowWhileItExists();
    void settingsWindowOpensInTheLoginWindow();
    void dragWithoutContentDoesNothing_data();
    void dragWithoutContentDoesNothing();
    void dragAreaReachesTheApplicationQueued();
    void dragDataCarriesTheTextUpToTheFirstZero();
    void meetingUrlIsKept();
    void secondStartBringsAClosedWindowBack();
    void shortcutsReachTheirWindows();

private:
    SignedOutClient<> m_client{QStringLiteral("windows@lumeris.test"),
                               QStringLiteral("Willa Windows")};
};

void tst_WindowsOnRequest::initTestCase()
{
    // A failed start ends the run here, because QtTest executes no test function once
    // initTestCase() has failed.
    QVERIFY(m_client.start([](StandardApplication &application) {
        // Web views stay out of unit tests.
        application.requestedWindows()->setWebPageLoad(SSOLoginActivationWindow::PageLoad::Later);
    }));
}

void tst_WindowsOnRequest::cleanupTestCase()
{
    // Runs after the last cleanup(), which still needs the running application.
    m_client.stop();
}

// QtTest calls this after each function and after each row of a data-driven one, also when the
// function failed halfway. It therefore cannot assume which windows or boxes are there.
void tst_WindowsOnRequest::cleanup()
{
    // A warning recorded during the test fails it even when its own checks passed; the recorded
    // text becomes the failure message.
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    closeMessageBoxes();
    // The short-circuit skips signOut() when there is no account. The result is only stored here,
    // since a failing QVERIFY returns at once and would leave the two windows below for the next
    // test.
    const bool signedOut = !m_client.application()->primaryCoreObject() || m_client.signOut();
    // Both windows are deleted by hand because the session debug window outlives a sign-out.
    // Deleting a null pointer does nothing, so tests that opened neither window need no special
    // case.
    delete m_client.application()->requestedWindows()->sessionDebugWindow();
    delete m_client.application()->requestedWindows()->signInActivationWindow();
    QVERIFY(signedOut);
}

void tst_WindowsOnRequest::sessionDebugWindowNeedsAnAccount()
{
    // Must exist before the request, so that it collects what the request logs.
    MemoryLogAppender log;
    // Reached through the meta-object, as the About window's request is.
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "openSessionDebugWindow"));
    QCOMPARE(m_client.application()->requestedWindows()->sessionDebugWindow(), nullptr);
    bool logged = false;
    // One matching entry anywhere in the log is enough, whatever else was logged around it.
    for (const LogEntry &entry : log.entries())
        logged = logged || (entry.level == 4 && entry.message.contains(QLatin1String("session debug")));
    QVERIFY(logged);
}

// Takes one window through a repeated request, a sign-out, a second account and a close. The order
// matters, as each stage starts from the window the stage before it left.
void tst_WindowsOnRequest::sessionDebugWindowIsBuiltOnceAndFollowsTheAccount()
{
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    m_client.application()->openSessionDebugWindow();
    // QPointer turns null when the window is destroyed, which lets the checks below tell a deleted
    // window from a hidden one.
    QPointer<SessionDebugWindow> window =
        m_client.application()->requestedWindows()->sessionDebugWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->sessionModel(), CoreSessionListModel::forAccount(account));

    // A second request raises the same window.
    window->hide();
    // The window was hidden first, so it can only be visible again if this second request showed
    // it.
    m_client.application()->openSessionDebugWindow();
    QCOMPARE(m_client.application()->requestedWindows()->sessionDebugWindow(), window.data());
    QVERIFY(window->isVisible());

    // The account's model goes with the account; the window stays.
    QSignalSpy modelChanged(window.data(), &SessionDebugWindow::sessionModelChanged);
    // The spy above has to be in place before this call, or the change to no model could pass
    // unrecorded.
    QVERIFY(m_client.signOut());
    QVERIFY(window);
    // The model may go after signOut() has returned, so this polls the event loop instead of
    // comparing once.
    QTRY_COMPARE(window->sessionModel(), nullptr);
    // Asks for at least one signal, not an exact number: the test fixes that users of the property
    // are told, not how often.
    QVERIFY(modelChanged.count() >= 1);

    // The next account's request shows its own model in the same window.
    QVERIFY(m_client.signIn());
    m_client.application()->openSessionDebugWindow();
    QCOMPARE(m_client.application()->requestedWindows()->sessionDebugWindow(), window.data());
    QCOMPARE(window->sessionModel(),
             CoreSessionListModel::forAccount(m_client.application()->primaryCoreObject()));

    // A closed window deletes itself; the next request builds a new one.
    window->close();
    // Waits because the deletion need not have happened by the time close() returns.
    QTRY_VERIFY(!window);
    m_client.application()->openSessionDebugWindow();
    QVERIFY(m_client.application()->requestedWindows()->sessionDebugWindow());
}

void tst_WindowsOnRequest::activationWindowIsBuiltOnceAndClosedByTheLoginObject()
{
    const QUrl first(QStringLiteral("https://sso.lumeris.test/activate?step=1"));
    // The signal is emitted by hand, so no sign-in attempt has to run. The window is read right
    // after it without waiting, which means the request must be handled within the emit, unlike
    // the account's queued status notices.
    emit m_client.login()->signInActivationRequested(first.toString());
    QPointer<SSOLoginActivationWindow> window =
        m_client.application()->requestedWindows()->signInActivationWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->url(), first);

    // Another address while the window is open: the same window, unchanged.
    window->hide();
    // The address differs from the first one, so the url() check below can show that it was
    // ignored.
    emit m_client.login()->signInActivationRequested(
        QStringLiteral("https://sso.lumeris.test/other"));
    QCOMPARE(m_client.application()->requestedWindows()->signInActivationWindow(), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(window->url(), first);

    // The attempt ended: the window closes and goes.
    emit m_client.login()->signInFailed(QStringLiteral("refused"));
    // Waiting for the pointer to turn null proves deletion; a window that was merely hidden would
    // fail here.
    QTRY_VERIFY(!window);

    // The next request builds a new window for its own address.
    const QUrl second(QStringLiteral("https://sso.lumeris.test/again"));
    emit m_client.login()->signInActivationRequested(second.toString());
    QVERIFY(m_client.application()->requestedWindows()->signInActivationWindow());
    // Comparing with the second address shows that the window is a new one and nothing was kept
    // from the first.
    QCOMPARE(m_client.application()->requestedWindows()->signInActivationWindow()->url(), second);
}

void tst_WindowsOnRequest::activationWindowClosesWhenTheSignInSucceeds()
{
    // The window must be open before signIn(), so that the successful attempt is what closes it.
    emit m_client.login()->signInActivationRequested(
        QStringLiteral("https://sso.lumeris.test/activate"));
    QPointer<SSOLoginActivationWindow> window =
        m_client.application()->requestedWindows()->signInActivationWindow();
    QVERIFY(window);
    QVERIFY(m_client.signIn());
    QTRY_VERIFY(!window);
}

void tst_WindowsOnRequest::releaseDeletesTheAccountsWebWindows()
{
    QVERIFY(m_client.signIn());
    RequestedWindows *windows = m_client.application()->requestedWindows();
    // The test builds the dialog itself and registers it below, in place of a request that would
    // open one. PageLoad::Later keeps its page from loading, as for the activation window.
    QPointer<ConferaAuthDialog> dialog = new ConferaAuthDialog(
        QUrl(QStringLiteral("https://meet.lumeris.test/auth")), nullptr, nullptr,
        ConferaAuthDialog::PageLoad::Later);
    windows->setConferaAuthDialog(dialog);
    emit m_client.login()->signInActivationRequested(
        QStringLiteral("https://sso.lumeris.test/activate"));
    QPointer<SSOLoginActivationWindow> activation = windows->signInActivationWindow();
    QVERIFY(activation);
    QVERIFY(dialog);

    QVERIFY(m_client.signOut());
    // Checked without waiting: both windows must be gone when signOut() returns, not on some later
    // turn of the event loop.
    QVERIFY(!dialog);
    QVERIFY(!activation);
    // The stored pointer has to be cleared along with the dialog, or the next user of it would
    // reach a deleted object.
    QCOMPARE(windows->conferaAuthDialog(), nullptr);
}

void tst_WindowsOnRequest::commandNoticeShowsOneBox()
{
    // Calling by name fails if the method is not known to the meta-object, so this also covers
    // callers that do not link against the class.
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "showCommandNotice"));
    QPointer<MessageBoxDialog> box = m_client.application()->requestedWindows()->noticeBox();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());

    m_client.application()->showCommandNotice();
    QCOMPARE(m_client.application()->requestedWindows()->noticeBox(), box.data());
    // noticeBox() returns a single pointer, so a second box it does not point to would only show
    // up in this count.
    QCOMPARE(messageBoxes().size(), 1);

    // Once closed, the next request opens a new box.
    box->close();
    // The next request must come after the old box is gone, otherwise it would find that box still
    // there.
    QTRY_VERIFY(!box);
    m_client.application()->showCommandNotice();
    QVERIFY(m_client.application()->requestedWindows()->noticeBox());
}

void tst_WindowsOnRequest::statusNoticeShowsItsText_data()
{
    QTest::addColumn<bool>("withApplicationName");
    QTest::newRow("with the application name") << true;
    QTest::newRow("without it") << false;
}

void tst_WindowsOnRequest::statusNoticeShowsItsText()
{
    QFETCH(bool, withApplicationName);
    QVERIFY(m_client.signIn());
    // The account signals queued, as from the core's own threads.
    emit m_client.application()->primaryCoreObject()->statusNotice(withApplicationName);
    QCOMPARE(messageBoxes().size(), 0);
    // The box appears only once the event loop has delivered the queued signal; the zero count
    // just before shows that it was not opened inside the emit.
    QTRY_COMPARE(messageBoxes().size(), 1);
    MessageBoxDialog *box = messageBoxes().constFirst();
    QTRY_VERIFY(box->isVisible());
    // One comparison serves both rows: the name must be in the text for true and must be missing
    // for false.
    QCOMPARE(boxText(box).contains(QCoreApplication::applicationName()), withApplicationName);
    // An empty text would pass the line above in the row without the name, so the text is checked
    // on its own.
    QVERIFY(!boxText(box).isEmpty());
}

void tst_WindowsOnRequest::repeatedStatusNoticesShareOneBox()
{
    QVERIFY(m_client.signIn());
    CoreAccount *account = m_client.application()->primaryCoreObject();
    for (int round = 0; round < 3; ++round)
        emit account->statusNotice(true);
    // The signals are queued, so none of the three has been handled when the loop ends. They are
    // delivered together here and must still end in one box.
    QTRY_COMPARE(messageBoxes().size(), 1);
    QPointer<MessageBoxDialog> box = messageBoxes().constFirst();
    QTRY_VERIFY(box->isVisible());
    QVERIFY(boxText(box).contains(QCoreApplication::applicationName()));

    // A newer notice while the box is open: the same box tells it.
    emit account->statusNotice(false);
    // Waits for the text and not for the box count, which is already 1 and would match before the
    // new notice has arrived.
    QTRY_VERIFY(!boxText(box).contains(QCoreApplication::applicationName()));
    QVERIFY(!boxText(box).isEmpty());
    QCOMPARE(messageBoxes().size(), 1);
    QCOMPARE(m_client.application()->requestedWindows()->statusNoticeBox(), box.data());

    // Once closed, the next notice opens a box again.
    box->close();
    // Without this wait the next notice could be taken over by the box that is still closing.
    QTRY_VERIFY(box.isNull());
    emit account->statusNotice(true);
    QTRY_COMPARE(messageBoxes().size(), 1);
}

void tst_WindowsOnRequest::statusNoticeGoesWithTheAccount()
{
    QVERIFY(m_client.signIn());
    emit m_client.application()->primaryCoreObject()->statusNotice(true);
    // The box must really be open before the sign-out, or the zero count afterwards would prove
    // nothing.
    QTRY_VERIFY(m_client.application()->requestedWindows()->statusNoticeBox());
    QVERIFY(m_client.signOut());
    QTRY_COMPARE(messageBoxes().size(), 0);

    // A notice that reaches the application with nobody signed in is about
    // an account that is gone.
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "showStatusNotice",
                                      Q_ARG(bool, true)));
    // Lets anything the call may have queued run first; a box opened on a later turn would
    // otherwise be missed.
    QCoreApplication::processEvents();
    QCOMPARE(messageBoxes().size(), 0);
}

void tst_WindowsOnRequest::accountPromptReachesThePromptAdapter()
{
    QVERIFY(m_client.signIn());
    QCOMPARE(ToolTip::signedInAccount(), m_client.application()->primaryCoreObject());
    QCOMPARE(CorePromptControl::requestAccountPrompt(false), 1);
    // The prompt counts as delivered when the adapter holds a box for it, which may take some
    // turns of the event loop.
    QTRY_VERIFY(m_client.application()->corePromptAdapter()->sessionNoticeBox());
    QVERIFY(m_client.signOut());
    // The tool tips hold this account in a static place, so it has to be cleared on sign-out or it
    // would outlive the account.
    QCOMPARE(ToolTip::signedInAccount(), nullptr);
}

void tst_WindowsOnRequest::currentWindowIsTheLoginWindowWhileItExists()
{
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    loginWindow->hide();
    // The same call is made before and after the sign-in; which window it brings up depends on the
    // windows that exist at that moment.
    m_client.application()->showCurrentWindow();
    QVERIFY(loginWindow->isVisible());

    QVERIFY(m_client.signIn());
    // The main window may come after signIn() has returned, so its pointer is fetched only once it
    // is there.
    QTRY_VERIFY(m_client.application()->mainWindowController());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    mainWindow->hide();
    m_client.application()->showCurrentWindow();
    QVERIFY(mainWindow->isVisible());
}

void tst_WindowsOnRequest::settingsWindowOpensInTheLoginWindow()
{
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    // Both properties are first set to the opposite of what is expected, so the checks below can
    // only pass through showSettingsWindow().
    loginWindow->setSettingsVisible(false);
    loginWindow->hide();
    m_client.application()->showSettingsWindow();
    QVERIFY(loginWindow->settingsVisible());
    QVERIFY(loginWindow->isVisible());
    // Closes the settings again, because the login window is shared with the functions that
    // follow.
    loginWindow->setSettingsVisible(false);
}

void tst_WindowsOnRequest::dragWithoutContentDoesNothing_data()
{
    // The rows leave out the type, the data and then both; each gap alone has to be enough for the
    // request to be refused.
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("no MIME type") << QString() << QByteArray("file.txt");
    QTest::newRow("no data") << QStringLiteral("text/uri-list") << QByteArray();
    QTest::newRow("neither") << QString() << QByteArray();
}

void tst_WindowsOnRequest::dragWithoutContentDoesNothing()
{
    QFETCH(QString, mimeType);
    QFETCH(QByteArray, data);
    MemoryLogAppender log;
    // Starts as CopyAction so that IgnoreAction below can only be the value the call returned.
    Qt::DropAction action = Qt::CopyAction;
    // The QML item reaches it through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "startNativeDrag",
                                      Q_RETURN_ARG(Qt::DropAction, action),
                                      Q_ARG(QString, mimeType), Q_ARG(QByteArray, data),
                                      Q_ARG(QPixmap, QPixmap())));
    QCOMPARE(action, Qt::IgnoreAction);
    QVERIFY(!NativeDrag::inProgress());
    bool traced = false;
    // The refusal is expected as a level 0 entry, which also keeps it apart from the warnings that
    // cleanup() rejects.
    for (const LogEntry &entry : log.entries())
        traced = traced || (entry.level == 0 && entry.message.contains(QLatin1String("Drag request")));
    QVERIFY(traced);
}

void tst_WindowsOnRequest::dragAreaReachesTheApplicationQueued()
{
    MemoryLogAppender log;
    // Reads the log anew on each call, so the same check serves before and after the event loop
    // has run.
    const auto traced = [&log] {
        for (const LogEntry &entry : log.entries()) {
            if (entry.level == 0 && entry.message.contains(QLatin1String("Drag request")))
                return true;
        }
        return false;
    };
    // The test connects nothing itself: a newly made area must already be tied to the application.
    DragArea area;
    // Nothing runs while the mouse event is still being handled ...
    emit area.startDrag(QString(), QByteArray(), QImage());
    QVERIFY(!traced());
    // ... the application runs the drag afterwards (here: refuses it, as
    // the request carries no content).
    QTRY_VERIFY(traced());
    QVERIFY(!NativeDrag::inProgress());
}

void tst_WindowsOnRequest::dragDataCarriesTheTextUpToTheFirstZero()
{
    // The length is given because the array contains a zero: 3 bytes for "caf", 2 for the accented
    // letter in UTF-8, 1 zero and 4 for "tail" make 10. Without it the array would end at the zero
    // and hold 5 bytes.
    const QByteArray data("caf\xc3\xa9\0tail", 10);
    // The test takes ownership of the returned object, as no drag is started that would take it
    // over.
    std::unique_ptr<QMimeData> mimeData(
        NativeDrag::makeMimeData(QStringLiteral("application/x-lumeris-item"), data));
    // The named type carries all 10 bytes, while the plain text holds only the 5 before the zero,
    // decoded to 4 characters.
    QCOMPARE(mimeData->data(QStringLiteral("application/x-lumeris-item")), data);
    QCOMPARE(mimeData->text(), QString::fromUtf8("caf\xc3\xa9"));
}

void tst_WindowsOnRequest::meetingUrlIsKept()
{
    // Holds only while no earlier function sets a meeting URL, since the client is shared and
    // cleanup() does not reset it.
    QVERIFY(m_client.application()->meetingUrl().isEmpty());
    const QUrl address(QStringLiteral("https://meet.lumeris.test/r/42"));
    QVERIFY(QMetaObject::invokeMethod(m_client.application(), "setMeetingUrl",
                                      Q_ARG(QUrl, address)));
    QCOMPARE(m_client.application()->meetingUrl(), address);
}

void tst_WindowsOnRequest::secondStartBringsAClosedWindowBack()
{
    // Headless there is no tray: a second start is the way back to a window
    // the user closed.
    QVERIFY(!m_client.application()->trayIconController());
    QVERIFY(m_client.signIn());
    QTRY_VERIFY(m_client.application()->mainWindowController());
    QPointer<MainWindowController> mainWindow = m_client.application()->mainWindowController();
    QTRY_VERIFY(mainWindow->isVisible());
    // The main window does not close while signed in; it goes out of sight.
    mainWindow->hide();
    // The message is handed over directly, so no second process is needed.
    m_client.application()->handleMessage(QStringLiteral("activate!"));
    // Asks the application for its window again instead of using the pointer from above, so the
    // check also holds if the window had been replaced.
    QTRY_VERIFY(m_client.application()->mainWindowController()
                && m_client.application()->mainWindowController()->isVisible());
}

void tst_WindowsOnRequest::shortcutsReachTheirWindows()
{
    // Found by type among the application's children, so the shortcuts object has to stay in its
    // object tree.
    auto *shortcuts = m_client.application()->findChild<ApplicationShortcuts *>();
    QVERIFY(shortcuts);
    QStringList texts;
    QVERIFY(QMetaObject::invokeMethod(shortcuts, "shortcutTexts",
                                      Q_RETURN_ARG(QStringList, texts)));
    // The exact count makes a newly added shortcut fail here until this test covers it as well.
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.contains(QStringLiteral("showStyleView")));
    QVERIFY(texts.contains(QStringLiteral("showQmlLoggerWindow")));

    shortcuts->invokeShortcut(QStringLiteral("showStyleView"));
    QPointer<StyleViewWindow> styleView = StyleViewWindow::instance();
    QVERIFY(styleView);
    QVERIFY(styleView->isVisible());
    shortcuts->invokeShortcut(QStringLiteral("showStyleView"));
    // The second call must raise the existing window; a new one would change instance().
    QCOMPARE(StyleViewWindow::instance(), styleView.data());
    // Deleted here because cleanup() removes only the session debug and activation windows. The
    // next check makes sure that instance() does not keep the old pointer.
    delete styleView.data();
    QVERIFY(!StyleViewWindow::instance());

    shortcuts->invokeShortcut(QStringLiteral("showQmlLoggerWindow"));
    QVERIFY(QmlLoggerWindow::existingInstance());
    QVERIFY(QmlLoggerWindow::existingInstance()->isVisible());
    destroyQmlLoggerWindow();
}

// This macro creates no application object and leaves that to the client; Qt allows only one at a
// time.
QTEST_APPLESS_MAIN(tst_WindowsOnRequest)
#include "tst_windowsonrequest.moc"
