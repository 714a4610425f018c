/*
 * Checks the settings store, which keeps each scope in a JSON file of its own, with a copy of the
 * values in memory. A test opens a CoreSettingsScope, makes a key for it and writes or reads
 * through both; CoreControl::discardSettingsCache() between the two makes the next read come from
 * the file. Writes reach the file at once unless a CoreSettingsBatch holds them back. Other tests
 * put damaged files, folders, links or files of the earlier layout where the store looks. The
 * files and the process-wide store are shared, so init() clears them before each test.
 */
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/CoreSettingText.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/MachineSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using FileTree::readFile;

// The class has no members of its own, as the state under test lives on disk and in the process.
// Some tests use POSIX calls for file times, permissions and user ids.
class TestCoreSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void valuesKeepTheirTypeAcrossARestart();
    void sameIdInOtherScopesStaysApart();
    void keyOfAnotherScopeIsRefused();
    void existsAndDefault();
    void idsOutsideTheFamilyAreRefused_data();
    void idsOutsideTheFamilyAreRefused();
    void onlyBoolIntAndTextAreStored_data();
    void onlyBoolIntAndTextAreStored();
    void writesLeaveNoPartialFile();
    void leftoversOfInterruptedWritesAreRemoved();
    void failedWriteKeepsTheOldValue();
    void batchWritesEachFileOnce();
    void heldChangesAreNeverLost();
    void damagedFileIsSetAside();
    void fullDiskKeepsTheOldFile();
    void linkAtTheFileIsReplacedNotFollowed();
    void unreadableFileIsNotDamage();
    void everyDamagedFileIsKept();
    void unsafeContextNamesStayInTheSettingsFolder_data();
    void unsafeContextNamesStayInTheSettingsFolder();
    void accountContextsShareTheAccountFile();
    void namedKeyMakersKeepToTheirFamily_data();
    void namedKeyMakersKeepToTheirFamily();
    void removeBringsTheDefaultBack();
    void textWatcherFollowsEveryWriter();
    void storedFilesOfTheEarlierLayoutLoad_data();
    void storedFilesOfTheEarlierLayoutLoad();
    void earlierFilesAreTakenOver();
};

namespace {

// Stored settings files as the store wrote them before the machine scope
// became scope 3 and the two scopes 2 and 3 got their present file names:
// an account's settings, global ones, and the two files of scopes 2 and 3.
void copyEarlierLayout()
{
    // The folder is named by the environment, so whoever runs the tests has to set the variable.
    // The checks in this helper return from the helper alone: the test is marked as failed, but
    // its caller goes on.
    const QDir fixture(qEnvironmentVariable("LUMERIS_SETTINGS_FIXTURE"));
    QVERIFY2(fixture.exists(), qPrintable(fixture.path()));
    const QString settings = CoreSettingsStore::settingsDirectory();
    // init() removed the whole data folder, so the settings folder has to be made first.
    // QFile::copy() does not overwrite, and therefore also relies on the folder being empty.
    QVERIFY(QDir().mkpath(settings));
    const QStringList names = fixture.entryList(QDir::Files);
    // One file for the account, one for the global scope and one each for scopes 2 and 3. A
    // fixture that gains or loses a file fails here and not later with a puzzling value.
    QCOMPARE(names.size(), 4);
    for (const QString &name : names)
        QVERIFY(QFile::copy(fixture.filePath(name), settings + QLatin1Char('/') + name));
}

} // namespace

void TestCoreSettingsStore::init()
{
    CoreControl::reset();
    // Some tests leave odd things behind: failedWriteKeepsTheOldValue() ends with a folder in the
    // place of the machine file. Without this line the next test that writes machine settings
    // would fail. QtTest calls init() before each data row too, so rows do not see each other's
    // files.
    QDir(CommsCore::dataDirectory()).removeRecursively();
}

void TestCoreSettingsStore::valuesKeepTheirTypeAcrossARestart()
{
    // The object is declared outside both blocks and keeps its name, because the name leads the
    // store to the context's file. After the "restart" the same object must find the same file.
    QObject context;
    context.setObjectName(QStringLiteral("restart"));
    {
        // Stands for one run of the program: when the guard goes at the end of the block, the
        // process state goes with it.
        CoreProcessGuard guard;
        CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(global.write(global.makeKey(26), true));
        QVERIFY(global.write(global.makeKey(34), -120));
        // Umlauts and quotes need correct encoding and escaping in the JSON file. The "12" in the
        // next line must come back as a text and not as the number 12.
        QVERIFY(global.write(global.makeKey(40), QStringLiteral("Grüße, \"quoted\"")));
        QVERIFY(global.write(global.makeKey(41), QStringLiteral("12")));
        CoreSettingsScope local = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &context);
        QVERIFY(local.write(local.makeKey(85), false));
    }
    // The guard took every value in memory with it: all comes from the files.
    CoreProcessGuard guard;
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // With an invalid default, a setting that got lost shows up as an invalid type and cannot pass
    // for a stored value.
    const QVariant flag = global.read(global.makeKey(26), QVariant());
    const QVariant number = global.read(global.makeKey(34), QVariant());
    const QVariant text = global.read(global.makeKey(40), QVariant());
    const QVariant numericText = global.read(global.makeKey(41), QVariant());
    QCOMPARE(flag.userType(), int(QMetaType::Bool));
    QCOMPARE(flag.toBool(), true);
    QCOMPARE(number.userType(), int(QMetaType::Int));
    QCOMPARE(number.toInt(), -120);
    QCOMPARE(text.userType(), int(QMetaType::QString));
    QCOMPARE(text.toString(), QStringLiteral("Grüße, \"quoted\""));
    QCOMPARE(numericText.userType(), int(QMetaType::QString));
    CoreSettingsScope local = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &context);
    // The default is the opposite of the stored false, so a missing setting would read as true and
    // fail the check below.
    const QVariant off = local.read(local.makeKey(85), true);
    QCOMPARE(off.userType(), int(QMetaType::Bool));
    QCOMPARE(off.toBool(), false);

    // The control API drops the memory copy just as well.
    QVERIFY(QFile::remove(CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope)));
    // The file is gone, yet the value is still answered from memory. After the copy is discarded
    // the store has to look at the disk and finds nothing.
    QCOMPARE(global.read(global.makeKey(26), QVariant()).toBool(), true);
    CoreControl::discardSettingsCache();
    QVERIFY(!global.exists(global.makeKey(26)));
}

