// The end-user agreement window with its real page on the shared engine:
// the page loads without QML warnings, the first "I Agree" only brings the
// end of the text into view, the second accepts; "Cancel" asks before it
// quits; every other close reports a refusal and stores where the window was.
// With LUMERIS_SCREENSHOT_DIR set, the page and its question are saved there.

#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/MenuModel.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/windows/EulaWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

using QuickItems::findItem;

// Opens the global scope anew for each read, so it sees what the window has just stored. A key
// without a value gives an invalid QVariant, whose toInt() is 0.
QVariant readGlobalSetting(int id)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), QVariant());
}

// Records the addresses the page hands to the system's URL opener.
} // namespace

// The window is a single shared instance that deletes itself after closing. Tests that close it
// therefore hold it in a QPointer and wait for null, and cleanup() deletes the one that the other
// tests leave behind, so each test and data row starts with a new window. The agreementClosed
// signal carries the answer, true for accepted; a spy has to be attached before the click or key
// that closes the window, and its records can still be read when the window is gone.
class tst_EulaWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pageLoadsWithItsTexts();
    void instanceIsSharedUntilTheWindowGoes();
    void firstAgreeScrollsSecondAccepts();
    void cancelAsksBeforeItQuits();
    void keyboardFocusStaysVisible();
    void returnTwiceAcceptsFromTheStart();
    void titleBarCloseRefusesAndStoresThePlace();
    void onlyWebAndMailLinksOpen_data();
    void onlyWebAndMailLinksOpen();
    void textHasItsContextMenu();

private:
    EulaWindow *shownWindow();
    // Clicks the centre of the named item once it is visible.
    void click(EulaWindow *window, const QString &name);
    QImage grab(QQuickItem *item);
    void save(const QImage &image, const QString &name);

    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    UrlRecorder m_urls;
};

