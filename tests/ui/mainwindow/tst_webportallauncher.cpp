// The web portal launcher: which addresses it opens and with what, how the
// question leads to the portal or to giving up, and that the portal never
// opens while the question is still open or without an account.

#include "CoreAccount.h"
#include "CoreProcessGuard.h"
#include "MemoryLogAppender.h"
#include "MessageBoxDialog.h"
#include "WebPortalLauncher.h"
#include "UrlRecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QTest>

namespace {

// Counts visible boxes only, because an answered or replaced box can remain a top-level widget for
// a while after it is hidden. Tests poll this list, since a box need not be on screen when
// askToOpenPortal() returns.
QList<MessageBoxDialog *> shownBoxes()
{
    QList<MessageBoxDialog *> boxes;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *box = qobject_cast<MessageBoxDialog *>(widget);
        if (box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

// The query already in this address lets portalAddress() check that adding the user and the ticket
// keeps what was there.
const QString portal = QStringLiteral("https://portal.lumeris.test/start?lang=en");

} // namespace

class tst_WebPortalLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void portalAddress_data();
    void portalAddress();
    void yesOpensThePortalAndLogsTheHostOnly();
    void noOrClosingTheQuestionAborts_data();
    void noOrClosingTheQuestionAborts();
    void startWaitsForTheOpenQuestion();
    void askingAgainReplacesTheQuestion();
    void noQuestionWithoutAWebAddress_data();
    void noQuestionWithoutAWebAddress();
    void startWithoutAnAccountOnlyLogs();
    void startWithABadAddressAborts();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    // Owned by the fixture and made anew for each test and data row. It is a raw pointer because
    // one test deletes the account early and sets this to null, which makes the delete in
    // cleanup() do nothing.
    CoreAccount *m_account = nullptr;
    UrlRecorder m_recorder;
};

void tst_WebPortalLauncher::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // Sends web addresses to the recorder's open slot, so the tests see what would have been
    // opened and no browser starts.
    QDesktopServices::setUrlHandler("https", &m_recorder, "open");
    QDesktopServices::setUrlHandler("http", &m_recorder, "open");
}

void tst_WebPortalLauncher::cleanupTestCase()
{
    // Qt keeps a plain pointer to the recorder, so the handlers are removed while the recorder
    // still exists.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    m_core.reset();
}

void tst_WebPortalLauncher::init()
{
    m_account = new CoreAccount(QStringLiteral("tester@lumeris.test"), QStringLiteral("Test User"),
                                {}, {});
    // The recorder is shared by all tests; clearing it lets each one expect an exact number of
    // addresses.
    m_recorder.urls.clear();
}

void tst_WebPortalLauncher::cleanup()
{
    // A box left behind by one test would spoil the next one's count of shown boxes.
    // topLevelWidgets() returns a list of its own, so deleting widgets while walking through it
    // does not disturb the loop.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<MessageBoxDialog *>(widget))
            delete widget;
    }
    delete m_account;
    m_account = nullptr;
}

void tst_WebPortalLauncher::portalAddress_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << portal << "tester@lumeris.test" << "ticket-1" << true;
    // QUrl turns the scheme into lower case, so this counts as http.
    QTest::newRow("http, upper-case scheme") << "HTTP://portal.lumeris.test" << "a" << "b" << true;
    // Put in unescaped, the first value would add a ticket item of its own and the "#d" of the
    // second would become a fragment. The test below therefore expects exactly one ticket and an
    // empty fragment.
    QTest::newRow("delimiters stay in the values") << portal << "a&ticket=x" << "b=c#d" << true;
    // An empty value leaves its parameter out altogether; there must be no bare "user=" in the
    // address.
    QTest::newRow("values left out") << portal << "" << "" << true;
    QTest::newRow("file") << "file:///etc/passwd" << "a" << "b" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << "a" << "b" << false;
    QTest::newRow("no host") << "https://" << "a" << "b" << false;
    // Without a scheme this parses as a relative path, not as a host.
    QTest::newRow("no scheme") << "portal.lumeris.test" << "a" << "b" << false;
    QTest::newRow("empty") << "" << "a" << "b" << false;
}

void tst_WebPortalLauncher::portalAddress()
{
    QFETCH(QString, request);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, opened);

    const QUrl url = WebPortalLauncher::portalAddress(request, first, second);
    // An empty QUrl is the way portalAddress() says no, so there is nothing further to look at for
    // those rows.
    QCOMPARE(!url.isEmpty(), opened);
    if (!opened)
        return;
    const QUrlQuery query(url);
    // FullyDecoded undoes the percent-encoding, so the value can be compared with the text that
    // was passed in.
    QCOMPARE(query.queryItemValue("user", QUrl::FullyDecoded), first);
    QCOMPARE(query.queryItemValue("ticket", QUrl::FullyDecoded), second);
    QCOMPARE(query.hasQueryItem("user"), !first.isEmpty());
    QCOMPARE(query.allQueryItemValues("ticket").size(), second.isEmpty() ? 0 : 1);
    QCOMPARE(url.fragment(), QString());
    if (request == portal)
        QCOMPARE(query.queryItemValue("lang"), QStringLiteral("en"));
}

