// The presence provider integration: registry entries in both views, saving
// and restoring the user's default provider, and the gateway build swap.

#include "app/wiring/ImProviderIntegration.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/MachineSettingKey.h"
#include "commscore/settings/StoredSettingKey.h"
#include "platform/Registry.h"

#include <QTest>

namespace {

// Cases drive ImProviderIntegration against a registry kept in a temporary folder and a program
// folder where small text files take the place of the gateway programs. The helpers set up the
// inputs (Outlook version, default provider, files), makeIntegration() supplies a runner that
// records launches instead of making them, and the results are read back from the registry, the
// machine settings, the files and m_runs. Registry folder and machine settings outlast a case, so
// init() clears them each time; otherwise a provider saved by one case could show up in another.
const std::string providersKey = "SOFTWARE\\IM Providers";

QString defaultProvider()
{
    std::string value;
    // A missing value leaves the string empty, so callers see an empty name when no default
    // provider is set.
    Registry::readString(Registry::Root::CurrentUser, Registry::View::Default, providersKey,
                         ImProviderIntegration::defaultProviderValueName().toStdString(), value);
    return QString::fromStdString(value);
}

void setDefaultProvider(const QString &name)
{
    Registry::setString(Registry::Root::CurrentUser, Registry::View::Default, providersKey,
                        ImProviderIntegration::defaultProviderValueName().toStdString(), name.toStdString());
}

void setOutlookVersion(const QString &version)
{
    // The version is the unnamed default value of CurVer, hence the empty value name; its text
    // carries the number at the end, as in Outlook.Application.16.
    Registry::setString(Registry::Root::ClassesRoot, Registry::View::Default, "Outlook.Application\\CurVer",
                        std::string(), version.toStdString());
}

QVariant storedSetting(int id)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    // The invalid default lets a caller tell a setting never stored from one stored with an empty
    // text.
    return scope.read(MachineSettingKey(id), QVariant());
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // The marker keeps an absent file apart from an empty one in a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_ImProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void enableWritesProviderValuesInBothViews_data();
    void enableWritesProviderValuesInBothViews();
    void disableRemovesProviderKeys();
    void enablingTwiceThenDisablingRestoresTheOriginalProvider();
    void noDefaultProviderSavesAndRestoresNothing();
    void oldVersionRemovesNewBuild();
    void gatewaySwap_data();
    void gatewaySwap();
    void gatewayRunsWithRegistrationArgument();

private:
    ImProviderIntegration makeIntegration(bool is64Bit = true);

    QTemporaryDir m_registryDir;
    QScopedPointer<QTemporaryDir> m_programDir;
    QStringList m_runs;
};

void tst_ImProvider::initTestCase()
{
    QVERIFY(m_registryDir.isValid());
    // Set before the first init(), which already removes registry keys; otherwise those removals
    // would not go to the temporary folder.
    qputenv("LUMERIS_REGISTRY_DIR", m_registryDir.path().toLocal8Bit());
}

