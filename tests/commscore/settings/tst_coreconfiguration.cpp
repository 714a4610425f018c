/*
 * Checks how the core gets its settings, accounts and application mode from a provider file, and
 * how the control API overrides them. A value comes from an override first, then from the provider
 * values, then from a built-in default. The tests write a file, make it current through
 * LUMERIS_PROVIDER_FILE or CoreControl::loadProviderFile(), and then ask CommsCore, a CoreSession
 * or the process-wide provider directory. As that state and the environment outlive a single test,
 * both are put back before and after each one.
 */
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/MemoryLogAppender.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The account of the provider file built into the core.
const QString demoUserName = QStringLiteral("demo@lumeris.test");

} // namespace

// QtTest calls the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() and
// cleanup() around every run.
class TestCoreConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersProviderValuesThenDefaults_data();
    void answersProviderValuesThenDefaults();
    void controlOverridesEveryConfiguration();
    void replacementProviderFileFromTheEnvironment();
    void listsOfTextsAreRead();
    void unusableReplacementLeavesNoAccount_data();
    void unusableReplacementLeavesNoAccount();
    void onlyRegularFilesOfASaneSizeAreRead_data();
    void onlyRegularFilesOfASaneSizeAreRead();
    void aLargeAccountsFileIsRead();
    void applicationModeOverride();
    void callRequestsComeFromTheAccountEntry_data();
    void callRequestsComeFromTheAccountEntry();

private:
    QString writeFile(const QByteArray &contents);

    // One folder serves all tests of the object and goes when the object is destroyed. It is not
    // emptied between tests, so file names in it must not repeat.
    QTemporaryDir m_dir;
};

void TestCoreConfiguration::init()
{
    // The variable has to go before reset(), because reset() loads the provider file again and
    // takes the path from the environment. In the other order the file of the previous test would
    // stay in force.
    qunsetenv("LUMERIS_PROVIDER_FILE");
    CoreControl::reset();
}

void TestCoreConfiguration::cleanup()
{
    qunsetenv("LUMERIS_PROVIDER_FILE");
    CoreControl::reset();
}

// Returns the path of a new file, or an empty text if the file could not be opened or filled. An
// empty path means "back to the environment's file" to loadProviderFile(), so a failed write can
// look like a different request there. The file is flushed and closed when the QFile goes out of
// scope, before the caller sees the path.
QString TestCoreConfiguration::writeFile(const QByteArray &contents)
{
    // Static, so the numbering runs on through all tests and rows: provider-1.json,
    // provider-2.json and so on. A later test therefore cannot overwrite or pick up an earlier
    // file.
    static int counter = 0;
    const QString path = m_dir.filePath(QStringLiteral("provider-%1.json").arg(++counter));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return QString();
    return path;
}

void TestCoreConfiguration::answersProviderValuesThenDefaults_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<QString>("asString");

    QTest::newRow("provider bool") << 30 << QVariant(true) << true << 1 << QStringLiteral("true");
    QTest::newRow("provider int") << 31 << QVariant(3) << true << 3 << QStringLiteral("3");
    QTest::newRow("provider text") << 32 << QVariant(QStringLiteral("Lumeris")) << false << 0
                                   << QStringLiteral("Lumeris");
    // The three readers treat blanks differently: the number is found inside " 42 " and gives 42,
    // the text keeps its blanks, and as a bool the text counts as false although its number is not
    // zero.
    QTest::newRow("provider numeric text") << 33 << QVariant(QStringLiteral(" 42 ")) << false << 42
                                           << QStringLiteral(" 42 ");
    QTest::newRow("provider over default") << 4 << QVariant(true) << true << 1 << QStringLiteral("true");
    QTest::newRow("default bool") << 8 << QVariant(true) << true << 1 << QStringLiteral("true");
    // A default that is an empty text is still a valid value of text type, while the unknown id in
    // the next row answers an invalid QVariant. Both give false, 0 and an empty text through the
    // typed readers.
    QTest::newRow("default empty text") << 401 << QVariant(QString()) << false << 0 << QString();
    QTest::newRow("unknown id") << 200 << QVariant() << false << 0 << QString();
    QTest::newRow("above range") << 500 << QVariant() << false << 0 << QString();
    QTest::newRow("negative") << -1 << QVariant() << false << 0 << QString();
}

