// What the signed-in account offers the main window besides its lists: the
// sources it follows (messaging connection, refresh suspension, history
// changes, errors, executives, item updates, search), the control API that
// raises them, the slots the window reports to, and the web-button link
// that reads its address from the account's context.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/account/sources/CoreItemUpdateSource.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/WebButtonLink.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "tests/support/TestProvider.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Checks the source objects a signed-in account hands to the main window, the CoreControl calls
// that change them, the slots the window reports to, and the web-button links. One session and one
// provider serve the whole run, while cleanup signs the account out after each test and each data
// row, so a test that needs an account signs in anew. Some tests build sources on their own, which
// shows their signal rules without an account. The control test then sends changes through
// CoreControl and watches them arrive at the account's own sources. The web-button tests write
// values into the account's context and read them back through a link.
class tst_CoreAccountSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void sourcesExistOncePerAccount();
    void messagingConnectionStates();
    void controlReachesEverySignedInAccount();
    void sourcesAnnounceChanges();
    void windowReports();
    void webButtonAddress_data();
    void webButtonAddress();
    void webButtonLanguageAndChanges();

private:
    // Gives the signed-in account, or null when the sign-in is refused or takes too long. Callers
    // must check the pointer before using it.
    CoreAccount *signIn();

    // Destroyed in reverse order, so the session ends before the provider and the guard it was
    // started with.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<CoreSession> m_session;
};

void tst_CoreAccountSources::initTestCase()
{
    // The guard comes first and the provider is installed before the session starts; the data
    // directory is asked for only once the guard exists.
    m_core = std::make_unique<CoreProcessGuard>();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("sources@lumeris.test"),
                                                QStringLiteral("Source Tester"));
    QVERIFY(m_provider->install());
    m_session = std::make_unique<CoreSession>();
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(m_session->start(data.filePath("session"), data.filePath("cache")));
}

void tst_CoreAccountSources::cleanup()
{
    if (m_session->account()) {
        m_session->loginHandler()->signOut();
        // Waits for the sign-out to end, so that the next signIn does not find the old account
        // still leaving.
        QTRY_COMPARE(m_session->loginHandler()->state(), LoginHandler::SignedOut);
    }
}

CoreAccount *tst_CoreAccountSources::signIn()
{
    if (!m_session->loginHandler()->signIn(m_provider->userName(), m_provider->password()))
        return nullptr;
    // QVERIFY and the QTRY macros leave a function with a plain return, which does not compile in
    // one that returns a value. Hence the explicit wait of up to five seconds and the null result.
    if (!QTest::qWaitFor([this] { return m_session->account() != nullptr; }, 5000))
        return nullptr;
    return m_session->account();
}

void tst_CoreAccountSources::sourcesExistOncePerAccount()
{
    CoreAccount *account = signIn();
    QVERIFY(account);
    const QList<QObject *> first{account->communicationsManager(), account->timelineChangeSource(),
                                 account->messagingConnection(),   account->refreshSuspendSource(),
                                 account->errorSource(),           account->executivesSource(),
                                 account->itemUpdateSource(),      account->searchSource()};
    // Asks the same getters in the same order a second time. Equal pointers show that a getter
    // hands out one lasting object instead of making a new one per call.
    const QList<QObject *> again{account->communicationsManager(), account->timelineChangeSource(),
                                 account->messagingConnection(),   account->refreshSuspendSource(),
                                 account->errorSource(),           account->executivesSource(),
                                 account->itemUpdateSource(),      account->searchSource()};
    QCOMPARE(again, first);
    // The comparison above would also hold if both lists were full of nulls, so each pointer is
    // checked as well.
    for (QObject *source : first)
        QVERIFY(source);
    QCOMPARE(account->messagingConnection()->state(), int(CoreMessagingConnection::Disconnected));
    QVERIFY(!account->refreshSuspendSource()->suspended());
    QVERIFY(account->searchSource()->directoryAvailable());
}

void tst_CoreAccountSources::messagingConnectionStates()
{
    CoreMessagingConnection connection;
    QSignalSpy stateChanged(&connection, &CoreMessagingConnection::stateChanged);
    QSignalSpy entry(&connection, &CoreMessagingConnection::settingsEntryAvailable);
    // Values outside the known states, on either side, are refused and leave the state alone; the
    // signal count below includes nothing from these two calls.
    QVERIFY(!connection.setState(4));
    QVERIFY(!connection.setState(-1));
    QVERIFY(connection.setState(CoreMessagingConnection::Connecting));
    // True means the state was accepted, not that it changed: repeating Connecting succeeds but
    // sends no second signal.
    QVERIFY(connection.setState(CoreMessagingConnection::Connecting));
    QCOMPARE(stateChanged.count(), 1);
    // The signal carries the connection that sent it, so a receiver can tell which one changed.
    QCOMPARE(stateChanged.at(0).at(0).value<QObject *>(), &connection);
    QVERIFY(connection.setState(CoreMessagingConnection::Connected));
    QCOMPARE(entry.count(), 1);

    // An error drops the connection; connecting again clears it.
    connection.setError(true);
    QVERIFY(connection.hasError());
    QCOMPARE(connection.state(), int(CoreMessagingConnection::Disconnected));
    // Three changes so far: to Connecting, to Connected, and back to Disconnected through the
    // error.
    QCOMPARE(stateChanged.count(), 3);
    // Repeating the error changes neither the flag nor the state, so nothing is sent.
    connection.setError(true);
    QCOMPARE(stateChanged.count(), 3);
    QVERIFY(connection.setState(CoreMessagingConnection::Connecting));
    QVERIFY(!connection.hasError());
}

