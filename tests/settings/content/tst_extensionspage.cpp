/*
 * Tests the extensions page: the account options, the list of extensions with their detail lines,
 * and the mail integration switch. A test sets configuration, the core's extension list or the
 * simulated state of the plug-in, builds a page, flips a switch, and reads the result from the
 * core, the stores and the list of updater requests. Nearly all of that state is shared by the
 * whole process, so init prepares it before every data row and cleanup puts it back afterwards.
 * Some changes are made while a page is open, to see that the page follows.
 */
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreAccountRefresh.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreStartupControl.h"
#include "commscore/extensions/CoreExtension.h"
#include "commscore/extensions/CoreExtensionList.h"
#include "commscore/extensions/CoreIntegrationQueries.h"
#include "commscore/extensions/CoreMailIntegration.h"
#include "commscore/settings/CoreSettingsReport.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/MachineSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "settings/content/ExtensionsSettingsContent.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "tests/support/SignedInCore.h"

#include <QSignalSpy>
#include <QTest>

using namespace SettingsItemTextId;

namespace {

// Switched on by init before a page is built and cleared by cleanup, so both must use the same id.
constexpr int extensionsPageConfiguration = 364;

// One model with its extensions page, filled during construction from the configuration, stores
// and core state of that moment. Building a second one shows what a fresh fill makes of them,
// whatever position the first page's switches keep.
struct ExtensionsPage
{
    explicit ExtensionsPage(CoreAccount *account)
    {
        // Rebuild first, then look up. content stays null when the page is missing or carries
        // another kind of content.
        model.rebuildPages(SettingsContext::forAccount(account));
        page = model.findPage(SettingsPageType::Extensions);
        content = page ? qobject_cast<ExtensionsSettingsContent *>(page->content()) : nullptr;
    }
    // Gives the first match in section order, or null when the page lacks the item, as the account
    // option test expects for some rows. page must not be null.
    SettingsItem *item(int textId) const
    {
        for (SettingsSection *section : page->sections()) {
            if (SettingsItem *found = section->findItem(textId))
                return found;
        }
        return nullptr;
    }
    // Extension rows are child items of the ExtensionName item. The list is read anew on each
    // call, so it follows the core; without the column it is empty, and size checks fail instead
    // of crashing.
    QList<SettingsItem *> rows() const
    {
        SettingsItem *column = item(ExtensionName);
        return column ? column->childItems() : QList<SettingsItem *>();
    }
    // A row carries the extension's name as its description, so the names come out in row order.
    QStringList rowNames() const
    {
        QStringList names;
        for (SettingsItem *row : rows())
            names << row->description();
        return names;
    }

    // Declared before the model, which is given its address: members are built in this order and
    // destroyed in reverse, so the report outlives the model.
    CoreSettingsReport report;
    SettingsModel model{&report, nullptr};
    SettingsPage *page = nullptr;
    ExtensionsSettingsContent *content = nullptr;
};

// Adds an extension with its details filled in, so that its detail lines have text to show. It
// goes to the end of the core's shared list, and an open page gets a row for it. The returned
// pointer is for use until that list is cleared.
CoreExtension *addExtension(const QString &name, bool needsAccount = false)
{
    auto *extension = new CoreExtension(name);
    extension->setDetails(true, QStringLiteral("2.1"), QStringLiteral("Example Works"), QStringLiteral("board.ext"));
    extension->setNeedsAccount(needsAccount);
    CoreExtensionList::instance()->append(extension);
    return extension;
}

// Gives an invalid QVariant when nothing is stored, which converts to false or to empty text.
QVariant storedGlobal(int id)
{
    return CoreSettingsStore::open(CoreSettingsStore::GlobalScope).read(GlobalSettingKey(id), QVariant());
}

// Tells whether the confirmed plug-in record was noted in machine setting 4. A missing setting
// counts as not yet confirmed.
bool registrationChecked()
{
    return CoreSettingsStore::open(CoreSettingsStore::MachineScope)
        .read(MachineSettingKey(4), false)
        .toBool();
}

} // namespace