void TestCoreSettingsStore::sameIdInOtherScopesStaysApart()
{
    QObject first;
    first.setObjectName(QStringLiteral("first"));
    QObject second;
    second.setObjectName(QStringLiteral("second"));
    // All five cases use id 5, which is valid in each of these scopes, and differ in value. Two
    // contexts of the same scope count as separate places as well.
    const struct
    {
        CoreSettingsStore::Scope scope;
        const QObject *context;
        QVariant value;
    } cases[] = {
        {CoreSettingsStore::ContextScope, &first, QStringLiteral("first context")},
        {CoreSettingsStore::ContextScope, &second, 2},
        {CoreSettingsStore::GlobalScope, nullptr, true},
        {CoreSettingsStore::MachineScope, nullptr, QStringLiteral("machine")},
        {CoreSettingsStore::ProxyScope, nullptr, 3128},
    };
    for (const auto &c : cases) {
        CoreSettingsScope scope = CoreSettingsStore::open(c.scope, c.context);
        QVERIFY(scope.write(scope.makeKey(5), c.value));
    }
    // All writes come before the first read. If two cases shared a file, the later write would
    // have replaced the earlier value by now.
    CoreControl::discardSettingsCache();
    for (const auto &c : cases) {
        CoreSettingsScope scope = CoreSettingsStore::open(c.scope, c.context);
        QCOMPARE(scope.read(scope.makeKey(5), QVariant()), c.value);
    }
    // One file for each case: two contexts, global, machine and proxy.
    QCOMPARE(QDir(CoreSettingsStore::settingsDirectory()).entryList(QDir::Files).size(), 5);
}

void TestCoreSettingsStore::keyOfAnotherScopeIsRefused()
{
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    CoreSettingsScope proxy = CoreSettingsStore::open(CoreSettingsStore::ProxyScope);
    // A key carries the scope it was made for. Id 7 taken to the proxy scope is refused by
    // write(), unknown to exists(), and read() answers the caller's default of 99.
    const StoredSettingKey globalKey = global.makeKey(7);
    QVERIFY(global.write(globalKey, 1));
    QVERIFY(!proxy.write(globalKey, 2));
    QVERIFY(!proxy.exists(globalKey));
    QCOMPARE(proxy.read(globalKey, 99).toInt(), 99);
    QCOMPARE(global.read(globalKey, 99).toInt(), 1);
    // The refused write must not have landed under the proxy scope's own id 7 either.
    QVERIFY(!proxy.exists(proxy.makeKey(7)));
}

void TestCoreSettingsStore::existsAndDefault()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    const StoredSettingKey key = scope.makeKey(6);
    QVERIFY(!scope.exists(key));
    QCOMPARE(scope.read(key, QStringLiteral("fallback")).toString(), QStringLiteral("fallback"));
    QVERIFY(!scope.read(key, QVariant()).isValid());

    // false is a stored value like any other: the setting exists, and reading it with the default
    // true still gives false.
    QVERIFY(scope.write(key, false));
    QVERIFY(scope.exists(key));
    QCOMPARE(scope.read(key, true).toBool(), false);

    // An invalid value removes the setting again, also from the file.
    QVERIFY(scope.write(key, QVariant()));
    QVERIFY(!scope.exists(key));
    // The check before this one was answered from memory. This one shows that the removal reached
    // the file too.
    CoreControl::discardSettingsCache();
    QVERIFY(!scope.exists(key));
}

void TestCoreSettingsStore::idsOutsideTheFamilyAreRefused_data()
{
    // The rows sit on both sides of each limit: account settings end at 85, global ones at 97,
    // machine ones run from 4 to 6, and proxy ones start at 0. The scope is a plain int here and
    // is turned into the enum by the test.
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("valid");

    QTest::newRow("account 85") << 0 << 85 << true;
    QTest::newRow("account 86") << 0 << 86 << false;
    QTest::newRow("global 97") << 1 << 97 << true;
    QTest::newRow("global 98") << 1 << 98 << false;
    QTest::newRow("proxy -1") << int(CoreSettingsStore::ProxyScope) << -1 << false;
    QTest::newRow("proxy 0") << int(CoreSettingsStore::ProxyScope) << 0 << true;
    QTest::newRow("machine 3") << int(CoreSettingsStore::MachineScope) << 3 << false;
    QTest::newRow("machine 4") << int(CoreSettingsStore::MachineScope) << 4 << true;
    QTest::newRow("machine 6") << int(CoreSettingsStore::MachineScope) << 6 << true;
    QTest::newRow("machine 7") << int(CoreSettingsStore::MachineScope) << 7 << false;
}

