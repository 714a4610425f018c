// The web-button UI helper over a real web-button handler of a signed-in
// account: what the page shows for the button, and where a clicked link
// goes (a command, a web tab, or nowhere).

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreAccountControl.h"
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
    void linksByKind_data();
    void linksByKind();
    void loginToken_data();
    void loginToken();
    void pageChangeReloadsTheView();

private:
    // One signed-in session serves all the tests. Values written into its account outlast the test
    // that wrote them, so each test puts back what it set.
    SignedInCore m_core;
};

void TestWebButtonUiHelper::initTestCase()
{
    // If the session does not start, QtTest skips the test functions, so they can use session()
    // and account() without checking them.
    QVERIFY(m_core.start(setUpPageEngine));
}

void TestWebButtonUiHelper::signalsByIndex()
{
    // The main window connects the command and the open-link signals as
    // the helper's third and fourth.
    QStringList signatures;
    const QMetaObject &meta = WebButtonUiHelper::staticMetaObject;
    // methodOffset() skips the methods inherited from the base classes. moc lists signals in
    // declaration order, so adding or moving one among the helper's first four signals changes the
    // positions checked here.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
    }
    QVERIFY(signatures.size() >= 4);
    // Signatures come in normalised form, so a const QString & parameter reads as plain QString.
    QCOMPARE(signatures.at(2), QStringLiteral("commandRequested(QString)"));
    QCOMPARE(signatures.at(3), QStringLiteral("openLinkRequested(QString)"));
}

void TestWebButtonUiHelper::showsOnlyAWebAddress_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("canShow");
    QTest::addColumn<QString>("iconSource");

    // The icon name counts from one and leaves the number out for the first button: index 0 gives
    // extapp, index 3 gives extapp4. It does not depend on whether the button can be shown.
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
    // Each button has its own key, the base plus its index, so index 3 reads base + 3. The value
    // is written before the handler is created.
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, configured);
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), index);
    // Declared after the handler and therefore destroyed before it, so the helper does not outlive
    // the object it points to.
    WebButtonUiHelper helper(&handler, nullptr);

    QCOMPARE(helper.index(), index);
    QCOMPARE(helper.canShow(), canShow);
    // An address that may not be shown is not handed out at all: for the local file url() is
    // empty, not the configured text.
    QCOMPARE(helper.url(), canShow ? configured : QString());
    QCOMPARE(helper.iconSource(), iconSource);
    // There is a title even for a button with nothing configured.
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
    // The command is what follows the colon, here openSettings. With nothing after it, as in the
    // next row, the link is not taken.
    QTest::newRow("command") << "lumeris-command:openSettings" << "openSettings" << "";
    QTest::newRow("command without a name") << "lumeris-command:" << "" << "";
    QTest::newRow("local file") << "file:///home/user/.ssh/id_rsa" << "" << "";
    QTest::newRow("script") << "javascript:alert(document.cookie)" << "" << "";
    QTest::newRow("other scheme") << "ftp://files.lumeris.test/" << "" << "";
    // The scheme alone is not enough; a web link also needs a host.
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
    // The return value says whether the link went anywhere: true goes with exactly one signal, a
    // command or a tab, and false with none.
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

    // The {lang} part is filled with the handler's language, "en" in this test, before the address
    // goes out.
    QTest::newRow("tab") << "https://apps.lumeris.test/{lang}/news" << QVariant(true)
                         << "https://apps.lumeris.test/en/news";
    QTest::newRow("tab, http") << "http://apps.lumeris.test/" << QVariant(true) << "http://apps.lumeris.test/";
    QTest::newRow("left pane") << "https://apps.lumeris.test/" << QVariant(false) << "";
    // An unset value means the same as false: the page belongs in the left pane and no tab is
    // asked for.
    QTest::newRow("not configured") << "https://apps.lumeris.test/" << QVariant() << "";
    // Only web pages load inside the client, in a tab too.
    QTest::newRow("tab, local file") << "file:///etc/passwd" << QVariant(true) << "";
    // The configured address is not opened with its scheme in capitals, although the setting asks
    // for a tab.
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

    // This follows the setting alone. For the local file it is true, and handleLink() still
    // returns false because the address is refused.
    QCOMPARE(helper.opensInTab(), inTab.toBool());
    // Without an argument handleLink() acts on the button's own page, and it returns true only
    // when that page goes to a tab.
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
    // The title must not depend on a handler being there.
    QVERIFY(!helper.title().isEmpty());
    QSignalSpy links(&helper, &WebButtonUiHelper::openLinkRequested);
    // Links are judged by themselves, handler or not.
    QVERIFY(helper.handleLink(QStringLiteral("https://apps.lumeris.test/")));
    QCOMPARE(links.count(), 1);
    // The button itself has no page without its handler.
    QVERIFY(!helper.opensInTab());
    QVERIFY(!helper.handleLink());
    // Still the one signal from the clicked link above, so the button's own call added nothing.
    QCOMPARE(links.count(), 1);
}