// init and cleanup surround every data row, not just every test function, so rows do not see each
// other's settings, extensions or updater requests.
class TestExtensionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void accountOptionsByConfiguration_data();
    void accountOptionsByConfiguration();
    void accountExtensionsNeedTheirConfiguration_data();
    void accountExtensionsNeedTheirConfiguration();
    void rowsFollowTheCoreList();
    void extensionSwitchRoundTrip();
    void integrationToggleErrors_data();
    void integrationToggleErrors();
    void registrationIsRequestedUntilRegistered();
    void registrationCheckRunsUntilConfirmed();
    void becomingActiveTurnsAnUnregisteredIntegrationOff();
    void sourceDefaultForManagedExtensions_data();
    void sourceDefaultForManagedExtensions();

private:
    // One account serves the whole run; cleanup resets its user settings 67 and 68 and its mail
    // integration.
    SignedInCore m_core{QStringLiteral("extensions@lumeris.test"), QStringLiteral("Extensions Tester")};
};

void TestExtensionsPage::initTestCase()
{
    // Configuration is cleared before the sign-in, and the contents are registered before the
    // first page is built.
    CoreControl::reset();
    QVERIFY(m_core.start());
    registerSettingsContents();
}

void TestExtensionsPage::init()
{
    // Set before the test body runs, since the page is built there from the configuration.
    CoreControl::setConfigurationValue(extensionsPageConfiguration, true);
    // An updater that cannot run: requests are recorded, none succeeds.
    CoreStartupControl::setUpdaterProgram(QStringLiteral("/nonexistent/upkeeper"));
}

void TestExtensionsPage::cleanup()
{
    // An invalid value clears an entry, so a row that sets nothing really runs without these
    // configurations.
    for (const int id : {extensionsPageConfiguration, 365, 459, 225, 416, 12})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    for (const int id : {59, 60, 83})
        global.remove(GlobalSettingKey(id));
    // Were this left set, a later switch-on would take the registration check as done and send no
    // query.
    CoreSettingsStore::open(CoreSettingsStore::MachineScope).remove(MachineSettingKey(4));
    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    for (const int id : {67, 68})
        user.remove(UserSettingKey(id));
    CoreExtensionList::instance()->clear();
    CoreIntegrationQueries::reset();
    // The request tests compare the complete list of updater runs, so requests from an earlier row
    // must not remain in it.
    CoreStartupControl::resetStartup();
    CoreMailIntegration *integration = CoreMailIntegration::of(m_core.account());
    // The failure settings are cleared first, because prepare() and enable() would otherwise still
    // be made to fail. The integration ends up prepared and off, as integrationToggleErrors
    // expects at its start.
    integration->setPrepareFails(false);
    integration->setEnableFails(false);
    integration->prepare();
    integration->enable(false);
}

void TestExtensionsPage::accountOptionsByConfiguration_data()
{
    // configurations are switched on before the page is built; switches names the options that
    // must then be there. An option that is not listed must be missing.
    QTest::addColumn<QList<int>>("configurations");
    QTest::addColumn<QList<int>>("switches");

    QTest::newRow("none") << QList<int>{} << QList<int>{};
    QTest::newRow("option A") << QList<int>{225} << QList<int>{ExtensionsAccountOptionA};
    // Option B needs both of its configurations.
    QTest::newRow("option B half") << QList<int>{416} << QList<int>{};
    QTest::newRow("option B") << QList<int>{416, 12} << QList<int>{ExtensionsAccountOptionB};
    QTest::newRow("both") << QList<int>{225, 416, 12}
                          << QList<int>{ExtensionsAccountOptionA, ExtensionsAccountOptionB};
}