void TestCoreSettingsStore::idsOutsideTheFamilyAreRefused()
{
    QFETCH(int, scope);
    QFETCH(int, id);
    QFETCH(bool, valid);

    CoreSettingsScope open = CoreSettingsStore::open(CoreSettingsStore::Scope(scope));
    // makeKey() does not fail for a bad id but gives an invalid key. write() then returns false
    // and read() answers the default, so machine id 7 reads as -5 while id 6 reads as the 1 just
    // written.
    const StoredSettingKey key = open.makeKey(id);
    QCOMPARE(key.isValid(), valid);
    QCOMPARE(open.write(key, 1), valid);
    QCOMPARE(open.read(key, -5).toInt(), valid ? 1 : -5);
    // A default-made key belongs to no scope and is refused, whatever the row.
    QVERIFY(!open.write(StoredSettingKey(), 1));
}

void TestCoreSettingsStore::onlyBoolIntAndTextAreStored_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("readBack");

    QTest::newRow("bool") << QVariant(true) << true << QVariant(true);
    QTest::newRow("int") << QVariant(7) << true << QVariant(7);
    QTest::newRow("text") << QVariant(QStringLiteral("x")) << true << QVariant(QStringLiteral("x"));
    // A long long is taken if its value fits an int, and comes back as an int. The next row holds
    // 1099511627776, which does not fit and is refused instead of being cut.
    QTest::newRow("small long long") << QVariant(qlonglong(42)) << true << QVariant(42);
    QTest::newRow("huge long long") << QVariant(qlonglong(1) << 40) << false << QVariant();
    QTest::newRow("double") << QVariant(1.5) << false << QVariant();
    QTest::newRow("list") << QVariant(QStringList{QStringLiteral("a")}) << false << QVariant();
}

void TestCoreSettingsStore::onlyBoolIntAndTextAreStored()
{
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, readBack);

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const StoredSettingKey key = scope.makeKey(3);
    QCOMPARE(scope.write(key, value), accepted);
    // Forces the read below to use the file, so that the type checked is the one that survives
    // storing, not the one handed in.
    CoreControl::discardSettingsCache();
    const QVariant read = scope.read(key, QVariant());
    QCOMPARE(read, readBack);
    // Needed next to the comparison of the values, since QVariant may call 42 as an int and 42 as
    // a long long equal.
    QCOMPARE(read.userType(), readBack.userType());
}

void TestCoreSettingsStore::writesLeaveNoPartialFile()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The loop makes 98 writes: texts of 500 characters for even ids, numbers for odd ones. As the
    // file is rewritten while it grows, a write that left something behind would show in the
    // folder listing.
    for (int id = 0; id <= 97; ++id)
        QVERIFY(scope.write(scope.makeKey(id), id % 2 ? QVariant(id) : QVariant(QString(500, QLatin1Char('x')))));

    const QDir directory(CoreSettingsStore::settingsDirectory());
    // Hidden files are listed as well, because the store's temporary files start with a dot and
    // would otherwise go unnoticed.
    QCOMPARE(directory.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("global.json")});
    QFile file(directory.filePath(QStringLiteral("global.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object().value(QStringLiteral("values")).toObject().size(), 98);
    // Settings may be private, so neither the group nor others may read the file. The mask keeps
    // those two bits and both must be off.
    QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
}

void TestCoreSettingsStore::leftoversOfInterruptedWritesAreRemoved()
{
    const QDir directory(CoreSettingsStore::settingsDirectory());
    QVERIFY(directory.mkpath(QStringLiteral(".")));
    // An old leftover goes; a fresh one may belong to a write in progress,
    // and a name of another pattern is not ours.
    const QString stale = QStringLiteral(".global.json.Xy12Ab");
    // Each name misses the rule for removal by one thing: the first has the right pattern but is
    // new, the second has five characters at the end instead of six, the third lacks the leading
    // dot.
    const QStringList kept{QStringLiteral(".global.json.Fresh1"), QStringLiteral(".global.json.Xy12A"),
                           QStringLiteral("global.json.Xy12Ab")};
    for (const QString &name : QStringList{stale} + kept) {
        QFile file(directory.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\":1,\"val");
    }
    const QByteArray stalePath = QFile::encodeName(directory.filePath(stale));
    // The first entry is the access time, the second the time of the last change; both are set one
    // hour back. That is old enough for the store to see a leftover and not a write in progress.
    const struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, stalePath.constData(), times, 0), 0);

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // Opening the scope and reading from it is what brings the clean-up about. The half-written
    // text in the leftovers must not be taken for settings either, so id 3 stays unset.
    QVERIFY(!scope.read(scope.makeKey(3), QVariant()).isValid());
    const QStringList files = directory.entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(!files.contains(stale), qPrintable(files.join(QLatin1Char(','))));
    for (const QString &name : kept)
        QVERIFY2(files.contains(name), qPrintable(name));
}

