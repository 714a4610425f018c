// The update request window with its real page (no QML warning may occur),
// its texts per case, its answers and its download state; and the update
// prompt with its question box, the notice after it and the hand-over of the
// address to the system browser (web addresses only).
// With LUMERIS_SCREENSHOT_DIR set, the pages are saved there.

#include "commscore/CoreProcessGuard.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/windows/UpdatePromptController.h"
#include "ui/windows/UpdateRequestWindow.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

using QuickItems::findItem;

bool itemVisible(UpdateRequestWindow *window, const QString &name)
{
    QQuickItem *item = findItem(window->contentItem(), name);
    return item && item->isVisible();
}

} // namespace

class tst_UpdateRequestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void textsAndButtonsPerCase_data();
    void textsAndButtonsPerCase();
    void answers_data();
    void answers();
    void closeWindowReportsNothing();
    void downloadingState();
    void downloadProgressSignalsChangesOnly();
    void progressBarFollowsTheProgress();
    void promptAsksOnceAndDeclines_data();
    void promptAsksOnceAndDeclines();
    void promptAcceptOpensWebAddress();
    void promptRefusesOtherAddresses_data();
    void promptRefusesOtherAddresses();
    void promptCloseBoxReportsNothing();

private:
    UpdateRequestWindow *shown(bool mandatory, bool ready, bool menu, bool available);

    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    UrlRecorder m_urls;
    QList<QPointer<UpdateRequestWindow>> m_windows;
};

