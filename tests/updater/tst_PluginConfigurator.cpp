/*
 * Runs the updater's plug-in options through upkeeperMain() and checks what they leave behind in
 * the registry, the options file and the gateway folder. init() gives each test its own registry
 * folder and an empty installation, and points the module path there, since the configurator finds
 * its files next to the running program. A test then writes the registry values that announce
 * Outlook or Lync, places gateway builds where needed, runs the updater and reads the result. The
 * last tests call the registry helpers directly.
 */
#include "tests/updater/TestPlatform.h"
#include "tests/updater/WideList.h"
#include "updater/PluginConfigurator.h"
#include "updater/UpkeeperEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using Root = Registry::Root;
using View = Registry::View;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString stringAt(View view, const std::string &key, const std::string &name)
{
    std::string value;
    return Registry::readString(Root::LocalMachine, view, key, name, value) ? QString::fromStdString(value)
                                                                              : QStringLiteral("<none>");
}

const std::string providerKey = "SOFTWARE\\IM Providers\\Lumeris";
const std::string lyncAppKey =
    "SOFTWARE\\Microsoft\\Office\\16.0\\Lync\\SessionManager\\Apps\\{B98F3D21-4C07-45E6-A1D9-62E8F0B37C14}";

} // namespace

class tst_PluginConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parseArguments_data();
    void parseArguments();
    void outlookSwapsAndRegistersTheGateway_data();
    void outlookSwapsAndRegistersTheGateway();
    void olderOutlookDropsTheNewerGateway();
    void failedSwapKeepsTheOlderGateway();
    void noOutlookChangesNothing();
    void featureFlagUpdateReportsItsWrite_data();
    void featureFlagUpdateReportsItsWrite();
    void lyncMenuEntry_data();
    void lyncMenuEntry();
    void keysAreCreatedUnderTheRootGiven();
    void removals();

private:
    void installGateways(bool older, bool newer);
    QString gateway() const { return m_install + "/plugins/Outlook/statusbridge.exe"; }
    QString newGateway() const { return m_install + "/plugins/Outlook/statusbridge_2016.exe"; }
    // The gateway program used here writes its own path and arguments to this file, which shows
    // whether and how often it was started.
    QString record() const { return m_install + "/plugins/Outlook/statusbridge.record"; }
    QString options() const { return m_install + "/instoptions.dat"; }
    // Puts a program name in front, because the arguments are taken as a whole command line whose
    // first entry is no option.
    int runUpdater(const QStringList &options)
    {
        return upkeeperMain(*m_platform, wideList(QStringList{"upkeeper"} + options));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_install;
    std::unique_ptr<TestPlatform> m_platform;
};

// The registry folder is inside the test's own temporary folder, so keys written by one test
// cannot decide the outcome of the next.
void tst_PluginConfigurator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("LUMERIS_REGISTRY_DIR", QFile::encodeName(m_dir->path() + "/registry"));
    m_install = m_dir->path() + "/Program Files/Lumeris";
    QVERIFY(QDir().mkpath(m_install + "/plugins/Outlook"));
    m_platform = std::make_unique<TestPlatform>();
    // The configurator works on the folder it runs from.
    m_platform->moduleFile = (m_install + "/upkeeper.exe").toStdWString();
}

void tst_PluginConfigurator::cleanup()
{
    m_platform.reset();
    m_dir.reset();
}

