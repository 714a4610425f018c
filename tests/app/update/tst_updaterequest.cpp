// The update request controller: the question opens as the request window
// or as the prompt, a second offer of the same kind raises the open one, a
// change of "mandatory" closes everything and asks anew; the answers leave
// as the controller's signals; download progress reaches the window; the
// no-update answer and the notices keep one box each; the core session's
// signals (driven by the core's control API) reach the controller.

#include "app/update/UpdateRequestController.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreUpdateControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/windows/UpdatePromptController.h"
#include "ui/windows/UpdateRequestWindow.h"

#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

#include <memory>

// Drives an update request controller through its public calls and checks which window or box it
// opens, which signals it emits and what the window then displays. init() gives each test a new
// controller, while the core and the QML engine are set up once for the run; cleanup() destroys
// the controller, closes leftover boxes and fails the test if QML warnings were collected. The
// third argument of showUpdateRequest() selects the request window (true) or the prompt (false),
// and the second is "mandatory". Windows are held in QPointer and awaited with QTRY_VERIFY,
// because a closed one may be deleted on a later turn.
class tst_UpdateRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void requestWindowOpensOnceAndRaises();
    void promptOpensOnceAndRaises();
    void reshowWithOtherMandatoryAsksAnew_data();
    void reshowWithOtherMandatoryAsksAnew();
    void optionalAcceptAndSkipAndDecline_data();
    void optionalAcceptAndSkipAndDecline();
    void mandatoryAcceptKeepsWindowDownloading();
    void downloadProgress_data();
    void downloadProgress();
    void progressWithPromptChangesNothing();
    void promptDeclinesAndQuits_data();
    void promptDeclinesAndQuits();
    void noUpdateReplacesRequestWindow();
    void plainNoticeIsNotShowing();
    void modeNoticeOnlyInGlobalMode();
    void quitNotice_data();
    void quitNotice();
    void alwaysOnTopReachesWindows();
    void closeAllReportsNothing();
    void coreSessionSignalsReachController();

private:
    // Declared first, so it is destroyed last: the controller and the collector are gone before
    // the core is.
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<UpdateRequestController> m_controller;
};

// Runs once before the first test. The core comes first, then the page engine, and last the
// collector, which takes the shared engine as its argument. If the engine setup fails, QVERIFY
// returns early and no collector is made.
void tst_UpdateRequest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

// Drops the collector while m_owner and the core still exist, instead of leaving it to the
// destruction of the members.
void tst_UpdateRequest::cleanupTestCase()
{
    m_warnings.reset();
}

void tst_UpdateRequest::init()
{
    // The core is shared by the tests, so its control state is reset before the new controller is
    // built. modeNoticeOnlyInGlobalMode() relies on this: it expects global mode to be off at its
    // start, whatever ran before.
    CoreControl::reset();
    m_controller = std::make_unique<UpdateRequestController>();
}

// The order matters: the controller goes first, then the boxes still open, then objects waiting in
// deleteLater(), and the warnings are looked at last, so that warnings raised during teardown
// count too.
void tst_UpdateRequest::cleanup()
{
    m_controller.reset();
    closeMessageBoxes();
    // processEvents() does not deliver deferred deletes, so they are sent explicitly here;
    // otherwise a window closed by this test could outlive it and be destroyed during the next
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void tst_UpdateRequest::requestWindowOpensOnceAndRaises()
{
    QVERIFY(!m_controller->isShowing());
    m_controller->showUpdateRequest(false, false, true, false, QUrl());
    QPointer<UpdateRequestWindow> window = m_controller->requestWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isUpdateAvailable());
    QVERIFY(!window->isMandatory());
    QVERIFY(!window->contentTextTitle().isEmpty());
    QVERIFY(m_controller->isShowing());
    QCOMPARE(m_controller->prompt(), nullptr);

    // Hiding the window makes the raise observable: it can be visible again below only if the
    // second offer showed it.
    window->hide();
    m_controller->reshowUpdateRequest(false, false, true, false, QUrl());
    QCOMPARE(m_controller->requestWindow(), window.data());
    // Raised again, not a second window.
    QVERIFY(window->isVisible());

    // The user closes it: it goes, and the next offer makes a new one.
    window->close();
    // The QPointer turns null once the window is really deleted, which may take another turn of
    // the event loop, hence the wait.
    QTRY_VERIFY(window.isNull());
    QVERIFY(!m_controller->isShowing());
    m_controller->showUpdateRequest(false, false, true, false, QUrl());
    QVERIFY(m_controller->requestWindow());
}

