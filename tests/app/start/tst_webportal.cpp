// The web portal offer of the application: set up during the wiring from
// the account's configuration, asked at once or on the account's request,
// signing out only when the offer made at once is given up; and the link
// texts the client handles itself.

#include "app/start/Application.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/web/CoreWebTicketService.h"
#include "menus/model/ActionRegistry.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "tests/support/UrlRecorder.h"
#include "ui/mainwindow/web/WebPortalLauncher.h"

#include <QAction>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// Stands in for the real application where a test would end it or open windows: leaving is only
// recorded, and the start-up windows are reported as made without making them.
class PortalApplication : public Application
{
    Q_OBJECT

public:
    PortalApplication(int &argc, char **argv)
        : Application(argc, argv, false)
    {
    }

    // One entry for each call of leave(): the sign-out action's number if that action was the
    // sender, otherwise -1.
    QList<int> leftThrough;

public slots:
    void leave() override
    {
        // sender() is set only while a signal is calling this slot, so the record shows not just
        // that the application was left but that it happened through the sign-out action.
        auto *action = qobject_cast<QAction *>(sender());
        leftThrough.append(action == actionRegistry()->action(ActionRegistry::ActionSignOut)
                               ? int(ActionRegistry::ActionSignOut)
                               : -1);
    }

protected:
    bool createStartupWindows() override { return true; }
};

// Gives the first visible box or null, so a test can poll it until the question appears. Boxes
// that exist but are hidden do not count.
MessageBoxDialog *shownBox()
{
    const QList<MessageBoxDialog *> boxes = messageBoxes();
    for (MessageBoxDialog *box : boxes) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

// One application serves all the tests, and each test wires its own account into it. What a test
// leaves in the application, the recorder or the core configuration has to be undone in init() and
// cleanup().
class tst_WebPortal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void launcherFollowsTheConfiguration_data();
    void launcherFollowsTheConfiguration();
    void offerAtOnceDeclinedAsksNothingMore();
    void offerAtOnceAcceptedAsksForATicket();
    void failedOfferAtOnceSignsOut();
    void userStartedPortalNeverSignsOut();
    void accountRequestAsksAgain();
    void newSetUpReplacesTheLauncher();
    void handledLinks_data();
    void handledLinks();
    void portalEntryOnlyWithAPortal_data();
    void portalEntryOnlyWithAPortal();

private:
    // The defaults describe a portal with a usable web address, so only the tests about the
    // address need to pass one.
    void wire(bool atOnce, bool offer, bool available,
              const QString &address = QStringLiteral("https://portal.lumeris.test/"));

    std::unique_ptr<CoreProcessGuard> m_core;
    // The application takes argc by reference and argv as a pointer, so both are members, which
    // last longer than the application deleted in cleanupTestCase().
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    PortalApplication *m_application = nullptr;
    TestProvider m_provider{QStringLiteral("tester@lumeris.test"), QStringLiteral("Test User")};
    // Made by wire() and null in tests that never call it. The test class owns it and must release
    // it from the application before deleting it.
    CoreAccount *m_account = nullptr;
    UrlRecorder m_recorder;
};

void tst_WebPortal::initTestCase()
{
    // The order matters: the core guard and the provider are in place before the application is
    // built, and the recording desktop functions are set before start() can use the real ones.
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(m_provider.install());
    m_application = new PortalApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(m_application->start());
    // Web addresses opened through QDesktopServices now land in the recorder, so the tests can
    // check them and no browser opens.
    QDesktopServices::setUrlHandler("https", &m_recorder, "open");
    QDesktopServices::setUrlHandler("http", &m_recorder, "open");
}

void tst_WebPortal::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    // The application is deleted while the core guard still exists, the reverse of the order in
    // initTestCase().
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

void tst_WebPortal::init()
{
    m_recorder.urls.clear();
    m_application->leftThrough.clear();
}

void tst_WebPortal::cleanup()
{
    // Boxes are closed first, while the account that caused them is still wired. The account is
    // then released and only after that deleted, so the application does not keep a pointer to a
    // deleted object.
    closeMessageBoxes();
    if (m_account)
        m_application->releaseCoreObject(m_account);
    delete m_account;
    m_account = nullptr;
    CoreControl::reset();
}

