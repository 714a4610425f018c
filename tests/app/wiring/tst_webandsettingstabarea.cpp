// Web and settings tabs in the real standard client over the stand-in core:
// the add-ins' web tabs (through the provider's control commands) open as
// tab pages with their title and address, follow a redirect and go when
// closed by the add-ins or by the user; a refused address opens nothing;
// in single-click mode the settings open as a tab that closes when the
// settings are left. Any QML warning fails the test.

#include "commscore/control/CoreAccountControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/CoreNavigation.h"
#include "tests/support/SignedOutClient.h"
#include "tests/support/TestProvider.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/web/WebButtonHandler.h"
#include "ui/mainwindow/web/WebButtonUiHelper.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/tabs/SettingsTabData.h"
#include "ui/sessions/tabs/WebTabData.h"

#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

QList<QQuickItem *> items(QQuickItem *root, const QString &name, bool visibleOnly)
{
    QList<QQuickItem *> found;
    if (!root || (visibleOnly && !root->isVisible()))
        return found;
    if (root->objectName() == name)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += items(child, name, visibleOnly);
    return found;
}

} // namespace

class tst_WebAndSettingsTabArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void addinsOpenRedirectAndCloseWebTabs();
    void webButtonLinksOpenAsWebTabs_data();
    void webButtonLinksOpenAsWebTabs();
    void webButtonOpensItsPageInATab();
    void settingsOpenAsATabInSingleClickMode();
    void webTabLinksOpenAsWebTabs_data();
    void webTabLinksOpenAsWebTabs();
    void narrowWindowWidensForAWebTabAskedHere();
    void webButtonPageWaitsForItsLoginToken_data();
    void webButtonPageWaitsForItsLoginToken();
    void ownLinksRunTheirCommand();

private:
    bool signInWithWidth(int width);
    TabbedCommunicationsModel *tabs() const { return m_manager->tabbedCommunicationsModel(); }
    QQuickItem *page() const { return m_mainWindow->rootObject(); }

    SignedOutClient<> m_client{QStringLiteral("webtabs@lumeris.test"), QStringLiteral("Web Tabs")};
    MainWindowController *m_mainWindow = nullptr;
    CommunicationsWindowManager *m_manager = nullptr;
    static constexpr int wide = MainWindowController::MaxWidthExcludingTabs
                                + MainWindowController::MinimumTabAreaWidth + 16;
};

void tst_WebAndSettingsTabArea::initTestCase()
{
    QVERIFY(m_client.start());
}

void tst_WebAndSettingsTabArea::cleanupTestCase()
{
    m_client.stop();
}

void tst_WebAndSettingsTabArea::init()
{
    m_client.warnings()->clear();
}

void tst_WebAndSettingsTabArea::cleanup()
{
    CoreNavigation::setSingleClickModeForced(false);
    QVERIFY2(m_client.warnings()->isEmpty(), qPrintable(m_client.warnings()->text()));
    if (m_client.application() && m_client.application()->mainWindowController())
        QVERIFY(m_client.signOut());
    m_mainWindow = nullptr;
    m_manager = nullptr;
}

bool tst_WebAndSettingsTabArea::signInWithWidth(int width)
{
    if (!m_client.signIn())
        return false;
    m_manager = m_client.application()->communicationsWindowManager();
    m_mainWindow = m_client.application()->mainWindowController();
    if (!m_manager || !m_mainWindow)
        return false;
    m_mainWindow->show();
    if (!QTest::qWaitForWindowExposed(m_mainWindow))
        return false;
    QSignalSpy widthReported(m_mainWindow, &QWindow::widthChanged);
    m_mainWindow->resize(width, m_mainWindow->height());
    return QTest::qWaitFor([this, width, &widthReported] {
        return m_mainWindow->width() == width && !widthReported.isEmpty();
    }, 2000);
}

