// The web and settings tabs of the communications window manager: a web tab
// opens, is redirected and closes (by the add-ins or by the user) with the
// tabs model checked throughout; only http and https addresses open or
// redirect a tab; titles from outside become one bounded line; unknown ids
// change nothing; settings tabs open and close themselves.

#include "platform/MemoryLogAppender.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/tabs/SettingsTabData.h"
#include "ui/sessions/tabs/WebTabData.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Opens, redirects and closes web and settings tabs through a CommunicationsWindowManager and
// checks what its tabs model, its signals and the tabs themselves show afterwards. Each test
// builds its own Fixture, whose model tester watches the model for as long as the test runs.
// Changes come in through the manager, as from the add-ins, or through a tab's own close
// functions, as from the user. A closed tab has left the model when the call returns but is
// deleted later, so the tests hold it in a QPointer and wait for that to clear.
class TestWebAndSettingsTabs : public QObject
{
    Q_OBJECT

private slots:
    void webTabLifeCycle();
    void webTabClosedByTheUserGoes();
    void refusedAddressesOpenNoTab_data();
    void refusedAddressesOpenNoTab();
    void redirectKeepsTheTabForARefusedAddress();
    void unknownIdsChangeNothing();
    void titlesBecomeOneBoundedLine_data();
    void titlesBecomeOneBoundedLine();
    void settingsTabsCloseThemselves();
};

namespace {

// The order of the members matters. The tracker is built before the manager that points to it, and
// the tester, which watches the manager's model, is destroyed first. An empty CoreHandle is enough
// here, as no test in this class needs an account.
struct Fixture
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager{&tracker, CoreHandle(), nullptr};
    // In this reporting mode a broken model rule, such as a row count that does not match the
    // announced change, fails the running test.
    QAbstractItemModelTester tester{manager.tabbedCommunicationsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest};
    TabbedCommunicationsModel *tabs() { return manager.tabbedCommunicationsModel(); }
};

} // namespace

void TestWebAndSettingsTabs::webTabLifeCycle()
{
    Fixture f;
    MemoryLogAppender log;
    QObject requester;
    QSignalSpy opened(&f.manager, &CommunicationsWindowManager::webTabOpened);
    QSignalSpy reported(&f.manager, &CommunicationsWindowManager::tabReported);
    // An older tab without a title or requester. It shows that the next one is put in front of it,
    // and it is the one left when that one closes.
    f.manager.openWebTab(QStringLiteral("https://first.lumeris.test/"));
    const QUrl address(QStringLiteral("https://portal.lumeris.test/page?token=s3cr3t"));
    f.manager.openWebTabWithTitle(&requester, address, QStringLiteral("Portal"));

    // The newer tab is in front and active, with its page, title and kind.
    QCOMPARE(f.tabs()->count(), 2);
    QPointer<WebTabData> tab = qobject_cast<WebTabData *>(f.tabs()->tabAt(0));
    QVERIFY(tab);
    QVERIFY(tab->isActiveTab());
    // The tab keeps the whole address with its query; only the log leaves the query out, as
    // checked below.
    QCOMPARE(tab->url(), address.toString());
    QCOMPARE(tab->title(), QStringLiteral("Portal"));
    const QModelIndex index = f.tabs()->index(0, 0);
    QCOMPARE(index.data(TabbedCommunicationsModel::ItemTypeRole).toInt(), int(TabbedCommunicationsModel::WebTab));
    QCOMPARE(index.data(TabbedCommunicationsModel::WebTabDataRole).value<QObject *>(), tab.data());
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.last().at(0).value<QObject *>(), &requester);
    QCOMPARE(opened.last().at(1).toString(), tab->id());
    // A report holds the tab's id, its title and whether it is open. On closing, the title is
    // empty and the flag false.
    QCOMPARE(reported.last(), (QVariantList{tab->id(), QStringLiteral("Portal"), true}));
    // The ids come in the order of the model, the newest tab first.
    QCOMPARE(f.manager.webTabIds(), (QStringList{tab->id(), f.tabs()->tabAt(1)->id()}));
    // Addresses may carry credentials: the log has the host only.
    QVERIFY(log.contains(QStringLiteral("portal.lumeris.test")));
    QVERIFY(!log.contains(QStringLiteral("s3cr3t")));

    // Redirected: the new address and title, reported again.
    QSignalSpy urlChanged(tab.data(), &WebTabData::urlChanged);
    f.manager.updateWebTab(tab->id(), QUrl(QStringLiteral("http://other.lumeris.test/b")), QStringLiteral("Other"));
    QCOMPARE(urlChanged.count(), 1);
    QCOMPARE(tab->url(), QStringLiteral("http://other.lumeris.test/b"));
    QCOMPARE(tab->title(), QStringLiteral("Other"));
    QCOMPARE(reported.last(), (QVariantList{tab->id(), QStringLiteral("Other"), true}));
    // The same address again changes nothing of the page.
    tab->setUrl(QStringLiteral("http://other.lumeris.test/b"));
    QCOMPARE(urlChanged.count(), 1);

    // Closed by the add-ins: out of the model, reported, and deleted.
    const QString id = tab->id();
    f.manager.closeTab(id);
    QCOMPARE(f.tabs()->count(), 1);
    QCOMPARE(reported.last(), (QVariantList{id, QString(), false}));
    // The deletion is deferred, so the pointer clears only after the event loop has run.
    QTRY_VERIFY(tab.isNull());
    // A later redirect of the same id finds no tab.
    log.clear();
    // With the log cleared and the reports counted just before, the message and the unchanged
    // count can only come from the late redirect.
    const int reports = reported.count();
    f.manager.updateWebTab(id, QUrl(QStringLiteral("https://late.lumeris.test/")), QStringLiteral("Late"));
    QCOMPARE(reported.count(), reports);
    QVERIFY(log.contains(QStringLiteral("No web tab")));
}

