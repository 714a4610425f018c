// The standard client's windows over the stand-in core, from the first
// start to leaving: the end-user agreement before the login window, the
// login window after it, a refused sign-in that signs nothing in, the main
// window that replaces the login window after sign-in (the login window's
// controller is deleted, not hidden), the return to the login window at its
// remembered place on sign-out, the provider's start-minimised and headless
// choices, the account's feature switches and the questions of the core
// (usage policy, password change, new sign-in, login notices). The last
// cases leave through Exit and the refused policy. Any QML warning fails.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/PendingCommandProcessor.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/LoginControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedOutClient.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/dialogs/PasswordChangeDialog.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/presence/PresenceRequestDialog.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/windows/AddinNotificationWindow.h"
#include "ui/windows/EulaWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QLineEdit>
#include <QDir>
#include <QQuickItem>
#include <QScreen>
#include <QQuickItemGrabResult>
#include <QTest>
#include <QSignalSpy>

namespace {

// Discards the cached settings first, so that the value comes from the store and not from an
// earlier read. An id that was never written gives an invalid QVariant, which is how the agreement
// case tells "not stored" from false.
QVariant readGlobalSetting(int id)
{
    CoreControl::discardSettingsCache();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), QVariant());
}

// Searches the item tree depth first for a visible text that equals the given one as a whole. The
// class name has to match exactly, so a Text element that declares properties of its own in QML,
// and so has another class name, is not found. isVisible() also takes the parents into account, so
// text on a hidden page does not count. A null root gives false.
bool showsText(QQuickItem *root, const QString &text)
{
    if (!root)
        return false;
    if (qstrcmp(root->metaObject()->className(), "QQuickText") == 0 && root->isVisible()
        && root->property("text").toString() == text)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (showsText(child, text))
            return true;
    }
    return false;
}

// With LUMERIS_SCREENSHOT_DIR set, saves what the window shows: the whole
// window where the platform can grab it (under xvfb), else its page.
void saveScreenshot(QQuickWindow *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    if (folder.isEmpty() || !window)
        return;
    // Gives the window time to draw its current state before it is grabbed.
    QTest::qWait(200);
    QImage image = window->grabWindow();
    if (image.isNull()) {
        if (QQuickItem *page = window->contentItem()) {
            // The grab is finished on a later frame, so its signal has to be waited for, and the
            // shared result has to be held until the image is taken from it.
            const QSharedPointer<QQuickItemGrabResult> result = page->grabToImage();
            QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
            if (result && ready.wait(10000))
                image = result->image();
        }
    }
    // An image that is still null cannot be saved, so a failed grab fails the case. QVERIFY
    // returns from this helper only; the calling case runs on.
    QVERIFY(image.save(QDir(folder).filePath(name)));
}

} // namespace

// The cases share one client and run in the order declared here. The first finds the agreement
// pending and the second accepts it, which the sign-ins after them rely on; the sign-in and
// sign-out cases form a pair, and the last two run the client's event loop to its end. A new case
// should leave nobody signed in, and belongs before the two that leave.
class tst_StandardApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void startShowsTheAgreementBeforeTheLoginWindow();
    void acceptingTheAgreementOpensTheLoginWindow();
    void addinNoticesShowFromTheStart();
    void refusedSignInShowsTheReasonAndSignsNothingIn();
    void signInReplacesTheLoginWindowByTheMainWindow();
    void signOutBringsTheLoginWindowBackToItsPlace();
    void activationShowsTheCurrentWindow();
    void featureFlagsSwitchCoreFeaturesOn();
    void minimisedMainWindowStillFinishesTheSwitch();
    void minimisedMainWindowKeepsAWaitingNumber();
    void headlessAccountKeepsItsMainWindowOutOfSight();
    void policyQuestionAccepted();
    void policyRefusedOpensOnlyAWebPage_data();
    void policyRefusedOpensOnlyAWebPage();
    void passwordChangeNeedsItsPage();
    void passwordChangeOpensOneWindow();
    void passwordChangeRefusedByTheProvider();
    void passwordWindowOfASignedInUserEndsItsOpenState_data();
    void passwordWindowOfASignedInUserEndsItsOpenState();
    void reauthenticationOffersToSignOut();
    void loginNoticesOpenTheirBox_data();
    void loginNoticesOpenTheirBox();
    void exitLeavesThroughTheCore();
    void policyRefusedWithQuitEndsTheClient();

