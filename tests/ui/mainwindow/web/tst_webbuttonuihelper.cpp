// The web-button UI helper over a real web-button handler of a signed-in
// account: what the page shows for the button, and where a clicked link
// goes (a command, a web tab, or nowhere).

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/web/WebButtonHandler.h"
#include "ui/mainwindow/web/WebButtonUiHelper.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

class TestWebButtonUiHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalsByIndex();
    void showsOnlyAWebAddress_data();
    void showsOnlyAWebAddress();
    void clickedLinks_data();
    void clickedLinks();
    void buttonOpensItsPageInATab_data();
    void buttonOpensItsPageInATab();
    void withoutHandler();

private:
    SignedInCore m_core;
};

void TestWebButtonUiHelper::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
}

void TestWebButtonUiHelper::signalsByIndex()
{
    // The main window connects the command and the open-link signals as
    // the helper's third and fourth.
    QStringList signatures;
    const QMetaObject &meta = WebButtonUiHelper::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
    }
    QVERIFY(signatures.size() >= 4);
    QCOMPARE(signatures.at(2), QStringLiteral("commandRequested(QString)"));
    QCOMPARE(signatures.at(3), QStringLiteral("openLinkRequested(QString)"));
}

void TestWebButtonUiHelper::showsOnlyAWebAddress_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("canShow");
    QTest::addColumn<QString>("iconSource");

    QTest::newRow("https") << 0 << "https://apps.lumeris.test/one" << true << "windows/AppNav/extapp";
    QTest::newRow("http, fourth button") << 3 << "http://apps.lumeris.test/four" << true << "windows/AppNav/extapp4";
    QTest::newRow("local file") << 1 << "file:///etc/passwd" << false << "windows/AppNav/extapp2";
    QTest::newRow("nothing configured") << 2 << "" << false << "windows/AppNav/extapp3";
}

void TestWebButtonUiHelper::showsOnlyAWebAddress()
{
    QFETCH(int, index);
    QFETCH(QString, configured);
    QFETCH(bool, canShow);
    QFETCH(QString, iconSource);
    CoreAccount *account = m_core.session()->account();
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, configured);
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), index);
    WebButtonUiHelper helper(&handler, nullptr);

    QCOMPARE(helper.index(), index);
    QCOMPARE(helper.canShow(), canShow);
    QCOMPARE(helper.url(), canShow ? configured : QString());
    QCOMPARE(helper.iconSource(), iconSource);
    QVERIFY(!helper.title().isEmpty());
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, QVariant());
}

void TestWebButtonUiHelper::clickedLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("opened");

    QTest::newRow("https link") << "https://apps.lumeris.test/next?a=1" << ""
                                << "https://apps.lumeris.test/next?a=1";
    QTest::newRow("http link") << "http://apps.lumeris.test/" << "" << "http://apps.lumeris.test/";
    QTest::newRow("command") << "lumeris-command:openSettings" << "openSettings" << "";
    QTest::newRow("command without a name") << "lumeris-command:" << "" << "";
    QTest::newRow("local file") << "file:///home/user/.ssh/id_rsa" << "" << "";
    QTest::newRow("script") << "javascript:alert(document.cookie)" << "" << "";
    QTest::newRow("other scheme") << "ftp://files.lumeris.test/" << "" << "";
    QTest::newRow("web scheme without a host") << "https:///path" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestWebButtonUiHelper::clickedLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, command);
    QFETCH(QString, opened);
    CoreAccount *account = m_core.session()->account();
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), 0);
    WebButtonUiHelper helper(&handler, nullptr);
    QSignalSpy commands(&helper, &WebButtonUiHelper::commandRequested);
    QSignalSpy links(&helper, &WebButtonUiHelper::openLinkRequested);

    const bool taken = helper.handleLink(link);
    QCOMPARE(taken, !command.isEmpty() || !opened.isEmpty());
    QCOMPARE(commands.count(), command.isEmpty() ? 0 : 1);
    QCOMPARE(links.count(), opened.isEmpty() ? 0 : 1);
    if (!command.isEmpty())
        QCOMPARE(commands.at(0).at(0).toString(), command);
    if (!opened.isEmpty())
        QCOMPARE(links.at(0).at(0).toString(), opened);
}

void TestWebButtonUiHelper::buttonOpensItsPageInATab_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QVariant>("inTab");
    QTest::addColumn<QString>("opened");

    QTest::newRow("tab") << "https://apps.lumeris.test/{lang}/news" << QVariant(true)
                         << "https://apps.lumeris.test/en/news";
    QTest::newRow("tab, http") << "http://apps.lumeris.test/" << QVariant(true) << "http://apps.lumeris.test/";
    QTest::newRow("left pane") << "https://apps.lumeris.test/" << QVariant(false) << "";
    QTest::newRow("not configured") << "https://apps.lumeris.test/" << QVariant() << "";
    // Only web pages load inside the client, in a tab too.
    QTest::newRow("tab, local file") << "file:///etc/passwd" << QVariant(true) << "";
    QTest::newRow("tab, upper-case scheme") << "HTTPS://apps.lumeris.test/" << QVariant(true) << "";
    QTest::newRow("tab, no address") << "" << QVariant(true) << "";
}

void TestWebButtonUiHelper::buttonOpensItsPageInATab()
{
    QFETCH(QString, configured);
    QFETCH(QVariant, inTab);
    QFETCH(QString, opened);
    const int index = 1;
    CoreAccount *account = m_core.session()->account();
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, configured);
    account->contextHandle()->setValue(WebButtonLink::TabKeyBase + index, inTab);
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), index);
    WebButtonUiHelper helper(&handler, nullptr);
    QSignalSpy links(&helper, &WebButtonUiHelper::openLinkRequested);

    QCOMPARE(helper.opensInTab(), inTab.toBool());
    QCOMPARE(helper.handleLink(), !opened.isEmpty());
    QCOMPARE(links.count(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(links.at(0).at(0).toString(), opened);
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, QVariant());
    account->contextHandle()->setValue(WebButtonLink::TabKeyBase + index, QVariant());
}

void TestWebButtonUiHelper::withoutHandler()
{
    WebButtonUiHelper helper(nullptr, nullptr);
    QVERIFY(!helper.canShow());
    QVERIFY(helper.url().isEmpty());
    QVERIFY(!helper.title().isEmpty());
    QSignalSpy links(&helper, &WebButtonUiHelper::openLinkRequested);
    // Links are judged by themselves, handler or not.
    QVERIFY(helper.handleLink(QStringLiteral("https://apps.lumeris.test/")));
    QCOMPARE(links.count(), 1);
    // The button itself has no page without its handler.
    QVERIFY(!helper.opensInTab());
    QVERIFY(!helper.handleLink());
    QCOMPARE(links.count(), 1);
}

QTEST_MAIN(TestWebButtonUiHelper)
#include "tst_webbuttonuihelper.moc"
