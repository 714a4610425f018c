// The web sign-in windows without their web views (no web view may be made
// in a unit test): which addresses the activation window shows, its cache
// folder and title, and how the authorisation dialog takes a code only from
// a page of the service, hands it to the sub-session that asked, answers at
// most once, and closes with the sub-session's wait.

#include "app/login/ConferaAuthDialog.h"
#include "app/login/SSOLoginActivationWindow.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/session/SubSession.h"
#include "commscore/session/SubSessionState.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QTest>
#include <QSignalSpy>

#include <memory>

namespace {

// The dialog's own address in these tests. Its scheme, host and port decide which pages count as
// the service's own. The path and query may differ, as the first row of
// servicePagesAreTheAddressOwn_data shows.
const QString serviceAddress = QStringLiteral("https://auth.meetings.example/authorize?client=lumeris");

// Exactly 64 ASCII letters and digits. The length matters: the title rows cut this text to 63
// characters or replace a single one, so a longer or shorter text here would make those rows test
// something else.
QString validCode()
{
    return QStringLiteral("A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8S9t0U1v2W3x4Y5z6A7b8C9d0E1f2");
}

// Puts a new sub-session straight into AwaitingAuthorization, the state in which a dialog's answer
// is taken. The parent owns the result; a caller that passes null must delete it.
SubSession *waitingSession(QObject *parent)
{
    auto *session = new SubSession(parent);
    CoreControl::setSubSessionState(session, SubSession::AwaitingAuthorization);
    return session;
}

} // namespace

// Each test makes its windows with PageLoad::Later, so no page is loaded, and plays the web view's
// part itself by calling pageLoaded or pageLoadFailed. What the dialog did is then read from the
// sub-session's state and stored code.
class tst_WebSignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void activationShowsOnlySecureAddresses_data();
    void activationShowsOnlySecureAddresses();
    void activationCacheLiesInTheDataFolder();
    void activationTakesEachTitleOnce();
    void bothWindowsOpenAtTheirMinimumSize();

    void codeComesFromTheTitle_data();
    void codeComesFromTheTitle();
    void servicePagesAreTheAddressOwn_data();
    void servicePagesAreTheAddressOwn();
    void codeOfTheServiceReachesTheSubSession();
    void codeOfAnotherHostIsIgnored();
    void failedLoadAnswersWithoutCode();
    void onlyTheFirstAnswerCounts();
    void subSessionLeavingItsWaitClosesTheDialog();
    void deletingUnansweredDialogWithdrawsTheWait();
    void dialogWithoutSubSessionStillCloses();

private:
    // Members are destroyed in reverse order, so m_owner below deletes the engine holder and the
    // style while the core guard still stands. Swapping the two would take the core away first.
    std::unique_ptr<CoreProcessGuard> m_core;
    QObject m_owner;
};

void tst_WebSignIn::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // Neither pointer is kept: m_owner owns both objects, and they serve all tests until the test
    // object itself goes.
    new QmlEngineHolder(&m_owner);
    new UiStyle(true, &m_owner);
}

void tst_WebSignIn::activationShowsOnlySecureAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::newRow("https") << "https://sso.provider.example/activate?ticket=1" << true;
    // QUrl lowers the scheme while parsing, so this address is accepted and still equals
    // QUrl(address) in the comparison.
    QTest::newRow("https upper case") << "HTTPS://sso.provider.example/activate" << true;
    QTest::newRow("http") << "http://sso.provider.example/activate" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    // The scheme is right here but the host is empty, so checking the scheme alone would let this
    // row through.
    QTest::newRow("no host") << "https:///activate" << false;
    QTest::newRow("empty") << "" << false;
}

// A refused address leaves url() empty instead of raising an error, so emptiness is what tells the
// two outcomes apart.
void tst_WebSignIn::activationShowsOnlySecureAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    std::unique_ptr<SSOLoginActivationWindow> window(
        new SSOLoginActivationWindow(QUrl(address), nullptr, SSOLoginActivationWindow::PageLoad::Later));
    // Compared in both directions: a shown address must not be empty and a refused one must be.
    QCOMPARE(window->url().isEmpty(), !shown);
    if (shown)
        QCOMPARE(window->url(), QUrl(address));
    // Holds in every row, because with PageLoad::Later even an accepted address must not create
    // the QML page.
    QCOMPARE(window->rootObject(), nullptr);
}