private:
    QAction *action(int id) const { return m_client.application()->actionRegistry()->action(id); }

    // Receives the addresses the client opens, so that no browser starts. cleanup() empties the
    // list, so a count in a case covers that case alone.
    UrlRecorder m_urls;
    // A first start: nothing stored by an earlier run of this test.
    SignedOutClient<> m_client{QStringLiteral("variant@lumeris.test"),
                               QStringLiteral("Robin Variant"),
                               SignedOutClient<>::Agreement::FirstStart};
};

void tst_StandardApplication::initTestCase()
{
    // "file" is registered too, so that a local file opened by mistake is recorded and fails the
    // policy case instead of going unnoticed. The handlers are in place before the client starts.
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
    QVERIFY(m_client.start());
}

void tst_StandardApplication::cleanupTestCase()
{
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_client.stop();
}

// Runs after each case, and after each row of a case with data, and puts back what they share:
// boxes, sign-in, recorded addresses and configuration.
void tst_StandardApplication::cleanup()
{
    // A case whose own checks all passed still fails here if QML warned while it ran.
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    // The login notice case leaves its box open and relies on this: each of its rows expects to
    // find exactly one.
    closeMessageBoxes();
    // A case that failed half-way leaves nobody signed in for the next.
    if (QTest::currentTestFailed() && m_client.application()->primaryCoreObject()) {
        m_client.login()->signOut();
        QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
    }
    m_urls.urls.clear();
    // An invalid value takes back what a case configured. These are the ids set in this class; a
    // case that sets another one has to add it here, or its value reaches the cases after it.
    for (int id : {4, 401, 424, 425, 491})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreControl::setAccountsHeadless(false);
}

void tst_StandardApplication::startShowsTheAgreementBeforeTheLoginWindow()
{
    QVERIFY(m_client.application()->isAgreementPending());
    EulaWindow *agreement = EulaWindow::existingInstance();
    QVERIFY(agreement);
    QTRY_VERIFY(agreement->isVisible());
    QVERIFY(agreement->rootObject());
    QVERIFY(m_client.application()->notificationWindowTracker());
    QVERIFY(QTest::qWaitForWindowExposed(agreement));
    saveScreenshot(agreement, QStringLiteral("app-1-agreement.png"));

    // The login window exists, but the sign-in waits for the agreement, also
    // once the core session has started.
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    QVERIFY(loginWindow->rootObject());
    // That the window stays hidden can only be seen by waiting: first until the login page is
    // ready, then 50 ms more, in which a window shown too early would appear.
    QTRY_VERIFY(m_client.login()->isLoginPageReady());
    QTest::qWait(50);
    QVERIFY(!loginWindow->isVisible());
    // Nothing is stored while the agreement is open. The next case finds true under the same id
    // once it is accepted.
    QCOMPARE(readGlobalSetting(0), QVariant());
}

void tst_StandardApplication::acceptingTheAgreementOpensTheLoginWindow()
{
    // A QPointer, because the window is deleted after it closes, on a later turn of the event
    // loop. The case waits for it to become null and then checks that no instance is registered
    // any more.
    QPointer<EulaWindow> agreement = EulaWindow::existingInstance();
    QVERIFY(agreement);
    // Acceptance is reported straight to the window, without a click on its page. Closing is a
    // separate step.
    agreement->onLicenseAccepted();
    agreement->close();

    QVERIFY(!m_client.application()->isAgreementPending());
    QCOMPARE(readGlobalSetting(0), QVariant(true));
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    QTRY_VERIFY(loginWindow->isVisible());
    QTRY_VERIFY(agreement.isNull());
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(loginWindow));
    saveScreenshot(loginWindow, QStringLiteral("app-2-login.png"));
}