void tst_WebAndSettingsTabArea::addinsOpenRedirectAndCloseWebTabs()
{
    // A narrow window: the tab area is off screen, so its pages load without
    // a web engine (there is none in tests).
    QVERIFY(signInWithWidth(wide));
    m_mainWindow->resize(MainWindowController::MaxWidthExcludingTabs, m_mainWindow->height());
    QTRY_VERIFY(!m_mainWindow->isTabAreaShown());
    QString outcome;
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-tab"),
                                   {QStringLiteral("https://portal.example.test/a"), QStringLiteral("<b>Team</b>\nportal")},
                                   &outcome),
             QString());
    QTRY_COMPARE(tabs()->count(), 1);
    QPointer<WebTabData> tab = qobject_cast<WebTabData *>(tabs()->tabAt(0));
    QVERIFY(tab);
    QCOMPARE(outcome, QStringLiteral("tab %1").arg(tab->id()));
    QTRY_COMPARE(items(page(), QStringLiteral("tabWebPage"), false).size(), 1);
    QQuickItem *webPage = items(page(), QStringLiteral("tabWebPage"), false).first();
    QCOMPARE(webPage->property("title").toString(), QStringLiteral("<b>Team</b> portal"));
    QCOMPARE(webPage->property("address").toString(), QStringLiteral("https://portal.example.test/a"));
    QVERIFY(!page()->findChild<QObject *>(QStringLiteral("webEngineView")));

    QCOMPARE(ProviderCommands::run(QStringLiteral("web-tab-redirect"),
                                   {tab->id(), QStringLiteral("https://other.example.test/b"), QStringLiteral("Other")}),
             QString());
    QCOMPARE(webPage->property("title").toString(), QStringLiteral("Other"));
    QCOMPARE(webPage->property("address").toString(), QStringLiteral("https://other.example.test/b"));

    // A local file neither opens nor replaces a page.
    QVERIFY(!ProviderCommands::run(QStringLiteral("web-tab"),
                                   {QStringLiteral("file:///etc/passwd"), QStringLiteral("Files")})
                 .isEmpty());
    QVERIFY(!ProviderCommands::run(QStringLiteral("web-tab-redirect"),
                                   {tab->id(), QStringLiteral("javascript:alert(1)"), QStringLiteral("Script")})
                 .isEmpty());
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(webPage->property("address").toString(), QStringLiteral("https://other.example.test/b"));

    // Closed by the add-ins, the tab and its page go.
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-tab-close"), {tab->id()}), QString());
    QCOMPARE(tabs()->count(), 0);
    QTRY_VERIFY(tab.isNull());
    QTRY_VERIFY(items(page(), QStringLiteral("tabWebPage"), false).isEmpty());

    // Closed by the user, the add-ins hear of it.
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-tab"),
                                   {QStringLiteral("https://portal.example.test/a"), QStringLiteral("Portal")},
                                   &outcome),
             QString());
    QTRY_COMPARE(tabs()->count(), 1);
    tab = qobject_cast<WebTabData *>(tabs()->tabAt(0));
    QVERIFY(tab);
    const QString id = tab->id();
    QVERIFY(tab->closeUi());
    QTRY_VERIFY(tab.isNull());
    QCOMPARE(ProviderCommands::run(QStringLiteral("web-tab-close"), {id}),
             QStringLiteral("no tab of the add-ins has that id"));
}

void tst_WebAndSettingsTabArea::webButtonLinksOpenAsWebTabs_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://portal.example.test/tab" << true;
    QTest::newRow("http") << "http://portal.example.test/tab" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("custom scheme") << "other-app://open" << false;
    QTest::newRow("empty") << "" << false;
}

// A link that the page of a web button opens in a new window becomes a web
// tab of the main window; other schemes open nothing.
void tst_WebAndSettingsTabArea::webButtonLinksOpenAsWebTabs()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    // The first web button, without an address: no web engine in tests.
    QVERIFY(m_client.provider()->changeAccount({{"configuration", QJsonObject{{"418", true}}}}));
    const auto noButton = qScopeGuard([this] { m_client.provider()->changeAccount({{"configuration", QJsonObject()}}); });
    QVERIFY(signInWithWidth(wide));
    QObject *helper = m_mainWindow->getWebButtonUiHelper(0);
    QVERIFY(helper);
    bool taken = false;
    QVERIFY(QMetaObject::invokeMethod(helper, "handleLink", Q_RETURN_ARG(bool, taken), Q_ARG(QString, link)));
    QCOMPARE(taken, opens);
    QCOMPARE(tabs()->count(), opens ? 1 : 0);
    if (opens) {
        auto *tab = qobject_cast<WebTabData *>(tabs()->tabAt(0));
        QVERIFY(tab);
        QVERIFY(tab->isActiveTab());
        QCOMPARE(tab->url(), link);
        QVERIFY(tab->closeUi());
        QTRY_COMPARE(tabs()->count(), 0);
    }
}