void TestCoreSettingsStore::failedWriteKeepsTheOldValue()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    const StoredSettingKey key = scope.makeKey(4);
    QVERIFY(scope.write(key, 1));

    // A folder where the file belongs makes every replacement fail, also as root.
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::MachineScope);
    QVERIFY(QFile::remove(path));
    // Removing the write permission would not stop root, but no user can put a file in the place
    // of a folder by renaming. So the write fails in the same way for everyone.
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!scope.write(key, 2));
    // A refused write must not leave its value in memory, or the program would show 2 until its
    // end and 1 or nothing after a restart.
    QCOMPARE(scope.read(key, QVariant()).toInt(), 1);
    QVERIFY(QFileInfo(path).isDir());
    const QStringList left = QDir(CoreSettingsStore::settingsDirectory()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(','))));
}

// Counts the writes of each file to see that a batch gathers changes. Setting one value outside
// gives a count of 1. The three global changes inside raise it once, to 2, and the machine file is
// written once.
void TestCoreSettingsStore::batchWritesEachFileOnce()
{
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    CoreSettingsScope machine = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    const QString globalPath = CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope);
    const QString machinePath = CoreSettingsStore::filePath(CoreSettingsStore::MachineScope);
    QVERIFY(global.write(global.makeKey(1), 1));
    // The count is kept for each path. Earlier tests wrote this file too, so a 1 here relies on
    // init() having started the count anew.
    QCOMPARE(CoreControl::settingsFileWriteCount(globalPath), 1);
    // The same value again writes nothing.
    QVERIFY(global.write(global.makeKey(1), 1));
    QCOMPARE(CoreControl::settingsFileWriteCount(globalPath), 1);

    {
        CoreSettingsBatch batch;
        {
            // Batches can be nested. The end of the inner one writes nothing, since the outer one
            // is still open; the count is still 1 further down.
            CoreSettingsBatch inner;
            QVERIFY(global.write(global.makeKey(2), true));
        }
        QVERIFY(global.write(global.makeKey(3), QStringLiteral("three")));
        QVERIFY(global.write(global.makeKey(1), 5));
        QVERIFY(machine.write(machine.makeKey(4), 4));
        // Reads see the values at once; the files wait for the batch.
        QCOMPARE(global.read(global.makeKey(1), QVariant()).toInt(), 5);
        QCOMPARE(CoreControl::settingsFileWriteCount(globalPath), 1);
        QVERIFY(!QFile::exists(machinePath));
    }
    QCOMPARE(CoreControl::settingsFileWriteCount(globalPath), 2);
    QCOMPARE(CoreControl::settingsFileWriteCount(machinePath), 1);

    // Up to here the values could have come from memory. Now the files alone have to hold what the
    // batch wrote.
    CoreControl::discardSettingsCache();
    QCOMPARE(global.read(global.makeKey(1), QVariant()).toInt(), 5);
    QCOMPARE(global.read(global.makeKey(2), QVariant()).toBool(), true);
    QCOMPARE(global.read(global.makeKey(3), QVariant()).toString(), QStringLiteral("three"));
    QCOMPARE(machine.read(machine.makeKey(4), QVariant()).toInt(), 4);
}

void TestCoreSettingsStore::heldChangesAreNeverLost()
{
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope);
    {
        // The process state ends while a batch holds a change: it is written.
        CoreSettingsBatch batch;
        // Declared after the batch, so it is destroyed first. The process state thus ends while
        // the batch is still open, and the order of these two lines makes the case.
        CoreProcessGuard guard;
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(7), QStringLiteral("at exit")));
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QCOMPARE(scope.read(scope.makeKey(7), QVariant()).toString(), QStringLiteral("at exit"));

    // A batch that ends when the file cannot be written keeps its change for
    // the next flush.
    QVERIFY(QFile::remove(path));
    // As in failedWriteKeepsTheOldValue(), a folder in the place of the file makes the write fail
    // for every user.
    QVERIFY(QDir().mkpath(path));
    {
        MemoryLogAppender log;
        {
            CoreSettingsBatch batch;
            // Succeeds although the file cannot be written: within a batch the value goes to
            // memory, and the failure shows when the batch ends, as an entry in the log.
            QVERIFY(scope.write(scope.makeKey(8), 8));
        }
        bool errorLogged = false;
        for (const LogEntry &entry : log.entries())
            errorLogged = errorLogged || entry.level == 4;
        QVERIFY(errorLogged);
    }
    // Unlike a failed single write, which is taken back, a held change stays in memory after its
    // batch could not be written.
    QCOMPARE(scope.read(scope.makeKey(8), QVariant()).toInt(), 8);
    QVERIFY(QDir(path).removeRecursively());
    // With the folder out of the way, flush() writes what is still waiting. Setting 7 comes back
    // too, although its file was deleted above, as the file is written from the whole copy in
    // memory.
    QVERIFY(CoreSettingsBatch::flush());
    CoreControl::discardSettingsCache();
    QCOMPARE(scope.read(scope.makeKey(7), QVariant()).toString(), QStringLiteral("at exit"));
    QCOMPARE(scope.read(scope.makeKey(8), QVariant()).toInt(), 8);
}

void TestCoreSettingsStore::damagedFileIsSetAside()
{
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::ProxyScope);
    QVERIFY(QDir().mkpath(CoreSettingsStore::settingsDirectory()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\":1,\"values\":{\"3\":tr");
    // Closing brings the buffered bytes to the disk before the store looks at the file.
    file.close();

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ProxyScope);
    // A file cut off in the middle of a value gives no settings at all, just the caller's default.
    // The store moves it aside as .damaged, so the next write can start a new file without
    // destroying what was there.
    QCOMPARE(scope.read(scope.makeKey(3), false).toBool(), false);
    QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
    QVERIFY(scope.write(scope.makeKey(3), true));
    CoreControl::discardSettingsCache();
    QCOMPARE(scope.read(scope.makeKey(3), false).toBool(), true);
}