// The window of the add-ins' notices is made once the first window has
// drawn and waits hidden; an add-in that reports itself before anyone signs
// in brings it up.
void tst_StandardApplication::addinNoticesShowFromTheStart()
{
    // The notices have to work without an account, so the case first makes sure that nobody is
    // signed in.
    QVERIFY(!m_client.application()->primaryCoreObject());
    QTRY_VERIFY(m_client.application()->addinNotificationWindow());
    QPointer<AddinNotificationWindow> notices = m_client.application()->addinNotificationWindow();
    QVERIFY(!notices->isVisible());
    QCOMPARE(ProviderCommands::run(QStringLiteral("connector"),
                                   {QStringLiteral("Calendar connector"), QStringLiteral("Meetings from your calendar")}),
             QString());
    QTRY_VERIFY(notices->isVisible());
    auto *connectors = qobject_cast<QAbstractItemModel *>(notices->addinsModel());
    QVERIFY(connectors);
    QCOMPARE(connectors->rowCount(), 1);
    QCOMPARE(connectors->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Calendar connector"));
    // The only row goes, and with no add-in left the window hides. It is not deleted: the pointer
    // is compared with the application's window at the end.
    QCOMPARE(ProviderCommands::run(QStringLiteral("connector-gone"), {QStringLiteral("Calendar connector")}),
             QString());
    QTRY_VERIFY(!notices->isVisible());
    // The same window serves the signed-in account.
    QCOMPARE(m_client.application()->addinNotificationWindow(), notices.data());
}

void tst_StandardApplication::refusedSignInShowsTheReasonAndSignsNothingIn()
{
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    // The spy has to be connected before the attempt, or an early failure would be missed.
    QSignalSpy failed(m_client.login(), &LoginHandler::signInFailed);

    // signIn() returns true even for a wrong password: it tells that the attempt began, and the
    // outcome comes later through signInFailed.
    QVERIFY(m_client.login()->signIn(m_client.provider()->userName(),
                                     m_client.provider()->password() + QStringLiteral("x")));
    QTRY_COMPARE(failed.count(), 1);
    const QString reason = m_client.login()->failureReason();
    QCOMPARE(reason, QStringLiteral("The user name or password is incorrect."));
    // The page shows the core's reason; nobody is signed in.
    QTRY_VERIFY(showsText(loginWindow->rootObject(), reason));
    QCOMPARE(m_client.application()->primaryCoreObject(), nullptr);
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    // The same controller as before the attempt: a refusal must not rebuild the window, only show
    // its reason.
    QCOMPARE(m_client.application()->loginWindowController(), loginWindow);
    QVERIFY(loginWindow->isVisible());
    saveScreenshot(loginWindow, QStringLiteral("app-3-refused.png"));
}

void tst_StandardApplication::signInReplacesTheLoginWindowByTheMainWindow()
{
    QPointer<LoginWindowController> loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    // Moved to a place of its own choosing, so that the sign-out case can tell a remembered
    // position from a default one. That case expects the 150 again.
    loginWindow->setPosition(150, 40);
    // The platform may carry out the move later, so the position is waited for. Signing in earlier
    // could save the old place.
    QTRY_COMPARE(loginWindow->position(), QPoint(150, 40));

    // The checks below do not wait, so they rely on signIn() returning only after the windows have
    // been switched.
    QVERIFY(m_client.signIn());

    // Replaced, not hidden: the login window's controller is gone.
    QVERIFY(loginWindow.isNull());
    QCOMPARE(m_client.application()->loginWindowController(), nullptr);
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow->isVisible());
    QVERIFY(mainWindow->rootObject());
    QCOMPARE(mainWindow->ownDisplayName(), QStringLiteral("Robin Variant"));
    QVERIFY(showsText(mainWindow->rootObject(), QStringLiteral("Robin Variant")));
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    saveScreenshot(mainWindow, QStringLiteral("app-4-main.png"));

    CoreAccount *account = m_client.application()->primaryCoreObject();
    QVERIFY(account);
    QVERIFY(m_client.application()->uiController());
    QVERIFY(m_client.application()->communicationsWindowManager());
    QVERIFY(m_client.application()->callModeMenu());
    PresenceRequestDialog *presence = m_client.application()->presenceRequestDialog();
    QVERIFY(presence);
    // The dialog is made at sign-in for this very account and stays hidden until there is a
    // request to show.
    QCOMPARE(presence->coreObject(), account);
    QVERIFY(!presence->isVisible());
}