void tst_UpdateRequest::promptOpensOnceAndRaises()
{
    m_controller->showUpdateRequest(false, false, false, false, QUrl(QStringLiteral("https://u.example/")));
    QPointer<UpdatePromptController> prompt = m_controller->prompt();
    QVERIFY(prompt);
    QVERIFY(prompt->questionBox());
    QCOMPARE(m_controller->requestWindow(), nullptr);
    QVERIFY(m_controller->isShowing());
    // This offer has no address while the first one had, yet the same prompt stays: a different
    // address alone does not make a new question.
    m_controller->reshowUpdateRequest(false, false, false, false, QUrl());
    QCOMPARE(m_controller->prompt(), prompt.data());
    QCOMPARE(messageBoxes().size(), 1);
}

void tst_UpdateRequest::reshowWithOtherMandatoryAsksAnew_data()
{
    QTest::addColumn<bool>("inClientDownload");
    QTest::newRow("request window") << true;
    QTest::newRow("prompt") << false;
}

// Opens an optional question and offers the update again as mandatory. Depending on the row,
// either the window or the prompt pointer is null from the start, so the checks after the second
// offer are split by inClientDownload.
void tst_UpdateRequest::reshowWithOtherMandatoryAsksAnew()
{
    QFETCH(bool, inClientDownload);
    QSignalSpy declined(m_controller.get(), &UpdateRequestController::requestDeclined);
    QSignalSpy promptDeclined(m_controller.get(), &UpdateRequestController::promptDeclined);
    m_controller->showUpdateRequest(false, false, inClientDownload, false, QUrl());
    QPointer<UpdateRequestWindow> window = m_controller->requestWindow();
    QPointer<UpdatePromptController> prompt = m_controller->prompt();
    QVERIFY(m_controller->isShowing());

    m_controller->reshowUpdateRequest(false, true, inClientDownload, false, QUrl());
    QVERIFY(m_controller->isMandatory());
    if (inClientDownload) {
        QVERIFY(m_controller->requestWindow());
        // A new window could be allocated at the address of the old one. A differing address
        // proves a new window while the old one still lingers, and a null QPointer proves it once
        // the old one is deleted.
        QVERIFY(m_controller->requestWindow() != window.data() || window.isNull());
        QVERIFY(m_controller->requestWindow()->isMandatory());
    } else {
        // No wait here: the old prompt has to be gone by the time reshowUpdateRequest() returns,
        // while the old request window in the other branch may linger.
        QVERIFY(prompt.isNull());
        QVERIFY(m_controller->prompt());
        QVERIFY(m_controller->prompt()->isMandatory());
    }
    // Closing the old question was the client's doing, not an answer.
    QCoreApplication::processEvents();
    // Checked after a round of events, so that a decline reported late by the closing question
    // would be counted as well.
    QCOMPARE(declined.count(), 0);
    QCOMPARE(promptDeclined.count(), 0);
}

// The action column names a method that is invoked on the window. The other columns give the count
// expected of each signal, so a row also proves that the two other answers are not reported.
void tst_UpdateRequest::optionalAcceptAndSkipAndDecline_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("declined");
    QTest::newRow("accept") << "accept" << 1 << 0 << 0;
    QTest::newRow("skip") << "skipVersion" << 0 << 1 << 0;
    QTest::newRow("decline") << "reject" << 0 << 0 << 1;
    // Closing by the title bar counts as a decline, with the same result as the reject row.
    QTest::newRow("title bar") << "close" << 0 << 0 << 1;
}

void tst_UpdateRequest::optionalAcceptAndSkipAndDecline()
{
    QFETCH(QString, action);
    QFETCH(int, accepted);
    QFETCH(int, skipped);
    QFETCH(int, declined);
    QSignalSpy acceptedSpy(m_controller.get(), &UpdateRequestController::updateAccepted);
    QSignalSpy skippedSpy(m_controller.get(), &UpdateRequestController::skipVersionRequested);
    QSignalSpy declinedSpy(m_controller.get(), &UpdateRequestController::requestDeclined);
    m_controller->showUpdateRequest(false, false, true, false, QUrl());
    QPointer<UpdateRequestWindow> window = m_controller->requestWindow();
    // invokeMethod() returns false for a name the window does not have, so a misspelt row fails
    // here instead of passing without an action.
    QVERIFY(QMetaObject::invokeMethod(window, action.toLatin1().constData()));
    // The counts are compared only after the window is deleted. If closing after an accept or a
    // skip reported a decline in addition, it would be seen.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(acceptedSpy.count(), accepted);
    QCOMPARE(skippedSpy.count(), skipped);
    QCOMPARE(declinedSpy.count(), declined);
    QVERIFY(!m_controller->isShowing());
}