void tst_WebPortal::wire(bool atOnce, bool offer, bool available, const QString &address)
{
    // The four values must be set before the account is wired, because the launcher is set up from
    // them during the wiring. A change made afterwards would come too late for this account.
    CoreControl::setConfigurationValue(475, atOnce);
    CoreControl::setConfigurationValue(476, offer);
    CoreControl::setConfigurationValue(477, address);
    CoreControl::setConfigurationValue(478, available);
    m_account = new CoreAccount(QStringLiteral("tester@lumeris.test"), QStringLiteral("Test User"),
                                {}, {});
    m_application->wireCoreObject(m_account);
}

// A launcher needs the portal to be available and at least one of the two offers. The row "not
// available" has both offers and still gets none.
void tst_WebPortal::launcherFollowsTheConfiguration_data()
{
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<bool>("offer");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("launcher");
    QTest::newRow("offer") << false << true << true << true;
    QTest::newRow("at once") << true << false << true << true;
    QTest::newRow("not available") << true << true << false << false;
    QTest::newRow("not offered") << false << false << true << false;
}

void tst_WebPortal::launcherFollowsTheConfiguration()
{
    QFETCH(bool, atOnce);
    QFETCH(bool, offer);
    QFETCH(bool, available);
    QFETCH(bool, launcher);
    wire(atOnce, offer, available);
    QCOMPARE(m_application->webPortalLauncher() != nullptr, launcher);
    // Checked directly after the wiring, without waiting: only the offer made at once starts by
    // asking, the other leaves the launcher idle.
    if (launcher)
        QCOMPARE(m_application->webPortalLauncher()->isAsking(), atOnce);

    if (!launcher) {
        // The action falls back to the configured address.
        m_application->openWebPortal();
        QCOMPARE(m_recorder.urls, QList<QUrl>{QUrl("https://portal.lumeris.test/")});
    }
}

void tst_WebPortal::offerAtOnceDeclinedAsksNothingMore()
{
    wire(true, false, true);
    QTRY_VERIFY(shownBox());
    shownBox()->buttonBox()->button(QDialogButtonBox::No)->click();
    QTRY_VERIFY(!m_application->webPortalLauncher()->isAsking());
    // The checks below expect nothing to have happened, so one more turn of the loop lets a late
    // ticket request or sign-out show itself first.
    QCoreApplication::processEvents();
    QCOMPARE(CoreWebTicketService::forAccount(m_account)->requestCount(), 0);
    QVERIFY(m_application->leftThrough.isEmpty());
    QVERIFY(m_recorder.urls.isEmpty());
}

void tst_WebPortal::offerAtOnceAcceptedAsksForATicket()
{
    wire(true, false, true);
    QTRY_VERIFY(shownBox());
    shownBox()->buttonBox()->button(QDialogButtonBox::Yes)->click();
    QTRY_COMPARE(CoreWebTicketService::forAccount(m_account)->requestCount(), 1);
    // The portal never goes to the system browser.
    QVERIFY(m_recorder.urls.isEmpty());
}

// The failure is signalled by hand while the question is still open, so the offer made at once is
// given up unanswered. The expected single entry also proves that leaving went through the
// sign-out action.
void tst_WebPortal::failedOfferAtOnceSignsOut()
{
    wire(true, false, true);
    QTRY_VERIFY(shownBox());
    emit m_application->webPortalLauncher()->portalFailed();
    QTRY_COMPARE(m_application->leftThrough, QList<int>{ActionRegistry::ActionSignOut});
}

void tst_WebPortal::userStartedPortalNeverSignsOut()
{
    wire(false, true, true);
    // Through the action the portal starts without a question.
    m_application->actionRegistry()->action(ActionRegistry::ActionWebPortal)->activate(QAction::Trigger);
    // Waiting for the ticket request makes sure that the user's start has really taken place
    // before the failure is signalled; it also shows that no answer to a box was needed.
    QTRY_COMPARE(CoreWebTicketService::forAccount(m_account)->requestCount(), 1);
    // The launcher gives up after the user's own start: no sign-out.
    emit m_application->webPortalLauncher()->portalFailed();
    QCoreApplication::processEvents();
    QVERIFY(m_application->leftThrough.isEmpty());
}