void tst_StandardApplication::signOutBringsTheLoginWindowBackToItsPlace()
{
    // Starts with the account that the case before it left signed in. The QPointers turn null when
    // the windows are deleted, which tells deletion from mere hiding.
    QPointer<MainWindowController> mainWindow = m_client.application()->mainWindowController();
    QPointer<PresenceRequestDialog> presence = m_client.application()->presenceRequestDialog();
    QVERIFY(mainWindow);
    QSignalSpy signedOut(m_client.application(), &Application::signedOut);
    QSignalSpy exiting(m_client.application(), &Application::exiting);

    QVERIFY(m_client.signOut());

    QVERIFY(mainWindow.isNull());
    QVERIFY(presence.isNull());
    QCOMPARE(signedOut.count(), 1);
    // Signing out and leaving are told apart by their signals: here signedOut comes once and
    // exiting not at all, and in the exit case it is the other way round.
    QCOMPARE(exiting.count(), 0);
    QCOMPARE(m_client.application()->uiController(), nullptr);
    QCOMPARE(m_client.application()->communicationsWindowManager(), nullptr);
    QCOMPARE(m_client.application()->callModeMenu(), nullptr);
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow);
    QTRY_VERIFY(loginWindow->isVisible());
    // Where the login window was when the main window took over (pulled
    // inside the small test screen when it was saved), below the title bar,
    // and no lower than keeps its frame on the screen.
    const QPoint saved(readGlobalSetting(34).toInt(), readGlobalSetting(35).toInt());
    QCOMPARE(saved.x(), 150);
    const QRect area = loginWindow->screen()->availableGeometry();
    const QRect frame = loginWindow->frameGeometry();
    // The largest y at which the whole frame still fits. bottom() is the last row inside the area,
    // hence the + 1. frame.top() lies above y() by the title bar, so subtracting the negative
    // difference adds its height. With a bottom of 599, a frame 430 high and a title bar of 30
    // this gives 600 - 430 + 30 = 200: the frame then runs from 170 to 599.
    const int lowest = area.bottom() + 1 - frame.height() - (frame.top() - loginWindow->y());
    // The lower limit is applied first and the upper one last, so the upper one wins if both
    // cannot be met. With a title bar of 30 and a lowest y of 200, a saved y of 40 stays 40, 10
    // becomes 30 and 300 becomes 200.
    QTRY_COMPARE(loginWindow->position(), QPoint(150, std::min(std::max(saved.y(), titleBarHeight()), lowest)));
    QVERIFY(area.contains(loginWindow->frameGeometry()));
    // The reason of the sign-in refused earlier must not come back with the new window.
    QVERIFY(m_client.login()->failureReason().isEmpty());
}

void tst_StandardApplication::activationShowsTheCurrentWindow()
{
    LoginWindowController *loginWindow = m_client.application()->loginWindowController();
    QVERIFY(loginWindow && loginWindow->isVisible());
    // With the login window already in view the message must change nothing. The second half hides
    // the main window first, so that there is something to bring back.
    m_client.application()->handleMessage(QStringLiteral("activate!"));
    QVERIFY(loginWindow->isVisible());

    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    mainWindow->hide();
    m_client.application()->handleMessage(QStringLiteral("activate!"));
    QTRY_VERIFY(mainWindow->isVisible());
    QVERIFY(m_client.signOut());
}

void tst_StandardApplication::featureFlagsSwitchCoreFeaturesOn()
{
    // Flags 3 and 5 of the account: features 1 and 3.
    CoreControl::setConfigurationValue(491, (1 << 3) | (1 << 5));
    // Configuring the flags is not enough, they take effect at sign-in. Bits 3 and 5 make 8 + 32 =
    // 40; features 2 and 4 staying off below shows that the bits are read one by one.
    QVERIFY(!CoreServices::instance()->isFeatureEnabled(1));
    QVERIFY(m_client.signIn());
    QVERIFY(CoreServices::instance()->isFeatureEnabled(1));
    QVERIFY(!CoreServices::instance()->isFeatureEnabled(2));
    QVERIFY(CoreServices::instance()->isFeatureEnabled(3));
    QVERIFY(!CoreServices::instance()->isFeatureEnabled(4));
    QVERIFY(m_client.signOut());
}