// Follows a mandatory update past its acceptance: unlike the optional window, which goes after
// accept(), this one stays open to display the download.
void tst_UpdateRequest::mandatoryAcceptKeepsWindowDownloading()
{
    QSignalSpy acceptedSpy(m_controller.get(), &UpdateRequestController::updateAccepted);
    QSignalSpy skippedSpy(m_controller.get(), &UpdateRequestController::skipVersionRequested);
    QSignalSpy declinedSpy(m_controller.get(), &UpdateRequestController::requestDeclined);
    m_controller->showUpdateRequest(false, true, true, false, QUrl());
    QPointer<UpdateRequestWindow> window = m_controller->requestWindow();
    // A mandatory request blocks the application's other windows until it is answered.
    QCOMPARE(window->modality(), Qt::ApplicationModal);
    window->accept();
    QCOMPARE(acceptedSpy.count(), 1);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->showProgressBar());
    // A second accept is no second acceptance.
    window->accept();
    QCOMPARE(acceptedSpy.count(), 1);
    m_controller->setDownloadProgress(50, 100);
    // 50 of 100 bytes gives 50 percent. The value reaches the same window that was accepted, not a
    // new one.
    QCOMPARE(window->downloadProgress(), 50.0f);

    // The user still can quit while it downloads.
    window->close();
    QTRY_VERIFY(window.isNull());
    // Closing during the download is reported as a decline even though the update was accepted
    // before, so both signals can come from one window.
    QCOMPARE(declinedSpy.count(), 1);
    QCOMPARE(skippedSpy.count(), 0);
}

// The expected value is the percentage in whole steps, with two special cases: a total of 0 gives
// 0 and avoids a division by zero, and a total of -1 is passed on as -1. For example, 2 of 3 is
// 66.67 percent and appears as 66.
void tst_UpdateRequest::downloadProgress_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<float>("shown");
    QTest::newRow("empty total") << qint64(10) << qint64(0) << 0.0f;
    QTest::newRow("unknown size") << qint64(10) << qint64(-1) << -1.0f;
    QTest::newRow("three quarters") << qint64(150) << qint64(200) << 75.0f;
    QTest::newRow("rounded down") << qint64(2) << qint64(3) << 66.0f;
    // 3 GiB of 4 GiB. The first factor is a qint64, so the products are computed in 64 bits; with
    // plain int they would overflow. The controller must likewise not narrow the byte counts.
    QTest::newRow("large sizes") << qint64(3) * 1024 * 1024 * 1024 << qint64(4) * 1024 * 1024 * 1024
                                 << 75.0f;
}

void tst_UpdateRequest::downloadProgress()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(float, shown);
    m_controller->showUpdateRequest(false, true, true, false, QUrl());
    UpdateRequestWindow *window = m_controller->requestWindow();
    // Preset to a value that no row expects, so that a controller that leaves the window untouched
    // fails in every row, including those expecting 0 or -1.
    window->setDownloadProgress(33);
    m_controller->setDownloadProgress(received, total);
    QCOMPARE(window->downloadProgress(), shown);
}

// The prompt has no progress display. Progress arriving while it is open must neither create a
// request window nor close the question.
void tst_UpdateRequest::progressWithPromptChangesNothing()
{
    m_controller->showUpdateRequest(false, true, false, false, QUrl());
    m_controller->setDownloadProgress(1, 2);
    QCOMPARE(m_controller->requestWindow(), nullptr);
    QVERIFY(m_controller->prompt());
}

// Closing the prompt means something else when the update is mandatory: the user cannot go on
// without it, so quitRequested is emitted in place of promptDeclined.
void tst_UpdateRequest::promptDeclinesAndQuits_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<int>("quit");
    QTest::addColumn<int>("declined");
    QTest::newRow("optional") << false << 0 << 1;
    QTest::newRow("mandatory") << true << 1 << 0;
}