void TestCoreSettingsStore::fullDiskKeepsTheOldFile()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(40), QStringLiteral("kept")));
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope);
    const QByteArray before = readFile(path);

    MemoryLogAppender log;
    bool written = false;
    {
        // The limit is meant for this one write and ends with the block, so the log entries and
        // the checks that follow run without it. The old value is short and was written before;
        // the new one has 4000 characters.
        FileSizeLimit fullDisk(16);
        QVERIFY(fullDisk.isActive());
        written = scope.write(scope.makeKey(41), QString(4000, QLatin1Char('x')));
    }

    QVERIFY(!written);
    QCOMPARE(readFile(path), before);
    // The value that could not be stored is not kept in memory either, so the program and its file
    // still agree.
    QVERIFY(!scope.read(scope.makeKey(41), QVariant()).isValid());
    bool errorLogged = false;
    for (const LogEntry &entry : log.entries())
        errorLogged = errorLogged || entry.level == 4;
    QVERIFY(errorLogged);
    const QStringList files = QDir(CoreSettingsStore::settingsDirectory()).entryList(QDir::Files | QDir::Hidden);
    // The file itself is the sole entry: the part written before the limit was reached has been
    // removed.
    QCOMPARE(files, QStringList{QFileInfo(path).fileName()});
    CoreControl::discardSettingsCache();
    QCOMPARE(scope.read(scope.makeKey(40), QVariant()).toString(), QStringLiteral("kept"));
}

void TestCoreSettingsStore::linkAtTheFileIsReplacedNotFollowed()
{
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::ProxyScope);
    const QString victim = QDir(CommsCore::dataDirectory()).filePath(QStringLiteral("elsewhere.txt"));
    // The file behind the link holds valid settings and is readable by others. A store that wrote
    // through the link would change its contents, and one that set permissions through it would
    // change its mode.
    QVERIFY(FileTree::writeFile(victim, "{\"format\":1,\"values\":{\"3\":true}}"));
    QVERIFY(QFile::setPermissions(victim, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther));
    const QByteArray victimBefore = readFile(victim);
    QVERIFY(QDir().mkpath(CoreSettingsStore::settingsDirectory()));
    QVERIFY(QFile::link(victim, path));

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ProxyScope);
    // The new file takes the place of the link itself, so the file the link led to keeps its
    // bytes.
    QVERIFY(scope.write(scope.makeKey(4), 7));

    QCOMPARE(readFile(victim), victimBefore);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(victim).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0644);
    // lstat() looks at the entry itself, where stat() above followed a link to its target. A link
    // left in place would fail the check for a regular file in the next line.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(int(info.st_mode & 0777), 0600);
    CoreControl::discardSettingsCache();
    QCOMPARE(scope.read(scope.makeKey(4), QVariant()).toInt(), 7);
}

void TestCoreSettingsStore::unreadableFileIsNotDamage()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    QVERIFY(scope.write(scope.makeKey(5), 1));
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::MachineScope);
    const QByteArray before = readFile(path);
    // Without this the read below would be answered from memory and never meet the file it may not
    // open.
    CoreControl::discardSettingsCache();

    // Permission denied on the next read; root reads anything, so the read is
    // made as an ordinary user then.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        QCOMPARE(::seteuid(65534), 0);
    // The result is kept and checked later. A check that failed at this point would leave the test
    // at once, and the process would stay the ordinary user for the tests that follow.
    const QVariant seen = scope.read(scope.makeKey(5), QVariant());
    if (asRoot)
        QCOMPARE(::seteuid(0), 0);
    QVERIFY(!seen.isValid());
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // A file that cannot be opened may be perfectly good, so it must be neither renamed nor
    // replaced. The caller gets the default meanwhile.
    QCOMPARE(QDir(CoreSettingsStore::settingsDirectory()).entryList({QStringLiteral("*.damaged*")}, QDir::Files),
             QStringList());
    QCOMPARE(readFile(path), before);
    // Readable again: the next change keeps what the file held.
    QVERIFY(scope.write(scope.makeKey(6), 2));
    CoreControl::discardSettingsCache();
    QCOMPARE(scope.read(scope.makeKey(5), QVariant()).toInt(), 1);
    QCOMPARE(scope.read(scope.makeKey(6), QVariant()).toInt(), 2);
}

