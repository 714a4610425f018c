// The web-page actions: resolving an address template, the schemes that may
// come out of it, the states they go through with the core's web-page
// service, and the query items of the web pop.
#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/web/CoreWebPageAdapter.h"
#include "commscore/services/web/CoreWebPageService.h"
#include "commscore/services/web/CoreWebPopSource.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/UiAction.h"
#include "menus/actions/WebPopAction.h"
#include "platform/MemoryLogAppender.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;

// The configuration goes by setting id, and a test that gives none gets an account without
// configured values. The caller owns the account and has to keep it longer than the actions, which
// are handed a plain pointer to it.
std::unique_ptr<CoreAccount> accountNamed(const QString &userName, const Values &configuration = Values())
{
    return std::make_unique<CoreAccount>(userName, QStringLiteral("Pages"), configuration, Values());
}

// An invalid value takes the setting out instead of storing something empty, so a test can tell
// "not set" from "set to false". The settings are global: they outlast the account of the test
// that wrote them.
void setGlobalSetting(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (value.isValid())
        scope.write(scope.makeKey(id), value);
    else
        scope.remove(scope.makeKey(id));
}

// Takes the first argument of each announcement, in order, so that a whole path of states compares
// with one list.
QStringList stateValues(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toString());
    return values;
}

// Decoded fully, so that "sam%20%26%20co" reads as "sam & co" and compares with the value that
// went in. A missing item and an empty one both come back empty; where the difference matters,
// count the items or ask for the key.
QString itemValue(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// The tests share only the data directory and the core. Each makes its own account, and takes that
// account's web-page service where it has to steer the action's runs or count them.
class TestUiAction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void placeholderValueCannotChangeTheAddress_data();
    void placeholderValueCannotChangeTheAddress();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void statesFollowTheService();
    void refusedRunsAndProceeds();
    void loadedPageTellsTheService();
    void adapterCompletesTheAddress();

    void webPopQueryItems_data();
    void webPopQueryItems();
    void webPopFollowsTheCallersData();

private:
    // Declared before the core, so the directory is removed only after the core has gone.
    QTemporaryDir m_data;
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestUiAction::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Set before the core is made, which may read the data path as it starts.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    m_core = std::make_unique<CoreProcessGuard>();
}

// Runs before each data row too. The two settings are the ones webPopQueryItems() writes; left
// behind, they would reach into the next row.
void TestUiAction::init()
{
    setGlobalSetting(61, QVariant());
    setGlobalSetting(79, QVariant());
}

void TestUiAction::placeholderValueCannotChangeTheAddress_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "sam.okafor";
    // Put in as it is, this would give the items user=a and b=c and turn the rest, from "#" on,
    // into a fragment. The "%41" has to come back as these three characters, not as "A".
    QTest::newRow("reserved characters") << "a&b=c#d e/f?g%41+h";
    QTest::newRow("markup") << "<b onclick=\"x()\">'Sam'</b>";
    QTest::newRow("a second address") << "https://elsewhere.test/?x=1#top";
    QTest::newRow("empty") << "";
}

void TestUiAction::placeholderValueCannotChangeTheAddress()
{
    QFETCH(QString, value);
    const auto account = accountNamed(value);
    UiAction action(QStringLiteral("https://portal.lumeris.test/start?user=%value%&lang=%lang%"), true,
                    account.get(), nullptr);
    QCOMPARE(action.placeholderValue(), value);
    action.trigger();
    const QUrl url = action.url();
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("portal.lumeris.test"));
    QCOMPARE(url.path(), QStringLiteral("/start"));
    QVERIFY(!url.hasFragment());
    const QUrlQuery query(url);
    // Two items, user and lang. With the reserved characters a plain insertion would give two as
    // well, user and b, so the fragment and the value are checked along with the count.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(itemValue(url, QStringLiteral("user")), value);
}