void TestCoreConfiguration::answersProviderValuesThenDefaults()
{
    QFETCH(int, id);
    QFETCH(QVariant, value);
    QFETCH(bool, asBool);
    QFETCH(int, asInt);
    QFETCH(QString, asString);

    const CoreConfiguration configuration({{30, true},
                                           {31, 3},
                                           {32, QStringLiteral("Lumeris")},
                                           {33, QStringLiteral(" 42 ")},
                                           {4, true}});
    QCOMPARE(configuration.value(id), value);
    // QVariant can find values of different types equal, such as true and 1, so the type is
    // compared on its own.
    QCOMPARE(configuration.value(id).userType(), value.userType());
    QCOMPARE(configuration.boolValue(id), asBool);
    QCOMPARE(configuration.intValue(id), asInt);
    QCOMPARE(configuration.stringValue(id), asString);
}

void TestCoreConfiguration::controlOverridesEveryConfiguration()
{
    // The two configurations differ in setting 31, so one override of 9 changes the answer of the
    // first (3 to 9) and leaves that of the second (9) as it was. The signal follows the answer,
    // not the call.
    CoreConfiguration first({{31, 3}});
    CoreConfiguration second({{31, 9}});
    QSignalSpy firstChanged(&first, &CoreConfiguration::changed);
    QSignalSpy secondChanged(&second, &CoreConfiguration::changed);

    CoreControl::setConfigurationValue(31, 9);
    QCOMPARE(first.intValue(31), 9);
    QCOMPARE(second.intValue(31), 9);
    QCOMPARE(firstChanged.count(), 1);
    QCOMPARE(firstChanged.at(0).at(0).toInt(), 31);
    QCOMPARE(secondChanged.count(), 0); // its answer did not change

    CoreControl::setConfigurationValue(31, 9);
    QCOMPARE(firstChanged.count(), 1);

    // An invalid value withdraws the override. The provider's 3 shows again, and as that is a
    // change of the answer, the signal comes a second time.
    CoreControl::setConfigurationValue(31, QVariant());
    QCOMPARE(first.intValue(31), 3);
    QCOMPARE(firstChanged.count(), 2);

    // Id 500 lies above the range of settings, so the override is dropped and the value stays
    // invalid.
    CoreControl::setConfigurationValue(500, true);
    QVERIFY(!first.value(500).isValid());

    // reset() withdraws every override.
    CoreControl::setConfigurationValue(40, QStringLiteral("on"));
    QCOMPARE(first.stringValue(40), QStringLiteral("on"));
    CoreControl::reset();
    QVERIFY(!first.value(40).isValid());
}

void TestCoreConfiguration::replacementProviderFileFromTheEnvironment()
{
    const QString path = writeFile(R"({
        "applicationMode": 3,
        "configuration": { "50": "before sign-in", "4": true },
        "accounts": [ { "userName": "sam@lumeris.test", "password": "pw-of-sam-1",
                        "configuration": { "51": 7 } } ]
    })");
    QVERIFY(!path.isEmpty());
    qputenv("LUMERIS_PROVIDER_FILE", QFile::encodeName(path));
    // Setting the variable alone changes nothing for a provider that is already loaded; reset()
    // makes the core read the file it names.
    CoreControl::reset();

    QCOMPARE(CommsCore::applicationMode(), 3);
    CoreSession session;
    // No one has signed in to this session, so it answers from the configuration at the top of the
    // file. The one inside the account entry, with setting 51, is a separate block.
    QCOMPARE(session.configuration()->stringValue(50), QStringLiteral("before sign-in"));
    QCOMPARE(session.configuration()->boolValue(4), true);
    QCOMPARE(session.configuration()->boolValue(8), true); // still the default

    // An explicit file takes over, and an empty path goes back to the environment's.
    QVERIFY(CoreControl::loadProviderFile(writeFile(R"({ "applicationMode": 1 })")));
    QCOMPARE(CommsCore::applicationMode(), 1);
    QVERIFY(CoreControl::loadProviderFile(QString()));
    QCOMPARE(CommsCore::applicationMode(), 3);
}