void TestCoreSettingsStore::everyDamagedFileIsKept()
{
    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::ProxyScope);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ProxyScope);
    // Three kinds of damage: JSON that breaks off, valid JSON with an array where an object
    // belongs, and 1048577 blanks, one byte more than 1 MiB.
    const QList<QByteArray> damaged = {"{\"format\":1,\"values\":{\"3\":tr", "[1, 2, 3]",
                                       QByteArray(1024 * 1024 + 1, ' ')};
    for (const QByteArray &content : damaged) {
        QVERIFY(FileTree::writeFile(path, content));
        CoreControl::discardSettingsCache();
        QVERIFY(!scope.read(scope.makeKey(3), QVariant()).isValid());
        // The damaged file is moved, not copied, so its place is free for the next round.
        QVERIFY(!QFile::exists(path));
    }
    const QDir directory(CoreSettingsStore::settingsDirectory());
    const QStringList copies = directory.entryList({QFileInfo(path).fileName() + QStringLiteral(".damaged*")},
                                                   QDir::Files, QDir::Name);
    // Each round needs a name of its own for the copy. With one fixed name, the second damaged
    // file would replace the first and the count would be lower than three.
    QCOMPARE(copies.size(), damaged.size());
    QList<QByteArray> kept;
    for (const QString &copy : copies)
        kept << readFile(directory.filePath(copy));
    // The contents are looked up in any order, so the test does not depend on how the copies are
    // numbered or sorted.
    for (const QByteArray &content : damaged)
        QVERIFY(kept.contains(content));
    QVERIFY(scope.write(scope.makeKey(3), true));
}

void TestCoreSettingsStore::unsafeContextNamesStayInTheSettingsFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asAccount");

    QTest::newRow("parent folders") << QStringLiteral("../../escaped") << false;
    QTest::newRow("absolute path") << QStringLiteral("/tmp/escaped") << false;
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\escaped") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("empty") << QString() << false;
    // Five characters: a, a line break, b, a zero character and c. It is put together from parts
    // so that the zero lies inside the text and does not end it.
    QTest::newRow("nul and newline") << QStringLiteral("a\nb") + QChar(0) + QStringLiteral("c") << false;
    QTest::newRow("account with path") << QStringLiteral("../../../user@evil") << true;
    QTest::newRow("account absolute") << QStringLiteral("/etc/passwd") << true;
}

void TestCoreSettingsStore::unsafeContextNamesStayInTheSettingsFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, asAccount);

    QObject plain;
    plain.setObjectName(name);
    // Made in every row but used just in those for accounts, where the unsafe name is the
    // account's user name and not an object name.
    CoreAccount account(name, name, {}, {});
    const QObject *context = asAccount ? static_cast<QObject *>(&account) : &plain;

    const QString path = CoreSettingsStore::filePath(CoreSettingsStore::ContextScope, context);
    const QFileInfo info(path);
    QCOMPARE(info.absolutePath(), QDir(CoreSettingsStore::settingsDirectory()).absolutePath());
    // The name is "context-" and 64 hexadecimal digits, whatever the context is called. Slashes,
    // dots and control characters from outside thus never become part of a path, and even an empty
    // name has a file.
    QVERIFY2(QRegularExpression(QStringLiteral("^context-[0-9a-f]{64}\\.json$")).match(info.fileName()).hasMatch(),
             qPrintable(info.fileName()));

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, context);
    QVERIFY(scope.write(scope.makeKey(1), QStringLiteral("kept")));
    QVERIFY(info.exists());

    // Nothing was written anywhere else below the data folder.
    QDirIterator it(CommsCore::dataDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Goes through the whole data folder, hidden files included, and expects each file in the
    // settings folder. This would catch a second file that filePath() does not tell of.
    while (it.hasNext()) {
        const QString file = it.next();
        QCOMPARE(QFileInfo(file).absolutePath(), info.absolutePath());
    }
}

void TestCoreSettingsStore::accountContextsShareTheAccountFile()
{
    CoreAccount account(QStringLiteral("Demo@Lumeris.test"), QStringLiteral("Alex"), {}, {});
    // Differs from the first account in upper and lower case alone and must share its file, so a
    // user who types the name differently keeps the same settings.
    CoreAccount sameUser(QStringLiteral("demo@lumeris.test"), QStringLiteral("Alex"), {}, {});
    CoreAccount other(QStringLiteral("other@lumeris.test"), QStringLiteral("Sam"), {}, {});
    QObject plain;
    plain.setObjectName(QStringLiteral("demo@lumeris.test"));

    const auto path = [](const QObject *context) {
        return CoreSettingsStore::filePath(CoreSettingsStore::ContextScope, context);
    };
    // An account can be named by itself or by its context handle, and both lead to one file. A
    // plain object that merely bears the account's name gets another, and so does no context at
    // all.
    QCOMPARE(path(account.contextHandle()), path(&account));
    QCOMPARE(path(&sameUser), path(&account));
    QVERIFY(path(&other) != path(&account));
    QVERIFY(path(&plain) != path(&account));
    QVERIFY(path(nullptr) != path(&plain));

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &account);
    QVERIFY(scope.write(scope.makeKey(10), 10));
    CoreSettingsScope otherScope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, &other);
    // The same id in another account's file stays unset.
    QVERIFY(!otherScope.exists(otherScope.makeKey(10)));
}

void TestCoreSettingsStore::namedKeyMakersKeepToTheirFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("scope");

    // The rows mirror the limits of the scopes' own key makers: user keys from 0 to 85, global
    // ones up to 97, machine ones from 4 to 6.
    QTest::newRow("user 0") << "user" << 0 << true << int(CoreSettingsStore::ContextScope);
    QTest::newRow("user 85") << "user" << 85 << true << int(CoreSettingsStore::ContextScope);
    QTest::newRow("user 86") << "user" << 86 << false << int(CoreSettingsStore::ContextScope);
    QTest::newRow("global 97") << "global" << 97 << true << int(CoreSettingsStore::GlobalScope);
    QTest::newRow("global 98") << "global" << 98 << false << int(CoreSettingsStore::GlobalScope);
    QTest::newRow("global -1") << "global" << -1 << false << int(CoreSettingsStore::GlobalScope);
    QTest::newRow("machine 3") << "machine" << 3 << false << int(CoreSettingsStore::MachineScope);
    QTest::newRow("machine 4") << "machine" << 4 << true << int(CoreSettingsStore::MachineScope);
    QTest::newRow("machine 6") << "machine" << 6 << true << int(CoreSettingsStore::MachineScope);
    QTest::newRow("machine 7") << "machine" << 7 << false << int(CoreSettingsStore::MachineScope);
}