// At most one of the last three columns is filled in a row: an address is shown in the view,
// emitted as an own link, passed outside, or dropped.
void TestWebButtonUiHelper::linksByKind_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ownLink");
    QTest::addColumn<QString>("outside");

    QTest::newRow("inside, https") << "https://apps.lumeris.test/a" << true << "https://apps.lumeris.test/a" << ""
                                   << "";
    QTest::newRow("inside, own link") << "lmrs:openSettings" << true << "" << "lmrs:openSettings" << "";
    // An own link is the client's only from inside; the opener drops it.
    QTest::newRow("outside, own link") << "lmrs:openSettings" << false << "" << "" << "";
    QTest::newRow("outside, https") << "https://apps.lumeris.test/b" << false << "" << ""
                                    << "https://apps.lumeris.test/b";
    QTest::newRow("outside, mail") << "mailto:help@lumeris.test" << false << "" << ""
                                   << "mailto:help@lumeris.test";
    // Refused inside: the opener's rule, never the system for anything.
    QTest::newRow("inside, mail") << "mailto:help@lumeris.test" << true << "" << "" << "mailto:help@lumeris.test";
    // Not shown in the view but passed outside. The expected text has a lower-case scheme because
    // QUrl normalises it.
    QTest::newRow("inside, upper-case scheme") << "HTTPS://apps.lumeris.test/" << true << "" << ""
                                               << "https://apps.lumeris.test/";
    QTest::newRow("inside, local file") << "file:///etc/passwd" << true << "" << "" << "";
    QTest::newRow("outside, local file") << "file:///etc/passwd" << false << "" << "" << "";
    QTest::newRow("outside, script") << "javascript:alert(1)" << false << "" << "" << "";
    // This form of handleLink() knows no commands: the prefix that gives commandRequested() for a
    // clicked link leads nowhere here.
    QTest::newRow("inside, custom scheme") << "lumeris-command:quit" << true << "" << "" << "";
    QTest::newRow("inside, empty") << "" << true << "" << "" << "";
}

void TestWebButtonUiHelper::linksByKind()
{
    QFETCH(QString, address);
    QFETCH(bool, inside);
    QFETCH(QString, shown);
    QFETCH(QString, ownLink);
    QFETCH(QString, outside);
    CoreAccount *account = m_core.session()->account();
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), 2);
    WebButtonUiHelper helper(&handler, nullptr);
    QSignalSpy own(&helper, &WebButtonUiHelper::ownLinkRequested);
    QSignalSpy external(&helper, &WebButtonUiHelper::externalLinkRequested);
    QSignalSpy tabs(&helper, &WebButtonUiHelper::openLinkRequested);

    helper.handleLink(address, inside);
    // The address asked for is kept even when it is refused, whereas url() holds only what the
    // view may load.
    QCOMPARE(helper.unresolvedUrl(), address);
    QCOMPARE(helper.url(), shown);
    QCOMPARE(own.count(), ownLink.isEmpty() ? 0 : 1);
    if (!ownLink.isEmpty())
        QCOMPARE(own.at(0).at(0).toString(), ownLink);
    QCOMPARE(external.count(), outside.isEmpty() ? 0 : 1);
    // This signal carries a QUrl, so both sides are compared as parsed addresses and not as text.
    if (!outside.isEmpty())
        QCOMPARE(external.at(0).at(0).toUrl(), QUrl(outside));
    // Tabs belong to the other forms of handleLink(); passing the inside flag must not open one,
    // whatever the address.
    QCOMPARE(tabs.count(), 0);
}

void TestWebButtonUiHelper::loginToken_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QVariant>("inTab");
    QTest::addColumn<bool>("refused");

    QTest::newRow("left pane") << "https://portal.lumeris.test/{lang}/in?t={loginToken}" << QVariant() << false;
    QTest::newRow("tab") << "https://portal.lumeris.test/{lang}/in?t={loginToken}" << QVariant(true) << false;
    QTest::newRow("left pane, refused") << "https://portal.lumeris.test/in?t={loginToken}" << QVariant() << true;
    QTest::newRow("tab, refused") << "https://portal.lumeris.test/in?t={loginToken}" << QVariant(true) << true;
}