void tst_CoreAccountSources::controlReachesEverySignedInAccount()
{
    // Nobody signed in: nobody takes anything.
    QCOMPARE(CoreControl::setMessagingState(CoreMessagingConnection::Connected), 0);
    QCOMPARE(CoreControl::setRefreshSuspended(true), 0);
    QCOMPARE(CoreControl::announceTimelineChange(), 0);

    CoreAccount *account = signIn();
    QVERIFY(account);
    // The sources belong to the account, so the spies can be attached only after the sign-in.
    QSignalSpy stateChanged(account->messagingConnection(), &CoreMessagingConnection::stateChanged);
    QSignalSpy suspended(account->refreshSuspendSource(), &CoreRefreshSuspendSource::suspendedChanged);
    QSignalSpy timeline(account->timelineChangeSource(), &CoreTimelineChangeSource::changed);
    QCOMPARE(CoreControl::setMessagingState(CoreMessagingConnection::Connected), 1);
    // The account is there, but its connection refuses state 9, so it is not counted and stays
    // Connected.
    QCOMPARE(CoreControl::setMessagingState(9), 0);
    QCOMPARE(account->messagingConnection()->state(), int(CoreMessagingConnection::Connected));
    QCOMPARE(CoreControl::setMessagingError(true), 1);
    QVERIFY(account->messagingConnection()->hasError());
    // One signal for Connected and one for the drop that the error causes; the refused state 9
    // sent none.
    QCOMPARE(stateChanged.count(), 2);
    QCOMPARE(CoreControl::setRefreshSuspended(true), 1);
    QCOMPARE(suspended.count(), 1);
    QCOMPARE(suspended.at(0).at(0).toBool(), true);
    QCOMPARE(CoreControl::announceTimelineChange(), 1);
    QCOMPARE(timeline.count(), 1);
    QCOMPARE(CoreControl::setDirectorySearchAvailable(false), 1);
    // A new account starts with the directory available, so this shows that the call really
    // switched it off.
    QVERIFY(!account->searchSource()->directoryAvailable());
}

void tst_CoreAccountSources::sourcesAnnounceChanges()
{
    CoreRefreshSuspendSource refresh;
    QSignalSpy suspended(&refresh, &CoreRefreshSuspendSource::suspendedChanged);
    // The source starts unsuspended, so of these four calls only the second and the last change
    // anything: two signals.
    refresh.setSuspended(false);
    refresh.setSuspended(true);
    refresh.setSuspended(true);
    refresh.setSuspended(false);
    QCOMPARE(suspended.count(), 2);

    CoreErrorSource errors;
    QSignalSpy credentials(&errors, &CoreErrorSource::credentialsStateChanged);
    QSignalSpy cleared(&errors, &CoreErrorSource::credentialsCleared);
    QSignalSpy errorsChanged(&errors, &CoreErrorSource::errorsChanged);
    // Each of the next three calls has a signal of its own, and the counts of one show that none
    // sets off another's.
    errors.reportCredentialsState(true);
    errors.clearCredentials();
    errors.setErrorRecords(QStringList{QStringLiteral("Voice mail unavailable")});
    QCOMPARE(credentials.count(), 1);
    QCOMPARE(credentials.at(0).at(0).toBool(), true);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(errorsChanged.count(), 1);
    QCOMPARE(errors.errorRecords().size(), 1);

    CoreExecutivesSource executives;
    QSignalSpy executivesChanged(&executives, &CoreExecutivesSource::executivesChanged);
    executives.setExecutives(QStringList{QStringLiteral("Kim")});
    // The same list again is no change and is not announced.
    executives.setExecutives(QStringList{QStringLiteral("Kim")});
    QCOMPARE(executivesChanged.count(), 1);

    CoreItemUpdateSource items;
    QSignalSpy added(&items, &CoreItemUpdateSource::itemsAdded);
    QSignalSpy removed(&items, &CoreItemUpdateSource::itemsRemoved);
    QSignalSpy changed(&items, &CoreItemUpdateSource::itemChanged);
    items.announceAdded();
    items.announceRemoved();
    // The refresh source merely serves as some QObject here; the check below wants the very same
    // pointer to come out of the signal.
    items.announceChanged(&refresh);
    QCOMPARE(added.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QObject *>(), &refresh);
}