void TestCoreSettingsStore::namedKeyMakersKeepToTheirFamily()
{
    QFETCH(QString, family);
    QFETCH(int, id);
    QFETCH(bool, valid);
    QFETCH(int, scope);

    // Each key class is turned into a StoredSettingKey by name, since the branches need a common
    // type. A family that is neither "user" nor "global" ends up as a machine key.
    const StoredSettingKey key = family == QLatin1String("user")     ? StoredSettingKey(UserSettingKey(id))
                                 : family == QLatin1String("global") ? StoredSettingKey(GlobalSettingKey(id))
                                                                     : StoredSettingKey(MachineSettingKey(id));
    QCOMPARE(key.isValid(), valid);
    CoreAccount account(QStringLiteral("keys@lumeris.test"), QStringLiteral("Keys"), {}, {});
    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::Scope(scope), account.userSettings());
    // The key came from its family's class and not from this scope, so the write also shows that
    // the two belong together. Beyond the limits it fails and the read gives -1.
    QCOMPARE(store.write(key, 7), valid);
    QCOMPARE(store.read(key, -1).toInt(), valid ? 7 : -1);
    if (valid) {
        // The key is the family's own: the scope's plain key maker names the same setting.
        QCOMPARE(key, store.makeKey(id));
    }
}

void TestCoreSettingsStore::removeBringsTheDefaultBack()
{
    CoreAccount account(QStringLiteral("remove@lumeris.test"), QStringLiteral("Remove"), {}, {});
    // The account's user settings own the same file as the account.
    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account.userSettings());
    QCOMPARE(user.filePath(), CoreSettingsStore::filePath(CoreSettingsStore::ContextScope, &account));
    const StoredSettingKey key = UserSettingKey(12);
    QVERIFY(!user.contains(key));
    // Removing a setting that was never stored counts as success. The caller need not ask first.
    QVERIFY(user.remove(key));
    QVERIFY(user.write(key, QStringLiteral("kept")));
    QVERIFY(user.contains(key));

    QVERIFY(user.remove(key));
    QVERIFY(!user.contains(key));
    QCOMPARE(user.read(key, QStringLiteral("default")).toString(), QStringLiteral("default"));
    // The removal is checked twice, in memory above and in the file here.
    CoreControl::discardSettingsCache();
    QVERIFY(!user.contains(key));

    // A key of another family is neither looked up nor removed.
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(global.write(GlobalSettingKey(12), 1));
    // Both families have an id 12. The user key must be refused by the global scope, or it would
    // delete the global setting of the same number.
    QVERIFY(!global.remove(key));
    QVERIFY(!global.contains(key));
    QVERIFY(global.contains(GlobalSettingKey(12)));
}

void TestCoreSettingsStore::textWatcherFollowsEveryWriter()
{
    CoreSettingText watched(GlobalSettingKey(40), QStringLiteral("none"), nullptr);
    QCOMPARE(watched.text(), QStringLiteral("none"));
    // The spy starts after the first text has been read, so it records changes and not the
    // starting value.
    QSignalSpy changes(&watched, &CoreSettingText::textChanged);

    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(global.write(GlobalSettingKey(40), QStringLiteral("from elsewhere")));
    // Waits with the event loop running, as the signal need not arrive before write() returns. A
    // plain comparison would demand that it does.
    QTRY_COMPARE(changes.size(), 1);
    // takeFirst() also empties the spy, so each following step can again expect exactly one
    // signal.
    QCOMPARE(changes.takeFirst().at(0).toString(), QStringLiteral("from elsewhere"));

    // The same text again changes nothing; the watcher's own write is seen too.
    QVERIFY(global.write(GlobalSettingKey(40), QStringLiteral("from elsewhere")));
    QVERIFY(watched.setText(QStringLiteral("own")));
    QTRY_COMPARE(changes.size(), 1);
    // If the repeated text had caused a signal, its entry would come first and this would read
    // "from elsewhere" instead of "own".
    QCOMPARE(changes.takeFirst().at(0).toString(), QStringLiteral("own"));

    // Removed, it falls back to its default text.
    QVERIFY(global.remove(GlobalSettingKey(40)));
    QTRY_COMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toString(), QStringLiteral("none"));
    QCOMPARE(watched.text(), QStringLiteral("none"));
}