void TestExtensionsPage::accountOptionsByConfiguration()
{
    QFETCH(QList<int>, configurations);
    QFETCH(QList<int>, switches);
    // Has to happen before the page is built below, as the options are looked for right after its
    // construction.
    for (const int id : configurations)
        CoreControl::setConfigurationValue(id, true);
    ExtensionsPage extensions(m_core.account());
    QVERIFY(extensions.content);
    // Checks presence and absence alike: with 416 alone neither option may appear, with 416 and 12
    // just option B.
    for (const int textId : {ExtensionsAccountOptionA, ExtensionsAccountOptionB})
        QCOMPARE(extensions.item(textId) != nullptr, switches.contains(textId));

    // Each option is the account's user setting, both ways.
    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    // The keys run against the order of the options: A is stored under 68 and B under 67.
    const QList<QPair<int, int>> keys{{ExtensionsAccountOptionA, 68}, {ExtensionsAccountOptionB, 67}};
    for (const auto &[textId, key] : keys) {
        SettingsItem *item = extensions.item(textId);
        // An option left out by this row has no switch to try; its absence was checked above.
        if (!item)
            continue;
        // Takes the stored value as the start and goes both ways. From false: writing true to the
        // store must turn the switch on, then setOn(false) must bring the store back to false.
        const bool stored = user.read(UserSettingKey(key), false).toBool();
        QCOMPARE(item->isOn(), stored);
        user.write(UserSettingKey(key), !stored);
        QTRY_COMPARE(item->isOn(), !stored);
        item->setOn(stored);
        // The fallback is the opposite of the expected value, so a key that was removed instead of
        // written fails the comparison.
        QCOMPARE(user.read(UserSettingKey(key), !stored).toBool(), stored);
    }
}

void TestExtensionsPage::accountExtensionsNeedTheirConfiguration_data()
{
    // Both rows add the same two extensions; configuration 459 decides whether the one that needs
    // an account is listed.
    QTest::addColumn<bool>("accountConfiguration");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("without 459") << false << QStringList{"Plain"};
    QTest::newRow("with 459") << true << QStringList{"Plain", "For the account"};
}

void TestExtensionsPage::accountExtensionsNeedTheirConfiguration()
{
    QFETCH(bool, accountConfiguration);
    QFETCH(QStringList, listed);
    CoreControl::setConfigurationValue(459, accountConfiguration);
    addExtension(QStringLiteral("Plain"));
    CoreExtension *forAccount = addExtension(QStringLiteral("For the account"), true);
    // Switched off before the page is built, so that turning it on below is a real change.
    forAccount->setState(CoreExtension::Off);
    ExtensionsPage extensions(m_core.account());
    QCOMPARE(extensions.rowNames(), listed);
    // Without the configuration there is just one row, and the access to row 1 below would be out
    // of range.
    if (!accountConfiguration)
        return;
    // Turning an account's extension on has the account read its state again.
    CoreAccountRefresh *refresh = CoreAccountRefresh::of(m_core.account());
    const int before = refresh->refreshCount();
    // Rows keep the order of the core's list, so index 1 is the extension added second.
    SettingsItem *row = extensions.rows().at(1);
    QVERIFY(!row->isOn());
    row->setOn(true);
    // Compared with the count from before, because the account may already have refreshed earlier.
    // Exactly one refresh may come from the switch.
    QCOMPARE(refresh->refreshCount(), before + 1);
    QCOMPARE(forAccount->state(), int(CoreExtension::On));
}

