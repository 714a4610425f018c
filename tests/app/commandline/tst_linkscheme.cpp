// The link scheme registration in the current user's registry entries, and
// the rule that a process started through a link runs no operation.

#include "app/commandline/CommandLineOperations.h"
#include "app/commandline/CommandLineTexts.h"
#include "app/commandline/LinkSchemeRegistration.h"
#include "platform/MemoryLogAppender.h"
#include "platform/Registry.h"

#include <QTest>
#include <QProcess>

namespace {

// Registers the link schemes into a registry kept in a temporary folder and reads the entries
// back, then checks that CommandLineOperations does nothing when a link is among its arguments.
// LUMERIS_REGISTRY_DIR selects the folder; it is set once in initTestCase(), and init() empties
// the user's Software key before each function and data row. This reader returns "<missing>" for a
// value that does not exist, because an existing but empty value is a valid result here: "URL
// Protocol" is one.
QString readString(Registry::View view, const QString &key, const QString &name = QString())
{
    std::string value;
    if (!Registry::readString(Registry::Root::CurrentUser, view, key.toStdString(), name.toStdString(), value))
        return QStringLiteral("<missing>");
    return QString::fromStdString(value);
}

} // namespace

class tst_LinkScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void schemeEntries_data();
    void schemeEntries();
    void commandLineQuotesPathAndLink();
    void registrationIsIdempotentAndFollowsAMove();
    void removalDeletesTheKeyAndIgnoresMissing();
    void capabilities();
    void failedWritesAreLogged();
    void linkArgumentsRunNoOperation_data();
    void linkArgumentsRunNoOperation();

private:
    // Must outlast all test functions, since the environment variable points into it; the folder
    // is deleted with the test object.
    QTemporaryDir m_registryDir;
};

void tst_LinkScheme::initTestCase()
{
    QVERIFY(m_registryDir.isValid());
    // Has to come before the first use of the registry. failedWritesAreLogged() changes the
    // variable for a while and puts it back.
    qputenv("LUMERIS_REGISTRY_DIR", m_registryDir.path().toLocal8Bit());
}

void tst_LinkScheme::init()
{
    // The result is not checked, because before the first test there is no such key to remove.
    Registry::removeKey(Registry::Root::CurrentUser, Registry::View::Default, "Software");
}

void tst_LinkScheme::schemeEntries_data()
{
    QTest::addColumn<int>("view");
    // The views are passed as int, so the enum needs no registration as a meta type.
    QTest::newRow("default") << int(Registry::View::Default);
    QTest::newRow("32-bit") << int(Registry::View::Bits32);
    QTest::newRow("64-bit") << int(Registry::View::Bits64);
}

// The registration is called once without naming a view, and the same entries are expected in each
// of the three.
void tst_LinkScheme::schemeEntries()
{
    QFETCH(int, view);
    const auto v = Registry::View(view);
    LinkSchemeRegistration registration(QStringLiteral("/opt/Lumeris/lumeris"));
    registration.registerLinkScheme(true);

    const QString key = QStringLiteral("Software\\Classes\\lumr");
    // With no value name given this reads the key's default value.
    QCOMPARE(readString(v, key), QStringLiteral("URL:Lumr Protocol"));
    // An empty text means the value is there; were it absent, the reader would return "<missing>".
    // Windows takes a class for a link scheme by the presence of this value.
    QCOMPARE(readString(v, key, QStringLiteral("URL Protocol")), QString());
    // The number after the comma is the index of the icon in the program file.
    QCOMPARE(readString(v, key + QStringLiteral("\\DefaultIcon")), QStringLiteral("/opt/Lumeris/lumeris,0"));
    QCOMPARE(readString(v, key + QStringLiteral("\\shell\\open\\command")),
             QStringLiteral("\"/opt/Lumeris/lumeris\" \"--%1\""));
    // Nothing of the registration reaches the machine's part.
    QVERIFY(!Registry::keyExists(Registry::Root::LocalMachine, v, key.toStdString()));
}