void tst_StandardApplication::minimisedMainWindowStillFinishesTheSwitch()
{
    // With this value on, the main window comes up minimised. Bit 6 in the next line is the flag
    // behind feature 4, which shows further down that the steps after the window were reached.
    CoreControl::setConfigurationValue(4, true);
    CoreControl::setConfigurationValue(491, 1 << 6);
    m_client.application()->updateRequestController()->showUpdateRequest(false, false, false,
                                                                          false, QUrl());
    QVERIFY(m_client.application()->updateRequestController()->isShowing());
    // Collects records from here on, so it has to exist before the sign-in whose records are
    // looked for.
    MemoryLogAppender log;

    QVERIFY(m_client.signIn());

    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QTRY_VERIFY(mainWindow->windowStates() & Qt::WindowMinimized);
    // The open update request is not raised above the minimised window ...
    QVERIFY(!log.contains(QStringLiteral("Raising the open update request")));
    // ... but the rest of the switch ran.
    QVERIFY(m_client.application()->presenceRequestDialog());
    QVERIFY(CoreServices::instance()->isFeatureEnabled(4));
    QVERIFY(m_client.signOut());
    // Giving the account back closes the update request.
    QVERIFY(!m_client.application()->updateRequestController()->isShowing());

    // Shown normally, the open update request comes to the front.
    CoreControl::setConfigurationValue(4, false);
    // Signing out closed the request, so it has to be opened again for the second half.
    m_client.application()->updateRequestController()->showUpdateRequest(false, false, false,
                                                                          false, QUrl());
    // Emptied so that a record found below can only come from the sign-in that follows.
    log.clear();
    QVERIFY(m_client.signIn());
    QVERIFY(m_client.application()->mainWindowController()->isVisible());
    QVERIFY(!(m_client.application()->mainWindowController()->windowStates()
              & Qt::WindowMinimized));
    QVERIFY(log.contains(QStringLiteral("Raising the open update request")));
    QVERIFY(m_client.signOut());
}

void tst_StandardApplication::minimisedMainWindowKeepsAWaitingNumber()
{
    // A number that came while nobody was signed in waits for the dial pad.
    auto *commands = m_client.application()->findChild<PendingCommandProcessor *>();
    QVERIFY(commands);
    // The signal is emitted directly, in place of a real dial request. The number is kept within
    // this call, so the next line can check it without waiting.
    emit commands->numberRequested(QStringLiteral("+49301234"));
    QCOMPARE(m_client.application()->waitingDialpadNumber(), QStringLiteral("+49301234"));

    CoreControl::setConfigurationValue(4, true);
    QVERIFY(m_client.signIn());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QTRY_VERIFY(mainWindow->windowStates() & Qt::WindowMinimized);
    // Empty again, so the number was handed over and a later sign-in does not get it once more.
    // The dial pad has it although the window came up minimised.
    QCOMPARE(m_client.application()->waitingDialpadNumber(), QString());
    // Found by its object name, so renaming the view in QML breaks this lookup.
    QQuickItem *dialpad = mainWindow->contentItem()->findChild<QQuickItem *>(QStringLiteral("dialpadView"));
    QVERIFY(dialpad);
    QCOMPARE(dialpad->property("number").toString(), QStringLiteral("+49301234"));
    QVERIFY(m_client.signOut());
}

void tst_StandardApplication::headlessAccountKeepsItsMainWindowOutOfSight()
{
    CoreControl::setAccountsHeadless(true);
    // Headless and minimised together: the window must stay out of sight altogether and not turn
    // up minimised.
    CoreControl::setConfigurationValue(4, true);
    m_client.application()->updateRequestController()->showUpdateRequest(false, false, false,
                                                                          false, QUrl());
    MemoryLogAppender log;

    QVERIFY(m_client.signIn());

    QVERIFY(m_client.application()->primaryCoreObject()->isHeadless());
    MainWindowController *mainWindow = m_client.application()->mainWindowController();
    QVERIFY(mainWindow->rootObject());
    // A short wait in which a window shown by mistake would appear.
    QTest::qWait(20);
    QVERIFY(!mainWindow->isVisible());
    // Unlike in the minimised case, the update request is raised here, although the same
    // start-minimised value is on.
    QVERIFY(log.contains(QStringLiteral("Raising the open update request")));
    QVERIFY(m_client.application()->presenceRequestDialog());
    QVERIFY(m_client.signOut());
}