void TestExtensionsPage::rowsFollowTheCoreList()
{
    // The page is built while the list is still empty, so every row below has to arrive through
    // changes of the core's list.
    ExtensionsPage extensions(m_core.account());
    SettingsItem *none = extensions.item(NoExtensions);
    QVERIFY(none);
    QVERIFY(!none->description().isEmpty());
    QSignalSpy noneChanged(none, &SettingsItem::descriptionChanged);

    // Names and details from outside stay as they are, however long or
    // marked up; the page stays one switch per extension.
    const QString longName(10000, QLatin1Char('n'));
    addExtension(QStringLiteral("<b>Bold</b> & <i>board</i>"));
    addExtension(longName);
    // Two special names and 198 numbered ones make 200 rows. Numbering starts at 0, so the last
    // row, index 199, is "Extension 197".
    for (int i = 0; i < 198; ++i)
        addExtension(QStringLiteral("Extension %1").arg(i));
    const QList<SettingsItem *> rows = extensions.rows();
    QCOMPARE(rows.size(), 200);
    QCOMPARE(rows.at(0)->description(), QStringLiteral("<b>Bold</b> & <i>board</i>"));
    QCOMPARE(rows.at(1)->description(), longName);
    QCOMPARE(rows.at(199)->description(), QStringLiteral("Extension 197"));
    // The note that nothing is installed is gone, and said so once.
    QVERIFY(none->description().isEmpty());
    // The description changes with the first extension; the 199 that follow must not report it
    // again.
    QCOMPARE(noneChanged.count(), 1);

    const QList<SettingsItem *> lines = rows.at(0)->childItems();
    // Four lines per extension: whether it is enabled, followed by three attributes. Their order
    // is checked through the ids below.
    QCOMPARE(lines.size(), 4);
    QList<int> ids;
    for (SettingsItem *line : lines) {
        ids << line->textId();
        QVERIFY(!line->description().isEmpty());
        // A detail line leads to the same extension as its row, so code that gets either item can
        // find the extension.
        QCOMPARE(ExtensionsSettingsContent::extensionOf(line), ExtensionsSettingsContent::extensionOf(rows.at(0)));
    }
    QCOMPARE(ids, (QList<int>{ExtensionEnabledLine, ExtensionAttributeFirst, ExtensionAttributeSecond,
                              ExtensionAttributeThird}));

    // A row whose extension the core dropped names nothing.
    CoreExtensionList::instance()->clear();
    QVERIFY(!ExtensionsSettingsContent::extensionOf(rows.at(0)));
    QVERIFY(rows.at(0)->description().isEmpty());
}

void TestExtensionsPage::extensionSwitchRoundTrip()
{
    CoreExtension *extension = addExtension(QStringLiteral("Board"));
    ExtensionsPage extensions(m_core.account());
    QCOMPARE(extensions.rows().size(), 1);
    SettingsItem *row = extensions.rows().first();
    QVERIFY(row->isOn());
    SettingsItem *line = row->childItems().at(1);
    QSignalSpy lineChanged(line, &SettingsItem::descriptionChanged);

    row->setOn(false);
    QCOMPARE(extension->state(), int(CoreExtension::Off));
    QVERIFY(!row->isOn());
    row->setOn(true);
    QCOMPARE(extension->state(), int(CoreExtension::On));

    // An extension the core keeps on brings its switch back.
    extension->setLocked(true);
    row->setOn(false);
    QCOMPARE(extension->state(), int(CoreExtension::On));
    QVERIFY(row->isOn());

    // New details reach the detail lines.
    lineChanged.clear();
    extension->setDetails(false, QStringLiteral("3.0"), QStringLiteral("Other Works"), QStringLiteral("b.ext"));
    QCOMPARE(lineChanged.count(), 1);
    // The line may hold a label around the version, so the text is searched for it and not
    // compared as a whole.
    QVERIFY(lineChanged.first().at(0).toString().contains(QStringLiteral("3.0")));
}

void TestExtensionsPage::integrationToggleErrors_data()
{
    // The first three columns and registered set the scene; errorId and enabled are what is
    // expected. A missing mail client has an error of its own, while the other failures share one.
    QTest::addColumn<bool>("hostAvailable");
    QTest::addColumn<bool>("prepareFails");
    QTest::addColumn<bool>("enableFails");
    QTest::addColumn<int>("errorId");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("registered");

    QTest::newRow("no mail client") << false << false << false << int(MailIntegrationHostMissing) << false << true;
    QTest::newRow("not ready") << true << true << false << int(MailIntegrationFailed) << false << true;
    QTest::newRow("enabling fails") << true << false << true << int(MailIntegrationFailed) << false << true;
    QTest::newRow("works") << true << false << false << int(NoError) << true << true;
    // The updater cannot register the plug-in: the integration is on, but
    // the switch says that it does not work yet.
    QTest::newRow("registration fails") << true << false << false << int(MailIntegrationFailed) << true << false;
}