void TestWebButtonUiHelper::loginToken()
{
    QFETCH(QString, configured);
    QFETCH(QVariant, inTab);
    QFETCH(bool, refused);
    const int index = 3;
    CoreAccount *account = m_core.session()->account();
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, configured);
    account->contextHandle()->setValue(WebButtonLink::TabKeyBase + index, inTab);
    // Set before the token is requested, as it decides how that request is answered. It is not
    // tied to this handler, so it is switched back at the end.
    CoreAccountControl::setLoginTokensRefused(refused);
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), index);
    WebButtonUiHelper helper(&handler, nullptr);
    // The spies are in place before handleLink() asks for the token, so no answer can slip past
    // them.
    QSignalSpy tokens(&handler, &WebButtonLink::loginTokenReady);
    QSignalSpy refusals(&handler, &WebButtonLink::loginTokenRefused);
    QSignalSpy tabs(&helper, &WebButtonUiHelper::openLinkRequested);
    QSignalSpy urls(&helper, &WebButtonUiHelper::urlChanged);
    const QString unresolved = configured.replace(QLatin1String("{lang}"), QLatin1String("en"));

    QVERIFY(helper.canShow());
    // Nothing loads the placeholder before the token is there.
    QVERIFY(helper.url().isEmpty());
    // For a tab the call returns true as soon as the token has been asked for. The tab itself must
    // wait for the answer, hence the count of 0 below.
    QCOMPARE(helper.handleLink(), inTab.toBool());
    QCOMPARE(helper.unresolvedUrl(), unresolved);
    QVERIFY(helper.url().isEmpty());
    QCOMPARE(tabs.count(), 0);

    if (refused) {
        // wait() needs an emission that comes after it is called, so this relies on the answer
        // arriving through the event loop and not inside handleLink().
        QVERIFY(refusals.wait());
        QVERIFY(helper.url().isEmpty());
        QCOMPARE(tabs.count(), 0);
        // The button's view says it got nothing; a tab simply does not open.
        QCOMPARE(helper.loginTokenRefused(), !inTab.toBool());
    } else {
        QVERIFY(tokens.wait());
        // The first argument of the signal is the number of the request and the second is the
        // token; the repeated answer further down reuses that number.
        const QString token = tokens.at(0).at(1).toString();
        QVERIFY(!token.isEmpty());
        QString expected = unresolved;
        expected.replace(QLatin1String("{loginToken}"), token);
        // value() gives an empty default where at() would assert, so a tab that was not opened
        // shows up as a failed comparison.
        QCOMPARE(inTab.toBool() ? tabs.value(0).value(0).toString() : helper.url(), expected);
        QCOMPARE(tabs.count(), inTab.toBool() ? 1 : 0);
        // The shown form never carries the token.
        QVERIFY(!helper.unresolvedUrl().contains(token));
        // A second answer to the same request opens nothing again.
        const int changes = urls.count();
        // Same request number, different token. The request has already been answered, so neither
        // a second tab nor a changed address may follow.
        helper.onLoginTokenReady(tokens.at(0).at(0).toInt(), QStringLiteral("other"));
        QCOMPARE(tabs.count(), inTab.toBool() ? 1 : 0);
        QCOMPARE(urls.count(), changes);
        QCOMPARE(inTab.toBool() ? tabs.at(0).at(0).toString() : helper.url(), expected);
    }
    CoreAccountControl::setLoginTokensRefused(false);
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, QVariant());
    account->contextHandle()->setValue(WebButtonLink::TabKeyBase + index, QVariant());
}

void TestWebButtonUiHelper::pageChangeReloadsTheView()
{
    // The button's page gets another language while it shows: the view
    // follows with a fresh token.
    const int index = 1;
    CoreAccount *account = m_core.session()->account();
    // The tab key of this index is not set here; the test relies on buttonOpensItsPageInATab(),
    // which uses the same index, having cleared it.
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index,
                                       QStringLiteral("https://portal.lumeris.test/{lang}/?t={loginToken}"));
    WebButtonHandler handler(account, account->configuration(), CoreServiceRef(), QStringLiteral("en"), index);
    WebButtonUiHelper helper(&handler, nullptr);
    QSignalSpy tokens(&handler, &WebButtonLink::loginTokenReady);
    // False because the page belongs in the left pane, but the call still starts the first token
    // request.
    QVERIFY(!helper.handleLink());
    QTRY_VERIFY(helper.url().startsWith(QLatin1String("https://portal.lumeris.test/en/?t=")));

    handler.setActiveLang(QStringLiteral("de"));
    // The old address is dropped at once, so the view does not keep the English page while the
    // second token is on its way.
    QVERIFY(helper.url().isEmpty());
    QTRY_VERIFY(helper.url().startsWith(QLatin1String("https://portal.lumeris.test/de/?t=")));
    // One token for each language; a higher count would mean that the change caused more than one
    // request.
    QCOMPARE(tokens.count(), 2);
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + index, QVariant());
}

QTEST_MAIN(TestWebButtonUiHelper)
#include "tst_webbuttonuihelper.moc"
