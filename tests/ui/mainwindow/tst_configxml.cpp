// The configuration switches read through a signed-in account's live
// configuration and without one: every switch from its id, the composite
// switches, the transfer kind, the banner and the switch that follows the
// core at run time.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "menus/actions/UiAction.h"
#include "menus/actions/WebPopAction.h"
#include "platform/MemoryLogAppender.h"
#include "ui/mainwindow/ConfigXML.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;

// Ids left out of the map are absent from the configuration, which is not the same as an id set to
// false. The caller owns the account and keeps it alive while a ConfigXML reads from it.
std::unique_ptr<CoreAccount> accountWith(const Values &values)
{
    return std::make_unique<CoreAccount>(QStringLiteral("switches@lumeris.test"),
                                         QStringLiteral("Switches"), values, Values());
}

} // namespace

// Each test makes its own account from a map of ids and values, puts a ConfigXML over it and
// compares the switches. ConfigXML takes the configured values when it is made, so the map has to
// be complete by then; the feature flag is the exception and follows the core afterwards.
class TestConfigXML : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutConfigurationEverythingIsOff();
    void singleSwitches_data();
    void singleSwitches();
    void serverCallControlOnly_data();
    void serverCallControlOnly();
    void groupMessagingNeedsBoth_data();
    void groupMessagingNeedsBoth();
    void transferType_data();
    void transferType();
    void valuesAndKeywords();
    void banner_data();
    void banner();
    void absentAddressIsNoWarning_data();
    void absentAddressIsNoWarning();
    void liveSwitchFollowsTheCore();
    void laterConfigurationChangesAreNotFollowed();

private:
    // Kept for the whole run, so it outlives the accounts, which are local to the tests.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestConfigXML::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestConfigXML::withoutConfigurationEverythingIsOff()
{
    ConfigXML config(nullptr);
    const QMetaObject *meta = config.metaObject();
    // Starts at ConfigXML's own first property and so skips the ones inherited from QObject, such
    // as objectName. A property added to ConfigXML later is covered without a change here.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(&config);
        // As a bool, a number is off when it is 0. The keywords, the transfer kind and the banner
        // loader are checked once more on their own below.
        QVERIFY2(!value.toBool() || value.userType() == QMetaType::QStringList, property.name());
    }
    QVERIFY(config.contactsNameReplaceKeywords().isEmpty());
    QCOMPARE(config.callTransferType(), int(ConfigXML::NoCT));
    QVERIFY(!config.bannerUrlLoader());
}

void TestConfigXML::singleSwitches_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("property");
    // Pairs an id with the property it switches. The property name doubles as the row name, so a
    // failure names the switch.
    const QList<QPair<int, const char *>> switches{
        {125, "locationEnabled"}, {160, "voiceMailEnabled"}, {105, "conferenceBridgeAutoDetect"},
        {95, "roomsUseOSTRA"}, {107, "conferenceModeratorControls"}, {12, "presenceEnabled"},
        {421, "offlineMsgIndicatorEnabled"}, {97, "isConferaOnlyChat"}, {96, "myRoomEnabled"},
        {499, "crossLaunchRoomEnabled"}, {153, "visualVoiceMailEnabled"}, {384, "xmppEnabled"},
        {157, "messagingEnabled"}, {172, "config172Enabled"}, {124, "audioCallsEnabled"},
        {195, "transferButtonEnabled"}, {196, "conferenceButtonEnabled"},
        {197, "callParkButtonEnabled"}, {176, "config176Enabled"},
        {493, "groupMessagingUseSynergoStyleParticipantManagement"}};
    for (const auto &entry : switches)
        QTest::newRow(entry.second) << entry.first << QByteArray(entry.second);
}

void TestConfigXML::singleSwitches()
{
    QFETCH(int, id);
    QFETCH(QByteArray, property);
    // Only this id on: its switch is on and it alone among the single ones.
    const auto account = accountWith({{id, true}});
    // With one id on, the account has no value at all for the others, so this also covers switches
    // whose id is absent.
    ConfigXML config(account.get());
    // The property is looked up by its text. A name that ConfigXML does not have reads as an
    // invalid value and fails here.
    QVERIFY(config.property(property).toBool());
    // A sample of four other switches must stay off. In the row for id 12, presenceEnabled is
    // skipped and the remaining three are checked. An unknown name would read as off, so these
    // must match the properties exactly.
    for (const QByteArray &other : {QByteArray("locationEnabled"), QByteArray("presenceEnabled"),
                                    QByteArray("audioCallsEnabled"), QByteArray("myRoomEnabled")}) {
        if (other != property)
            QVERIFY2(!config.property(other).toBool(), other.constData());
    }
    // A text that reads as true counts as on, too.
    const auto textAccount = accountWith({{id, QStringLiteral("true")}});
    QVERIFY(ConfigXML(textAccount.get()).property(property).toBool());
}