void TestExtensionsPage::integrationToggleErrors()
{
    QFETCH(bool, hostAvailable);
    QFETCH(bool, prepareFails);
    QFETCH(bool, enableFails);
    QFETCH(int, errorId);
    QFETCH(bool, enabled);
    QFETCH(bool, registered);
    // The state of the host, the plug-in and the integration is in place before the page is built
    // and the switch is turned.
    CoreIntegrationQueries::setHostAvailable(hostAvailable);
    CoreIntegrationQueries::setPluginRegistered(registered);
    CoreMailIntegration *integration = CoreMailIntegration::of(m_core.account());
    integration->setPrepareFails(prepareFails);
    integration->setEnableFails(enableFails);
    ExtensionsPage extensions(m_core.account());
    SettingsItem *toggle = extensions.item(MailIntegration);
    QVERIFY(toggle);
    // Starts off in every row, because cleanup left the integration disabled.
    QVERIFY(!toggle->isOn());
    QCOMPARE(toggle->childCount(), 1);

    toggle->setOn(true);
    QCOMPARE(toggle->errorTextId(), errorId);
    // An error text must be there exactly when an error id is set.
    QCOMPARE(toggle->errorText().isEmpty(), errorId == NoError);
    QCOMPARE(integration->isEnabled(), enabled);
    // The switch keeps the user's position whatever the outcome...
    QVERIFY(toggle->isOn());
    // Setting 83 records what the user asked for, so it is true in the failing rows too.
    QCOMPARE(storedGlobal(83).toBool(), true);
    // ... and the next fill shows what the core holds.
    ExtensionsPage again(m_core.account());
    QVERIFY(again.item(MailIntegration));
    // A fresh fill needs both conditions. In the row "registration fails" the integration is
    // enabled but not registered, so the first page shows on and this one off; in "works" both
    // show on.
    QCOMPARE(again.item(MailIntegration)->isOn(), enabled && registered);
}

void TestExtensionsPage::registrationIsRequestedUntilRegistered()
{
    ExtensionsPage extensions(m_core.account());
    SettingsItem *toggle = extensions.item(MailIntegration);
    QVERIFY(toggle);
    // Two switch-ons with a switch-off between them. The list below holds two requests, so
    // switching off sends none.
    toggle->setOn(true);
    toggle->setOn(false);
    toggle->setOn(true);
    // Every switch-on of an unregistered integration asks the updater, and
    // only with its fixed request.
    QCOMPARE(CoreStartupControl::updaterRuns(),
             (QStringList{ExtensionsSettingsContent::registrationRequest(),
                          ExtensionsSettingsContent::registrationRequest()}));
    QVERIFY(ExtensionsSettingsContent::registrationRequest().startsWith(QLatin1String("--handle_plugin_settings ")));
    // Whether the plug-in is recorded is not asked as long as it is not registered.
    QVERIFY(CoreIntegrationQueries::registrationQueries().isEmpty());

    // An updater that carries the request out registers the plug-in.
    CoreStartupControl::setUpdaterProgram(QStringLiteral("/bin/true"));
    toggle->setOn(false);
    toggle->setOn(true);
    QVERIFY(CoreIntegrationQueries::pluginRegistered());
}