void tst_WebSignIn::activationCacheLiesInTheDataFolder()
{
    SSOLoginActivationWindow window(QUrl(QStringLiteral("https://sso.provider.example/")), nullptr,
                                    SSOLoginActivationWindow::PageLoad::Later);
    // Checked first because with an empty data directory the next check would only ask for a
    // leading slash, which any absolute Unix path has.
    QVERIFY(!CommsCore::dataDirectory().isEmpty());
    // The slash is part of the prefix so that a sibling folder whose name merely begins with the
    // data directory's name does not pass.
    QVERIFY(window.webCachePath().startsWith(CommsCore::dataDirectory() + QLatin1Char('/')));
    // Without a data directory there is no cache path at all, rather than one that starts at the
    // root of the file system.
    QCOMPARE(SSOLoginActivationWindow::webCachePathFor(QString()), QString());
    QCOMPARE(SSOLoginActivationWindow::pageUrl(),
             QStringLiteral("qrc:/windows/LoginWindow/SSOLoginActivationWindow.qml"));
}

void tst_WebSignIn::activationTakesEachTitleOnce()
{
    SSOLoginActivationWindow window(QUrl(QStringLiteral("https://sso.provider.example/")), nullptr,
                                    SSOLoginActivationWindow::PageLoad::Later);
    QSignalSpy titles(&window, &QWindow::windowTitleChanged);
    window.setWindowTitle(QStringLiteral("Provider sign-in"));
    window.setWindowTitle(QStringLiteral("Provider sign-in"));
    // Two calls with the same text make one signal. The different text further down brings the
    // count to 2, so it is the repetition that is dropped and not every later title.
    QCOMPARE(titles.count(), 1);
    QCOMPARE(window.title(), QStringLiteral("Provider sign-in"));
    window.setWindowTitle(QStringLiteral("Activation complete"));
    QCOMPARE(titles.count(), 2);
}

void tst_WebSignIn::bothWindowsOpenAtTheirMinimumSize()
{
    SSOLoginActivationWindow activation(QUrl(QStringLiteral("https://sso.provider.example/")), nullptr,
                                        SSOLoginActivationWindow::PageLoad::Later);
    // Declared before the dialog so that it is destroyed after it: the unanswered dialog still
    // ends its sub-session while being destroyed.
    QObject owner;
    ConferaAuthDialog dialog(QUrl(serviceAddress), waitingSession(&owner), nullptr,
                             ConferaAuthDialog::PageLoad::Later);
    // The casts give both windows their common base, so one loop can put them through the same
    // steps.
    for (QmlWindow *window : {static_cast<QmlWindow *>(&activation), static_cast<QmlWindow *>(&dialog)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Retried because the window system may apply the size some time after the window is
        // exposed.
        QTRY_COMPARE(window->size(), QSize(510, 670));
        // The window system is told the minimum, so a smaller size is refused.
        QCOMPARE(static_cast<QWindow *>(window)->minimumSize(), QSize(510, 670));
        // 300 by 300 is below the minimum. updateWindowMetrics must restore 510 by 670 before it
        // returns, which is why the comparison after it does not wait.
        window->resize(300, 300);
        window->updateWindowMetrics();
        QCOMPARE(window->size(), QSize(510, 670));
        // A larger size has to stay, which shows that 510 by 670 is a lower bound and not a fixed
        // size.
        window->resize(800, 900);
        QTRY_COMPARE(window->size(), QSize(800, 900));
    }
}

void tst_WebSignIn::codeComesFromTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::newRow("exactly 64") << validCode() << validCode();
    // Only the first 64 characters are the code; the text after them is dropped and does not spoil
    // the match.
    QTest::newRow("64 followed by more text") << validCode() + QStringLiteral(" - Success") << validCode();
    QTest::newRow("63 characters") << validCode().left(63) << QString();
    // mid(21) skips the character at index 20, whose place the blank takes. The title therefore
    // keeps its 64 characters, and only the blank can cause the refusal.
    QTest::newRow("a blank inside") << validCode().left(20) + QLatin1Char(' ') + validCode().mid(21) << QString();
    // 63 valid characters and a hyphen make 64 again, so the length is right and the character is
    // at fault.
    QTest::newRow("punctuation") << validCode().left(63) + QLatin1Char('-') << QString();
    // Unicode counts this character as a letter, so a check with QChar::isLetter would accept it.
    // The code must be plain ASCII.
    QTest::newRow("non-ASCII letter") << QString(QChar(0x00e9)) + validCode().mid(1) << QString();
    QTest::newRow("ordinary title") << QStringLiteral("Sign in to your meetings") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_WebSignIn::codeComesFromTheTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    // The function is static and judges the text alone; which page the title came from is checked
    // separately by isServicePage.
    QCOMPARE(ConferaAuthDialog::codeFromTitle(title), code);
}