void TestConfigXML::serverCallControlOnly_data()
{
    QTest::addColumn<int>("onId");
    QTest::addColumn<bool>("ocpOnly");
    // -1 is no id: it tells the test to leave all four switches off.
    QTest::newRow("none on") << -1 << true;
    // One of the four is enough to end the server-only state. Id 357 has no row among the single
    // switches, so it is covered here.
    for (int id : {157, 124, 12, 357})
        QTest::newRow(qPrintable(QString::number(id))) << id << false;
}

void TestConfigXML::serverCallControlOnly()
{
    QFETCH(int, onId);
    QFETCH(bool, ocpOnly);
    // All four are present and false, so the "none on" row tests values that are off, not missing
    // ones.
    Values values{{157, false}, {124, false}, {12, false}, {357, false}};
    // The hash keeps one value per key, so this replaces the false. With onId 12 the map has 12 on
    // and 157, 124 and 357 off, and isOcpOnly() must be false.
    if (onId > 0)
        values.insert(onId, true);
    const auto account = accountWith(values);
    QCOMPARE(ConfigXML(account.get()).isOcpOnly(), ocpOnly);
}

void TestConfigXML::groupMessagingNeedsBoth_data()
{
    QTest::addColumn<bool>("messaging");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both") << true << true << true;
    QTest::newRow("messaging only") << true << false << false;
    // The group switch 492 does nothing by itself; it needs 157, the id behind messagingEnabled.
    QTest::newRow("group only") << false << true << false;
}

void TestConfigXML::groupMessagingNeedsBoth()
{
    QFETCH(bool, messaging);
    QFETCH(bool, group);
    QFETCH(bool, enabled);
    const auto account = accountWith({{157, messaging}, {492, group}});
    QCOMPARE(ConfigXML(account.get()).groupMessagingEnabled(), enabled);
}

void TestConfigXML::transferType_data()
{
    // A column of QVariant lets a text, a number and no value at all share one table.
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("blind") << QVariant("blind") << int(ConfigXML::BlindCT);
    // Upper and lower case are treated alike.
    QTest::newRow("full, upper case") << QVariant("FULL") << int(ConfigXML::FullCT);
    QTest::newRow("talk first") << QVariant("talkfirst") << int(ConfigXML::TalkFirstCT);
    QTest::newRow("unknown text") << QVariant("consultative") << int(ConfigXML::NoCT);
    // The text is not trimmed: one blank in front is enough to make it unknown.
    QTest::newRow("blank around") << QVariant(" blind") << int(ConfigXML::NoCT);
    // A number is not taken as the value of a kind; it is just another unknown text.
    QTest::newRow("a number") << QVariant(2) << int(ConfigXML::NoCT);
    QTest::newRow("absent") << QVariant() << int(ConfigXML::NoCT);
}

void TestConfigXML::transferType()
{
    QFETCH(QVariant, text);
    QFETCH(int, kind);
    Values values;
    // The "absent" row leaves id 113 out of the map instead of storing an invalid value under it.
    if (text.isValid())
        values.insert(113, text);
    const auto account = accountWith(values);
    QCOMPARE(ConfigXML(account.get()).callTransferType(), kind);
}

void TestConfigXML::valuesAndKeywords()
{
    // The same kind of value arrives in several forms: 175 as the number 7, 254 as the text "12",
    // which must be read as 12, and 255 as a text with no number in it.
    const auto account =
        accountWith({{175, 7}, {254, QStringLiteral("12")}, {255, QStringLiteral("many")},
                     {194, QStringLiteral("(Contractor)")}});
    ConfigXML config(account.get());
    QCOMPARE(config.config175Value(), 7);
    QCOMPARE(config.config254Value(), 12);
    // A value that is no number gives 0.
    QCOMPARE(config.config255Value(), 0);
    // A single configured text becomes a list with one entry, brackets included.
    QCOMPARE(config.contactsNameReplaceKeywords(), QStringList{QStringLiteral("(Contractor)")});
}

void TestConfigXML::banner_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("webPop");
    QTest::addColumn<QString>("url");
    // The addresses and heights are configured in this row as well. With both switches off the
    // height must still be 0 and no loader is made.
    QTest::newRow("none") << false << false << 0 << false << QString();
    // Ids 462 and 418 are both on, and the first takes everything: the height 90 from 465, the
    // address from 464, and a web pop as its loader.
    QTest::newRow("first wins") << true << true << 90 << true << "https://banner.lumeris.test/a";
    // With 462 off the second set is used: the height from 420, the address from 419, and a plain
    // action.
    QTest::newRow("second only") << false << true << 60 << false << "https://banner.lumeris.test/b";
}