void tst_ImProvider::init()
{
    for (const auto root : {Registry::Root::CurrentUser, Registry::Root::LocalMachine, Registry::Root::ClassesRoot}) {
        // The 64-bit view is enough: the 32-bit one lies below it under WOW6432Node. The keys are
        // written as SOFTWARE, so this counts on names matching regardless of case, as in the
        // Windows registry.
        Registry::removeKey(root, Registry::View::Bits64, "Software");
        Registry::removeKey(root, Registry::View::Bits64, "Outlook.Application");
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    scope.write(MachineSettingKey(ImProviderIntegration::savedProviderSetting), QVariant());
    scope.write(MachineSettingKey(ImProviderIntegration::integrationStateSetting), QVariant());
    // Resetting the pointer deletes the previous folder with its gateway files. Only the plugin
    // directory is made here, so a case that needs a gateway run must write dudorirodo.exe itself.
    m_programDir.reset(new QTemporaryDir);
    QVERIFY(QDir(m_programDir->path()).mkpath(QStringLiteral("plugins/Outlook")));
    m_runs.clear();
}

ImProviderIntegration tst_ImProvider::makeIntegration(bool is64Bit)
{
    ImProviderIntegration integration(m_programDir->path());
    integration.set64BitSystem(is64Bit);
    // The lambda captures the test object, not the integration, so it stays valid when the
    // integration is returned by value.
    integration.setGatewayRunner([this](const QString &program, const QStringList &arguments) {
        // Only the file name is recorded, because the path differs with each temporary folder; a
        // run reads like "dudorirodo.exe /regserver".
        m_runs << QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        // Registering the gateway makes the client the default provider, as the real one does.
        if (arguments == QStringList{QStringLiteral("/regserver")})
            setDefaultProvider(ImProviderIntegration::providerName());
        return true;
    });
    return integration;
}

void tst_ImProvider::enableWritesProviderValuesInBothViews_data()
{
    QTest::addColumn<bool>("is64Bit");
    QTest::newRow("64-bit system") << true;
    QTest::newRow("32-bit system") << false;
}

void tst_ImProvider::enableWritesProviderValuesInBothViews()
{
    QFETCH(bool, is64Bit);
    setOutlookVersion(QStringLiteral("Outlook.Application.16"));
    makeIntegration(is64Bit).configureOutlookIntegration(true);

    const std::string key = "SOFTWARE\\IM Providers\\Lumeris";
    QVERIFY(Registry::keyExists(Registry::Root::LocalMachine, Registry::View::Bits32, key));
    QCOMPARE(Registry::keyExists(Registry::Root::LocalMachine, Registry::View::Bits64, key), is64Bit);
    // The 32-bit view really is the redirected key.
    QVERIFY(Registry::keyExists(Registry::Root::LocalMachine, Registry::View::Bits64,
                                "SOFTWARE\\WOW6432Node\\IM Providers\\Lumeris"));
    // A 32-bit system has one view to check; reading the values in the 64-bit view would fail
    // there, as the key was not written.
    const QList<Registry::View> views = is64Bit ? QList<Registry::View>{Registry::View::Bits32, Registry::View::Bits64}
                                                : QList<Registry::View>{Registry::View::Bits32};
    for (const auto view : views) {
        std::string value;
        QVERIFY(Registry::readString(Registry::Root::LocalMachine, view, key, "FriendlyName", value));
        QCOMPARE(QString::fromStdString(value), ImProviderIntegration::friendlyName());
        QVERIFY(Registry::readString(Registry::Root::LocalMachine, view, key, "GUID", value));
        QCOMPARE(QString::fromStdString(value), ImProviderIntegration::gatewayClassId());
        QVERIFY(Registry::readString(Registry::Root::LocalMachine, view, key, "ProcessName", value));
        QCOMPARE(QString::fromStdString(value), QStringLiteral("dudorirodo.exe"));
    }
    QCOMPARE(storedSetting(ImProviderIntegration::integrationStateSetting).toString(),
             ImProviderIntegration::enabledText());
}

void tst_ImProvider::disableRemovesProviderKeys()
{
    setOutlookVersion(QStringLiteral("Outlook.Application.15"));
    auto integration = makeIntegration(true);
    integration.configureOutlookIntegration(true);
    const std::string key = "SOFTWARE\\IM Providers\\Lumeris";
    // Written by hand, so that the check for the per-user key has something to see removed.
    Registry::setString(Registry::Root::CurrentUser, Registry::View::Default, key, "ProcessName", "x");
    integration.configureOutlookIntegration(false);
    QVERIFY(!Registry::keyExists(Registry::Root::LocalMachine, Registry::View::Bits32, key));
    QVERIFY(!Registry::keyExists(Registry::Root::LocalMachine, Registry::View::Bits64, key));
    QVERIFY(!Registry::keyExists(Registry::Root::CurrentUser, Registry::View::Default, key));
    QCOMPARE(storedSetting(ImProviderIntegration::integrationStateSetting).toString(),
             ImProviderIntegration::disabledText());
}

void tst_ImProvider::enablingTwiceThenDisablingRestoresTheOriginalProvider()
{
    setOutlookVersion(QStringLiteral("Outlook.Application.16"));
    // Without a gateway file no registration runs, and the default provider would stay
    // OtherMessenger throughout.
    QVERIFY(writeFile(m_programDir->path() + QStringLiteral("/plugins/Outlook/dudorirodo.exe"), "gateway"));
    setDefaultProvider(QStringLiteral("OtherMessenger"));
    auto integration = makeIntegration();

    integration.configureOutlookIntegration(true);
    QCOMPARE(defaultProvider(), ImProviderIntegration::providerName());
    // By now the client itself is the default provider. Saving that name would overwrite
    // OtherMessenger, and disabling would then restore the client, so the first saved name has to
    // survive.
    integration.configureOutlookIntegration(true);
    QCOMPARE(storedSetting(ImProviderIntegration::savedProviderSetting).toString(), QStringLiteral("OtherMessenger"));

    integration.configureOutlookIntegration(false);
    QCOMPARE(defaultProvider(), QStringLiteral("OtherMessenger"));
    QCOMPARE(m_runs, (QStringList{QStringLiteral("dudorirodo.exe /regserver"), QStringLiteral("dudorirodo.exe /regserver"),
                                  QStringLiteral("dudorirodo.exe /unregserver")}));
}

void tst_ImProvider::noDefaultProviderSavesAndRestoresNothing()
{
    setOutlookVersion(QStringLiteral("Outlook.Application.16"));
    auto integration = makeIntegration();
    // Passing false saves the present default provider and true restores it. With none set, the
    // save writes nothing and the restore has nothing to put back.
    integration.switchDefaultProvider(false);
    QVERIFY(!storedSetting(ImProviderIntegration::savedProviderSetting).isValid());
    integration.switchDefaultProvider(true);
    QCOMPARE(defaultProvider(), QString());
}

void tst_ImProvider::oldVersionRemovesNewBuild()
{
    // Version 14 is too old for the provider entries and the new build: the _2016 file is deleted,
    // while the old gateway stays and is still registered.
    setOutlookVersion(QStringLiteral("Outlook.Application.14"));
    const QString folder = m_programDir->path() + QStringLiteral("/plugins/Outlook/");
    QVERIFY(writeFile(folder + QStringLiteral("dudorirodo.exe"), "old"));
    QVERIFY(writeFile(folder + QStringLiteral("dudorirodo_2016.exe"), "new"));
    makeIntegration().configureOutlookIntegration(true);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("dudorirodo_2016.exe")));
    QCOMPARE(fileContent(folder + QStringLiteral("dudorirodo.exe")), QByteArray("old"));
    QVERIFY(!Registry::keyExists(Registry::Root::LocalMachine, Registry::View::Bits32,
                                 "SOFTWARE\\IM Providers\\Lumeris"));
    QCOMPARE(m_runs, QStringList{QStringLiteral("dudorirodo.exe /regserver")});
}