void tst_WebSignIn::servicePagesAreTheAddressOwn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("own");
    QTest::newRow("same host, other path") << "https://auth.meetings.example/done?state=x" << true;
    // Host names ignore case, and QUrl lowers them while parsing.
    QTest::newRow("host in upper case") << "https://AUTH.Meetings.example/done" << true;
    // 443 is the default port of https, so naming it gives the same origin as leaving it out.
    // Comparing the bare port values would see 443 against none and refuse the page.
    QTest::newRow("explicit default port") << "https://auth.meetings.example:443/done" << true;
    QTest::newRow("other port") << "https://auth.meetings.example:8443/done" << false;
    QTest::newRow("plain http") << "http://auth.meetings.example/done" << false;
    QTest::newRow("other host") << "https://idp.elsewhere.example/login" << false;
    // The service's host is only the beginning of this one, so a comparison by prefix would
    // wrongly accept it.
    QTest::newRow("look-alike suffix") << "https://auth.meetings.example.evil.example/" << false;
    // The reverse case: the service's host is the end of this one, so a comparison by suffix would
    // wrongly accept it.
    QTest::newRow("sub-domain") << "https://x.auth.meetings.example/" << false;
    // What stands before the @ is a user name to QUrl; the host is the part after it.
    QTest::newRow("credentials in front") << "https://auth.meetings.example@evil.example/" << false;
    QTest::newRow("local file") << "file:///tmp/code.html" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_WebSignIn::servicePagesAreTheAddressOwn()
{
    QFETCH(QString, page);
    QFETCH(bool, own);
    // Must outlive the dialog, which ends its waiting sub-session when it is destroyed unanswered.
    QObject owner;
    ConferaAuthDialog dialog(QUrl(serviceAddress), waitingSession(&owner), nullptr,
                             ConferaAuthDialog::PageLoad::Later);
    QCOMPARE(dialog.isServicePage(QUrl(page)), own);
}

void tst_WebSignIn::codeOfTheServiceReachesTheSubSession()
{
    // Made before the dialog so that records from its whole life are caught for the two checks at
    // the end.
    MemoryLogAppender log;
    QObject owner;
    SubSession *session = waitingSession(&owner);
    // The dialog deletes itself once it has answered. The QPointer turns null then, and the test
    // must not delete it.
    QPointer<ConferaAuthDialog> dialog = new ConferaAuthDialog(QUrl(serviceAddress), session, nullptr,
                                                               ConferaAuthDialog::PageLoad::Later);
    QCOMPARE(dialog->session(), session);
    QVERIFY(!dialog->title().isEmpty());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // An intermediate page of the service without a code changes nothing.
    dialog->pageLoaded(QUrl(QStringLiteral("https://auth.meetings.example/login")),
                       QStringLiteral("Sign in"));
    QVERIFY(!dialog->isAnswered());

    // A service page whose title has the 64 characters up front, followed by other text that must
    // not end up in the stored code.
    dialog->pageLoaded(QUrl(QStringLiteral("https://auth.meetings.example/done")),
                       validCode() + QStringLiteral(" | Meetings"));
    // The answer and the hand-over are complete when pageLoaded returns, so these checks do not
    // wait. The deletion comes later through the event loop, so that one is retried.
    QVERIFY(dialog->isAnswered());
    QCOMPARE(session->stateValue(), int(SubSession::Active));
    QCOMPARE(session->authorizationCode(), validCode());
    QTRY_VERIFY(dialog.isNull());
    // The code is a secret: it never reaches the log.
    QVERIFY(!log.contains(validCode()));
    // The first quarter of the code is searched for as well, since a shortened code in the log
    // would escape the check above.
    QVERIFY(!log.contains(validCode().left(16)));
}

void tst_WebSignIn::codeOfAnotherHostIsIgnored()
{
    QObject owner;
    SubSession *session = waitingSession(&owner);
    // An ignored page leaves the dialog open, so here the test owns it and deletes it, before the
    // owner of the sub-session goes.
    std::unique_ptr<ConferaAuthDialog> dialog(new ConferaAuthDialog(
        QUrl(serviceAddress), session, nullptr, ConferaAuthDialog::PageLoad::Later));
    // The title is a valid code on purpose: only the foreign host can be the reason for ignoring
    // it.
    dialog->pageLoaded(QUrl(QStringLiteral("https://idp.elsewhere.example/login")), validCode());
    QVERIFY(!dialog->isAnswered());
    QCOMPARE(session->stateValue(), int(SubSession::AwaitingAuthorization));
    QVERIFY(!session->hasAuthorizationCode());
}