void tst_StandardApplication::policyQuestionAccepted()
{
    QSignalSpy accepted(m_client.application(), &StandardApplication::policyAccepted);
    QSignalSpy declined(m_client.application(), &StandardApplication::policyDeclined);
    // Set up before the question, because a modal box holds up its caller until something answers
    // it.
    ModalBoxAnswerer answerer(QDialogButtonBox::Ok);

    QCOMPARE(CoreControl::askPolicyQuestion(), 1);
    // Asked on a later turn, not inside the core's signal.
    QVERIFY(!answerer.answered());

    QTRY_COMPARE(accepted.count(), 1);
    QCOMPARE(declined.count(), 0);
    QCOMPARE(answerer.title(), QStringLiteral("Usage Policy"));
    QCOMPARE(answerer.buttons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(m_urls.urls.isEmpty());
}

void tst_StandardApplication::policyRefusedOpensOnlyAWebPage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QDialogButtonBox::StandardButtons>("buttons");
    const auto okOnly = QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok);
    const auto okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    // Each row gives the policy's mode, its page, the answer and whether the page is opened. Only
    // http and https pages are; the local file and the empty address still count as a refusal but
    // open nothing.
    QTest::newRow("cancelled") << "" << "https://provider.lumeris.test/policy"
                               << int(QDialogButtonBox::Cancel) << true << okCancel;
    // A mandatory policy has Ok alone; closing the box still refuses.
    QTest::newRow("mandatory, closed") << "mandatory" << "http://provider.lumeris.test/policy"
                                       << int(QDialogButtonBox::NoButton) << true << okOnly;
    QTest::newRow("local file") << "" << "file:///etc/passwd" << int(QDialogButtonBox::Cancel)
                                << false << okCancel;
    QTest::newRow("no address") << "" << "" << int(QDialogButtonBox::Cancel) << false << okCancel;
}

void tst_StandardApplication::policyRefusedOpensOnlyAWebPage()
{
    QFETCH(QString, mode);
    QFETCH(QString, page);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(QDialogButtonBox::StandardButtons, buttons);
    CoreControl::setConfigurationValue(424, mode);
    CoreControl::setConfigurationValue(425, page);
    QSignalSpy accepted(m_client.application(), &StandardApplication::policyAccepted);
    QSignalSpy declined(m_client.application(), &StandardApplication::policyDeclined);
    ModalBoxAnswerer answerer(static_cast<QDialogButtonBox::StandardButton>(answer));

    QCOMPARE(CoreControl::askPolicyQuestion(), 1);

    // Waits for the refusal alone. The page count below is checked without a wait, so the page has
    // to be opened by the time the signal has been handled.
    QTRY_COMPARE(declined.count(), 1);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(answerer.buttons(), buttons);
    QCOMPARE(m_urls.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_urls.urls.first(), QUrl(page));
}

void tst_StandardApplication::passwordChangeNeedsItsPage()
{
    MemoryLogAppender log;
    // Setting 401 is empty here, since cleanup() takes it back after each case. The request still
    // returns 1, so only the missing window and the log record show that it led nowhere.
    QCOMPARE(CoreControl::requestPasswordChange(-1, false), 1);
    QCOMPARE(m_client.application()->passwordChangeDialog(), nullptr);
    QVERIFY(log.contains(QStringLiteral("No password page configured")));
}

void tst_StandardApplication::passwordChangeOpensOneWindow()
{
    CoreControl::setConfigurationValue(401, QStringLiteral("https://provider.lumeris.test/password"));
    AppCoreSession *session = m_client.application()->coreSession();

    // The code -1 without the flag opens the window ready for input.
    QCOMPARE(CoreControl::requestPasswordChange(-1, false), 1);
    QPointer<PasswordChangeDialog> dialog = m_client.application()->passwordChangeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(session->isPasswordDialogOpen());

    // A second request shows the same window, in the state it is in.
    QCOMPARE(CoreControl::requestPasswordChange(5, true), 1);
    // A new window for 5 and true would begin with the notice, in Idle. Staying in Input shows
    // that the open window was neither replaced nor reset.
    QCOMPARE(m_client.application()->passwordChangeDialog(), dialog.data());
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);

    // Nobody is signed in: closing it tells the core that it is gone.
    dialog->cancelButton()->click();
    // The window is deleted on a later turn, and the session's open state is checked only after
    // that.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!session->isPasswordDialogOpen());

    // Any other code or the flag opens the notice first.
    QCOMPARE(CoreControl::requestPasswordChange(3, false), 1);
    QVERIFY(m_client.application()->passwordChangeDialog());
    QCOMPARE(m_client.application()->passwordChangeDialog()->state(), PasswordChangeDialog::Idle);
    m_client.application()->passwordChangeDialog()->close();
    QTRY_COMPARE(m_client.application()->passwordChangeDialog(), nullptr);
}