void TestUiAction::onlyWebAddressesAreOpened_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://portal.lumeris.test/a" << true;
    QTest::newRow("http") << "http://portal.lumeris.test/a" << true;
    QTest::newRow("javascript") << "javascript:alert(document.cookie)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://files.lumeris.test/a" << false;
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
    QTest::newRow("custom scheme") << "lumeris://run" << false;
    // The user's own value cannot make an address of its own.
    QTest::newRow("placeholder only") << "%value%" << false;
}

// Each address runs through both kinds of action, the plain one and the web pop without a source,
// as both have to hold to the same schemes. The one log covers both runs.
void TestUiAction::onlyWebAddressesAreOpened()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    // A user name that is an https address itself, with a word that is easy to find in the log. It
    // enters the address only in the row whose template is the placeholder alone.
    const auto account = accountNamed(QStringLiteral("https://elsewhere.test/secret-name"));
    MemoryLogAppender log;
    for (const bool webPop : {false, true}) {
        std::unique_ptr<UiAction> action(webPop ? new WebPopAction(address, true, account.get(), nullptr, nullptr)
                                                : new UiAction(address, true, account.get(), nullptr));
        action->trigger();
        // A refused address shows as an empty url. The state is UrlResolved either way, so the
        // state alone does not tell whether there is a page to open.
        QCOMPARE(action->url().isEmpty(), !opened);
        QCOMPARE(action->state(), int(UiAction::UrlResolved));
    }
    bool refusal = false;
    for (const LogEntry &entry : log.entries()) {
        refusal = refusal || (entry.level == 3 && entry.message.contains(QLatin1String("refused")));
        // Neither the address nor the user's value goes to the log.
        QVERIFY2(!entry.message.contains(QLatin1String("secret-name")), qPrintable(entry.message));
        if (!opened)
            QVERIFY2(!entry.message.contains(address), qPrintable(entry.message));
    }
    QCOMPARE(refusal, !opened);
}

void TestUiAction::statesFollowTheService()
{
    const auto account = accountNamed(QStringLiteral("sam"));
    // This is the service the action uses too, so what the test sets here steers the action, and
    // the counters tell what the action asked for.
    CoreWebPageService *service = CoreWebPageService::forAccount(account.get());
    UiAction action(QStringLiteral("https://portal.lumeris.test/"), false, account.get(), nullptr);
    QSignalSpy states(&action, &UiAction::stateChanged);
    QSignalSpy urls(&action, &UiAction::urlChanged);

    action.trigger();
    QCOMPARE(stateValues(states), (QStringList{"1", "2"}));
    QCOMPARE(urls.count(), 1);
    QCOMPARE(service->runCount(), 1);
    QVERIFY(service->lastRunEnabled());

    // Resolving the same address again is announced only right after a run.
    action.refreshUrl(QString(), false);
    QCOMPARE(urls.count(), 1);
    // The service can start a run by itself. The action goes through the same states again and
    // announces the address once more, though it has not changed.
    service->requestTrigger();
    QCOMPARE(stateValues(states), (QStringList{"1", "2", "1", "2"}));
    QCOMPARE(urls.count(), 2);

    // An unavailable service is still asked, with the action not enabled.
    service->setAvailable(false);
    action.trigger();
    // Three runs: the first trigger, the one the service asked for, and this one.
    QCOMPARE(service->runCount(), 3);
    QVERIFY(!service->lastRunEnabled());

    // The flag: the core opens the page itself.
    action.refreshUrl(QString(), true);
    QCOMPARE(action.state(), int(UiAction::UrlResolvedForCore));
    QVERIFY(action.url().isEmpty());
}

void TestUiAction::refusedRunsAndProceeds()
{
    const auto account = accountNamed(QStringLiteral("sam"));
    CoreWebPageService *service = CoreWebPageService::forAccount(account.get());
    UiAction action(QStringLiteral("https://portal.lumeris.test/"), false, account.get(), nullptr);
    QSignalSpy states(&action, &UiAction::stateChanged);

    service->setRefusesRun(true);
    action.trigger();
    // Refused at the start, a run leaves no trace: no state is announced and the trigger is not
    // counted.
    QCOMPARE(states.count(), 0);
    QCOMPARE(action.triggerCount(), 0);

    service->setRefusesRun(false);
    service->setRefusesProceed(true);
    action.trigger();
    // Refused one step later, the run has already announced 1 and has to go back to 0, without an
    // address.
    QCOMPARE(stateValues(states), (QStringList{"1", "0"}));
    QVERIFY(action.url().isEmpty());
}