void tst_UpdateRequest::promptDeclinesAndQuits()
{
    QFETCH(bool, mandatory);
    QFETCH(int, quit);
    QFETCH(int, declined);
    QSignalSpy quitSpy(m_controller.get(), &UpdateRequestController::quitRequested);
    QSignalSpy declinedSpy(m_controller.get(), &UpdateRequestController::promptDeclined);
    m_controller->showUpdateRequest(false, mandatory, false, false, QUrl());
    QPointer<MessageBoxDialog> box = m_controller->prompt()->questionBox();
    // The box is closed only once it is up, so that the test goes through the same path as a user
    // dismissing it.
    QTRY_VERIFY(box && box->isVisible());
    box->close();
    QTRY_VERIFY(box.isNull());
    QCOMPARE(quitSpy.count(), quit);
    QCOMPARE(declinedSpy.count(), declined);
    QVERIFY(!m_controller->isShowing());
}

void tst_UpdateRequest::noUpdateReplacesRequestWindow()
{
    QSignalSpy declined(m_controller.get(), &UpdateRequestController::requestDeclined);
    m_controller->showUpdateRequest(false, false, true, true, QUrl());
    QPointer<UpdateRequestWindow> request = m_controller->requestWindow();
    m_controller->showNoUpdateAvailable();
    // The controller lets go of the request at once, although the window object itself may be
    // deleted later, which is what the next line waits for.
    QCOMPARE(m_controller->requestWindow(), nullptr);
    QTRY_VERIFY(request.isNull());
    // Replacing the question by the answer must not be taken for a decline by the user.
    QCOMPARE(declined.count(), 0);
    QPointer<UpdateRequestWindow> answer = m_controller->noUpdateWindow();
    QVERIFY(answer);
    QVERIFY(!answer->isUpdateAvailable());
    QVERIFY(answer->isVisible());
    m_controller->showNoUpdateAvailable();
    QCOMPARE(m_controller->noUpdateWindow(), answer.data());
    QVERIFY(m_controller->isShowing());
    answer->accept();
    QTRY_VERIFY(answer.isNull());
    QVERIFY(!m_controller->isShowing());
}

void tst_UpdateRequest::plainNoticeIsNotShowing()
{
    m_controller->showUpdateRequest(false, false, false, false, QUrl());
    m_controller->showPlainNotice();
    // A notice closes the questions first.
    QCOMPARE(m_controller->prompt(), nullptr);
    QPointer<MessageBoxDialog> box = m_controller->plainNoticeBox();
    QVERIFY(box);
    // The plain notice does not count for isShowing(), unlike the questions, the no-update window,
    // the mode notice and the quit notice.
    QVERIFY(!m_controller->isShowing());
    m_controller->showPlainNotice();
    QCOMPARE(m_controller->plainNoticeBox(), box.data());
    // One box in total: the prompt's box is gone, and the second call has reused the notice.
    QCOMPARE(messageBoxes().size(), 1);
    QCOMPARE(box->buttonBox()->standardButtons(), QDialogButtonBox::Ok);
}

void tst_UpdateRequest::modeNoticeOnlyInGlobalMode()
{
    m_controller->showModeNotice();
    QCOMPARE(m_controller->modeNoticeBox(), nullptr);
    CoreControl::setGlobalMode(true);
    m_controller->showModeNotice();
    QVERIFY(m_controller->modeNoticeBox());
    QVERIFY(m_controller->isShowing());
}

// With quitAfterwards the notice opens in either mode. Without it, normal mode displays nothing,
// and global mode explains itself with a text that depends on the managed flag.
void tst_UpdateRequest::quitNotice_data()
{
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<bool>("quitAfterwards");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("textPart");
    QTest::addColumn<int>("quits");

    QTest::newRow("normal, quit") << false << false << true << true << "closes now" << 1;
    QTest::newRow("normal, no quit") << false << false << false << false << "" << 0;
    QTest::newRow("global, quit") << true << false << true << true << "closes now" << 1;
    QTest::newRow("global, managed") << true << true << false << true << "administrator" << 0;
    QTest::newRow("global, unmanaged") << true << false << false << true << "on this computer" << 0;
}

void tst_UpdateRequest::quitNotice()
{
    QFETCH(bool, globalMode);
    QFETCH(bool, managed);
    QFETCH(bool, quitAfterwards);
    QFETCH(bool, opens);
    QFETCH(QString, textPart);
    QFETCH(int, quits);
    CoreControl::setGlobalMode(globalMode);
    CoreUpdateControl::setManagedInstall(managed);
    QSignalSpy quitSpy(m_controller.get(), &UpdateRequestController::quitRequested);

    m_controller->showQuitNotice(quitAfterwards);
    QPointer<MessageBoxDialog> box = m_controller->quitNoticeBox();
    QCOMPARE(!box.isNull(), opens);
    // For the row that opens nothing, the remaining columns have no box to be compared with.
    if (!opens)
        return;
    QVERIFY(m_controller->isShowing());
    QTRY_VERIFY(box->isVisible());
    QVERIFY2(boxText(box).contains(textPart), qPrintable(boxText(box)));
    // A repeated request keeps the open box. The count at the end also proves that it adds no
    // second quitRequested.
    m_controller->showQuitNotice(quitAfterwards);
    QCOMPARE(m_controller->quitNoticeBox(), box.data());
    box->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(box.isNull());
    QCOMPARE(quitSpy.count(), quits);
}