void tst_PluginConfigurator::installGateways(bool older, bool newer)
{
    // Two builds of the same stand-in, told apart by a tail of their own.
    const QByteArray program = contentOf(STATUSBRIDGE_PROGRAM);
    QVERIFY(!program.isEmpty());
    const QList<QPair<QString, QByteArray>> builds{{gateway(), "older build"}, {newGateway(), "newer build"}};
    for (int i = 0; i < 2; ++i) {
        if (!(i == 0 ? older : newer))
            continue;
        QFile file(builds[i].first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes after the end of a program image do not keep it from running, so both builds still
        // start while their contents differ.
        file.write(program + builds[i].second);
        file.close();
        // The configurator starts the gateway itself, which needs the execute permission.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

// The mode numbers are 0 for none, 1 for Outlook, 2 for Lync and 3 for a mere flag update; only
// the last sets a feature key.
void tst_PluginConfigurator::parseArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("featureKey");
    QTest::addColumn<QString>("menuName");

    QTest::newRow("outlook") << QStringList{"up", "--handle_plugin_settings", "--outlook"} << true << 1 << ""
                             << "";
    // Options match by their beginning, so extra characters at the end do no harm.
    QTest::newRow("longer outlook option") << QStringList{"up", "--outlookX"} << true << 1 << "" << "";
    // The quotes around the name belong to the argument itself and are dropped.
    QTest::newRow("lync with quoted name")
        << QStringList{"up", "--lync", "--menu_name=\"Call with Lumeris\""} << true << 2 << "" << "Call with Lumeris";
    // This option also begins with "--outlook", yet it has to give mode 3 and not 1, so the longer
    // name must take precedence.
    QTest::newRow("outlook flag update") << QStringList{"up", "--outlook_instOptUpdate"} << true << 3 << "OutlookAddin"
                                         << "";
    QTest::newRow("lync flag update") << QStringList{"up", "--lync_instOptUpdate"} << true << 3 << "Lync" << "";
    // The later option sets the mode, but the feature key of the earlier one remains, as --outlook
    // sets none.
    QTest::newRow("later wins") << QStringList{"up", "--lync_instOptUpdate", "--outlook"} << true << 1 << "Lync"
                                << "";
    QTest::newRow("capitals are no option") << QStringList{"up", "--OUTLOOK"} << true << 0 << "" << "";
    // A single entry stands in the program's place, so there is nothing to parse and the call
    // reports false.
    QTest::newRow("option alone") << QStringList{"--handle_plugin_settings"} << false << 0 << "" << "";
}

void tst_PluginConfigurator::parseArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, parsed);
    QFETCH(int, mode);
    QFETCH(QString, featureKey);
    QFETCH(QString, menuName);

    PluginConfigurator configurator;
    QCOMPARE(configurator.parseArguments(wideList(arguments)), parsed);
    QCOMPARE(int(configurator.mode()), mode);
    QCOMPARE(QString::fromStdWString(configurator.featureKey()), featureKey);
    QCOMPARE(QString::fromStdWString(configurator.menuName()), menuName);
}

void tst_PluginConfigurator::outlookSwapsAndRegistersTheGateway_data()
{
    QTest::addColumn<bool>("is64Bit");
    QTest::newRow("64-bit") << true;
    QTest::newRow("32-bit") << false;
}

void tst_PluginConfigurator::outlookSwapsAndRegistersTheGateway()
{
    QFETCH(bool, is64Bit);
    m_platform->nativeArchitecture = is64Bit ? ProcessorArchitecture::X64 : ProcessorArchitecture::X86;
    // The empty name means the key's default value. The number at its end is the Outlook version:
    // 16 takes the newer gateway, while 14, in a later test, keeps the older.
    QVERIFY(Registry::setString(Root::ClassesRoot, View::Bits64, "Outlook.Application\\CurVer", "",
                                "Outlook.Application.16"));
    installGateways(true, true);
    // Read before the run, because the swap moves this file over the older one.
    const QByteArray newer = contentOf(newGateway());

    QCOMPARE(runUpdater({"--handle_plugin_settings", "--outlook"}), 0);
    QVERIFY(!QFile::exists(newGateway()));
    QCOMPARE(contentOf(gateway()), newer);
    // Started with "-register" and waited for: its record is there already.
    QCOMPARE(contentOf(record()), QFile::encodeName(gateway()) + " -register\n");

    QCOMPARE(stringAt(View::Bits32, providerKey, "FriendlyName"), QString("QuorvaneIMApp"));
    QCOMPARE(stringAt(View::Bits32, providerKey, "ProcessName"), QString("statusbridge.exe"));
    QCOMPARE(stringAt(View::Bits32, providerKey, "GUID"), QString("{5A7C0E19-D246-4F83-9B1E-7C2D40A6F851}"));
    // The 32-bit view is written on both systems, the 64-bit view only where the system is 64-bit.
    QCOMPARE(stringAt(View::Bits64, providerKey, "ProcessName"),
             is64Bit ? QString("statusbridge.exe") : QString("<none>"));
    QVERIFY(contentOf(options()).contains("OutlookAddin=True"));

    // A second run finds no newer build and changes no file.
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--outlook"}), 0);
    QCOMPARE(contentOf(gateway()), newer);
    // The gateway is registered on each run, swapped or not, and its record grows by one line each
    // time.
    QCOMPARE(contentOf(record()).count("-register"), 2);
}

// Version 14 cannot use the newer build, so that file is deleted and the older one stays byte for
// byte. It is still registered and the feature flag is set, but no provider key is written in
// either view. The version is found although it stands in the 32-bit view here.
void tst_PluginConfigurator::olderOutlookDropsTheNewerGateway()
{
    QVERIFY(Registry::setString(Root::ClassesRoot, View::Bits32, "Outlook.Application\\CurVer", "",
                                "Outlook.Application.14"));
    installGateways(true, true);
    const QByteArray older = contentOf(gateway());
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--outlook"}), 0);
    QVERIFY(!QFile::exists(newGateway()));
    QCOMPARE(contentOf(gateway()), older);
    QVERIFY(QFile::exists(record()));
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Bits32, providerKey));
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Bits64, providerKey));
    QVERIFY(contentOf(options()).contains("OutlookAddin=True"));
}