void TestConfigXML::banner()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(int, height);
    QFETCH(bool, webPop);
    QFETCH(QString, url);
    // Only the two switches change from row to row. One height is a number and the other the text
    // "60", so both forms are read.
    const auto account = accountWith({{462, first},
                                      {464, QStringLiteral("https://banner.lumeris.test/a")},
                                      {465, 90},
                                      {418, second},
                                      {419, QStringLiteral("https://banner.lumeris.test/b")},
                                      {420, QStringLiteral("60")}});
    ConfigXML config(account.get());
    QCOMPARE(config.bannerHeight(), height);
    // The cast of a null loader gives null again, so the row without a banner needs no case of its
    // own here.
    auto *loader = qobject_cast<UiAction *>(config.bannerUrlLoader());
    QCOMPARE(loader != nullptr, first || second);
    // Nothing is left to check without a loader, and the calls below would use a null pointer.
    if (!loader)
        return;
    QCOMPARE(qobject_cast<WebPopAction *>(loader) != nullptr, webPop);
    QCOMPARE(loader->fillsPlaceholder(), webPop);
    // Being the parent, the configuration deletes the loader; the test must not.
    QCOMPARE(loader->parent(), &config);
    // Triggered once while the switches were made.
    QCOMPARE(loader->triggerCount(), 1);
    // The web pop adds its query items to the configured address.
    QCOMPARE(loader->url().adjusted(QUrl::RemoveQuery), QUrl(url));
    // Only the web pop adds a query. The plain action keeps the configured address as it is.
    QCOMPARE(loader->url().hasQuery(), webPop);
}

void TestConfigXML::absentAddressIsNoWarning_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("resolved");
    QTest::newRow("none") << QString() << false << false;
    // Blanks alone count as no address, so they are passed over without a warning, like the empty
    // text.
    QTest::newRow("blank") << "  " << false << false;
    // An address that is there but not accepted differs from a missing one: it is warned about,
    // and the action ends with no valid address.
    QTest::newRow("local file") << "file:///etc/hosts" << true << false;
    QTest::newRow("web") << "https://hub.lumeris.test/" << false << true;
}

void TestConfigXML::absentAddressIsNoWarning()
{
    QFETCH(QString, address);
    QFETCH(bool, warned);
    QFETCH(bool, resolved);
    const auto account = accountWith({});
    // Made before the action, so that it collects whatever the action logs from its constructor
    // on.
    MemoryLogAppender log;
    WebPopAction hub(address, true, account.get(), nullptr, nullptr);
    hub.trigger();
    bool warning = false;
    // Looks only at entries of level 3 and up that come from UiAction.cpp, so messages of other
    // parts cannot turn the result.
    for (const LogEntry &entry : log.entries())
        warning = warning || (entry.level >= 3 && entry.file.endsWith(QLatin1String("UiAction.cpp")));
    QCOMPARE(warning, warned);
    QCOMPARE(hub.url().isValid(), resolved);
}

void TestConfigXML::liveSwitchFollowsTheCore()
{
    const auto account = accountWith({});
    // Set before the ConfigXML is made, so the first check shows that it takes over the current
    // value and does not wait for a change.
    account->liveSwitch()->setValue(true);
    ConfigXML config(account.get());
    QVERIFY(config.featureFlag());

    QSignalSpy changed(&config, &ConfigXML::featureFlagChanged);
    // Setting the value it already has is silent. The only announcement counted comes from the
    // core's own change to false.
    config.setFeatureFlag(true);
    QCOMPARE(changed.count(), 0);
    account->liveSwitch()->setValue(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().value(0).toBool(), false);
    QVERIFY(!config.featureFlag());
}

void TestConfigXML::laterConfigurationChangesAreNotFollowed()
{
    const auto account = accountWith({{12, true}, {124, false}});
    ConfigXML config(account.get());
    // One switch goes from on to off and the other from off to on, so neither a lost nor a gained
    // value can slip through. Both must read as they did when the ConfigXML was made.
    CoreControl::setConfigurationValue(12, false);
    CoreControl::setConfigurationValue(124, true);
    QVERIFY(config.presenceEnabled());
    QVERIFY(!config.audioCallsEnabled());
    // Core control is reached through static calls and belongs to no account, so the values
    // changed above are cleared at the end.
    CoreControl::reset();
}

QTEST_MAIN(TestConfigXML)
#include "tst_configxml.moc"