void tst_WebPortalLauncher::yesOpensThePortalAndLogsTheHostOnly()
{
    // Created before the launcher, so that it also catches anything logged during setup and
    // asking.
    MemoryLogAppender log;
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(portal);
    launcher.setQueryValues(QStringLiteral("tester@lumeris.test"), QStringLiteral("secret-ticket"));
    QSignalSpy aborted(&launcher, &WebPortalLauncher::aborted);
    QSignalSpy opened(&launcher, &WebPortalLauncher::portalOpened);

    launcher.askToOpenPortal();
    // The question counts as open as soon as it is asked, even if its box is not visible yet.
    QVERIFY(launcher.isAsking());
    QTRY_COMPARE(shownBoxes().size(), 1);
    shownBoxes().first()->buttonBox()->button(QDialogButtonBox::Yes)->click();

    QTRY_COMPARE(opened.count(), 1);
    QVERIFY(!launcher.isAsking());
    QCOMPARE(aborted.count(), 0);
    QCOMPARE(m_recorder.urls.size(), 1);
    QCOMPARE(m_recorder.urls.first().host(), QStringLiteral("portal.lumeris.test"));
    // The opened address must carry the ticket while the log must not: the checks below allow the
    // host there, but neither the ticket nor the user.
    QCOMPARE(QUrlQuery(m_recorder.urls.first()).queryItemValue("ticket"), QStringLiteral("secret-ticket"));
    QVERIFY(log.contains("portal.lumeris.test"));
    QVERIFY(!log.contains("secret-ticket"));
    QVERIFY(!log.contains("tester@lumeris.test"));
}

void tst_WebPortalLauncher::noOrClosingTheQuestionAborts_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("No") << false;
    QTest::newRow("closed") << true;
}

// Closing the window is an answer just like No: each gives exactly one aborted() and opens
// nothing.
void tst_WebPortalLauncher::noOrClosingTheQuestionAborts()
{
    QFETCH(bool, closeWindow);
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(portal);
    QSignalSpy aborted(&launcher, &WebPortalLauncher::aborted);

    launcher.askToOpenPortal();
    QTRY_COMPARE(shownBoxes().size(), 1);
    MessageBoxDialog *box = shownBoxes().first();
    if (closeWindow)
        box->close();
    else
        box->buttonBox()->button(QDialogButtonBox::No)->click();

    QTRY_COMPARE(aborted.count(), 1);
    QVERIFY(!launcher.isAsking());
    QVERIFY(m_recorder.urls.isEmpty());
}

void tst_WebPortalLauncher::startWaitsForTheOpenQuestion()
{
    MemoryLogAppender log;
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(portal);
    launcher.askToOpenPortal();
    // Called right after asking, before the test has waited for the box, so the open question must
    // block start() even then.
    launcher.start();
    QVERIFY(log.contains("still open"));
    QVERIFY(m_recorder.urls.isEmpty());

    QTRY_COMPARE(shownBoxes().size(), 1);
    shownBoxes().first()->buttonBox()->button(QDialogButtonBox::No)->click();
    QTRY_VERIFY(!launcher.isAsking());
    // The earlier No is not remembered. Once no question is open, start() goes straight to the
    // portal without asking, which gives the one recorded address.
    launcher.start();
    QCOMPARE(m_recorder.urls.size(), 1);
}

void tst_WebPortalLauncher::askingAgainReplacesTheQuestion()
{
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(portal);
    QSignalSpy aborted(&launcher, &WebPortalLauncher::aborted);
    launcher.askToOpenPortal();
    QTRY_COMPARE(shownBoxes().size(), 1);
    QPointer<MessageBoxDialog> first = shownBoxes().first();

    launcher.askToOpenPortal();
    // The replaced box may be deleted or merely hidden; either will do, as long as one visible box
    // is left.
    QTRY_VERIFY(!first || !first->isVisible());
    QTRY_COMPARE(shownBoxes().size(), 1);
    // Replacing the question is no answer to it.
    QCOMPARE(aborted.count(), 0);
    QVERIFY(launcher.isAsking());
}

// Blank text, a local file and a bare program path are refused just like an empty request, before
// any box is made.
void tst_WebPortalLauncher::noQuestionWithoutAWebAddress_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("file") << QStringLiteral("file:///tmp/portal.html");
    QTest::newRow("program") << QStringLiteral("/usr/bin/xterm");
}

void tst_WebPortalLauncher::noQuestionWithoutAWebAddress()
{
    QFETCH(QString, request);
    MemoryLogAppender log;
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(request);
    launcher.askToOpenPortal();
    QVERIFY(!launcher.isAsking());
    QVERIFY(log.contains("nothing is asked"));
}

void tst_WebPortalLauncher::startWithoutAnAccountOnlyLogs()
{
    MemoryLogAppender log;
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(portal);
    QSignalSpy aborted(&launcher, &WebPortalLauncher::aborted);
    // The account goes after the launcher was built with it, so the launcher has to notice the
    // loss and not use the old pointer. Setting the member to null keeps cleanup() from deleting
    // it twice.
    delete m_account;
    m_account = nullptr;
    launcher.start();
    QVERIFY(log.contains("without a signed-in account"));
    // A missing account is only logged, whereas a bad address, in the next test, ends in
    // aborted().
    QCOMPARE(aborted.count(), 0);
    QVERIFY(m_recorder.urls.isEmpty());
}

void tst_WebPortalLauncher::startWithABadAddressAborts()
{
    WebPortalLauncher launcher(m_account);
    launcher.setRequestValue(QStringLiteral("file:///etc/passwd"));
    QSignalSpy aborted(&launcher, &WebPortalLauncher::aborted);
    launcher.start();
    // start() reports the refusal before it returns, so no waiting is needed.
    QCOMPARE(aborted.count(), 1);
    QVERIFY(m_recorder.urls.isEmpty());
}

QTEST_MAIN(tst_WebPortalLauncher)
#include "tst_webportallauncher.moc"