void TestExtensionsPage::registrationCheckRunsUntilConfirmed()
{
    // Registered from the start, so a switch-on skips the registration request and goes on to the
    // check of the record.
    CoreIntegrationQueries::setPluginRegistered(true);
    ExtensionsPage extensions(m_core.account());
    SettingsItem *toggle = extensions.item(MailIntegration);
    QVERIFY(toggle);

    // Not recorded: the record request goes out, and the check stays due.
    toggle->setOn(true);
    QCOMPARE(CoreStartupControl::updaterRuns(), QStringList{ExtensionsSettingsContent::recordRequest()});
    // The running counts: the first switch-on makes one query and one record request. The second
    // makes query 2, which is confirmed and stored. The third adds neither, so it ends at 2
    // queries and 1 request.
    QCOMPARE(CoreIntegrationQueries::registrationQueries().size(), 1);
    // The query names the plug-in by a longer path, of which just the end is fixed; the slash
    // makes sure that the match starts at a whole path component.
    QVERIFY(CoreIntegrationQueries::registrationQueries().first().endsWith(
        QLatin1Char('/') + ExtensionsSettingsContent::pluginRelativePath()));
    QVERIFY(!registrationChecked());

    // Confirmed: stored once, then neither asked nor requested again.
    CoreIntegrationQueries::setPluginRecorded(true);
    toggle->setOn(false);
    toggle->setOn(true);
    QVERIFY(registrationChecked());
    QCOMPARE(CoreIntegrationQueries::registrationQueries().size(), 2);
    toggle->setOn(false);
    toggle->setOn(true);
    QCOMPARE(CoreIntegrationQueries::registrationQueries().size(), 2);
    QCOMPARE(CoreStartupControl::updaterRuns().size(), 1);
}

void TestExtensionsPage::becomingActiveTurnsAnUnregisteredIntegrationOff()
{
    CoreIntegrationQueries::setPluginRegistered(true);
    CoreMailIntegration *integration = CoreMailIntegration::of(m_core.account());
    // Enabled in the core before the page exists, so the page has to pick the state up when it is
    // filled.
    QVERIFY(integration->enable(true));
    ExtensionsPage extensions(m_core.account());
    SettingsItem *toggle = extensions.item(MailIntegration);
    QVERIFY(toggle);
    // Enabled and registered: shown on, and it stays on when shown.
    QVERIFY(toggle->isOn());
    extensions.model.activatePage(SettingsPageType::Extensions);
    QVERIFY(extensions.content->isActive());
    QVERIFY(toggle->isOn());

    // The registration went away meanwhile: showing the page again turns
    // the integration off, stored.
    extensions.model.activatePage(SettingsPageType::Advanced);
    QVERIFY(!extensions.content->isActive());
    // Changed while the page is not active; the effect is checked after the page has been
    // activated again.
    CoreIntegrationQueries::setPluginRegistered(false);
    extensions.model.activatePage(SettingsPageType::Extensions);
    QVERIFY(!toggle->isOn());
    QVERIFY(!integration->isEnabled());
    QCOMPARE(storedGlobal(83).toBool(), false);
}

void TestExtensionsPage::sourceDefaultForManagedExtensions_data()
{
    // An invalid QVariant in stored means that setting 60 is left unset, and in expected that it
    // is still unset afterwards.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("managed, empty") << ExtensionsSettingsContent::managedSourceText() << QVariant()
                                    << QVariant(ExtensionsSettingsContent::defaultSourceText());
    QTest::newRow("managed, set") << ExtensionsSettingsContent::managedSourceText() << QVariant("own")
                                  << QVariant("own");
    QTest::newRow("other source") << QStringLiteral("user") << QVariant() << QVariant();
}

void TestExtensionsPage::sourceDefaultForManagedExtensions()
{
    QFETCH(QString, source);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    // Configuration 365 carries a text here, not a switch. It and the stored value must be in
    // place before the page is built, because the default is filled in without any action on the
    // page.
    CoreControl::setConfigurationValue(365, source);
    // Writing an invalid value is avoided, so the setting is truly missing in the rows that test
    // the empty case.
    if (stored.isValid())
        CoreSettingsStore::open(CoreSettingsStore::GlobalScope).write(GlobalSettingKey(60), stored);
    ExtensionsPage extensions(m_core.account());
    QVERIFY(extensions.content);
    // Compared as text, so a missing setting and an invalid expected value are both empty. For the
    // managed source the default fills an empty setting, while "own" is left alone.
    QCOMPARE(storedGlobal(60).toString(), expected.toString());
}

// The moc include that follows has to stay in this source file, because the Q_OBJECT class is
// defined here.
QTEST_MAIN(TestExtensionsPage)
#include "tst_extensionspage.moc"