void TestWebAndSettingsTabs::webTabClosedByTheUserGoes()
{
    Fixture f;
    QSignalSpy reported(&f.manager, &CommunicationsWindowManager::tabReported);
    QPointer<WebTabData> tab = f.manager.openWebTab(QStringLiteral("https://portal.lumeris.test/"));
    QVERIFY(tab);
    // The tab bar's close button.
    QVERIFY(tab->closeUi());
    QCOMPARE(f.tabs()->count(), 0);
    QCOMPARE(reported.last().at(2).toBool(), false);
    QTRY_VERIFY(tab.isNull());
    QVERIFY(f.manager.webTabIds().isEmpty());
}

// The rows cover schemes other than http and https, an allowed scheme without a host, and an empty
// text.
void TestWebAndSettingsTabs::refusedAddressesOpenNoTab_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("data") << "data:text/html,<b>x</b>";
    QTest::newRow("custom scheme") << "lumeris-command:exit";
    QTest::newRow("mail") << "mailto:ada@lumeris.test";
    QTest::newRow("no host") << "https://";
    QTest::newRow("empty") << "";
}

void TestWebAndSettingsTabs::refusedAddressesOpenNoTab()
{
    QFETCH(QString, url);
    Fixture f;
    QSignalSpy opened(&f.manager, &CommunicationsWindowManager::webTabOpened);
    QSignalSpy reported(&f.manager, &CommunicationsWindowManager::tabReported);
    QObject requester;
    // Both ways of opening a tab are tried with the same address, so that neither can skip the
    // check.
    QVERIFY(!f.manager.openWebTab(url));
    f.manager.openWebTabWithTitle(&requester, QUrl(url), QStringLiteral("Title"));
    QCOMPARE(f.tabs()->count(), 0);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(reported.count(), 0);
    // Looks for a tab object that was created under the manager but not put into the model, which
    // the count above would miss.
    QVERIFY(f.manager.findChildren<WebTabData *>().isEmpty());
}

void TestWebAndSettingsTabs::redirectKeepsTheTabForARefusedAddress()
{
    Fixture f;
    WebTabData *tab = f.manager.openWebTab(QStringLiteral("https://portal.lumeris.test/"));
    QVERIFY(tab);
    // The override gives the tab a title of its own. A redirect that refused the address but still
    // took the title would then show as "Files".
    tab->setTitleOverride(QStringLiteral("Portal"));
    // Made after the tab was opened, so the report of the opening is not counted and zero means
    // the redirect was dropped as a whole.
    QSignalSpy reported(&f.manager, &CommunicationsWindowManager::tabReported);
    f.manager.updateWebTab(tab->id(), QUrl(QStringLiteral("file:///etc/passwd")), QStringLiteral("Files"));
    QCOMPARE(tab->url(), QStringLiteral("https://portal.lumeris.test/"));
    QCOMPARE(tab->title(), QStringLiteral("Portal"));
    QCOMPARE(reported.count(), 0);
}

