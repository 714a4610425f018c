/*
 * Checks how the start-with-Windows registration is read and applied, against a registry store
 * whose folder is emptied before each case. The reading case writes Run values, approval values
 * and a configuration-tool record, then compares only the answer of isStartWithWindowsEnabled().
 * The applying cases call applyStartWithWindows() and look at its result and message id, at the
 * registry values left behind, and at the command lines CoreControl recorded for the updater. That
 * updater is either a shell script written by the case or the real program built beside the test.
 * CoreControl and the store are shared by the whole process, so a case must set them up before it
 * calls the registration.
 */
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/MachineSettingKey.h"
#include "platform/Registry.h"
#include "settings/content/StartWithWindowsRegistration.h"
#include "settings/model/SettingsItemTextId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace StartWithWindowsRegistration;

namespace {

const Registry::Root user = Registry::Root::CurrentUser;
const Registry::Root machine = Registry::Root::LocalMachine;
// The view the helpers read in, and the one setValue() writes in unless a case names another, as
// the table test does for the machine's Run value.
const Registry::View view = Registry::View::Bits64;

std::string s(const QString &text)
{
    return text.toStdString();
}

// The name is appended as it stands, without a separator, so "Run" and "Run32" select two
// different approval keys that share one prefix.
QString approvalKey(const QString &last)
{
    return approvalKeyPrefix() + last;
}

QString readString(Registry::Root root, const QString &keyPath)
{
    std::string value;
    if (!Registry::readString(root, view, s(keyPath), "Lumeris", value))
        return QStringLiteral("<none>");
    return QString::fromStdString(value);
}

// A null text writes nothing, which is how a table row leaves a value out; an empty but non-null
// text would be written as an empty value. A failed QVERIFY marks the case as failed but returns
// from this helper only, not from the case that called it.
void setValue(Registry::Root root, const QString &keyPath, const QString &value,
              Registry::View valueView = view)
{
    if (!value.isNull())
        QVERIFY(Registry::setString(root, valueView, s(keyPath), "Lumeris", s(value)));
}

// The record is a subkey of its own under the machine's root, even when it concerns the user's
// entry; its "hkey" value, HKCU or HKLM, says whose entry is held back. Empty text means no
// record, so here, unlike in setValue(), "" and null are treated alike.
void setMsconfigRecord(const QString &hkey)
{
    if (!hkey.isEmpty())
        QVERIFY(Registry::setString(machine, view, s(msconfigKey() + QStringLiteral("\\Lumeris")), "hkey", s(hkey)));
}

void setAllUsers(bool on)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    scope.write(MachineSettingKey(5), on);
}

} // namespace

class TestStartWithWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void enabledFollowsTheEntries_data();
    void enabledFollowsTheEntries();
    void oneUserIsRegisteredByTheClient();
    void allUsersAskTheUpdater_data();
    void allUsersAskTheUpdater();
    void recordOfTheUserIsClearedByTheRealUpdater();
    void allUsersThroughTheRealUpdater();

private:
    // A stand-in updater that ends with the given shell line.
    QString scriptedUpdater(const QString &line, bool executable = true);
    // init() does not empty this folder, so scripts pile up over the whole run until the test
    // object goes and QTemporaryDir removes them.
    QTemporaryDir m_scripts;
};

// Runs before each case and before each data row, so no row sees the registry values of the one
// before it.
void TestStartWithWindows::init()
{
    CoreControl::reset();
    const std::string folder = Registry::storeDirectory();
    // This must hold before the removal: QDir takes an empty path as the working directory, and
    // removeRecursively() would then delete that.
    QVERIFY(!folder.empty());
    QDir(QString::fromStdString(folder)).removeRecursively();
    // Cases start with registration for one user; those about all users turn the setting on
    // themselves.
    setAllUsers(false);
}