void tst_StandardApplication::passwordChangeRefusedByTheProvider()
{
    CoreControl::setConfigurationValue(401, QStringLiteral("https://provider.lumeris.test/password"));
    QVERIFY(m_client.signIn());
    QCOMPARE(CoreControl::requestPasswordChange(-1, false), 1);
    QPointer<PasswordChangeDialog> dialog = m_client.application()->passwordChangeDialog();
    QVERIFY(dialog);

    dialog->currentPasswordEdit()->setText(QStringLiteral("not the password"));
    dialog->newPasswordEdit()->setText(QStringLiteral("New-secret-1"));
    dialog->confirmPasswordEdit()->setText(QStringLiteral("New-secret-1"));
    MemoryLogAppender log;
    dialog->okButton()->click();
    // The window waits from the click on, and the provider's answer arrives later. The log was
    // opened just before the click to cover the whole exchange.
    QCOMPARE(dialog->state(), PasswordChangeDialog::Waiting);

    QTRY_COMPARE(dialog->state(), PasswordChangeDialog::Error);
    QVERIFY2(dialog->message().contains(QStringLiteral("The current password is incorrect.")),
             qPrintable(dialog->message()));
    // Neither password reached the log.
    for (const LogEntry &entry : log.entries()) {
        QVERIFY(!entry.message.contains(QStringLiteral("New-secret-1")));
        QVERIFY(!entry.message.contains(QStringLiteral("not the password")));
    }

    // The right current password: the simulated provider keeps its own.
    dialog->okButton()->click();
    // OK in the Error state only leads back to the input and sends nothing, so the fields are
    // filled again and OK is clicked a second time.
    QCOMPARE(dialog->state(), PasswordChangeDialog::Input);
    dialog->currentPasswordEdit()->setText(m_client.provider()->password());
    dialog->newPasswordEdit()->setText(QStringLiteral("New-secret-1"));
    dialog->confirmPasswordEdit()->setText(QStringLiteral("New-secret-1"));
    dialog->okButton()->click();
    QTRY_COMPARE(dialog->state(), PasswordChangeDialog::Error);
    // A different message from the first refusal: with the right password the provider turns down
    // the change itself, so the text follows the provider's reason.
    QVERIFY(dialog->message().contains(QStringLiteral("does not let this client change")));
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(m_client.signOut());
}

void tst_StandardApplication::passwordWindowOfASignedInUserEndsItsOpenState_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("title bar") << "title bar";
    QTest::newRow("closed after a failed change") << "failed";
    QTest::newRow("sign-out while open") << "sign-out";
}

// However the window goes, the session must not go on taking it for open. Each row ends it in
// another way, and the same two checks follow.
void tst_StandardApplication::passwordWindowOfASignedInUserEndsItsOpenState()
{
    QFETCH(QString, ending);
    CoreControl::setConfigurationValue(401, QStringLiteral("https://provider.lumeris.test/password"));
    QVERIFY(m_client.signIn());
    AppCoreSession *session = m_client.application()->coreSession();
    QCOMPARE(CoreControl::requestPasswordChange(-1, false), 1);
    QPointer<PasswordChangeDialog> dialog = m_client.application()->passwordChangeDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(session->isPasswordDialogOpen());

    if (ending == QLatin1String("cancel")) {
        dialog->cancelButton()->click();
    } else if (ending == QLatin1String("title bar")) {
        dialog->close();
    } else if (ending == QLatin1String("failed")) {
        // Emitted straight from the session, which puts the window into Failed at once and without
        // an exchange with the provider.
        emit session->passwordChangeFailed();
        QCOMPARE(dialog->state(), PasswordChangeDialog::Failed);
        dialog->close();
    } else {
        QVERIFY(m_client.signOut());
    }
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!session->isPasswordDialogOpen());
    // The "sign-out while open" row has nobody signed in by now; the other three still need their
    // sign-out.
    if (m_client.application()->primaryCoreObject())
        QVERIFY(m_client.signOut());
}