void tst_PluginConfigurator::failedSwapKeepsTheOlderGateway()
{
    QVERIFY(Registry::setString(Root::ClassesRoot, View::Bits64, "Outlook.Application\\CurVer", "",
                                "Outlook.Application.16"));
    installGateways(true, true);
    const QByteArray older = contentOf(gateway());
    const QByteArray newer = contentOf(newGateway());
    // Makes the platform refuse to replace the file, as happens when a gateway is in use. The
    // updater still ends with 0, since a working gateway is in place.
    m_platform->replaceFails = true;
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--outlook"}), 0);
    // The older build still works and is still registered; the newer waits.
    QCOMPARE(contentOf(gateway()), older);
    QCOMPARE(contentOf(newGateway()), newer);
    QVERIFY(QFile::exists(record()));
}

void tst_PluginConfigurator::noOutlookChangesNothing()
{
    installGateways(true, true);
    // With no Outlook version in the registry the run ends with 1 before it touches a file: no
    // swap, no registration, no flag.
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--outlook"}), 1);
    QVERIFY(QFile::exists(newGateway()));
    QVERIFY(!QFile::exists(record()));
    QVERIFY(!QFile::exists(options()));

    // Without the gateway program the configuration fails after its entries.
    QVERIFY(Registry::setString(Root::ClassesRoot, View::Bits64, "Outlook.Application\\CurVer", "",
                                "Outlook.Application.16"));
    QVERIFY(QFile::remove(gateway()) && QFile::remove(newGateway()));
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--outlook"}), 1);
    // The provider entries and the flag are written before the gateway is started, and the failure
    // does not take them back.
    QVERIFY(Registry::keyExists(Root::LocalMachine, View::Bits32, providerKey));
    QVERIFY(contentOf(options()).contains("OutlookAddin=True"));
}

void tst_PluginConfigurator::featureFlagUpdateReportsItsWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("outlook") << "--outlook_instOptUpdate" << "OutlookAddin" << true << 0;
    QTest::newRow("lync") << "--lync_instOptUpdate" << "Lync" << true << 0;
    // The exit code has to follow the write itself: an option that was understood still ends with
    // 1 when the options file cannot be created.
    QTest::newRow("no folder to write in") << "--lync_instOptUpdate" << "Lync" << false << 1;
    QTest::newRow("no mode") << "" << "" << true << 1;
}

void tst_PluginConfigurator::featureFlagUpdateReportsItsWrite()
{
    QFETCH(QString, option);
    QFETCH(QString, key);
    QFETCH(bool, writable);
    QFETCH(int, exitCode);
    // The folder "gone" is not created, so the options file next to this module path cannot be
    // opened for writing.
    if (!writable)
        m_platform->moduleFile = (m_install + "/gone/upkeeper.exe").toStdWString();
    // Options the package wrote stay as they are.
    QFile existing(options());
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("[Features]\r\nLyncChecked=1\r\n");
    existing.close();
    QStringList arguments{"--handle_plugin_settings"};
    // An empty option is left out altogether, so that row runs with no mode and not with an empty
    // argument.
    if (!option.isEmpty())
        arguments << option;
    QCOMPARE(runUpdater(arguments), exitCode);
    // With the module path moved away, options() names a file the run did not use, so its content
    // is checked only in the writable rows.
    if (!key.isEmpty() && writable) {
        const QByteArray content = contentOf(options());
        // The new flag has to be added to the section the package wrote, not put in its place.
        QVERIFY(content.contains("LyncChecked=1"));
        QVERIFY(content.contains((key + "=True").toUtf8()));
    }
}

void tst_PluginConfigurator::lyncMenuEntry_data()
{
    QTest::addColumn<bool>("is64Bit");
    QTest::newRow("64-bit") << true;
    QTest::newRow("32-bit") << false;
}