void tst_EulaWindow::initTestCase()
{
    // Set before the first window is made, since the product name and the agreement text are
    // checked for it.
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(setUpPageEngine(&m_owner));
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    // The file and javascript schemes are caught as well: a link that wrongly got through would be
    // recorded here instead of reaching the system's opener.
    for (const char *scheme : {"https", "http", "mailto", "file", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
}

void tst_EulaWindow::cleanupTestCase()
{
    // Deleted while the collector and the URL handlers still exist.
    delete EulaWindow::existingInstance();
    for (const char *scheme : {"https", "http", "mailto", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    m_warnings.reset();
}

void tst_EulaWindow::cleanup()
{
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
    // Harmless when the window has already closed itself. The next line checks that the destructor
    // also clears the shared pointer, without which instance() would hand out a deleted window.
    delete EulaWindow::existingInstance();
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
    // The recorder lives as long as the test object; without this the count in the next link row
    // would include earlier addresses.
    m_urls.urls.clear();
}

// Shows the shared window, made on demand, and gives null if it isn't exposed in time.
EulaWindow *tst_EulaWindow::shownWindow()
{
    EulaWindow *window = EulaWindow::instance();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void tst_EulaWindow::click(EulaWindow *window, const QString &name)
{
    QQuickItem *item = findItem(window->contentItem(), name);
    QVERIFY2(item, qPrintable(name));
    // The buttons of the quit question become visible only when it opens, so the click waits for
    // its target.
    QTRY_VERIFY(item->isVisible());
    // The item's centre in scene coordinates, which are the window's own.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QImage tst_EulaWindow::grab(QQuickItem *item)
{
    return Screenshots::grabItem(item);
}

// A void helper, as QVERIFY needs one; a picture that can't be saved marks the running test as
// failed.
void tst_EulaWindow::save(const QImage &image, const QString &name)
{
    QVERIFY(Screenshots::save(image, name));
}

void tst_EulaWindow::pageLoadsWithItsTexts()
{
    EulaWindow *window = shownWindow();
    QVERIFY(window);
    QVERIFY(window->rootObject());
    // The page comes from the address the class itself gives, so moving the page needs no change
    // here.
    QCOMPARE(window->source(), QUrl(EulaWindow::pageUrl()));
    QCOMPARE(window->title(), window->eulaDialogTitle());
    QVERIFY(!window->eulaDialogTitle().isEmpty());
    QCOMPARE(window->productName(), QStringLiteral("Lumeris"));
    QCOMPARE(window->size(), EulaWindow::defaultSize());
    QVERIFY(!window->isAccepted());

    // The agreement is ours and reaches the page.
    QVERIFY(window->agreementText().contains(QStringLiteral("Lumeris")));
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("agreementText"));
    QVERIFY(text);
    // Looks for a phrase of the agreement in the text item itself, so a page that loads but isn't
    // bound to the text fails.
    QVERIFY(text->property("text").toString().contains(QStringLiteral("Emergency calls")));
    QVERIFY(text->property("readOnly").toBool());
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("cancelButton"))->property("text").toString(),
             QStringLiteral("Cancel"));
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("agreeButton"))->property("text").toString(),
             QStringLiteral("I Agree"));
    // The text is long enough to need scrolling in the window's default size.
    QQuickItem *view = findItem(window->contentItem(), QStringLiteral("agreementView"));
    // firstAgreeScrollsSecondAccepts() relies on this: if the whole text fitted, the first press
    // would have nothing to scroll.
    QVERIFY(view->property("contentHeight").toReal() > view->height());

    const QImage image = grab(window->rootObject());
    QVERIFY(!image.isNull());
    save(image, QStringLiteral("eula.png"));
}

void tst_EulaWindow::instanceIsSharedUntilTheWindowGoes()
{
    // existingInstance() only looks and never creates; cleanup() has left no window behind.
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
    QPointer<EulaWindow> first = EulaWindow::instance();
    QCOMPARE(EulaWindow::instance(), first.data());
    QCOMPARE(EulaWindow::existingInstance(), first.data());
    // Made, not shown: the caller shows it.
    QVERIFY(!first->isVisible());

    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->close();
    // Deletion follows the close through the event loop, not within close(), hence the wait.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
    // After the first window has gone, instance() must make a new one instead of returning the old
    // pointer.
    EulaWindow *second = EulaWindow::instance();
    QVERIFY(second);
}

void tst_EulaWindow::firstAgreeScrollsSecondAccepts()
{
    QPointer<EulaWindow> window = shownWindow();
    QVERIFY(window);
    QSignalSpy closed(window.data(), &EulaWindow::agreementClosed);
    QQuickItem *view = findItem(window->contentItem(), QStringLiteral("agreementView"));
    // The view starts at the top, so any later offset comes from the button.
    QCOMPARE(view->property("contentY").toReal(), 0.0);

    click(window, QStringLiteral("agreeButton"));
    // Brought the end into view; nothing accepted yet.
    QTRY_VERIFY(view->property("contentY").toReal() > 0.0);
    // The end position is the content height less the view's height: 2000 in a view of 500 would
    // give 1500. It is compared without waiting, so the view has to jump there rather than glide.
    QCOMPARE(view->property("contentY").toReal(),
             view->property("contentHeight").toReal() - view->height());
    QCOMPARE(closed.count(), 0);
    QVERIFY(!window->isAccepted());
    QVERIFY(window->isVisible());

    click(window, QStringLiteral("agreeButton"));
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.first().value(0).toBool(), true);
    // Accepting closes the window, and closing deletes it.
    QTRY_VERIFY(window.isNull());
}