void TestCoreSettingsStore::storedFilesOfTheEarlierLayoutLoad_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("value");

    // The column is of type int, so the enum values are turned into ints before they go into the
    // rows.
    const int user = CoreSettingsStore::ContextScope;
    const int global = CoreSettingsStore::GlobalScope;
    const int machine = CoreSettingsStore::MachineScope;
    const int proxy = CoreSettingsStore::ProxyScope;
    QTest::newRow("user 0") << user << 0 << QVariant(false);
    QTest::newRow("user 35") << user << 35 << QVariant(true);
    QTest::newRow("user 64") << user << 64 << QVariant(QStringLiteral("Ctrl+Alt+K"));
    QTest::newRow("user 85") << user << 85 << QVariant(7);
    QTest::newRow("global 26") << global << 26 << QVariant(true);
    QTest::newRow("global 34") << global << 34 << QVariant(-120);
    QTest::newRow("global 61") << global << 61 << QVariant(QStringLiteral("de"));
    QTest::newRow("global 97") << global << 97 << QVariant(QStringLiteral("Grüße, \"quoted\""));
    // The presence-provider integration kept its state in scope 3.
    QTest::newRow("machine 4") << machine << 4 << QVariant(QStringLiteral("enabled"));
    QTest::newRow("machine 5") << machine << 5 << QVariant(true);
    QTest::newRow("machine 6") << machine << 6 << QVariant(QStringLiteral("Messenger.Default"));
    QTest::newRow("proxy 0") << proxy << 0 << QVariant(QStringLiteral("proxy.lumeris.test"));
    QTest::newRow("proxy 3") << proxy << 3 << QVariant(8080);
}

// Files written before load the same values, each of its type, through
// the key sets.
void TestCoreSettingsStore::storedFilesOfTheEarlierLayoutLoad()
{
    QFETCH(int, scope);
    QFETCH(int, id);
    QFETCH(QVariant, value);
    // Has to come before the first access to the store, which would otherwise start with no
    // settings.
    copyEarlierLayout();

    // The user name leads to the account's file of the fixture. A different name would open
    // another file, and the rows for user settings would find nothing.
    CoreAccount account(QStringLiteral("Fixture@Lumeris.test"), QStringLiteral("Fixture"), {}, {});
    const auto storeScope = CoreSettingsStore::Scope(scope);
    CoreSettingsScope store = CoreSettingsStore::open(storeScope, account.userSettings());
    // The proxy scope keeps this plain key. For the other three it is replaced by the key of the
    // named family, so the stored files are read in the way the rest of the program names its
    // settings.
    StoredSettingKey key = store.makeKey(id);
    if (storeScope == CoreSettingsStore::ContextScope)
        key = UserSettingKey(id);
    else if (storeScope == CoreSettingsStore::GlobalScope)
        key = GlobalSettingKey(id);
    else if (storeScope == CoreSettingsStore::MachineScope)
        key = MachineSettingKey(id);
    const QVariant stored = store.read(key, QVariant());
    QCOMPARE(stored.userType(), value.userType());
    QCOMPARE(stored, value);
}

// The two files of scopes 2 and 3 move to their present names once; the
// values stay with their scope, and later writes reach the present files.
void TestCoreSettingsStore::earlierFilesAreTakenOver()
{
    copyEarlierLayout();
    const QString settings = CoreSettingsStore::settingsDirectory() + QLatin1Char('/');
    // The two names are crossed: the earlier proxy.json holds what is now the machine scope, and
    // the earlier machine.json holds the proxy scope. Taking the files by their names would swap
    // the settings of the two.
    const QByteArray earlierMachine = readFile(settings + QStringLiteral("proxy.json"));
    const QByteArray earlierProxy = readFile(settings + QStringLiteral("machine.json"));
    const QString machinePath = CoreSettingsStore::filePath(CoreSettingsStore::MachineScope);
    const QString proxyPath = CoreSettingsStore::filePath(CoreSettingsStore::ProxyScope);
    QCOMPARE(machinePath, settings + QStringLiteral("machine-settings.json"));
    QCOMPARE(proxyPath, settings + QStringLiteral("proxy-settings.json"));

    CoreSettingsScope machine = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    QCOMPARE(machine.read(MachineSettingKey(6), QVariant()).toString(), QStringLiteral("Messenger.Default"));
    // Taking over is a move: the bytes are the same as before, and the file of the earlier name is
    // gone. The read above was enough to bring it about.
    QCOMPARE(readFile(machinePath), earlierMachine);
    QVERIFY(!QFile::exists(settings + QStringLiteral("proxy.json")));
    CoreSettingsScope proxy = CoreSettingsStore::open(CoreSettingsStore::ProxyScope);
    QCOMPARE(proxy.read(proxy.makeKey(3), QVariant()).toInt(), 8080);
    QCOMPARE(readFile(proxyPath), earlierProxy);
    QVERIFY(!QFile::exists(settings + QStringLiteral("machine.json")));

    QVERIFY(machine.write(MachineSettingKey(5), false));
    CoreControl::discardSettingsCache();
    QCOMPARE(machine.read(MachineSettingKey(5), QVariant()), QVariant(false));
    // The write of setting 5 went to the present file and kept the values taken over with it, such
    // as setting 4.
    QCOMPARE(machine.read(MachineSettingKey(4), QVariant()).toString(), QStringLiteral("enabled"));

    // A file of the earlier name written again (an earlier version ran
    // meanwhile) stays aside: the present file holds the values.
    QVERIFY(FileTree::writeFile(settings + QStringLiteral("proxy.json"), earlierMachine));
    CoreControl::discardSettingsCache();
    // The file just put back has true for setting 5, the present one has false. Reading false
    // shows that the file of the earlier name did not replace the newer one.
    QCOMPARE(machine.read(MachineSettingKey(5), QVariant()), QVariant(false));
}

QTEST_GUILESS_MAIN(TestCoreSettingsStore)
#include "tst_coresettingsstore.moc"