// Each row names which rename call fails and what the first run leaves: the content of
// dudorirodo.exe and whether dudorirodo_2016.exe is still there.
void tst_ImProvider::gatewaySwap_data()
{
    QTest::addColumn<int>("failingRename");  // 0 none, 1 moving aside, 2 moving the new build in
    QTest::addColumn<QByteArray>("gateway");
    QTest::addColumn<bool>("newBuildLeft");
    QTest::newRow("swap succeeds") << 0 << QByteArray("new") << false;
    QTest::newRow("moving aside fails") << 1 << QByteArray("old") << true;
    QTest::newRow("moving in fails") << 2 << QByteArray("old") << true;
}

void tst_ImProvider::gatewaySwap()
{
    QFETCH(int, failingRename);
    QFETCH(QByteArray, gateway);
    QFETCH(bool, newBuildLeft);
    const QString folder = m_programDir->path() + QStringLiteral("/plugins/Outlook/");
    QVERIFY(writeFile(folder + QStringLiteral("dudorirodo.exe"), "old"));
    QVERIFY(writeFile(folder + QStringLiteral("dudorirodo_2016.exe"), "new"));

    auto integration = makeIntegration();
    int renames = 0;
    integration.setRenameStep([&](const QString &from, const QString &to) {
        ++renames;
        // Counting starts at 1, so 0 never matches and all renames go through. Only the one
        // numbered call fails: with 2, the old build is set aside by call 1, call 2 is refused,
        // and a later rename that puts the old build back is let through.
        if (renames == failingRename)
            return false;
        return QFile::rename(from, to);
    });
    integration.selectGatewayBuild(QStringLiteral("Outlook.Application.16"));
    QCOMPARE(fileContent(folder + QStringLiteral("dudorirodo.exe")), gateway);
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("dudorirodo_2016.exe")), newBuildLeft);
    // No file set aside stays behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), newBuildLeft ? 2 : 1);

    // A second run finds no newer build (or retries the failed one).
    integration.setRenameStep([](const QString &from, const QString &to) { return QFile::rename(from, to); });
    integration.selectGatewayBuild(QStringLiteral("Outlook.Application.16"));
    // All rows end alike: after a success there is nothing left to swap and the new build stays;
    // after a failure the retry with working renames swaps it in.
    QCOMPARE(fileContent(folder + QStringLiteral("dudorirodo.exe")), QByteArray("new"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("dudorirodo.exe")});
}

void tst_ImProvider::gatewayRunsWithRegistrationArgument()
{
    auto integration = makeIntegration();
    integration.registerGateway(true);
    // No gateway file has been written yet, so there is nothing to run and no launch is recorded.
    QVERIFY(m_runs.isEmpty());
    QVERIFY(writeFile(m_programDir->path() + QStringLiteral("/plugins/Outlook/dudorirodo.exe"), "g"));
    integration.registerGateway(false);
    QCOMPARE(m_runs, QStringList{QStringLiteral("dudorirodo.exe /unregserver")});
}

QTEST_GUILESS_MAIN(tst_ImProvider)
#include "tst_improvider.moc"