void tst_UpdateRequestWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.1"));
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    for (const char *scheme : {"https", "http", "file", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
}

void tst_UpdateRequestWindow::cleanupTestCase()
{
    for (const char *scheme : {"https", "http", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_warnings.reset();
}

void tst_UpdateRequestWindow::cleanup()
{
    for (const QPointer<UpdateRequestWindow> &window : qAsConst(m_windows))
        delete window.data();
    m_windows.clear();
    closeMessageBoxes();
    m_urls.urls.clear();
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

UpdateRequestWindow *tst_UpdateRequestWindow::shown(bool mandatory, bool ready, bool menu,
                                                    bool available)
{
    auto *window = new UpdateRequestWindow(mandatory, ready, menu, available);
    m_windows.append(window);
    window->refreshAndShow();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void tst_UpdateRequestWindow::textsAndButtonsPerCase_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("hasDescription");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("declineShown");
    QTest::addColumn<bool>("skipShown");

    QTest::newRow("no update") << false << false << false << false << "Check for Updates"
                               << "You're up to date" << true << "OK" << false << false;
    QTest::newRow("optional") << false << false << false << true << "Update Available"
                              << "A new version is available" << true << "" << true << true;
    QTest::newRow("optional from menu") << false << false << true << true << "Update Available"
                                        << "A new version is available" << false << "" << true
                                        << false;
    QTest::newRow("optional ready") << false << true << false << true << "Update Available"
                                    << "A new version is available" << true << "Install" << true
                                    << true;
    QTest::newRow("mandatory") << true << false << false << true << "Required Update"
                               << "A required update is available" << true << "Update" << true
                               << false;
    QTest::newRow("mandatory ready") << true << true << true << true << "Required Update"
                                     << "The update is ready to install" << true << "Install"
                                     << true << false;
}

void tst_UpdateRequestWindow::textsAndButtonsPerCase()
{
    QFETCH(bool, mandatory);
    QFETCH(bool, ready);
    QFETCH(bool, menu);
    QFETCH(bool, available);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(bool, hasDescription);
    QFETCH(QString, buttonText);
    QFETCH(bool, declineShown);
    QFETCH(bool, skipShown);

    auto *hidden = new UpdateRequestWindow(mandatory, ready, menu, available);
    m_windows.append(hidden);
    // Made hidden with empty texts; the page is there.
    QVERIFY(hidden->rootObject());
    QVERIFY(!hidden->isVisible());
    QVERIFY(hidden->contentTextTitle().isEmpty());
    QCOMPARE(hidden->title(), title);
    QCOMPARE(hidden->modality(), mandatory ? Qt::ApplicationModal : Qt::NonModal);
    delete hidden;

    UpdateRequestWindow *window = shown(mandatory, ready, menu, available);
    QVERIFY(window);
    QCOMPARE(window->contentTextTitle(), heading);
    QCOMPARE(!window->contentText().isEmpty(), hasDescription);
    QCOMPARE(window->buttonText(), buttonText);
    if (!available)
        QCOMPARE(window->contentText(), QStringLiteral("Lumeris 4.2.1 is the newest version available."));
    QVERIFY(window->width() >= 565);
    QVERIFY(window->height() >= 125);

    QTRY_COMPARE(itemVisible(window, QStringLiteral("declineButton")), declineShown);
    QCOMPARE(itemVisible(window, QStringLiteral("skipButton")), skipShown);
    QVERIFY(itemVisible(window, QStringLiteral("acceptButton")));
    QVERIFY(!itemVisible(window, QStringLiteral("updateProgress")));
    QQuickItem *accept = findItem(window->contentItem(), QStringLiteral("acceptButton"));
    // An empty label still leaves the button something to say.
    QVERIFY(!accept->property("text").toString().isEmpty());
    if (!buttonText.isEmpty())
        QCOMPARE(accept->property("text").toString(), buttonText);

    const QImage image = Screenshots::grabItem(window->rootObject());
    QVERIFY(!image.isNull());
    QVERIFY(Screenshots::save(image, QStringLiteral("updaterequest-%1.png")
                                         .arg(QString::fromLatin1(QTest::currentDataTag())
                                                  .replace(QLatin1Char(' '), QLatin1Char('-')))));
}

void tst_UpdateRequestWindow::answers_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("mandatoryAccepted");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("dismissed");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("optional accept") << false << false << true << "accept" << 1 << 0 << 0 << 0 << false;
    QTest::newRow("optional decline") << false << false << true << "reject" << 0 << 0 << 0 << 1 << false;
    QTest::newRow("optional skip") << false << false << true << "skipVersion" << 0 << 0 << 1 << 0 << false;
    QTest::newRow("optional title bar") << false << false << true << "close" << 0 << 0 << 0 << 1 << false;
    QTest::newRow("mandatory accept") << true << false << true << "accept" << 0 << 1 << 0 << 0 << true;
    QTest::newRow("mandatory ready accept") << true << true << true << "accept" << 0 << 1 << 0 << 0 << false;
    QTest::newRow("mandatory decline") << true << false << true << "reject" << 0 << 0 << 0 << 1 << false;
    QTest::newRow("mandatory skip refused") << true << false << true << "skipVersion" << 0 << 0 << 0 << 1 << false;
    QTest::newRow("no update accept") << false << false << false << "accept" << 0 << 0 << 0 << 0 << false;
    QTest::newRow("no update title bar") << false << false << false << "close" << 0 << 0 << 0 << 1 << false;
}

void tst_UpdateRequestWindow::answers()
{
    QFETCH(bool, mandatory);
    QFETCH(bool, ready);
    QFETCH(bool, available);
    QFETCH(QString, action);
    QFETCH(int, accepted);
    QFETCH(int, mandatoryAccepted);
    QFETCH(int, skipped);
    QFETCH(int, dismissed);
    QFETCH(bool, staysOpen);

    QPointer<UpdateRequestWindow> window = shown(mandatory, ready, false, available);
    QVERIFY(window);
    QSignalSpy acceptedSpy(window, &UpdateRequestWindow::updateAccepted);
    QSignalSpy mandatorySpy(window, &UpdateRequestWindow::mandatoryUpdateAccepted);
    QSignalSpy skippedSpy(window, &UpdateRequestWindow::versionSkipped);
    QSignalSpy dismissedSpy(window, &UpdateRequestWindow::dismissed);

    QVERIFY(QMetaObject::invokeMethod(window, action.toLatin1().constData()));
    if (staysOpen) {
        QVERIFY(window->isVisible());
    } else {
        QTRY_VERIFY(window.isNull());
    }
    QCOMPARE(acceptedSpy.count(), accepted);
    QCOMPARE(mandatorySpy.count(), mandatoryAccepted);
    QCOMPARE(skippedSpy.count(), skipped);
    QCOMPARE(dismissedSpy.count(), dismissed);

    if (staysOpen) {
        // Closing the window during the download is still a refusal.
        window->close();
        QTRY_VERIFY(window.isNull());
        QCOMPARE(dismissedSpy.count(), 1);
    }
}

void tst_UpdateRequestWindow::closeWindowReportsNothing()
{
    QPointer<UpdateRequestWindow> window = shown(true, false, false, true);
    QVERIFY(window);
    QSignalSpy dismissedSpy(window, &UpdateRequestWindow::dismissed);
    window->closeWindow();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(dismissedSpy.count(), 0);
}

void tst_UpdateRequestWindow::downloadingState()
{
    UpdateRequestWindow *window = shown(true, false, false, true);
    QVERIFY(window);
    QSignalSpy shownSpy(window, &UpdateRequestWindow::showProgressBarChanged);
    QSignalSpy headingSpy(window, &UpdateRequestWindow::contentTextTitleChanged);
    const QString label = window->buttonText();

    window->setDownloading(true);
    window->setDownloading(true);
    QCOMPARE(shownSpy.count(), 1);
    QCOMPARE(headingSpy.count(), 1);
    QCOMPARE(window->title(), QStringLiteral("Updating Lumeris"));
    QCOMPARE(window->contentTextTitle(), QStringLiteral("Downloading the update…"));
    QVERIFY(window->contentText().isEmpty());
    QCOMPARE(window->buttonText(), label);
    QTRY_VERIFY(itemVisible(window, QStringLiteral("updateProgress")));
    QVERIFY(!itemVisible(window, QStringLiteral("updateButtons")));

    // Switching off restores nothing but the flag.
    window->setDownloading(false);
    QCOMPARE(shownSpy.count(), 2);
    QCOMPARE(window->title(), QStringLiteral("Updating Lumeris"));
    QCOMPARE(window->contentTextTitle(), QStringLiteral("Downloading the update…"));
}

void tst_UpdateRequestWindow::downloadProgressSignalsChangesOnly()
{
    UpdateRequestWindow *window = shown(true, false, false, true);
    QVERIFY(window);
    QSignalSpy spy(window, &UpdateRequestWindow::downloadProgressChanged);
    window->setDownloadProgress(0);
    QCOMPARE(spy.count(), 0);
    window->setDownloadProgress(40);
    window->setDownloadProgress(40);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), 40.0f);
    window->setDownloadProgress(-1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(window->downloadProgress(), -1.0f);
}

void tst_UpdateRequestWindow::progressBarFollowsTheProgress()
{
    UpdateRequestWindow *window = shown(true, false, false, true);
    QVERIFY(window);
    window->setDownloading(true);
    QQuickItem *bar = findItem(window->contentItem(), QStringLiteral("updateProgress"));
    QVERIFY(bar);
    window->setDownloadProgress(75);
    QCOMPARE(bar->property("value").toReal(), 75.0);
    QVERIFY(!bar->property("indeterminate").toBool());
    window->setDownloadProgress(-1);
    QVERIFY(bar->property("indeterminate").toBool());
    QVERIFY(Screenshots::save(Screenshots::grabItem(window->rootObject()),
                              QStringLiteral("updaterequest-downloading.png")));
}

void tst_UpdateRequestWindow::promptAsksOnceAndDeclines_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("mandatoryDeclined");
    QTest::addColumn<int>("declined");

    QTest::newRow("optional no") << false << int(QDialogButtonBox::No) << 0 << 1;
    QTest::newRow("optional closed") << false << int(QDialogButtonBox::NoButton) << 0 << 1;
    QTest::newRow("mandatory close") << true << int(QDialogButtonBox::Close) << 1 << 0;
    QTest::newRow("mandatory closed") << true << int(QDialogButtonBox::NoButton) << 1 << 0;
}

void tst_UpdateRequestWindow::promptAsksOnceAndDeclines()
{
    QFETCH(bool, mandatory);
    QFETCH(int, answer);
    QFETCH(int, mandatoryDeclined);
    QFETCH(int, declined);

    UpdatePromptController prompt(mandatory, QUrl(QStringLiteral("https://updates.example.com/")));
    QSignalSpy mandatorySpy(&prompt, &UpdatePromptController::mandatoryUpdateDeclined);
    QSignalSpy declinedSpy(&prompt, &UpdatePromptController::updateDeclined);
    QSignalSpy openedSpy(&prompt, &UpdatePromptController::updateUrlOpened);
    QVERIFY(!prompt.isShowing());

    prompt.show();
    QPointer<MessageBoxDialog> box = prompt.questionBox();
    QVERIFY(box);
    prompt.show();
    QCOMPARE(prompt.questionBox(), box.data());
    QCOMPARE(messageBoxes().size(), 1);
    QVERIFY(prompt.isShowing());
    QTRY_VERIFY(box->isVisible());
    const auto expected = mandatory ? (QDialogButtonBox::Yes | QDialogButtonBox::Close)
                                    : (QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(box->buttonBox()->standardButtons(), expected);
    QCOMPARE(box->windowModality(), mandatory ? Qt::ApplicationModal : Qt::NonModal);

    if (answer == QDialogButtonBox::NoButton)
        box->close();
    else
        box->buttonBox()->button(QDialogButtonBox::StandardButton(answer))->click();
    QTRY_VERIFY(box.isNull());
    QCOMPARE(mandatorySpy.count(), mandatoryDeclined);
    QCOMPARE(declinedSpy.count(), declined);
    QCOMPARE(openedSpy.count(), 0);
    QVERIFY(!prompt.isShowing());
    QVERIFY(m_urls.urls.isEmpty());
}

void tst_UpdateRequestWindow::promptAcceptOpensWebAddress()
{
    const QUrl address(QStringLiteral("https://updates.example.com/lumeris?v=5"));
    UpdatePromptController prompt(false, address);
    QSignalSpy openedSpy(&prompt, &UpdatePromptController::updateUrlOpened);
    QSignalSpy declinedSpy(&prompt, &UpdatePromptController::updateDeclined);
    prompt.show();
    QPointer<MessageBoxDialog> question = prompt.questionBox();
    QTRY_VERIFY(question && question->isVisible());
    question->buttonBox()->button(QDialogButtonBox::Yes)->click();
    QTRY_VERIFY(prompt.infoBox());
    QPointer<MessageBoxDialog> info = prompt.infoBox();
    QVERIFY(prompt.isShowing());
    // Nothing opens before the user has read the notice.
    QVERIFY(m_urls.urls.isEmpty());
    QTRY_VERIFY(info->isVisible());
    QVERIFY(boxText(info).contains(QStringLiteral("Lumeris")));
    info->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(openedSpy.count(), 1);
    QCOMPARE(m_urls.urls, QList<QUrl>{address});
    QCOMPARE(declinedSpy.count(), 0);
    QTRY_VERIFY(!prompt.isShowing());
}

void tst_UpdateRequestWindow::promptRefusesOtherAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("file") << "file:///usr/bin/xterm";
    QTest::newRow("credentials shown without them") << "ftp://user:secret@updates.example.com/";
    QTest::newRow("ftp") << "ftp://updates.example.com/setup";
    QTest::newRow("no host") << "https:///setup";
    QTest::newRow("empty") << "";
}

void tst_UpdateRequestWindow::promptRefusesOtherAddresses()
{
    QFETCH(QString, address);
    UpdatePromptController prompt(false, QUrl(address));
    QSignalSpy openedSpy(&prompt, &UpdatePromptController::updateUrlOpened);
    prompt.show();
    QTRY_VERIFY(prompt.questionBox() && prompt.questionBox()->isVisible());
    prompt.questionBox()->buttonBox()->button(QDialogButtonBox::Yes)->click();
    QTRY_VERIFY(prompt.infoBox() && prompt.infoBox()->isVisible());
    // The failure box is modal: answered from a timer once it shows.
    QPointer<MessageBoxDialog> info = prompt.infoBox();
    QString failureText;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&]() {
        for (MessageBoxDialog *box : messageBoxes()) {
            if (box == info.data() || !box->isVisible())
                continue;
            poll.stop();
            failureText = boxText(box);
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return;
        }
    });
    poll.start();
    info->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(openedSpy.count(), 1);
    QVERIFY2(failureText.contains(QStringLiteral("could not be started")), qPrintable(failureText));
    QVERIFY(m_urls.urls.isEmpty());
    QVERIFY(!failureText.contains(QStringLiteral("secret")));
}

void tst_UpdateRequestWindow::promptCloseBoxReportsNothing()
{
    auto prompt = std::make_unique<UpdatePromptController>(true, QUrl(QStringLiteral("https://x.example/")));
    QSignalSpy mandatorySpy(prompt.get(), &UpdatePromptController::mandatoryUpdateDeclined);
    prompt->show();
    QPointer<MessageBoxDialog> box = prompt->questionBox();
    QTRY_VERIFY(box && box->isVisible());
    prompt->closeBox();
    QVERIFY(box.isNull());
    QVERIFY(!prompt->isShowing());
    prompt.reset();
    QCOMPARE(mandatorySpy.count(), 0);
    QVERIFY(messageBoxes().isEmpty());
}

QTEST_MAIN(tst_UpdateRequestWindow)
#include "tst_updaterequestwindow.moc"