void tst_PluginConfigurator::lyncMenuEntry()
{
    QFETCH(bool, is64Bit);
    m_platform->nativeArchitecture = is64Bit ? ProcessorArchitecture::X64 : ProcessorArchitecture::X86;
    // Both versions present: the newer one wins.
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits32, "SOFTWARE\\Microsoft\\Office\\15.0\\Lync\\InstallRoot",
                                "Path", "C:\\Office15"));
    // The two versions are announced differently, by a Path below InstallRoot and by
    // InstallationDirectory, and in different views. Both forms have to be found, and the entry
    // has to land below 16.0.
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, "SOFTWARE\\Microsoft\\Office\\16.0\\Lync",
                                "InstallationDirectory", "C:\\Office16"));
    // Each quote is removed, the inner ones as well, so the name becomes Call with Lumeris.
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--lync", "--menu_name=\"Call with \"Lumeris\"\""}), 0);

    const QString folder = m_install + "/";
    QList<View> views{View::Bits32};
    if (is64Bit)
        views << View::Bits64;
    for (View view : views) {
        QCOMPARE(stringAt(view, lyncAppKey, "Name"), QString("Call with Lumeris"));
        // The program path is quoted because it contains a blank and an argument follows; the icon
        // path stands alone and is not.
        QCOMPARE(stringAt(view, lyncAppKey, "Path"), "\"" + folder + "Lumeris.exe\" /lync");
        QCOMPARE(stringAt(view, lyncAppKey, "SmallIcon"), folder + "app_icon.ico");
        QCOMPARE(stringAt(view, lyncAppKey, "ExtensibleMenu"),
                 QString("MainWindowRightClick;ConversationWindowActions;ConversationWindowRightClick"));
        for (const char *name : {"ApplicationType", "SessionType"}) {
            Registry::Value value;
            QVERIFY(Registry::readValue(Root::LocalMachine, view, lyncAppKey, name, value));
            // The type is checked with the number, since a string value could leave the number at
            // zero as well.
            QCOMPARE(int(value.type), int(Registry::Value::Type::Dword));
            QCOMPARE(value.number, 0u);
        }
    }
    QCOMPARE(Registry::keyExists(Root::LocalMachine, View::Bits64, lyncAppKey), is64Bit);
    QVERIFY(contentOf(options()).contains("Lync=True"));

    // No conferencing client: no entry and no flag.
    QVERIFY(Registry::removeKey(Root::LocalMachine, View::Bits32, "SOFTWARE\\Microsoft\\Office"));
    QVERIFY(Registry::removeKey(Root::LocalMachine, View::Bits64, "SOFTWARE\\Microsoft\\Office"));
    // Removed first, so that a file found after the second run could only come from that run.
    QVERIFY(QFile::remove(options()));
    QCOMPARE(runUpdater({"--handle_plugin_settings", "--lync"}), 1);
    QVERIFY(!QFile::exists(options()));
}

// The key has to appear under the current user and in neither view of the local machine, so the
// root passed in must be the one used. The result 0 means success, also for a key that already
// exists.
void tst_PluginConfigurator::keysAreCreatedUnderTheRootGiven()
{
    const std::wstring path = L"Software\\Kestrana\\Probe";
    QCOMPARE(createRegistryKeyIfNeeded(Root::CurrentUser, path, RegistryAccess::Write), 0u);
    QVERIFY(Registry::keyExists(Root::CurrentUser, View::Bits64, "Software\\Kestrana\\Probe"));
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Bits64, "Software\\Kestrana\\Probe"));
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Bits32, "Software\\Kestrana\\Probe"));
    // An existing key is left as it is.
    QCOMPARE(createRegistryKeyIfNeeded(Root::CurrentUser, path, RegistryAccess::Write), 0u);
    // Read rights create nothing.
    QVERIFY(createRegistryKeyIfNeeded(Root::LocalMachine, path, RegistryAccess::Read) != 0u);
}

// Removing something absent counts as done, but removing without the right to write does not. An
// entry can choose the 64-bit view in two ways: the value uses the View64 access bit, the sub-key
// its use64BitView field.
void tst_PluginConfigurator::removals()
{
    const std::string key = "Software\\Kestrana\\Gone";
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, key + "\\Sub", "v", "1"));
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, key, "value", "1"));

    RegistryEntry value{Root::LocalMachine, L"Software\\Kestrana\\Gone", L"value", false,
                        RegistryAccess::AllAccess | RegistryAccess::View64};
    QVERIFY(removeRegistryValue(value));
    std::string text;
    QVERIFY(!Registry::readString(Root::LocalMachine, View::Bits64, key, "value", text));
    // Not there, or not even its key: removed all the same.
    QVERIFY(removeRegistryValue(value));
    value.path = L"Software\\Kestrana\\Nowhere";
    QVERIFY(removeRegistryValue(value));
    // Read rights cannot remove.
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, key, "value", "1"));
    value.path = L"Software\\Kestrana\\Gone";
    value.access = RegistryAccess::Read | RegistryAccess::View64;
    // Only the access rights differ from the first call, so the refusal comes from them.
    QVERIFY(!removeRegistryValue(value));

    RegistryEntry subKey{Root::LocalMachine, L"Software\\Kestrana\\Gone", L"Sub", true, 0};
    QVERIFY(removeRegistryKey(subKey));
    QVERIFY(!Registry::keyExists(Root::LocalMachine, View::Bits64, key + "\\Sub"));
    // The second removal finds nothing and has to succeed, so that an uninstall can be repeated.
    QVERIFY(removeRegistryKey(subKey));
    subKey.use64BitView = false; // the 32-bit view has no such path
    QVERIFY(removeRegistryKey(subKey));
}

QTEST_GUILESS_MAIN(tst_PluginConfigurator)
#include "tst_PluginConfigurator.moc"