void TestUiAction::loadedPageTellsTheService()
{
    const auto account = accountNamed(QStringLiteral("sam"));
    CoreWebPageService *service = CoreWebPageService::forAccount(account.get());
    UiAction action(QStringLiteral("https://portal.lumeris.test/"), false, account.get(), nullptr);
    QSignalSpy ready(&action, &UiAction::pageReady);
    QSignalSpy done(&action, &UiAction::coreActionDone);

    // Without an address the page is loaded, but nobody hears of it.
    action.onPageLoaded();
    QCOMPARE(action.state(), int(UiAction::UrlResolvedForCore));
    QCOMPARE(ready.count(), 0);
    service->reportDone();
    QCOMPARE(done.count(), 0);

    action.trigger();
    action.onPageLoaded();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(service->pageReadyCount(), 1);
    service->reportDone();
    // The second report finds nothing waiting: one loaded page gives one coreActionDone.
    service->reportDone();
    QCOMPARE(done.count(), 1);
}

void TestUiAction::adapterCompletesTheAddress()
{
    const auto account = accountNamed(QStringLiteral("sam & co"));
    UiAction action(QStringLiteral("https://portal.lumeris.test/?who=%data%"), false, account.get(), nullptr);
    QVERIFY(action.adapter());
    QSignalSpy states(&action, &UiAction::stateChanged);
    action.trigger();
    // The adapter answers later, through the event loop. Right after trigger() the action is still
    // waiting and has no address, hence the QTRY_COMPARE below.
    QCOMPARE(action.state(), int(UiAction::Triggered));
    QVERIFY(action.url().isEmpty());
    QTRY_COMPARE(action.state(), int(UiAction::UrlResolved));
    QCOMPARE(itemValue(action.url(), QStringLiteral("who")), QStringLiteral("sam & co"));

    // A service that offers no adapters leaves the address to the action.
    CoreWebPageService::forAccount(account.get())->setAllowsAdapter(false);
    UiAction plain(QStringLiteral("https://portal.lumeris.test/?who=%data%"), false, account.get(), nullptr);
    QVERIFY(!plain.adapter());
    plain.trigger();
    // Without an adapter the address is there within trigger(), and the item for %data% reads back
    // empty.
    QCOMPARE(plain.state(), int(UiAction::UrlResolved));
    QCOMPARE(itemValue(plain.url(), QStringLiteral("who")), QString());
}

void TestUiAction::webPopQueryItems_data()
{
    QTest::addColumn<bool>("siteValues");
    QTest::addColumn<QVariant>("siteValuesAllowed");
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QStringList>("expected");
    // The values stand in the order of the keys site, group, department, client and app; each row
    // adds the language. Keeping the site values back empties the first three but leaves their
    // items in place.
    const QStringList sent{"North & South", "Sales", "Desk 4", "desktop", "tst_uiaction"};
    const QStringList empty{"", "", "", "desktop", "tst_uiaction"};
    // Setting 79 not stored counts as allowed. The site values need both switches: the next row
    // turns off setting 79, the last one configuration 469.
    QTest::newRow("site values sent") << true << QVariant() << QVariant("de") << (sent + QStringList{"de"});
    QTest::newRow("user keeps them back") << true << QVariant(false) << QVariant("de") << (empty + QStringList{"de"});
    QTest::newRow("not configured") << false << QVariant(true) << QVariant() << (empty + QStringList{""});
}