void tst_StandardApplication::reauthenticationOffersToSignOut()
{
    QVERIFY(m_client.signIn());
    QCOMPARE(CoreControl::requireReauthentication(), 1);
    QPointer<MessageBoxDialog> box = m_client.application()->reauthenticationBox();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Sign In Again"));
    QVERIFY(buttonWithText(box, QStringLiteral("Cancel")));
    QPushButton *signOutButton = buttonWithText(box, QStringLiteral("Sign Out"));
    QVERIFY(signOutButton);

    // A second request shows the same box.
    QCOMPARE(CoreControl::requireReauthentication(), 1);
    QCOMPARE(m_client.application()->reauthenticationBox(), box.data());
    // Counts the boxes on screen as well, since a second one could be open even though the
    // application still names the first.
    QCOMPARE(messageBoxes().size(), 1);

    QSignalSpy signedOut(m_client.application(), &Application::signedOut);
    signOutButton->click();
    // The click has switched the windows by the time it returns, so these checks do not wait. The
    // account object and the box go later and are waited for.
    QCOMPARE(signedOut.count(), 1);
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    QVERIFY(m_client.application()->loginWindowController());
    QTRY_COMPARE(m_client.application()->primaryCoreObject(), nullptr);
    QTRY_VERIFY(box.isNull());
    QTRY_VERIFY(m_client.application()->loginWindowController()->isVisible());
}

void tst_StandardApplication::loginNoticesOpenTheirBox_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("title");
    // The sign of the value picks the title: above zero it is the service, while zero itself falls
    // on the side of the negative values.
    QTest::newRow("positive") << 3 << "Service Unavailable";
    QTest::newRow("zero") << 0 << "Connection Problem";
    QTest::newRow("negative") << -2 << "Connection Problem";
}

void tst_StandardApplication::loginNoticesOpenTheirBox()
{
    QFETCH(int, value);
    QFETCH(QString, title);
    // The box is open when this call returns, so it is looked up without a wait.
    QCOMPARE(LoginControl::sendLoginNotice(value), 1);
    const QList<MessageBoxDialog *> boxes = messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->windowTitle(), title);
}

void tst_StandardApplication::exitLeavesThroughTheCore()
{
    QVERIFY(m_client.signIn());
    QSignalSpy exiting(m_client.application(), &Application::exiting);
    QSignalSpy signedOut(m_client.application(), &Application::signedOut);
    // The zero timer fires only once exec() runs the event loop. Triggered directly, the action
    // would come before there is a loop to leave.
    QTimer::singleShot(0, action(ActionRegistry::ActionExit), &QAction::trigger);

    QCOMPARE(m_client.exec(), 0);

    QCOMPARE(exiting.count(), 1);
    // Leaving does not count as a sign-out although the account is gone afterwards, so whoever
    // listens for signedOut hears nothing on exit.
    QCOMPARE(signedOut.count(), 0);
    QCOMPARE(m_client.application()->mainWindowController(), nullptr);
    QCOMPARE(m_client.application()->primaryCoreObject(), nullptr);
    QVERIFY(m_client.application()->loginWindowController());
}

void tst_StandardApplication::policyRefusedWithQuitEndsTheClient()
{
    CoreControl::setConfigurationValue(424, StandardApplication::quitOnRefusalPolicyValue());
    CoreControl::setConfigurationValue(425, QStringLiteral("https://provider.lumeris.test/policy"));
    QSignalSpy declined(m_client.application(), &StandardApplication::policyDeclined);
    ModalBoxAnswerer answerer(QDialogButtonBox::Cancel);
    // Asked from inside the loop, as in the exit case: a request to quit has no effect on a loop
    // that has not started yet.
    QTimer::singleShot(0, m_client.application(), [] { CoreControl::askPolicyQuestion(); });

    QCOMPARE(m_client.exec(), 0);

    QVERIFY(answerer.answered());
    // With this policy value a refusal ends the client instead of reporting policyDeclined. The
    // policy page is still opened once, before the client is gone.
    QCOMPARE(declined.count(), 0);
    QCOMPARE(m_urls.urls.size(), 1);
}

// The client brings its own application object, and Qt allows only one at a time, so the macro
// must not make another.
QTEST_APPLESS_MAIN(tst_StandardApplication)
#include "tst_standardapp.moc"