void tst_CoreAccountSources::windowReports()
{
    CoreAccount *account = signIn();
    QVERIFY(account);
    QVERIFY(!account->callHistoryViewActive());
    // -1 stands until the window reports a filter.
    QCOMPARE(account->timelineFilter(), -1);
    QCOMPARE(account->searchRunCount(), 0);
    // The window connects these to its signals; the arguments that the
    // search signal carries are dropped.
    QVERIFY(QMetaObject::invokeMethod(account, "setCallHistoryViewActive", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(account, "setTimelineFilter", Q_ARG(int, 2)));
    QVERIFY(QMetaObject::invokeMethod(account, "onSearchRun"));
    account->onSearchRun();
    QVERIFY(account->callHistoryViewActive());
    QCOMPARE(account->timelineFilter(), 2);
    // One run was reported by name and one by the direct call; both add to the same count.
    QCOMPARE(account->searchRunCount(), 2);
}

void tst_CoreAccountSources::webButtonAddress_data()
{
    QTest::addColumn<QVariant>("address");
    QTest::addColumn<bool>("ready");
    QTest::newRow("https") << QVariant(QStringLiteral("https://portal.lumeris.test/home")) << true;
    QTest::newRow("http upper case") << QVariant(QStringLiteral("HTTP://portal.lumeris.test/")) << true;
    QTest::newRow("none") << QVariant() << false;
    QTest::newRow("file") << QVariant(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("javascript") << QVariant(QStringLiteral("javascript:alert(1)")) << false;
    QTest::newRow("custom scheme") << QVariant(QStringLiteral("lumeris://open")) << false;
    QTest::newRow("no host") << QVariant(QStringLiteral("https:///path")) << false;
}

void tst_CoreAccountSources::webButtonAddress()
{
    QFETCH(QVariant, address);
    QFETCH(bool, ready);
    CoreAccount *account = signIn();
    QVERIFY(account);
    // A button's keys are the base plus its index, so the values for button 2 go to base + 2.
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + 2, address);
    account->contextHandle()->setValue(WebButtonLink::TooltipKeyBase + 2, QStringLiteral("Portal"));
    WebButtonLink link(account, account->configuration(), account->coreServiceRef(), QStringLiteral("en"), 2);
    QCOMPARE(link.isReady(), ready);
    // The error text is empty exactly when the link is ready, so every refused address comes with
    // a message.
    QCOMPARE(link.error().isEmpty(), ready);
    // A refused address can still be read as it was set; only isReady tells whether it may be
    // used. With no address, both sides are empty strings.
    QCOMPARE(link.configUrl(), address.toString());
    QCOMPARE(link.tooltip(), QStringLiteral("Portal"));
    // Another button's values are not this one's.
    WebButtonLink other(account, account->configuration(), account->coreServiceRef(), QStringLiteral("en"), 1);
    QVERIFY(other.configUrl().isEmpty());
    QVERIFY(!other.isReady());
    // Clears the address again so that it does not outlast this row.
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + 2, QVariant());
}

void tst_CoreAccountSources::webButtonLanguageAndChanges()
{
    CoreAccount *account = signIn();
    QVERIFY(account);
    // Button 0 reads the base key itself. The link is made before the address is set, so the test
    // sees it follow a later change.
    WebButtonLink link(account, account->configuration(), account->coreServiceRef(), QStringLiteral("en"), 0);
    QSignalSpy changed(&link, &WebButtonLink::changed);
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase, QStringLiteral("https://help.lumeris.test/{lang}/"));
    QCOMPARE(changed.count(), 1);
    // The {lang} part of the address is replaced by the active language, which starts as the
    // default given to the constructor.
    QCOMPARE(link.configUrl(), QStringLiteral("https://help.lumeris.test/en/"));
    QCOMPARE(link.activeLang(), QStringLiteral("en"));
    link.setActiveLang(QStringLiteral("de"));
    // Changing the language fills the same stored address anew, de for en, and leaves the default
    // language as it was.
    QCOMPARE(link.configUrl(), QStringLiteral("https://help.lumeris.test/de/"));
    QCOMPARE(link.defaultLang(), QStringLiteral("en"));
    // One signal came from the new address and one from the new language.
    QCOMPARE(changed.count(), 2);
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase + 1, QStringLiteral("https://x.test/"));
    // Base + 1 is the address of button 1, so this link stays silent and the count remains 2.
    QCOMPARE(changed.count(), 2);
    account->contextHandle()->setValue(WebButtonLink::UrlKeyBase, QVariant());
}

// Unlike a guiless test, this one runs with a GUI or widgets application, depending on the Qt
// modules it is built with.
QTEST_MAIN(tst_CoreAccountSources)
#include "tst_coreaccountsources.moc"