void TestUiAction::webPopQueryItems()
{
    QFETCH(bool, siteValues);
    QFETCH(QVariant, siteValuesAllowed);
    QFETCH(QVariant, language);
    QFETCH(QStringList, expected);
    setGlobalSetting(79, siteValuesAllowed);
    setGlobalSetting(61, language);
    const auto account = accountNamed(QStringLiteral("sam"), {{469, siteValues},
                                                              {470, QStringLiteral("North & South")},
                                                              {471, QStringLiteral("Sales")},
                                                              {472, QStringLiteral("Desk 4")}});
    WebPopAction action(QStringLiteral("https://pop.lumeris.test/page?pop=kept"), true, account.get(), nullptr,
                        nullptr);
    action.trigger();
    QCOMPARE(action.state(), int(UiAction::UrlResolved));
    const QList<QPair<QString, QString>> items = QUrlQuery(action.url()).queryItems(QUrl::FullyDecoded);
    QStringList keys;
    QStringList values;
    for (const auto &item : items) {
        keys.append(item.first);
        values.append(item.second);
    }
    // Without a caller the template's own items stay, and the fixed ones
    // are always there, the language even when none is kept.
    QCOMPARE(keys, (QStringList{"pop", "site", "group", "department", "client", "app", "lang"}));
    QCOMPARE(values, QStringList{"kept"} + expected);
}

void TestUiAction::webPopFollowsTheCallersData()
{
    const auto account = accountNamed(QStringLiteral("sam"));
    CoreWebPageService *service = CoreWebPageService::forAccount(account.get());
    auto call = std::make_unique<QObject>();
    // The source hangs on the call object, so resetting the call further down takes the caller's
    // data away from the action.
    CoreWebPopSource *source = CoreWebPopSource::of(call.get());
    WebPopAction action(QStringLiteral("https://pop.lumeris.test/page?pop=old&caller=x&callId=7&keep=1"), true,
                        account.get(), source, nullptr);
    QSignalSpy urls(&action, &UiAction::urlChanged);

    // No data of the caller yet: no page, and no warning either, as most
    // calls bring none.
    {
        MemoryLogAppender log;
        action.trigger();
        for (const LogEntry &record : log.entries())
            QVERIFY2(record.level < 3, qPrintable(record.message));
    }
    QCOMPARE(action.state(), int(UiAction::UrlResolvedForCore));
    QVERIFY(action.url().isEmpty());

    const QString data = QStringLiteral("+1 555 0100&next=https://elsewhere.test#x");
    // Setting the data resolves the address by itself, with no second trigger().
    source->setData(data);
    QCOMPARE(action.state(), int(UiAction::UrlResolved));
    const QUrl url = action.url();
    QCOMPARE(url.host(), QStringLiteral("pop.lumeris.test"));
    QVERIFY(!url.hasFragment());
    const QUrlQuery query(url);
    // A single value: the caller's data replaces the template's "old" instead of joining it, and
    // its "&next=" and "#x" stay inside the value.
    QCOMPARE(query.allQueryItemValues(QStringLiteral("pop"), QUrl::FullyDecoded), QStringList{data});
    QVERIFY(!query.hasQueryItem(QStringLiteral("caller")));
    QVERIFY(!query.hasQueryItem(QStringLiteral("callId")));
    QVERIFY(!query.hasQueryItem(QStringLiteral("next")));
    QCOMPARE(query.queryItemValue(QStringLiteral("keep")), QStringLiteral("1"));

    // The call goes: the action is no longer enabled, and the caller's data
    // leaves the address.
    call.reset();
    QVERIFY(!action.isEnabled());
    action.trigger();
    QVERIFY(!service->lastRunEnabled());
    // The address is built from the template again, so "old" is back.
    QCOMPARE(QUrlQuery(action.url()).queryItemValue(QStringLiteral("pop")), QStringLiteral("old"));
    // Each run announces its address, even an unchanged one.
    QCOMPARE(urls.count(), 3);
}

// A QCoreApplication is enough: these tests show no window and need no display.
QTEST_GUILESS_MAIN(TestUiAction)
#include "tst_uiaction.moc"