void TestCoreConfiguration::listsOfTextsAreRead()
{
    // The voice-mail numbers by language are such a list; a list with
    // anything but texts is left out.
    const QString path = writeFile(R"({
        "configuration": { "110": ["en", "+1 555 0160", "de", "+49 30 5550"], "111": ["en", 5], "112": [] }
    })");
    QVERIFY(!path.isEmpty());
    qputenv("LUMERIS_PROVIDER_FILE", QFile::encodeName(path));
    CoreControl::reset();

    CoreSession session;
    // The list comes back as a QVariantList with its order kept. The order matters, as languages
    // and numbers alternate in it.
    QCOMPARE(session.configuration()->value(110),
             QVariant(QVariantList{QStringLiteral("en"), QStringLiteral("+1 555 0160"), QStringLiteral("de"),
                                   QStringLiteral("+49 30 5550")}));
    QVERIFY(!session.configuration()->value(111).isValid());
    // An empty list holds nothing but texts, so it is kept as a valid value. That sets it apart
    // from setting 111, which is left out as a whole because of its one number.
    QCOMPARE(session.configuration()->value(112), QVariant(QVariantList()));
}

void TestCoreConfiguration::unusableReplacementLeavesNoAccount_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("missing");

    QTest::newRow("missing file") << QByteArray() << true;
    QTest::newRow("not JSON") << QByteArray("applicationMode = 3") << false;
    QTest::newRow("truncated") << QByteArray(R"({ "applicationMode": 3, "accounts": [)") << false;
    QTest::newRow("array at the top") << QByteArray("[1, 2]") << false;
    QTest::newRow("mode as text") << QByteArray(R"({ "applicationMode": "3" })") << false;
    QTest::newRow("accounts not an array") << QByteArray(R"({ "applicationMode": 3, "accounts": {} })") << false;
    // The mode must be a whole number that fits an int. 3.5 is not rounded, and 2147483648 in the
    // last row is one more than the largest int, 2147483647. A bad mode makes the whole file
    // unusable, not just that entry.
    QTest::newRow("mode with a fraction") << QByteArray(R"({ "applicationMode": 3.5 })") << false;
    QTest::newRow("mode far beyond int") << QByteArray(R"({ "applicationMode": 1e308 })") << false;
    QTest::newRow("mode just beyond int") << QByteArray(R"({ "applicationMode": 2147483648 })") << false;
}

void TestCoreConfiguration::unusableReplacementLeavesNoAccount()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, missing);

    // Nothing in these tests writes absent.json, so the path is well formed but leads to no file.
    const QString path = missing ? m_dir.filePath(QStringLiteral("absent.json")) : writeFile(contents);
    qputenv("LUMERIS_PROVIDER_FILE", QFile::encodeName(path));

    // Has to exist before the load, so that the entries made during the load are collected.
    MemoryLogAppender log;
    QVERIFY(!CoreControl::loadProviderFile(QString()));
    // The built-in file gives mode 0 as well, so this value cannot tell whether that file stepped
    // in. The account check further down does.
    QCOMPARE(CommsCore::applicationMode(), 0);
    bool errorLogged = false;
    for (const LogEntry &entry : log.entries())
        errorLogged = errorLogged || (entry.level == 4 && entry.message.contains(QStringLiteral("provider"), Qt::CaseInsensitive));
    QVERIFY(errorLogged);
    // The reason is there for the client to tell, and the built-in demo
    // account does not take the place of the file's accounts.
    QVERIFY(CommsCore::providerError().contains(QDir::toNativeSeparators(path)));
    QVERIFY(!CoreProcessState::instance()->provider().hasAccount(demoUserName));

    // The same holds for a file named through the control API.
    QVERIFY(!CoreControl::loadProviderFile(path));
    QCOMPARE(CommsCore::applicationMode(), 0);
    QVERIFY(!CommsCore::providerError().isEmpty());
    QVERIFY(!CoreProcessState::instance()->provider().hasAccount(demoUserName));

    // A usable file clears the reason.
    QVERIFY(CoreControl::loadProviderFile(writeFile(R"({ "applicationMode": 1 })")));
    QCOMPARE(CommsCore::providerError(), QString());
}

void TestCoreConfiguration::onlyRegularFilesOfASaneSizeAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << QStringLiteral("fifo");
    QTest::newRow("device") << QStringLiteral("device");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("larger than a provider file") << QStringLiteral("large");
}