void tst_UpdateRequest::alwaysOnTopReachesWindows()
{
    m_controller->showUpdateRequest(false, false, true, false, QUrl());
    UpdateRequestWindow *window = m_controller->requestWindow();
    QVERIFY(!window->isAlwaysOnTop());
    m_controller->setAlwaysOnTop(true);
    QVERIFY(m_controller->isAlwaysOnTop());
    QVERIFY(window->isAlwaysOnTop());
    // The flag is kept by the controller, not just applied to what is open: a window made
    // afterwards takes it over.
    m_controller->showNoUpdateAvailable();
    QVERIFY(m_controller->noUpdateWindow()->isAlwaysOnTop());
}

void tst_UpdateRequest::closeAllReportsNothing()
{
    QSignalSpy declined(m_controller.get(), &UpdateRequestController::requestDeclined);
    QSignalSpy promptDeclined(m_controller.get(), &UpdateRequestController::promptDeclined);
    QSignalSpy quit(m_controller.get(), &UpdateRequestController::quitRequested);
    m_controller->showUpdateRequest(false, true, true, false, QUrl());
    QPointer<UpdateRequestWindow> window = m_controller->requestWindow();
    // Asks a second time in the other form, so that closeAll() meets a request of both kinds in
    // one test.
    m_controller->showUpdateRequest(false, true, false, false, QUrl());
    QVERIFY(m_controller->prompt());
    m_controller->closeAll();
    QVERIFY(!m_controller->isShowing());
    QCOMPARE(m_controller->prompt(), nullptr);
    QTRY_VERIFY(window.isNull());
    QVERIFY(messageBoxes().isEmpty());
    QCOMPARE(declined.count(), 0);
    QCOMPARE(promptDeclined.count(), 0);
    // The prompt is mandatory, and a user closing it would cause quitRequested, so this zero tells
    // closeAll() from an answer.
    QCOMPARE(quit.count(), 0);
}

void tst_UpdateRequest::coreSessionSignalsReachController()
{
    // Declared before the session, so the folder is removed only after the session that was
    // started in it is destroyed.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CoreSession session;
    QVERIFY(session.start(folder.filePath(QStringLiteral("s")), folder.filePath(QStringLiteral("c"))));
    // As the application wires them.
    connect(&session, &CoreSession::updateOffered, m_controller.get(),
            [this](bool closeOnAccept, bool mandatory, bool inClient, bool menu, const QString &url) {
                // Converts the address from text to QUrl, which is why this connection needs a
                // lambda. The four flags are passed on in the same order.
                m_controller->showUpdateRequest(closeOnAccept, mandatory, inClient, menu, QUrl(url));
            });
    connect(&session, &CoreSession::downloadProgress, m_controller.get(),
            &UpdateRequestController::setDownloadProgress);
    connect(&session, &CoreSession::noUpdateAvailable, m_controller.get(),
            &UpdateRequestController::showNoUpdateAvailable);
    connect(&session, &CoreSession::plainNoticeRequested, m_controller.get(),
            &UpdateRequestController::showPlainNotice);

    QCOMPARE(CoreUpdateControl::offerUpdate(false, true, true, false, QString()), 1);
    QVERIFY(m_controller->requestWindow());
    // The offer above is mandatory, so the window survives being accepted and can take the
    // progress below: 1 of 4 gives 25 percent.
    m_controller->requestWindow()->accept();
    QCOMPARE(CoreUpdateControl::reportDownloadProgress(1, 4), 1);
    QCOMPARE(m_controller->requestWindow()->downloadProgress(), 25.0f);
    QCOMPARE(CoreUpdateControl::reportNoUpdate(), 1);
    QVERIFY(m_controller->noUpdateWindow());
    QCOMPARE(CoreUpdateControl::requestPlainNotice(), 1);
    QVERIFY(m_controller->plainNoticeBox());
}

QTEST_MAIN(tst_UpdateRequest)
#include "tst_updaterequest.moc"