// A web button whose page opens in a tab: its left-pane button opens the
// page as a web tab and leaves the view as it is.
void tst_WebAndSettingsTabArea::webButtonOpensItsPageInATab()
{
    QVERIFY(m_client.provider()->changeAccount({{"configuration", QJsonObject{{"418", true}}},
                                                {"context", QJsonObject{{"700", "https://news.example.test/{lang}/"},
                                                                        {"720", true}}}}));
    const auto noButton = qScopeGuard([this] {
        m_client.provider()->changeAccount({{"configuration", QJsonObject()}, {"context", QJsonObject()}});
    });
    // Narrow: the tab's page loads without a web engine.
    QVERIFY(signInWithWidth(wide));
    m_mainWindow->resize(MainWindowController::MaxWidthExcludingTabs, m_mainWindow->height());
    QTRY_VERIFY(!m_mainWindow->isTabAreaShown());
    const int view = m_mainWindow->leftpaneButtonsModel()->activeView();
    auto *leftPane = page()->findChild<QQuickItem *>(QStringLiteral("leftPane"));
    QVERIFY(leftPane);
    QVERIFY(QMetaObject::invokeMethod(leftPane, "activate", Q_ARG(QVariant, int(LeftPaneButtonsModel::Web)),
                                      Q_ARG(QVariant, 0)));
    QTRY_COMPARE(tabs()->count(), 1);
    auto *tab = qobject_cast<WebTabData *>(tabs()->tabAt(0));
    QVERIFY(tab);
    QCOMPARE(tab->url(), QStringLiteral("https://news.example.test/en/"));
    QCOMPARE(m_mainWindow->leftpaneButtonsModel()->activeView(), view);
}

void tst_WebAndSettingsTabArea::settingsOpenAsATabInSingleClickMode()
{
    CoreNavigation::setSingleClickModeForced(true);
    const bool signedIn = signInWithWidth(wide);
    CoreNavigation::setSingleClickModeForced(false);
    QVERIFY(signedIn);
    QVERIFY(m_mainWindow->singleClickMode());

    m_mainWindow->showSettingsView();
    QTRY_COMPARE(tabs()->count(), 1);
    QPointer<SettingsTabData> tab = qobject_cast<SettingsTabData *>(tabs()->tabAt(0));
    QVERIFY(tab);
    QVERIFY(tab->isActiveTab());
    // The settings show in the tab, the list area says where they are.
    QTRY_COMPARE(items(page(), QStringLiteral("tabSettingsPage"), true).size(), 1);
    QVERIFY(items(page(), QStringLiteral("tabSettingsPage"), true).first()->property("shown").toBool());
    QVERIFY(!items(page(), QStringLiteral("settingsViewSlot"), false).first()->property("shown").toBool());
    QCOMPARE(items(page(), QStringLiteral("settingsInTabNote"), true).size(), 1);
    // Its tab has no close button that would do nothing.
    QTRY_COMPARE(items(page(), QStringLiteral("sessionTab"), true).size(), 1);
    QVERIFY(items(items(page(), QStringLiteral("sessionTab"), true).first(), QStringLiteral("tabCloseButton"), true)
                .isEmpty());

    // Leaving the settings closes the tab.
    m_mainWindow->showContactsView();
    QTRY_VERIFY(tab.isNull());
    QCOMPARE(tabs()->count(), 0);
    QVERIFY(items(page(), QStringLiteral("settingsInTabNote"), true).isEmpty());

    // Back in the settings, a new tab opens.
    m_mainWindow->showSettingsView();
    QTRY_COMPARE(tabs()->count(), 1);
    QVERIFY(qobject_cast<SettingsTabData *>(tabs()->tabAt(0)));
    m_mainWindow->showContactsView();
    QTRY_COMPARE(tabs()->count(), 0);
}

void tst_WebAndSettingsTabArea::webTabLinksOpenAsWebTabs_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://portal.example.test/next" << true;
    QTest::newRow("http") << "http://portal.example.test/next" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "other-app://open" << false;
}

// A link that a web tab's page opens in a new window becomes another web
// tab in front of it; other schemes open nothing.
void tst_WebAndSettingsTabArea::webTabLinksOpenAsWebTabs()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    // Narrow: the tab's page loads without a web engine.
    QVERIFY(signInWithWidth(wide));
    m_mainWindow->resize(MainWindowController::MaxWidthExcludingTabs, m_mainWindow->height());
    QTRY_VERIFY(!m_mainWindow->isTabAreaShown());
    QPointer<WebTabData> first = m_manager->openWebTab(QStringLiteral("https://portal.example.test/a"));
    QVERIFY(first);
    QTRY_COMPARE(items(page(), QStringLiteral("tabWebPage"), false).size(), 1);
    QObject *handler = items(page(), QStringLiteral("tabWebPage"), false).first()->property("linkHandler").value<QObject *>();
    QVERIFY(handler);

    QVERIFY(QMetaObject::invokeMethod(handler, "handleLink", Q_ARG(QVariant, link)));
    QCOMPARE(tabs()->count(), opens ? 2 : 1);
    if (opens) {
        auto *next = qobject_cast<WebTabData *>(tabs()->tabAt(0));
        QVERIFY(next && next != first);
        QCOMPARE(next->url(), link);
        QVERIFY(next->closeUi());
    }
    QVERIFY(first->closeUi());
    QTRY_COMPARE(tabs()->count(), 0);
}

