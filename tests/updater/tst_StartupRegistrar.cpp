/*
 * Checks how the entries that start the program with Windows are switched on and off, first by
 * parsing the options alone and then by running the whole program through upkeeperMain. The
 * entries test fills a registry kept in a temporary folder with leftovers of earlier runs, calls
 * upkeeperMain once, and compares the exit code and the registry with the row's expectations. Each
 * row gets a new folder, so none sees what another wrote.
 */
#include "tests/updater/TestPlatform.h"
#include "tests/updater/WideList.h"
#include "updater/StartupRegistrar.h"
#include "updater/UpkeeperEntry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Root = Registry::Root;
using View = Registry::View;

namespace {

const std::string runKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Ends in a backslash because the tests append the name of the subkey, Run or Run32.
const std::string approvalKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\";
const std::string msconfigRecord = "Software\\Microsoft\\Shared Tools\\MSConfig\\startupreg\\Lumeris";

// Answers only whether the value is there; its type and content are dropped. Looks under the
// machine root alone, where the values checked here lie.
bool hasValue(View view, const std::string &key, const std::string &name)
{
    Registry::Value value;
    return Registry::readValue(Root::LocalMachine, view, key, name, value);
}

} // namespace

class tst_StartupRegistrar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parseArguments_data();
    void parseArguments();
    void entries_data();
    void entries();

private:
    // Held by pointer so that init can replace it: QtTest calls init and cleanup around each data
    // row, and a QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_StartupRegistrar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The variable has to be set before the row's first registry call, or the values would not
    // land in this row's folder.
    qputenv("LUMERIS_REGISTRY_DIR", QFile::encodeName(m_dir->path() + "/registry"));
}

void tst_StartupRegistrar::cleanup()
{
    m_dir.reset();
}

void tst_StartupRegistrar::parseArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("allUsers");

    QTest::newRow("defaults") << QStringList{"up", "--startup"} << true << true;
    QTest::newRow("client's disable") << QStringList{"up", "--startup", "--enable=0", "--allusers=1"} << false << true;
    QTest::newRow("per user") << QStringList{"up", "--startup", "--enable=1", "--allusers=0"} << true << false;
    // Only the exact text 0 switches an option off. Empty, false, 00 and a 0 with a blank before
    // it all leave it on.
    QTest::newRow("empty counts as true") << QStringList{"up", "--enable=", "--allusers="} << true << true;
    QTest::newRow("false counts as true") << QStringList{"up", "--enable=false"} << true << true;
    QTest::newRow("later wins") << QStringList{"up", "--enable=0", "--enable=1", "--allusers=0"} << true << false;
    QTest::newRow("capitals set nothing") << QStringList{"up", "--ENABLE=0", "--AllUsers=0"} << true << true;
    QTest::newRow("value must be exactly 0") << QStringList{"up", "--enable=00", "--allusers= 0"} << true << true;
}

void tst_StartupRegistrar::parseArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, enable);
    QFETCH(bool, allUsers);
    StartupRegistrar registrar;
    registrar.parseArguments(wideList(arguments));
    QCOMPARE(registrar.enable(), enable);
    QCOMPARE(registrar.allUsers(), allUsers);
}

void tst_StartupRegistrar::entries_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("is64Bit");
    QTest::addColumn<bool>("runBefore");
    QTest::addColumn<QString>("msconfigRoot"); // empty: no record
    QTest::addColumn<int>("exitCode");
    // With runWritten and runRemoved both false, the Run value must still be as the row set it up:
    // old.exe or absent.
    QTest::addColumn<bool>("runWritten");
    QTest::addColumn<bool>("runRemoved");
    QTest::addColumn<bool>("approvalsRemoved");
    QTest::addColumn<bool>("run32Removed");
    QTest::addColumn<bool>("msconfigRemoved");

    const QStringList enable{"--startup"};
    const QStringList disable{"--startup", "--enable=0", "--allusers=1"};
    const QStringList perUser{"--startup", "--enable=1", "--allusers=0"};
    const QStringList perUserOff{"--startup", "--enable=0", "--allusers=0"};

    QTest::newRow("machine enable") << enable << true << true << "HKLM" << 0 << true << false << true << true << true;
    QTest::newRow("first-time machine enable") << enable << true << false << "" << 0 << true << false << true << true
                                               << false;
    // Run32 is seeded in this row too and must survive: only the 64-bit rows expect it to be
    // cleared.
    QTest::newRow("32-bit leaves Run32") << enable << false << true << "HKLM" << 0 << true << false << true << false
                                         << true;
    // The record's hkey says which root it belongs to. A machine-wide enable clears an HKLM record
    // and leaves an HKCU one; a per-user enable does the reverse.
    QTest::newRow("machine enable keeps a user record")
        << enable << true << true << "HKCU" << 0 << true << false << true << true << false;
    QTest::newRow("machine disable") << disable << true << true << "HKLM" << 0 << false << true << false << false
                                     << false;
    // Removing a value that does not exist counts as success, so the exit code stays 0.
    QTest::newRow("machine disable, nothing there")
        << disable << true << false << "" << 0 << false << true << false << false << false;
    QTest::newRow("per-user enable clears a user record")
        << perUser << true << true << "HKCU" << 0 << false << false << false << false << true;
    QTest::newRow("per-user enable keeps a machine record")
        << perUser << true << true << "HKLM" << 0 << false << false << false << false << false;
    QTest::newRow("per-user enable, no record") << perUser << true << true << "" << 0 << false << false << false
                                                << false << false;
    // The one row that fails: exit code 1, with Run, the approvals and the record all left alone.
    QTest::newRow("per-user disable changes nothing")
        << perUserOff << true << true << "HKCU" << 1 << false << false << false << false << false;
}