void tst_WebPortal::accountRequestAsksAgain()
{
    wire(false, true, true);
    QVERIFY(!m_application->webPortalLauncher()->isAsking());
    QCOMPARE(CoreControl::requestPortalOffer(), 0); // no core session: emit directly
    emit m_account->portalOfferRequested();
    QVERIFY(m_application->webPortalLauncher()->isAsking());
}

// The QPointers are checked straight after each call with no event loop turn between, so the old
// launcher has to be destroyed within the call itself and not by a deferred delete.
void tst_WebPortal::newSetUpReplacesTheLauncher()
{
    wire(false, true, true);
    QPointer<WebPortalLauncher> first = m_application->webPortalLauncher();
    m_application->setUpWebPortal();
    QVERIFY(!first);
    QPointer<WebPortalLauncher> second = m_application->webPortalLauncher();
    QVERIFY(second);

    // The launcher does not outlive the account.
    m_application->releaseCoreObject(m_account);
    QVERIFY(!second);
}

// The first link is handled with or without an account; the second needs both an account and its
// switch. The match is exact, so another case or a trailing space is enough to be refused.
void tst_WebPortal::handledLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("secondEnabled");
    QTest::addColumn<bool>("handled");
    QTest::newRow("first, signed out") << "open-in-tab" << false << false << true;
    QTest::newRow("first, signed in") << "open-in-tab" << true << false << true;
    QTest::newRow("second, signed out") << "open-dialpad" << false << true << false;
    QTest::newRow("second, switched off") << "open-dialpad" << true << false << false;
    QTest::newRow("second, switched on") << "open-dialpad" << true << true << true;
    QTest::newRow("case differs") << "Open-In-Tab" << true << true << false;
    QTest::newRow("longer text") << "open-in-tab " << true << true << false;
    QTest::newRow("other") << "tel:123" << true << true << false;
}

void tst_WebPortal::handledLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, signedIn);
    QFETCH(bool, secondEnabled);
    QFETCH(bool, handled);
    CoreControl::setSecondLinkEnabled(secondEnabled);
    // Portal and offers are all switched off here, since only the presence of a wired account
    // matters to the link check.
    if (signedIn)
        wire(false, false, false);
    QCOMPARE(m_application->isHandledLink(link), handled);
}

// The entry follows the address as well as the offer: an empty address disables it even when the
// portal is offered, and a file address does not count as a portal.
void tst_WebPortal::portalEntryOnlyWithAPortal_data()
{
    QTest::addColumn<bool>("offer");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("web address") << false << "https://portal.lumeris.test/" << true;
    QTest::newRow("no address") << false << "" << false;
    QTest::newRow("local file") << false << "file:///etc/hosts" << false;
    QTest::newRow("offered portal") << true << "https://portal.lumeris.test/" << true;
    QTest::newRow("offered without address") << true << "" << false;
}

void tst_WebPortal::portalEntryOnlyWithAPortal()
{
    QFETCH(bool, offer);
    QFETCH(QString, address);
    QFETCH(bool, enabled);
    QAction *entry = m_application->actionRegistry()->action(ActionRegistry::ActionWebPortal);
    QVERIFY(entry);
    // Also guards the rows against each other: an entry left enabled by the row before would make
    // the later check meaningless.
    QVERIFY2(!entry->isEnabled(), "nothing to open before sign-in");
    wire(false, offer, true, address);
    QCOMPARE(entry->isEnabled(), enabled);
    m_application->releaseCoreObject(m_account);
    QVERIFY(!entry->isEnabled());
    // Already released above, so the account is deleted here and the pointer cleared; otherwise
    // cleanup() would release it a second time.
    delete m_account;
    m_account = nullptr;
}

// The macro without an application object is needed because initTestCase() builds the application
// itself, and Qt allows only one at a time.
QTEST_APPLESS_MAIN(tst_WebPortal)
#include "tst_webportal.moc"