void tst_LinkScheme::commandLineQuotesPathAndLink()
{
    // The blank in the path is the point: without the quotes the command would split into
    // "/opt/My" and "Programs/lumeris".
    LinkSchemeRegistration registration(QStringLiteral("/opt/My Programs/lumeris"));
    const QString command = registration.commandLine();
    // arg() plays the part of Windows and fills in %1. The link has a blank too, so the split
    // yields two elements only if both parts are quoted.
    QCOMPARE(command, QStringLiteral("\"/opt/My Programs/lumeris\" \"--%1\""));
    // A link handler puts the link where %1 stands: it arrives as one link argument.
    const QStringList split = QProcess::splitCommand(command.arg(QStringLiteral("lumr://open?x=a b")));
    QCOMPARE(split, (QStringList{QStringLiteral("/opt/My Programs/lumeris"),
                                 QStringLiteral("--lumr://open?x=a b")}));
    // Ties the registered command to the reading side: what arrives has the prefix by which the
    // client knows a link.
    QVERIFY(split.at(1).startsWith(QLatin1String(CommandLineTexts::linkPrefix)));
}

void tst_LinkScheme::registrationIsIdempotentAndFollowsAMove()
{
    LinkSchemeRegistration(QStringLiteral("/a/lumeris")).registerLinkScheme(true);
    // Taken after the first registration as the measure for the second, which must neither add nor
    // lose a value name.
    const auto names = Registry::valueNames(Registry::Root::CurrentUser, Registry::View::Default,
                                            "Software\\Classes\\lumr");
    LinkSchemeRegistration(QStringLiteral("/a/lumeris")).registerLinkScheme(true);
    QCOMPARE(Registry::valueNames(Registry::Root::CurrentUser, Registry::View::Default,
                                  "Software\\Classes\\lumr"),
             names);
    // A program started from a new place registers over the old entries; no removal is needed in
    // between.
    LinkSchemeRegistration(QStringLiteral("/b/lumeris")).registerLinkScheme(true);
    QCOMPARE(readString(Registry::View::Default, QStringLiteral("Software\\Classes\\lumr\\DefaultIcon")),
             QStringLiteral("/b/lumeris,0"));
    QCOMPARE(readString(Registry::View::Default,
                        QStringLiteral("Software\\Classes\\lumr\\shell\\open\\command")),
             QStringLiteral("\"/b/lumeris\" \"--%1\""));
}

void tst_LinkScheme::removalDeletesTheKeyAndIgnoresMissing()
{
    LinkSchemeRegistration registration(QStringLiteral("/a/lumeris"));
    // init() has just emptied the registry, so this removes a key that does not exist.
    registration.registerLinkScheme(false);
    QVERIFY(!Registry::keyExists(Registry::Root::CurrentUser, Registry::View::Default, "Software\\Classes\\lumr"));
    registration.registerLinkScheme(true);
    // Writes the class for call links next to the lumr class, so the removal below has a neighbour
    // it must leave alone.
    registration.registerApplicationCapabilities(QStringLiteral("Kestrana"), QStringLiteral("Lumeris"));
    registration.registerLinkScheme(false);
    QVERIFY(!Registry::keyExists(Registry::Root::CurrentUser, Registry::View::Default, "Software\\Classes\\lumr"));
    // The other scheme's class stays.
    QVERIFY(Registry::keyExists(Registry::Root::CurrentUser, Registry::View::Default,
                                ("Software\\Classes\\" + LinkSchemeRegistration::callLinkClassName()).toStdString()));
}

void tst_LinkScheme::failedWritesAreLogged()
{
    // Counts only entries of level 4 from the registration's own source file, so messages that the
    // registry or other code logs don't change the number. Each comparison adds 0 or 1.
    auto registrationErrors = [](const MemoryLogAppender &log) {
        int count = 0;
        for (const LogEntry &entry : log.entries())
            count += entry.level == 4 && entry.file.endsWith(QLatin1String("LinkSchemeRegistration.cpp"));
        return count;
    };
    LinkSchemeRegistration registration(QStringLiteral("/opt/Lumeris/lumeris"));
    {
        // The block ends this appender before the second one is made. The run without errors comes
        // first, to show that the errors counted later come from the blocked folder.
        MemoryLogAppender log;
        registration.registerLinkScheme(true);
        registration.registerApplicationCapabilities(QStringLiteral("Kestrana"), QStringLiteral("Lumeris"));
        QCOMPARE(registrationErrors(log), 0);
    }

    // A store folder below a plain file can never be made: every write fails.
    QFile blocker(m_registryDir.filePath(QStringLiteral("blocker")));
    // Opening for writing creates the file, and it must exist for the path below it to be
    // impossible.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("LUMERIS_REGISTRY_DIR", (blocker.fileName() + QStringLiteral("/registry")).toLocal8Bit());
    MemoryLogAppender log;
    registration.registerLinkScheme(true);
    registration.registerApplicationCapabilities(QStringLiteral("Kestrana"), QStringLiteral("Lumeris"));
    // With a blocked store even the removal reports an error, unlike the removal of a missing key
    // in a working one.
    registration.registerLinkScheme(false);
    // Put back before the comparison, because a failed QCOMPARE leaves the function at once and
    // the later tests would go on with the blocked folder.
    qputenv("LUMERIS_REGISTRY_DIR", m_registryDir.path().toLocal8Bit());
    // One write for the scheme, one for the class and the capabilities, one removal.
    QCOMPARE(registrationErrors(log), 3);
}