void TestWebAndSettingsTabs::unknownIdsChangeNothing()
{
    Fixture f;
    WebTabData *web = f.manager.openWebTab(QStringLiteral("https://portal.lumeris.test/"));
    SettingsTabData *settings = f.manager.openSettingsTab();
    QVERIFY(web && settings);
    QSignalSpy reported(&f.manager, &CommunicationsWindowManager::tabReported);
    // The ids are a text that is no UUID, an empty one, a well-formed UUID that no tab has, and
    // the id of a tab that exists but is not a web tab.
    for (const QString &id : {QStringLiteral("web-1"), QString(), QUuid::createUuid().toString(), settings->id()}) {
        f.manager.updateWebTab(id, QUrl(QStringLiteral("https://other.lumeris.test/")), QStringLiteral("Other"));
        f.manager.closeTab(id);
    }
    // Only web tabs are the add-ins' to redirect and close.
    QCOMPARE(f.tabs()->count(), 2);
    QCOMPARE(web->url(), QStringLiteral("https://portal.lumeris.test/"));
    QCOMPARE(reported.count(), 0);
}

void TestWebAndSettingsTabs::titlesBecomeOneBoundedLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Portal" << "Portal";
    QTest::newRow("markup stays text") << "<b>Portal</b>" << "<b>Portal</b>";
    // Each kind of break becomes one space, the pair "\r\n" included, and the Unicode line
    // separator counts as a break too.
    QTest::newRow("lines joined") << "First\nsecond\r\nthird\u2028fourth" << "First second third fourth";
    QTest::newRow("tabs and spaces") << "\t  Portal \t page  " << "Portal page";
    // Without a title the page's host names the tab.
    QTest::newRow("none") << "" << "portal.lumeris.test";
    QTest::newRow("only breaks") << "\n\n" << "portal.lumeris.test";
    QTest::newRow("at the bound") << QString(WebTabData::maxTitleLength, QChar('a'))
                                  << QString(WebTabData::maxTitleLength, QChar('a'));
    // The ellipsis takes the place of the last character, so the cut title is exactly
    // maxTitleLength long: maxTitleLength - 1 letters and U+2026.
    QTest::newRow("past the bound") << QString(10000, QChar('a'))
                                    << QString(WebTabData::maxTitleLength - 1, QChar('a')) + QChar(0x2026);
    // Breaks far beyond the bound are not looked at: the head is cut.
    QTest::newRow("huge with breaks")
        << QString(10000, QChar('\n')) + QStringLiteral("tail") << QStringLiteral("portal.lumeris.test");
}

void TestWebAndSettingsTabs::titlesBecomeOneBoundedLine()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    Fixture f;
    f.manager.openWebTabWithTitle(nullptr, QUrl(QStringLiteral("https://portal.lumeris.test/")), title);
    auto *tab = qobject_cast<WebTabData *>(f.tabs()->tabAt(0));
    QVERIFY(tab);
    QCOMPARE(tab->title(), shown);
    // The same title goes through the redirect as well, since a title from outside can arrive on
    // either path.
    f.manager.updateWebTab(tab->id(), QUrl(QStringLiteral("https://portal.lumeris.test/")), title);
    QCOMPARE(tab->title(), shown);
}

void TestWebAndSettingsTabs::settingsTabsCloseThemselves()
{
    Fixture f;
    QPointer<SettingsTabData> first = f.manager.openSettingsTab();
    QPointer<SettingsTabData> second = f.manager.openSettingsTab();
    // A second request opens a second tab and does not bring the first one back.
    QVERIFY(first && second && first != second);
    QCOMPARE(f.tabs()->count(), 2);
    QCOMPARE(f.tabs()->tabAt(0), second.data());
    QCOMPARE(f.tabs()->index(0, 0).data(TabbedCommunicationsModel::ItemTypeRole).toInt(),
             int(TabbedCommunicationsModel::SettingsTab));
    QCOMPARE(second->title(), QStringLiteral("Settings"));
    // The tab bar's close leaves a settings tab alone.
    QVERIFY(!second->closeUi());
    QCOMPARE(f.tabs()->count(), 2);
    // The tab's own close function is the one that works here: it takes the tab out of the model
    // at once, and the deletion follows.
    QVERIFY(second->closeSettings());
    QCOMPARE(f.tabs()->count(), 1);
    QTRY_VERIFY(second.isNull());
    QVERIFY(first->closeSettings());
    QCOMPARE(f.tabs()->count(), 0);
    QTRY_VERIFY(first.isNull());
}

QTEST_MAIN(TestWebAndSettingsTabs)
#include "tst_webandsettingstabs.moc"