void tst_EulaWindow::cancelAsksBeforeItQuits()
{
    QPointer<EulaWindow> window = shownWindow();
    QVERIFY(window);
    QSignalSpy closed(window.data(), &EulaWindow::agreementClosed);
    QQuickItem *page = window->rootObject();

    click(window, QStringLiteral("cancelButton"));
    // The page's own flag for the question; the window knows nothing of a close yet.
    QTRY_VERIFY(page->property("confirmationOpen").toBool());
    QQuickItem *quit = findItem(window->contentItem(), QStringLiteral("quitButton"));
    QVERIFY(quit);
    QCOMPARE(quit->property("text").toString(), QStringLiteral("Quit"));
    QCOMPARE(findItem(window->contentItem(), QStringLiteral("continueButton"))->property("text").toString(),
             QStringLiteral("Continue Setup"));
    save(grab(window->contentItem()), QStringLiteral("eula-confirmation.png"));

    // "Continue Setup" only hides the question.
    click(window, QStringLiteral("continueButton"));
    QTRY_VERIFY(!page->property("confirmationOpen").toBool());
    QCOMPARE(closed.count(), 0);
    QVERIFY(window->isVisible());

    // A press outside the question hides it as well.
    click(window, QStringLiteral("cancelButton"));
    QTRY_VERIFY(page->property("confirmationOpen").toBool());
    // The point (5, 5) is in the window's corner, well away from the question.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY(!page->property("confirmationOpen").toBool());
    QCOMPARE(closed.count(), 0);

    // Opened a third time, which shows that neither way of dismissing it has blocked the question.
    click(window, QStringLiteral("cancelButton"));
    QTRY_VERIFY(page->property("confirmationOpen").toBool());
    click(window, QStringLiteral("quitButton"));
    QTRY_COMPARE(closed.count(), 1);
    // Quitting is reported through the same signal as accepting, with false.
    QCOMPARE(closed.first().value(0).toBool(), false);
    QTRY_VERIFY(window.isNull());
}