void tst_LinkScheme::capabilities()
{
    LinkSchemeRegistration registration(QStringLiteral("/opt/Lumeris/lumeris"));
    registration.registerApplicationCapabilities(QStringLiteral("Kestrana"), QStringLiteral("Lumeris"));
    // One call has to fill both views, so that 32-bit and 64-bit programs find the same entries.
    for (const auto view : {Registry::View::Bits32, Registry::View::Bits64}) {
        const QString cls = QStringLiteral("Software\\Classes\\") + LinkSchemeRegistration::callLinkClassName();
        QVERIFY(!readString(view, cls).isEmpty());
        QCOMPARE(readString(view, cls, QStringLiteral("URL Protocol")), QString());
        QCOMPARE(readString(view, cls + QStringLiteral("\\DefaultIcon")), QStringLiteral("/opt/Lumeris/lumeris,0"));
        QCOMPARE(readString(view, cls + QStringLiteral("\\shell\\open\\command")),
                 QStringLiteral("\"/opt/Lumeris/lumeris\" \"--%1\""));
        // The path is made from the two names passed in, first "Kestrana", then "Lumeris".
        const QString caps = QStringLiteral("Software\\Kestrana\\Lumeris\\Capabilities");
        QCOMPARE(readString(view, caps, QStringLiteral("ApplicationName")), QStringLiteral("Lumeris"));
        QCOMPARE(readString(view, caps, QStringLiteral("ApplicationDescription")), QStringLiteral("Lumeris"));
        // Links the scheme to its class: lumrc leads to the class name, and that class holds the
        // command checked above.
        QCOMPARE(readString(view, caps + QStringLiteral("\\URLAssociations"), QStringLiteral("lumrc")),
                 LinkSchemeRegistration::callLinkClassName());
        // Windows finds the capabilities through this list, so the value must be exactly the key
        // path used above.
        QCOMPARE(readString(view, QStringLiteral("Software\\RegisteredApplications"), QStringLiteral("Lumeris")),
                 caps);
    }
}

void tst_LinkScheme::linkArgumentsRunNoOperation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("stop");
    const QString program = QStringLiteral("/opt/lumeris");
    // The counterpart to the next row: the same option stops the start when no link stands beside
    // it.
    QTest::newRow("provider option alone") << QStringList{program, QStringLiteral("--set-im-provider-status=apply")} << true;
    QTest::newRow("link and provider option")
        << QStringList{program, QStringLiteral("--lumr://x"), QStringLiteral("--set-im-provider-status=apply")} << false;
    // The link comes after the option and in capitals, so all arguments must be looked at before
    // an operation runs, and without regard to case.
    QTest::newRow("call link and refresh")
        << QStringList{program, QStringLiteral("--refresh-im-provider-gateway"), QStringLiteral("--LUMRC:123")} << false;
    QTest::newRow("link and core operation")
        << QStringList{program, QStringLiteral("--lumr://y"), QStringLiteral("--core-operation:x")} << false;
    // A tel link does not hold operations back; in these rows only the lumr and lumrc links do.
    QTest::newRow("telephone link keeps operations")
        << QStringList{program, QStringLiteral("--tel:1"), QStringLiteral("--set-im-provider-status=revoke")} << true;
}

void tst_LinkScheme::linkArgumentsRunNoOperation()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stop);
    int configured = 0;
    int refreshed = 0;
    CommandLineOperations operations;
    operations.setProviderIntegration([&](bool) { ++configured; }, [&]() { ++refreshed; });
    const CommandLineOperations::Outcome outcome = operations.run(arguments, arguments.first());
    QCOMPARE(outcome.stopRequested, stop);
    // The rows that stop check nothing more, since no operation mode is set up here and their
    // success would depend on it. With a link, neither callback may run, and the outcome must not
    // count as a failure.
    if (!stop) {
        QVERIFY(!outcome.operationFailed);
        QCOMPARE(configured, 0);
        QCOMPARE(refreshed, 0);
    }
}

QTEST_GUILESS_MAIN(tst_LinkScheme)
#include "tst_linkscheme.moc"