// Returns the path of a new /bin/sh script, or an empty text if the file cannot be opened. The
// exit code of the given line is the script's answer, as it is the last command.
QString TestStartWithWindows::scriptedUpdater(const QString &line, bool executable)
{
    // A new name for each script. Opening an existing file for writing keeps its permissions, so a
    // reused name could hand an executable file to the row that needs one that is not.
    static int count = 0;
    const QString path = m_scripts.filePath(QStringLiteral("upkeeper-%1").arg(++count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + line.toUtf8() + "\n");
    file.close();
    // QFile creates files without the execute right. Left that way, the file exists but cannot be
    // started, which is a different case from a missing file.
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The user's approval goes under the key "Run", the machine's under the key the row names. By
// these rows an entry counts as approved with a value starting 02 or 06, or with no value at all,
// and as disabled with one starting 03.
void TestStartWithWindows::enabledFollowsTheEntries_data()
{
    QTest::addColumn<QString>("userRun");
    QTest::addColumn<QString>("userApproval");
    QTest::addColumn<QString>("machineRun");
    QTest::addColumn<QString>("machineApproval");
    QTest::addColumn<QString>("machineApprovalKey");
    QTest::addColumn<bool>("system64Bit");
    QTest::addColumn<bool>("keepsRecords");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("enabled");

    // A null text, so setValue() skips the value. The record column uses "" instead, which
    // setMsconfigRecord() skips as empty.
    const QString n;
    const QString path = QStringLiteral("\"/opt/lumeris/lumeris\"");
    QTest::newRow("nothing registered") << n << n << n << n << "Run32" << true << false << "" << false;
    QTest::newRow("user entry approved") << path << "02000000" << n << n << "Run32" << true << false << "" << true;
    QTest::newRow("user entry approved, upper case") << path << "06AB" << n << n << "Run32" << true << false << ""
                                                     << true;
    QTest::newRow("user entry disabled by approval") << path << "03000000" << n << n << "Run32" << true << false << ""
                                                     << false;
    QTest::newRow("user entry without approval") << path << n << n << n << "Run32" << true << false << "" << true;
    QTest::newRow("user entry held back by a record") << path << n << n << n << "Run32" << true << true << "HKCU"
                                                      << false;
    // The registry holds the same as in the row above; only the system's record keeping is off, so
    // the record is ignored and the answer turns from false to true.
    QTest::newRow("user record on a system without records") << path << n << n << n << "Run32" << true << false
                                                             << "HKCU" << true;
    QTest::newRow("machine record does not hold the user entry") << path << n << n << n << "Run32" << true << true
                                                                 << "HKLM" << true;
    // The presence of the Run value decides, not the program it names.
    QTest::newRow("another program's path counts") << "\"/usr/bin/other\"" << n << n << n << "Run32" << true << false
                                                   << "" << true;
    QTest::newRow("machine entry approved") << n << n << path << "06000000" << "Run32" << true << false << "" << true;
    QTest::newRow("machine entry disabled") << n << n << path << "03000000" << "Run32" << true << false << ""
                                            << false;
    // The disabling 03 lies under "Run", where a 64-bit system does not look for the machine's
    // entry, so that entry counts as one without approval. The next row has the same registry
    // contents on a 32-bit system and gives the opposite answer.
    QTest::newRow("64-bit system reads Run32 only") << n << n << path << "03000000" << "Run" << true << false << ""
                                                    << true;
    QTest::newRow("32-bit system reads Run") << n << n << path << "03000000" << "Run" << false << false << ""
                                             << false;
    QTest::newRow("machine entry held back by a record") << n << n << path << n << "Run32" << true << true << "HKLM"
                                                         << false;
    // An approval only qualifies an entry: both roots hold an approving 02 here, yet with no Run
    // value nothing is enabled.
    QTest::newRow("approval without any entry") << n << "02000000" << n << "02000000" << "Run32" << true << false
                                                << "" << false;
}

void TestStartWithWindows::enabledFollowsTheEntries()
{
    QFETCH(QString, userRun);
    QFETCH(QString, userApproval);
    QFETCH(QString, machineRun);
    QFETCH(QString, machineApproval);
    QFETCH(QString, machineApprovalKey);
    QFETCH(bool, system64Bit);
    QFETCH(bool, keepsRecords);
    QFETCH(QString, record);
    QFETCH(bool, enabled);

    CoreControl::setSystem64Bit(system64Bit);
    CoreControl::setKeepsMsconfigRecords(keepsRecords);
    setValue(user, runKey(), userRun);
    setValue(user, approvalKey(QStringLiteral("Run")), userApproval);
    // The updater writes the machine's Run value in its 32-bit view.
    setValue(machine, runKey(), machineRun, Registry::View::Bits32);
    setValue(machine, approvalKey(machineApprovalKey), machineApproval);
    setMsconfigRecord(record);

    QCOMPARE(isStartWithWindowsEnabled(), enabled);
}

// With the all-users setting off and no record in the way, enabling and disabling are done by
// direct writes under the user's root.
void TestStartWithWindows::oneUserIsRegisteredByTheClient()
{
    // The updater is never needed for one user without a record.
    CoreControl::setUpdaterProgram(scriptedUpdater(QStringLiteral("exit 0")));
    setValue(user, approvalKey(QStringLiteral("Run")), QStringLiteral("03000000"));

    // No message id compared here is -1, so the check below also shows that the call wrote the id.
    int message = -1;
    QVERIFY(applyStartWithWindows(true, &message));
    QCOMPARE(message, int(SettingsItemTextId::NoError));
    // The registered command is the running program's own path in double quotes, so a path with
    // spaces stays one argument.
    const QString expected =
        QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + QLatin1Char('"');
    QCOMPARE(readString(user, runKey()), expected);
    // The stale approval that kept an earlier entry disabled is gone.
    QCOMPARE(readString(user, approvalKey(QStringLiteral("Run"))), QStringLiteral("<none>"));
    QVERIFY(isStartWithWindowsEnabled());

    // Disabling removes the Run value only.
    setValue(user, approvalKey(QStringLiteral("Run")), QStringLiteral("02000000"));
    message = -1;
    QVERIFY(applyStartWithWindows(false, &message));
    QCOMPARE(message, int(SettingsItemTextId::NoError));
    QCOMPARE(readString(user, runKey()), QStringLiteral("<none>"));
    QCOMPARE(readString(user, approvalKey(QStringLiteral("Run"))), QStringLiteral("02000000"));
    QVERIFY(!isStartWithWindowsEnabled());
    // The script would have answered with success, so only this list would betray a needless call,
    // in either of the two steps above.
    QVERIFY(CoreControl::updaterRuns().isEmpty());
}

// An updater that started but did not end with exit code 0 gives StartWithWindowsFailed; one that
// could not be started gives StartWithWindowsNotRun.
void TestStartWithWindows::allUsersAskTheUpdater_data()
{
    QTest::addColumn<QString>("updaterLine");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("message");

    using namespace SettingsItemTextId;
    QTest::newRow("enable done") << "exit 0" << true << true << true << int(NoError);
    QTest::newRow("disable done") << "exit 0" << true << false << true << int(NoError);
    QTest::newRow("updater fails") << "exit 1" << true << true << false << int(StartWithWindowsFailed);
    QTest::newRow("odd exit code") << "exit 255" << true << false << false << int(StartWithWindowsFailed);
    // The shell replaces $$ with its own process id, so the script kills itself and ends by a
    // signal instead of an exit code.
    QTest::newRow("updater crashes") << "kill -SEGV $$" << true << true << false << int(StartWithWindowsFailed);
    // With exec the shell becomes the sleep process, so ending the updater ends the sleep too; a
    // child process would live on for the 60 seconds.
    QTest::newRow("updater hangs") << "exec sleep 60" << true << true << false << int(StartWithWindowsFailed);
    QTest::newRow("updater not executable") << "exit 0" << false << true << false << int(StartWithWindowsNotRun);
    // The empty line makes the case pass a path where no file was written.
    QTest::newRow("updater missing") << "" << true << true << false << int(StartWithWindowsNotRun);
}

void TestStartWithWindows::allUsersAskTheUpdater()
{
    QFETCH(QString, updaterLine);
    QFETCH(bool, executable);
    QFETCH(bool, enable);
    QFETCH(bool, succeeds);
    QFETCH(int, message);

    setAllUsers(true);
    CoreControl::setUpdaterProgram(updaterLine.isEmpty() ? m_scripts.filePath(QStringLiteral("missing"))
                                                         : scriptedUpdater(updaterLine, executable));
    // A hanging updater is ended after the runner's wait.
    CoreControl::setUpdaterWaitMs(500);

    int shown = -1;
    QCOMPARE(applyStartWithWindows(enable, &shown), succeeds);
    QCOMPARE(shown, message);
    // One attempt is expected in each row, also where the updater could not be started, so the
    // list records what was asked, not what succeeded. Enabling gives --enable=1, disabling
    // --enable=0.
    const QString expected = QStringLiteral(" --startup --enable=%1 --allusers=1").arg(enable ? 1 : 0);
    QCOMPARE(CoreControl::updaterRuns(), QStringList{expected});
    // The updater's answer is the whole result: nothing is written per user.
    QCOMPARE(readString(user, runKey()), QStringLiteral("<none>"));
}

void TestStartWithWindows::recordOfTheUserIsClearedByTheRealUpdater()
{
    // The configuration tool holds the user's entry back; only the updater
    // may remove its record under the machine's root.
    CoreControl::setKeepsMsconfigRecords(true);
    // The macro has to be a string literal set by the build, because QStringLiteral accepts
    // nothing else.
    CoreControl::setUpdaterProgram(QStringLiteral(LUMERIS_UPKEEPER_PATH));
    setValue(user, runKey(), QStringLiteral("\"/opt/lumeris/lumeris\""));
    setMsconfigRecord(QStringLiteral("HKCU"));
    QVERIFY(!isStartWithWindowsEnabled());

    int message = -1;
    QVERIFY(applyStartWithWindows(true, &message));
    QCOMPARE(message, int(SettingsItemTextId::NoError));
    // The all-users setting is off, hence --allusers=0; the updater is asked only because the
    // record lies under the machine's root.
    QCOMPARE(CoreControl::updaterRuns(), QStringList{QStringLiteral(" --startup --enable=1 --allusers=0")});
    std::string hkey;
    QVERIFY(!Registry::readString(machine, view, s(msconfigKey() + QStringLiteral("\\Lumeris")), "hkey", hkey));
    QVERIFY(isStartWithWindowsEnabled());

    // A record of the machine's entry is not the user's to clear.
    setMsconfigRecord(QStringLiteral("HKLM"));
    QVERIFY(applyStartWithWindows(true, &message));
    // The list is not emptied between the calls, so a size of 1 means the second call started no
    // updater.
    QCOMPARE(CoreControl::updaterRuns().size(), 1);
    QVERIFY(Registry::readString(machine, view, s(msconfigKey() + QStringLiteral("\\Lumeris")), "hkey", hkey));
}

void TestStartWithWindows::allUsersThroughTheRealUpdater()
{
    setAllUsers(true);
    CoreControl::setUpdaterProgram(QStringLiteral(LUMERIS_UPKEEPER_PATH));
    QVERIFY(!isStartWithWindowsEnabled());

    int message = -1;
    QVERIFY(applyStartWithWindows(true, &message));
    QCOMPARE(message, int(SettingsItemTextId::NoError));
    // The case looks at the outcome through the reading side, so the updater's write and the
    // client's read have to agree on key and view.
    QVERIFY(isStartWithWindowsEnabled());
    // Nothing per user: the machine's entry is the whole registration.
    QCOMPARE(readString(user, runKey()), QStringLiteral("<none>"));

    QVERIFY(applyStartWithWindows(false, &message));
    QCOMPARE(message, int(SettingsItemTextId::NoError));
    QVERIFY(!isStartWithWindowsEnabled());
}

// No window is needed, but the application object is: applicationFilePath() in the one-user case
// depends on it.
QTEST_GUILESS_MAIN(TestStartWithWindows)
#include "tst_startwithwindows.moc"