void tst_WebSignIn::failedLoadAnswersWithoutCode()
{
    QObject owner;
    SubSession *session = waitingSession(&owner);
    QPointer<ConferaAuthDialog> dialog = new ConferaAuthDialog(QUrl(serviceAddress), session, nullptr,
                                                               ConferaAuthDialog::PageLoad::Later);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // A failed load is an answer too: it ends the sub-session instead of leaving it waiting for a
    // code that will not come.
    dialog->pageLoadFailed();
    QVERIFY(dialog->isAnswered());
    QCOMPARE(session->stateValue(), int(SubSession::Ended));
    QVERIFY(!session->hasAuthorizationCode());
    QTRY_VERIFY(dialog.isNull());
}

void tst_WebSignIn::onlyTheFirstAnswerCounts()
{
    QObject owner;
    SubSession *session = waitingSession(&owner);
    std::unique_ptr<ConferaAuthDialog> dialog(new ConferaAuthDialog(
        QUrl(serviceAddress), session, nullptr, ConferaAuthDialog::PageLoad::Later));
    // Keep the sub-session waiting so that a second hand-over would be taken.
    dialog->authCodeReceived(validCode());
    CoreControl::setSubSessionState(session, SubSession::AwaitingAuthorization);
    // Also 64 valid characters, and delivered from the service's own page below, so nothing but
    // the earlier answer can keep it out.
    const QString other = QString(64, QLatin1Char('z'));
    dialog->pageLoaded(QUrl(serviceAddress), other);
    dialog->pageLoadFailed();
    // The first code is still stored although a second one arrived, and the state below is still
    // the waiting one, so the failed load did not end the sub-session either.
    QCOMPARE(session->authorizationCode(), validCode());
    QCOMPARE(session->stateValue(), int(SubSession::AwaitingAuthorization));
}

void tst_WebSignIn::subSessionLeavingItsWaitClosesTheDialog()
{
    QObject owner;
    // Starts before the wait, unlike the other tests, so that both entering and leaving
    // AwaitingAuthorization can be watched.
    SubSession *session = new SubSession(&owner);
    CoreControl::setSubSessionState(session, SubSession::Connecting);
    QPointer<ConferaAuthDialog> dialog = new ConferaAuthDialog(QUrl(serviceAddress), session, nullptr,
                                                               ConferaAuthDialog::PageLoad::Later);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QVERIFY(CoreControl::setSubSessionState(session, SubSession::AwaitingAuthorization));
    // Gives a close that was wrongly queued on entering the wait the chance to run before the
    // dialog is checked.
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isNull());
    QVERIFY(dialog->isVisible());

    QVERIFY(CoreControl::setSubSessionState(session, SubSession::Ended));
    QTRY_VERIFY(dialog.isNull());
    // Requests that cannot be met return false: a state number that is not accepted, and a missing
    // sub-session.
    QVERIFY(!CoreControl::setSubSessionState(session, 9));
    QVERIFY(!CoreControl::setSubSessionState(nullptr, 1));
}

void tst_WebSignIn::deletingUnansweredDialogWithdrawsTheWait()
{
    QObject owner;
    SubSession *session = waitingSession(&owner);
    QSignalSpy states(session, &SubSession::stateChanged);
    // A plain pointer, because deleting the unanswered dialog is the very step under test.
    auto *dialog = new ConferaAuthDialog(QUrl(serviceAddress), session, nullptr,
                                         ConferaAuthDialog::PageLoad::Later);
    delete dialog;
    QCOMPARE(session->stateValue(), int(SubSession::Ended));
    // Exactly one change, from waiting to Ended. The signal carries the sub-session's state
    // object, which must be the one state() returns afterwards.
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<SubSessionState *>(), session->state());

    // The sub-session may go first; the dialog then answers nobody.
    SubSession *gone = waitingSession(nullptr);
    auto *orphan = new ConferaAuthDialog(QUrl(serviceAddress), gone, nullptr,
                                         ConferaAuthDialog::PageLoad::Later);
    delete gone;
    // The dialog must notice the deletion and report null. A pointer kept unchanged would dangle,
    // and the delete below would then reach into freed memory.
    QCOMPARE(orphan->session(), nullptr);
    delete orphan;
}

void tst_WebSignIn::dialogWithoutSubSessionStillCloses()
{
    QPointer<ConferaAuthDialog> dialog = new ConferaAuthDialog(QUrl(serviceAddress), nullptr, nullptr,
                                                               ConferaAuthDialog::PageLoad::Later);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // There is nobody to hand the code to, yet the page still counts as the answer, and that is
    // what closes the window.
    dialog->pageLoaded(QUrl(serviceAddress), validCode());
    QVERIFY(dialog->isAnswered());
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(tst_WebSignIn)
#include "tst_websignin.moc"