// A web tab the main window asks for (a web button's link) shows at once:
// a window too narrow for its tab area widens to show it.
void tst_WebAndSettingsTabArea::narrowWindowWidensForAWebTabAskedHere()
{
    QVERIFY(signInWithWidth(wide));
    m_mainWindow->resize(MainWindowController::MaxWidthExcludingTabs, m_mainWindow->height());
    QTRY_VERIFY(!m_mainWindow->isTabAreaShown());
    m_mainWindow->openWebTab(QStringLiteral("https://portal.example.test/a"));
    QCOMPARE(tabs()->count(), 1);
    QTRY_VERIFY(m_mainWindow->isTabAreaShown());
    QCOMPARE(m_mainWindow->width(), MainWindowController::MaxWidthExcludingTabs
                                        + MainWindowController::MinimumTabAreaWidth);
    // A refused address neither opens a tab nor widens the window.
    m_mainWindow->resize(MainWindowController::MaxWidthExcludingTabs, m_mainWindow->height());
    QTRY_VERIFY(!m_mainWindow->isTabAreaShown());
    m_mainWindow->openWebTab(QStringLiteral("file:///etc/passwd"));
    QCOMPARE(tabs()->count(), 1);
    QVERIFY(!m_mainWindow->isTabAreaShown());
    QVERIFY(tabs()->tabAt(0)->closeUi());
    QTRY_COMPARE(tabs()->count(), 0);
}

void tst_WebAndSettingsTabArea::webButtonPageWaitsForItsLoginToken_data()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("granted") << true;
    QTest::newRow("refused") << false;
}

// A web button's page that takes a login token loads once the token is
// there; its title bar shows the address without the token, and a refused
// token loads nothing and says the page cannot be reached.
void tst_WebAndSettingsTabArea::webButtonPageWaitsForItsLoginToken()
{
    QFETCH(bool, granted);
    const QString configured = QStringLiteral("https://portal.example.test/{lang}/in?t={loginToken}");
    QVERIFY(m_client.provider()->changeAccount({{"configuration", QJsonObject{{"418", true}}},
                                                {"context", QJsonObject{{"700", configured}}}}));
    const auto noButton = qScopeGuard([this] {
        CoreAccountControl::setLoginTokensRefused(false);
        m_client.provider()->changeAccount({{"configuration", QJsonObject()}, {"context", QJsonObject()}});
    });
    // The provider's answer stands before the view (which may come back
    // with the sign-in) asks for a token.
    CoreAccountControl::setLoginTokensRefused(!granted);
    QVERIFY(signInWithWidth(wide));
    auto *helper = qobject_cast<WebButtonUiHelper *>(m_mainWindow->getWebButtonUiHelper(0));
    QVERIFY(helper);
    m_mainWindow->showWebView(0);
    QTRY_VERIFY(!items(page(), QStringLiteral("webView"), true).isEmpty());
    QQuickItem *view = items(page(), QStringLiteral("webView"), true).first();
    const QString unresolved = QStringLiteral("https://portal.example.test/en/in?t={loginToken}");
    QTRY_COMPARE(helper->unresolvedUrl(), unresolved);
    if (granted) {
        QTRY_VERIFY(view->property("address").toString().startsWith(QLatin1String("https://portal.example.test/en/in?t=")));
        QVERIFY(!view->property("address").toString().contains(QLatin1String("{loginToken}")));
    } else {
        QTRY_VERIFY(helper->loginTokenRefused());
        QVERIFY(view->property("address").toString().isEmpty());
    }
    const QList<QQuickItem *> shown = items(view, QStringLiteral("webAddress"), true);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->property("text").toString(), unresolved);
    QTRY_COMPARE(items(view, QStringLiteral("webError"), true).size(), granted ? 0 : 1);
}

// An own link of a web button's page runs the command after its prefix;
// from outside the view it runs nothing.
void tst_WebAndSettingsTabArea::ownLinksRunTheirCommand()
{
    QVERIFY(m_client.provider()->changeAccount({{"configuration", QJsonObject{{"418", true}}}}));
    const auto noButton = qScopeGuard([this] { m_client.provider()->changeAccount({{"configuration", QJsonObject()}}); });
    QVERIFY(signInWithWidth(wide));
    auto *helper = qobject_cast<WebButtonUiHelper *>(m_mainWindow->getWebButtonUiHelper(0));
    QVERIFY(helper);
    QSignalSpy commands(m_mainWindow, &MainWindowController::webButtonCommandRequested);
    helper->handleLink(QStringLiteral("lmrs:openSettings"), false);
    QCOMPARE(commands.count(), 0);
    helper->handleLink(QStringLiteral("lmrs:openSettings"), true);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("openSettings"));
    QCOMPARE(tabs()->count(), 0);
}

QTEST_APPLESS_MAIN(tst_WebAndSettingsTabArea)
#include "tst_webandsettingstabarea.moc"