void TestCoreConfiguration::onlyRegularFilesOfASaneSizeAreRead()
{
    QFETCH(QString, kind);
    QString path = m_dir.filePath(kind);
    if (kind == QLatin1String("fifo")) {
        // A plain open for reading of a pipe that has no writer waits for one. The loader must see
        // what kind of file this is without getting stuck, which the time limit below checks.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // Answers zeros without end, and its size is 0.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // One byte more than a provider file may hold (the rest of the file
        // reads as zeros, and takes no room on the disk).
        path = writeFile("{ \"applicationMode\": 1 }");
        // The file starts with usable JSON, so a loader that looked at the beginning alone would
        // accept it. It is the size that has to rule it out.
        QVERIFY(QFile::resize(path, ProviderDirectory::MaximumFileSize + 1));
    }

    MemoryLogAppender log;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!CoreControl::loadProviderFile(path));
    // Guards against reading /dev/zero or waiting on the pipe for a long time. A loader that
    // blocks for good never gets here and is ended by the test's own timeout.
    QVERIFY(timer.elapsed() < 5000);
    if (kind == QLatin1String("large"))
        QVERIFY2(CommsCore::providerError().contains(QStringLiteral("at most 96 MiB")),
                 qPrintable(CommsCore::providerError()));
    bool errorLogged = false;
    for (const LogEntry &entry : log.entries())
        errorLogged = errorLogged || entry.level == 4;
    QVERIFY(errorLogged);
}

// The counterpart of the size limit: the padding is 25165824 bytes, well below the 96 MiB allowed,
// and the file must load. The key "padding" means nothing to the loader and does no harm.
void TestCoreConfiguration::aLargeAccountsFileIsRead()
{
    // Tens of thousands of contacts and history entries take megabytes.
    const QString path =
        writeFile("{ \"applicationMode\": 1, \"padding\": \"" + QByteArray(24 * 1024 * 1024, 'x') + "\" }");
    QVERIFY2(CoreControl::loadProviderFile(path), qPrintable(CommsCore::providerError()));
    QCOMPARE(CommsCore::applicationMode(), 1);
}

void TestCoreConfiguration::applicationModeOverride()
{
    // init() has brought the built-in file back, and its mode is 0. The override of 3 lies on top
    // of it until reset() takes it away.
    QCOMPARE(CommsCore::applicationMode(), 0);
    CoreControl::setApplicationMode(3);
    QCOMPARE(CommsCore::applicationMode(), 3);
    CoreControl::reset();
    QCOMPARE(CommsCore::applicationMode(), 0);
}

void TestCoreConfiguration::callRequestsComeFromTheAccountEntry_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<bool>("offered");
    // An empty file: the shipped one, whose demo account offers them.
    QTest::newRow("shipped demo account") << QByteArray() << demoUserName << true;
    QTest::newRow("entry without the key")
        << QByteArray(R"({ "accounts": [ { "userName": "sam@lumeris.test", "password": "pw-of-sam-1" } ] })")
        << QStringLiteral("sam@lumeris.test") << false;
    QTest::newRow("entry that offers them")
        << QByteArray(R"({ "accounts": [ { "userName": "sam@lumeris.test", "password": "pw-of-sam-1",
                                           "callRequests": true } ] })")
        << QStringLiteral("sam@lumeris.test") << true;
    // A value of the wrong type counts as "not offered" and does not spoil the entry: the account
    // must still be there, unlike a wrong type for the mode, which makes the file unusable.
    QTest::newRow("not a bool")
        << QByteArray(R"({ "accounts": [ { "userName": "sam@lumeris.test", "password": "pw-of-sam-1",
                                           "callRequests": "yes" } ] })")
        << QStringLiteral("sam@lumeris.test") << false;
}

void TestCoreConfiguration::callRequestsComeFromTheAccountEntry()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, userName);
    QFETCH(bool, offered);
    // The row without a file skips the load and works with what init() left in place, the built-in
    // provider file.
    if (!file.isEmpty()) {
        const QString path = writeFile(file);
        QVERIFY(!path.isEmpty());
        QVERIFY(CoreControl::loadProviderFile(path));
    }
    // Checked first, so that a "false" from the next line speaks of an entry that was read and not
    // of an account that is missing.
    QVERIFY(CoreProcessState::instance()->provider().hasAccount(userName));
    QCOMPARE(CoreProcessState::instance()->provider().offersCallRequests(userName), offered);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCoreConfiguration)
#include "tst_coreconfiguration.moc"