// Keyboard use: the text shows a ring when Tab reaches it, the focused
// "I Agree" shows its ring on its own fill, and dismissing the quit question
// sends the keyboard to "I Agree" (never back to Cancel, where the next
// Return would ask again).
void tst_EulaWindow::keyboardFocusStaysVisible()
{
    QPointer<EulaWindow> window = shownWindow();
    QVERIFY(window);
    // Items get active focus only in an active window, so the focus checks below depend on this.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QQuickItem *page = window->rootObject();
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("agreementText"));
    QQuickItem *cancel = findItem(window->contentItem(), QStringLiteral("cancelButton"));
    QQuickItem *agree = findItem(window->contentItem(), QStringLiteral("agreeButton"));
    QVERIFY(text && cancel && agree);
    QQuickItem *textRing = findItem(window->contentItem(), QStringLiteral("agreementFocusRing"));
    QVERIFY(textRing);

    // The keyboard starts on I Agree; Tab goes round: text, Cancel, I Agree.
    QTRY_VERIFY(agree->hasActiveFocus());
    // Searched for below the "I Agree" button, so that a ring of the same name in another button
    // can't be taken for it.
    QQuickItem *innerRing = findItem(agree, QStringLiteral("innerFocusRing"));
    QVERIFY(innerRing);
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(text->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(cancel->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(agree->hasActiveFocus());
    QVERIFY(innerRing->isVisible());
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(text->hasActiveFocus());
    // The border is a grouped property and is read in two steps, first the object and then its
    // width; 2 is the width with focus.
    QCOMPARE(textRing->property("border").value<QObject *>()->property("width").toInt(), 2);

    // Escape asks; Escape again dismisses the question.
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(cancel->hasActiveFocus());
    // Return on the focused Cancel button does the same as a click: it opens the question.
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(page->property("confirmationOpen").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!page->property("confirmationOpen").toBool());
    QTRY_VERIFY(agree->hasActiveFocus());
    // Having focus is not enough: the button has to regard it as keyboard focus, or it would draw
    // no ring.
    QVERIFY(agree->property("visualFocus").toBool());
    QVERIFY(innerRing->isVisible());
    // The next Return goes to "I Agree", not to the question again.
    QTest::keyClick(window, Qt::Key_Return);
    // One press of "I Agree" only scrolls, so the page is still there to be asked for its count.
    QCOMPARE(page->property("agreePresses").toInt(), 1);
    QVERIFY(!page->property("confirmationOpen").toBool());
}

// At first start the keyboard alone accepts: Return brings the end of the
// text into view, Return again accepts.
void tst_EulaWindow::returnTwiceAcceptsFromTheStart()
{
    QPointer<EulaWindow> window = shownWindow();
    QVERIFY(window);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy closed(window.data(), &EulaWindow::agreementClosed);
    QQuickItem *page = window->rootObject();
    QQuickItem *view = findItem(window->contentItem(), QStringLiteral("agreementView"));
    QVERIFY(view);

    QTest::keyClick(window, Qt::Key_Return);
    QTRY_COMPARE(page->property("agreePresses").toInt(), 1);
    // The scroll is awaited before the second Return, so that the effect of each press is checked
    // on its own.
    QTRY_VERIFY(view->property("contentY").toReal() > 0.0);
    QVERIFY(!page->property("confirmationOpen").toBool());
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_COMPARE(closed.count(), 1);
    // True can only come from the second press, as no close had been asked for before it.
    QCOMPARE(closed.first().value(0).toBool(), true);
    QTRY_VERIFY(window.isNull());
}

void tst_EulaWindow::titleBarCloseRefusesAndStoresThePlace()
{
    QPointer<EulaWindow> window = shownWindow();
    QVERIFY(window);
    window->setPosition(140, 120);
    // The window system may move the window late; closing earlier could store the old position.
    QTRY_COMPARE(window->position(), QPoint(140, 120));
    QSignalSpy closed(window.data(), &EulaWindow::agreementClosed);
    {
        // The block ends this scope before the window opens the store for its own writing.
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        // Written as 1 so that the 0 expected later proves a write by the window; a key without a
        // value would read as 0 too.
        QVERIFY(scope.write(scope.makeKey(47), 1));
    }

    // Even after the page accepted, only the page's own close reports it.
    window->onLicenseAccepted();
    window->onCloseClicked();
    window->close();

    // One report for the three calls, and it says refused, although onLicenseAccepted() came
    // first.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().value(0).toBool(), false);
    // Settings 17 and 18 hold the window's x and y, here 140 and 120 as set above.
    QCOMPARE(readGlobalSetting(17).toInt(), 140);
    QCOMPARE(readGlobalSetting(18).toInt(), 120);
    // Closing has also turned the 1 stored above into 0.
    QCOMPARE(readGlobalSetting(47).toInt(), 0);
    QTRY_VERIFY(window.isNull());
}

void tst_EulaWindow::onlyWebAndMailLinksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.lumeris.test/terms" << true;
    QTest::newRow("http") << "http://www.lumeris.test/terms" << true;
    QTest::newRow("mail") << "mailto:legal@lumeris.test" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    // An address without a scheme is refused like the unwanted schemes; it is not resolved against
    // the page.
    QTest::newRow("relative") << "terms.html" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_EulaWindow::onlyWebAndMailLinksOpen()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    // The window is never shown here: openLink() works without being visible, and cleanup()
    // deletes the window after each row.
    EulaWindow *window = EulaWindow::instance();
    window->openLink(link);
    // A refused link must leave no record at all, an allowed one exactly one.
    QCOMPARE(m_urls.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_urls.urls.first(), QUrl(link));
}

void tst_EulaWindow::textHasItsContextMenu()
{
    EulaWindow *window = shownWindow();
    QVERIFY(window);
    QQuickItem *text = findItem(window->contentItem(), QStringLiteral("agreementText"));
    // A point near the start of the text, which is in view because nothing has scrolled yet.
    const QPointF at = text->mapToScene(QPointF(60, 40));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at.toPoint());
    // The menu model appears only as a result of the right click, so it is waited for.
    QTRY_VERIFY(window->menuModel());
    // Copy and Select All at least; the read-only text offers no Cut.
    QVERIFY(window->menuModel()->count() >= 2);
    // The handler must point at the clicked text, as the menu's actions work on its target.
    QCOMPARE(window->textFieldActionsHandler()->target(), text);
}

QTEST_MAIN(tst_EulaWindow)
#include "tst_eulawindow.moc"