void tst_StartupRegistrar::entries()
{
    QFETCH(QStringList, options);
    QFETCH(bool, is64Bit);
    QFETCH(bool, runBefore);
    QFETCH(QString, msconfigRoot);
    QFETCH(int, exitCode);
    QFETCH(bool, runWritten);
    QFETCH(bool, runRemoved);
    QFETCH(bool, approvalsRemoved);
    QFETCH(bool, run32Removed);
    QFETCH(bool, msconfigRemoved);

    TestPlatform platform;
    platform.nativeArchitecture = is64Bit ? ProcessorArchitecture::X64 : ProcessorArchitecture::X86;
    const QString folder = m_dir->path() + "/Program Files/Lumeris/";
    // The blank in Program Files gives the quoting check something to prove. The expected command
    // is Lumeris.exe in the folder of this module.
    platform.moduleFile = (folder + "upkeeper.exe").toStdWString();

    // The system's keys exist; the values are what earlier runs left.
    QVERIFY(Registry::createKey(Root::LocalMachine, View::Bits32, runKey));
    // Stands for another program's entry, which has to survive whatever is done to Lumeris.
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits32, runKey, "Other", "other.exe"));
    if (runBefore)
        QVERIFY(Registry::setString(Root::LocalMachine, View::Bits32, runKey, "Lumeris", "old.exe"));
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits32, approvalKey + "Run", "Lumeris", "03"));
    QVERIFY(Registry::setString(Root::LocalMachine, View::Bits64, approvalKey + "Run32", "Lumeris", "03"));
    // The record lies in the system's native view, unlike the Run key, which is in the 32-bit view
    // on both kinds of system.
    const View msconfigView = is64Bit ? View::Bits64 : View::Bits32;
    if (!msconfigRoot.isEmpty())
        QVERIFY(Registry::setString(Root::LocalMachine, msconfigView, msconfigRecord, "hkey",
                                    msconfigRoot.toStdString()));

    QCOMPARE(upkeeperMain(platform, wideList(QStringList{"upkeeper"} + options)), exitCode);

    std::string run;
    const bool hasRun = Registry::readString(Root::LocalMachine, View::Bits32, runKey, "Lumeris", run);
    if (runWritten) {
        QVERIFY(hasRun);
        // Quoted, so a folder with blanks names this program only.
        QCOMPARE(QString::fromStdString(run), "\"" + folder + "Lumeris.exe\"");
    } else if (runRemoved) {
        QVERIFY(!hasRun);
    } else {
        QCOMPARE(hasRun, runBefore);
        if (hasRun)
            QCOMPARE(QString::fromStdString(run), QString("old.exe"));
    }
    QVERIFY(hasValue(View::Bits32, runKey, "Other"));
    QCOMPARE(hasValue(View::Bits32, approvalKey + "Run", "Lumeris"), !approvalsRemoved);
    QCOMPARE(hasValue(View::Bits64, approvalKey + "Run32", "Lumeris"), !run32Removed);
    // Looks for the key itself, so removing just its hkey value would not pass. Without a seeded
    // record the key must not appear either.
    QCOMPARE(Registry::keyExists(Root::LocalMachine, msconfigView, msconfigRecord),
             !msconfigRoot.isEmpty() && !msconfigRemoved);
}

QTEST_GUILESS_MAIN(tst_StartupRegistrar)
#include "tst_StartupRegistrar.moc"
