/*
 * Checks the process-wide state of the core through its static calls, with a guard object whose
 * end drops that state. Values are set through one interface and read back through another, so the
 * tests also show that both work on the same state. Provider settings come from small JSON files
 * written to temporary folders, which reach the core through an environment variable, the control
 * calls or a directory object of the test's own. Local objects are declared in a deliberate order:
 * log and variable before the guard, listeners after it, so that they are destroyed in the reverse
 * order. Table-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreHandle.h"
#include "commscore/CoreListener.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/search/CoreSearchOperation.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreServices.h"
#include "platform/MemoryLogAppender.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <unistd.h>

#include <memory>

namespace {

// Keeps what it hears in two parallel lists: the detail at an index belongs to the event at the
// same index. Nothing is filtered, so a repeated notification shows up as an extra entry.
class RecordingListener : public CoreListener
{
public:
    void onCoreEvent(int event, const QString &detail) override
    {
        events.append(event);
        details.append(detail);
    }
    QList<int> events;
    QStringList details;
};

// Writes a provider file with the given content into the folder; its path,
// or empty when it could not be written.
QString writeProviderFile(const QTemporaryDir &folder, const QString &content)
{
    // The name is fixed, so a second call for the same folder replaces the first file under the
    // same path. The read-ahead test relies on this to swap the content behind the core's back.
    const QString path = folder.filePath("provider.json");
    QFile file(path);
    // The write is only attempted once the file is open, and a negative result means it failed.
    // The file closes when the function returns, which flushes the text before the caller hands
    // the path on.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0)
        return QString();
    return path;
}

// Names the provider file of the process while it lives.
class ProviderFileVariable
{
public:
    // Must be constructed before the core first needs its provider, since a later change of the
    // environment would come too late for that reading.
    explicit ProviderFileVariable(const QString &path) { qputenv("LUMERIS_PROVIDER_FILE", QFile::encodeName(path)); }
    // Removes the variable and does not bring back an earlier value, so two of these objects must
    // not overlap: the first to end would clear it for both.
    ~ProviderFileVariable() { qunsetenv("LUMERIS_PROVIDER_FILE"); }
};

} // namespace

// Qt Test runs the private slots as test functions in the order of their declaration. A slot
// ending in _data is not a test itself; it fills the table for its namesake, which then runs once
// per row.
class TestCoreProcess : public QObject
{
    Q_OBJECT

private slots:
    void guardDropsTheProcessState();
    void foldersFollowTheEnvironment();
    void listenersHearProcessEventsOnce();
    void destroyedListenerUnregistersItself();
    void servicesCountItems();
    void handleReadsNullOnceTheObjectIsGone();
    void buildInfoNamesTheVersion();
    void pathsAreKeptByKind();
    void errorTextsNameTheirNumber_data();
    void errorTextsNameTheirNumber();
    void startReadsOnlyTheSettings();
    void peopleAreReadAheadAfterTheStart_data();
    void peopleAreReadAheadAfterTheStart();
    void delaysComeFromTheProviderFile_data();
    void delaysComeFromTheProviderFile();
    void roomsComeFromTheProviderFile_data();
    void roomsComeFromTheProviderFile();
    void serviceHomeHubComesFromTheProviderFile_data();
    void serviceHomeHubComesFromTheProviderFile();
};

void TestCoreProcess::guardDropsTheProcessState()
{
    // Declared outside the block so that it outlives the guard. The null pointer read afterwards
    // therefore comes from the dropped state and not from the object's destruction.
    QObject profile;
    {
        CoreProcessGuard guard;
        // A start kind of -1 means that no start has begun, which keeps it apart from the valid
        // kind 0 set next.
        QCOMPARE(CommsCore::coreStartKind(), -1);
        CommsCore::beginCoreStart(0);
        CommsCore::set2dRendererEnabled(true);
        CommsCore::setFlyEnabled(true);
        CommsCore::onPrimaryInstance();
        CommsCore::setWebProfileObject(&profile);
        // Set through the control interface and read below through the core's own calls, so both
        // must reach the same state.
        CoreControl::setGlobalMode(true);
        CoreControl::setApplicationMode(3);
        QCOMPARE(CommsCore::coreStartKind(), 0);
        QVERIFY(CommsCore::is2dRendererEnabled());
        QVERIFY(CommsCore::isFlyEnabled());
        QVERIFY(CommsCore::isPrimaryInstance());
        QCOMPARE(CommsCore::webProfileObject(), &profile);
        QVERIFY(CommsCore::isGlobalMode());
        QCOMPARE(CommsCore::applicationMode(), 3);
    }
    // Without a guard the core answers from a fresh default state.
    QCOMPARE(CommsCore::coreStartKind(), -1);
    // The block above set the opposite of each of these defaults, so a value that outlived the
    // guard would fail here.
    QVERIFY(!CommsCore::is2dRendererEnabled());
    QVERIFY(!CommsCore::isFlyEnabled());
    QVERIFY(!CommsCore::isPrimaryInstance());
    QVERIFY(!CommsCore::webProfileObject());
    QVERIFY(!CommsCore::isGlobalMode());
    QCOMPARE(CommsCore::applicationMode(), 0);

    // The web profile object is only guarded, never owned.
    auto *shortLived = new QObject;
    CommsCore::setWebProfileObject(shortLived);
    delete shortLived;
    QVERIFY(!CommsCore::webProfileObject());
}

void TestCoreProcess::foldersFollowTheEnvironment()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The test needs the variable set by whoever runs it. Without this check an empty value would
    // turn the expectation below into a path at the root.
    QVERIFY(!dataHome.isEmpty());
    QCOMPARE(CommsCore::dataDirectory(), dataHome + QStringLiteral("/Kestrana/Lumeris"));

    // The user's temporary folder itself, where the updater looks.
    QCOMPARE(CommsCore::tempDirectory(),
             qEnvironmentVariable("TMPDIR") + QStringLiteral("/lumeris-%1").arg(::geteuid()));
}

void TestCoreProcess::listenersHearProcessEventsOnce()
{
    CoreProcessGuard guard;
    RecordingListener listener;
    // The second registration of the same listener and the null one must both leave no trace: no
    // doubled events and no crash when the events go out.
    CommsCore::registerCoreListener(&listener);
    CommsCore::registerCoreListener(&listener);
    CommsCore::registerCoreListener(nullptr);

    CommsCore::beginCoreStart(2);
    CommsCore::reloadLogConfiguration();
    // Each shutdown is called twice in a row, and only the first call may notify the listener.
    CommsCore::coreUiShutdown();
    CommsCore::coreUiShutdown();
    CommsCore::coreClientShutdown();
    CommsCore::coreClientShutdown();
    QVERIFY(CommsCore::isUiShutDown());
    QVERIFY(CommsCore::isClientShutDown());

    // Comparing the whole list checks order and number together: six calls give four entries,
    // because the two repeated shutdowns add none.
    QCOMPARE(listener.events, (QList<int>{CoreListener::StartBegun, CoreListener::LogConfigurationReloaded,
                                          CoreListener::UiShutdown, CoreListener::ClientShutdown}));
    // The start event carries the start kind as text, here the 2 passed to the start call.
    QCOMPARE(listener.details.first(), QStringLiteral("2"));

    // One call must be enough to unregister although the listener was registered twice; the count
    // then stays at 4.
    CommsCore::unregisterCoreListener(&listener);
    CommsCore::onPrimaryInstance();
    QCOMPARE(listener.events.size(), 4);
}

void TestCoreProcess::destroyedListenerUnregistersItself()
{
    // Constructed first and so destroyed last: the surviving listener, which is never unregistered
    // by hand, still finds the process state when it goes.
    CoreProcessGuard guard;
    RecordingListener survivor;
    // Held by a smart pointer so that the test can destroy it at a chosen moment, while the
    // survivor stays registered.
    auto gone = std::make_unique<RecordingListener>();
    CommsCore::registerCoreListener(gone.get());
    CommsCore::registerCoreListener(&survivor);
    gone.reset();
    CommsCore::coreUiShutdown(); // must not reach the deleted listener
    // Shows that the shutdown was really announced and that removing the first listener did not
    // take the second with it.
    QCOMPARE(survivor.events, QList<int>{CoreListener::UiShutdown});
}

void TestCoreProcess::servicesCountItems()
{
    // Lives outside the block and turns null when the object is deleted, which lets the test see
    // the end of the guard destroy the services.
    QPointer<CoreServices> services;
    {
        CoreProcessGuard guard;
        services = CoreServices::instance();
        QCOMPARE(CoreServices::instance(), services.data());
        QSignalSpy changed(services.data(), &CoreServices::itemsChanged);
        QVERIFY(!services->hasItems());

        // The signal follows changes and not calls: setting 2 emits once, setting 2 again emits
        // nothing, and -4 is held at 0, which is a change from 2 and brings the total to two
        // signals.
        CoreControl::setCoreItemCount(2);
        QCOMPARE(changed.count(), 1);
        QVERIFY(services->hasItems());
        QCOMPARE(services->itemCount(), 2);
        CoreControl::setCoreItemCount(2);
        QCOMPARE(changed.count(), 1);
        CoreControl::setCoreItemCount(-4);
        QCOMPARE(services->itemCount(), 0);
        QVERIFY(!services->hasItems());
        QCOMPARE(changed.count(), 2);

        services->enableFeature(3);
        QVERIFY(services->isFeatureEnabled(3));
        QVERIFY(!services->isFeatureEnabled(4));
    }
    // The services object goes with the process state.
    QVERIFY(services.isNull());
    // The old pointer is null by now, so this is a different object, available without a guard and
    // starting again with no items.
    QVERIFY(CoreServices::instance());
    QCOMPARE(CoreServices::instance()->itemCount(), 0);
}

void TestCoreProcess::handleReadsNullOnceTheObjectIsGone()
{
    auto *object = new QObject;
    // A handle only watches its object. Copies refer to the same object but are released
    // independently of each other.
    CoreHandle handle(object);
    CoreHandle copy = handle;
    QCOMPARE(copy.object(), object);
    QCOMPARE(copy.as<QObject>(), object);
    // The object is a plain QObject, so asking for an unrelated type gives null instead of a
    // wrongly typed pointer.
    QVERIFY(!copy.as<CoreServices>());

    // Releasing empties this copy alone. The other handle still returns the object, so the release
    // neither deleted it nor reached across the copies.
    copy.release();
    QVERIFY(copy.isNull());
    QCOMPARE(handle.object(), object);

    delete object;
    QVERIFY(handle.isNull());
    QVERIFY(!handle.object());
    QVERIFY(CoreHandle().isNull());
}

void TestCoreProcess::buildInfoNamesTheVersion()
{
    const QString info = CommsCore::coreBuildInfo();
    QVERIFY(info.contains(QStringLiteral("1.0.0")));
    // The compiler's date has the form "Mmm dd yyyy", so skipping seven characters leaves the four
    // digits of the year. It is the year in which this test was compiled, and the core's text has
    // to carry the same one.
    QVERIFY(info.contains(QLatin1String(__DATE__).mid(7))); // the build year
}

void TestCoreProcess::pathsAreKeptByKind()
{
    {
        CoreProcessGuard guard;
        MemoryLogAppender log;
        // An unset kind reads as an empty string. Kind 2, which is valid but never set here, does
        // the same further down.
        QCOMPARE(CommsCore::path(1), QString());
        CommsCore::setPath(1, QStringLiteral("/data/a"));
        CommsCore::setPath(3, QStringLiteral("/program"));
        CommsCore::setPath(1, QStringLiteral("/data/b"));
        // Kinds 4 and -1 lie just outside the accepted range. Both values are dropped, and each
        // attempt logs one entry.
        CommsCore::setPath(4, QStringLiteral("/nowhere"));
        CommsCore::setPath(-1, QStringLiteral("/nowhere"));
        QCOMPARE(CommsCore::path(1), QStringLiteral("/data/b"));
        QCOMPARE(CommsCore::path(3), QStringLiteral("/program"));
        QCOMPARE(CommsCore::path(2), QString());
        QCOMPARE(CommsCore::path(4), QString());
        // Exactly two entries, one for each refused set; reading the invalid kind 4 just before
        // adds none.
        QCOMPARE(log.entriesContaining(QStringLiteral("Path kind")).size(), 2);

        QCOMPARE(CommsCore::clientProgramDirectory(), QString());
        // The directories come back exactly as given, including the trailing slash.
        CommsCore::setDirectories(QStringLiteral("/program/"), QStringLiteral("/data/"));
        QCOMPARE(CommsCore::clientProgramDirectory(), QStringLiteral("/program/"));
        QCOMPARE(CommsCore::clientDataDirectory(), QStringLiteral("/data/"));
    }
    // They belong to the process state.
    QCOMPARE(CommsCore::path(1), QString());
    QCOMPARE(CommsCore::clientDataDirectory(), QString());
}

void TestCoreProcess::errorTextsNameTheirNumber_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("detail");
    // The expected texts are only parts of the result, because the number is checked separately.
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("detailText");
    QTest::newRow("locked account") << 7 << 5 << "the account is locked" << "not authorised";
    QTest::newRow("no network, no detail") << 1 << 0 << "network is not available" << "none";
    // Values without a text of their own, whether too large or negative, fall back to a general
    // wording that still shows the number.
    QTest::newRow("unknown values") << 4711 << 99 << "unknown error" << "unknown detail";
    QTest::newRow("negative values") << -2 << -1 << "unknown error" << "unknown detail";
}

void TestCoreProcess::errorTextsNameTheirNumber()
{
    QFETCH(int, code);
    QFETCH(int, detail);
    QFETCH(QString, codeText);
    QFETCH(QString, detailText);
    const QString codeResult = CommsCore::errorCodeText(code);
    const QString detailResult = CommsCore::errorDetailText(detail);
    // The actual text is passed along as the failure message, since a bare check would only report
    // false. For code 4711 it must contain both "unknown error" and "4711".
    QVERIFY2(codeResult.contains(codeText), qPrintable(codeResult));
    QVERIFY2(codeResult.contains(QString::number(code)), qPrintable(codeResult));
    QVERIFY2(detailResult.contains(detailText), qPrintable(detailResult));
    QVERIFY2(detailResult.contains(QString::number(detail)), qPrintable(detailResult));
}

void TestCoreProcess::startReadsOnlyTheSettings()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The contacts are damaged (a comma too many).
    const QString path = writeProviderFile(folder, QStringLiteral(R"({"accounts": [{"userName": "a@lumeris.test",
        "password": "pw", "contacts": [{"id": "c-1"}, {"id": "c-2",}]}], "applicationMode": 2})"));
    QVERIFY(!path.isEmpty());
    // Declared before the guard and after the folder: the guard ends first, then the variable is
    // cleared, and the file disappears last.
    const ProviderFileVariable variable(path);

    // Opened before the guard so that a complaint logged during the start would be caught as well.
    MemoryLogAppender log;
    CoreProcessGuard guard;
    // The start gets its settings; the damage shows when the people are read.
    QCOMPARE(CommsCore::applicationMode(), 2);
    QCOMPARE(CommsCore::providerError(), QString());
    // The directory belongs to the process state, so this reference is valid only while the guard
    // lives.
    const ProviderDirectory &provider = CoreProcessState::instance()->provider();
    QVERIFY(provider.hasAccount(QStringLiteral("a@lumeris.test")));
    QVERIFY(!log.contains(QStringLiteral("not valid JSON")));
    // This question is what triggers the reading of the people. The log is checked just before and
    // just after it, which pins the complaint to this call; the damaged list itself reads as
    // empty.
    QVERIFY(provider.contacts(QStringLiteral("a@lumeris.test")).isEmpty());
    QVERIFY(log.contains(QStringLiteral("not valid JSON")));

    // A file named through the control API is checked whole.
    QVERIFY(!CoreControl::loadProviderFile(path));
}

void TestCoreProcess::peopleAreReadAheadAfterTheStart_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::newRow("read ahead") << true;
    QTest::newRow("read at the first question") << false;
}

void TestCoreProcess::peopleAreReadAheadAfterTheStart()
{
    QFETCH(bool, readAhead);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString text = QStringLiteral(R"({"accounts": [{"userName": "a@lumeris.test", "password": "pw",
        "contacts": [{"id": "c-1"}, {"id": "c-2"}]}]})");
    const QString path = writeProviderFile(folder, text);
    QVERIFY(!path.isEmpty());
    const ProviderFileVariable variable(path);

    CoreProcessGuard guard;
    QCOMPARE(CommsCore::providerError(), QString());
    // The reading ahead runs on the global thread pool. Without the wait, the file could be
    // replaced below before it had been read, and the result would depend on timing.
    if (readAhead) {
        CommsCore::readProviderPeopleAhead();
        QThreadPool::globalInstance()->waitForDone();
    }
    // Another account now stands in the file in its place.
    QVERIFY(QFile::remove(path));
    // The replacement works on a copy, as it changes the string in place. The path is the same as
    // before, so a late reading finds the new content.
    QVERIFY(!writeProviderFile(folder, QString(text).replace("a@lumeris", "b@lumeris")).isEmpty());
    // Read ahead, the two contacts are already in memory and survive the swap. Otherwise this
    // first question opens the new file, which has no such account, and gets 0.
    QCOMPARE(CoreProcessState::instance()->provider().contacts(QStringLiteral("a@lumeris.test")).size(),
             readAhead ? 2 : 0);
}

void TestCoreProcess::delaysComeFromTheProviderFile_data()
{
    // The member text ends in a comma because it is placed in front of another member; an empty
    // text leaves the file without the setting.
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("searchMs");

    // A file that is refused leaves the built-in provider with its 250 ms.
    const int search = ProviderDirectory::DefaultSearchDelayMs;
    QTest::newRow("absent") << QString() << true << 250 << search;
    QTest::newRow("step zero") << R"("stepDelayMs": 0,)" << true << 0 << search;
    QTest::newRow("step some") << R"("stepDelayMs": 40,)" << true << 40 << search;
    // The accepted range is 0 to 60000 with both ends included: this row passes, while 60001 below
    // is refused. A fraction or a number written as text is refused too, and with it the whole
    // file.
    QTest::newRow("step a minute") << R"("stepDelayMs": 60000,)" << true << 60000 << search;
    QTest::newRow("step negative") << R"("stepDelayMs": -1,)" << false << 250 << search;
    QTest::newRow("step fraction") << R"("stepDelayMs": 1.5,)" << false << 250 << search;
    QTest::newRow("step text") << R"("stepDelayMs": "0",)" << false << 250 << search;
    QTest::newRow("step too long") << R"("stepDelayMs": 60001,)" << false << 250 << search;
    QTest::newRow("search zero") << R"("searchDelayMs": 0,)" << true << 250 << 0;
    QTest::newRow("search some") << R"("searchDelayMs": 40,)" << true << 250 << 40;
    QTest::newRow("search a minute") << R"("searchDelayMs": 60000,)" << true << 250 << 60000;
    // A bad search delay keeps the file usable: the default holds.
    QTest::newRow("search negative") << R"("searchDelayMs": -1,)" << true << 250 << search;
    QTest::newRow("search fraction") << R"("searchDelayMs": 1.5,)" << true << 250 << search;
    QTest::newRow("search text") << R"("searchDelayMs": "0",)" << true << 250 << search;
    QTest::newRow("search too long") << R"("searchDelayMs": 60001,)" << true << 250 << search;
}

void TestCoreProcess::delaysComeFromTheProviderFile()
{
    QFETCH(QString, member);
    QFETCH(bool, accepted);
    QFETCH(int, stepMs);
    QFETCH(int, searchMs);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeProviderFile(folder, QStringLiteral(R"({%1 "accounts": []})").arg(member));
    QVERIFY(!path.isEmpty());

    CoreProcessGuard guard;
    // No variable names a file here, so the provider in use is either this file or, after a
    // refusal, the built-in one.
    QCOMPARE(CoreControl::loadProviderFile(path), accepted);
    QCOMPARE(CoreControl::stepInterval(), stepMs);
    QCOMPARE(CoreProcessState::instance()->provider().searchDelayMs(), searchMs);
    // A search source made from then on answers after the file's delay.
    {
        CoreSearchSource source;
        QCOMPARE(source.responseDelayMs(), searchMs);
        // Only the rows without delay run a real search. A delay of 60000 ms would outlast the
        // five seconds that the check below waits by default.
        if (searchMs == 0) {
            // The kind is enabled before the search starts, as the search below asks for exactly
            // this kind.
            source.setKindEnabled(CoreSearchSource::FilesKind, true);
            QPointer<CoreSearchOperation> search =
                source.startSearch(CoreSearchSource::FilesKind, CoreSearchRequest());
            QVERIFY(search);
            // The spy is attached after the search has started, so even with no delay the end must
            // be reported later from the event loop and not from within the starting call. The
            // check below keeps that loop running.
            QSignalSpy finished(search.data(), &CoreSearchOperation::finished);
            QTRY_COMPARE(finished.count(), 1);
        }
    }

    // The control API wins over the file until the core is reset.
    CoreControl::setStepInterval(7);
    QCOMPARE(CoreControl::stepInterval(), 7);
    CoreControl::reset();
    // Loaded again after the reset, with the result already checked above. A file with 40 gives 40
    // again; a refused one gives the built-in 250, so the 7 must be gone in either case.
    CoreControl::loadProviderFile(path);
    QCOMPARE(CoreControl::stepInterval(), stepMs);
}

void TestCoreProcess::roomsComeFromTheProviderFile_data()
{
    QTest::addColumn<QString>("rooms");
    // A room is written as name, address, dial-in number and access code joined by bars. A missing
    // field stays as an empty part, which is why the second room ends in two bars.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << QString() << QStringList();
    QTest::newRow("one")
        << R"("rooms": [{"name": "Room A", "address": "https://meet.test/a", "dialInNumber": "+1 555 0100",
                         "accessCode": "918273"}],)"
        << QStringList{"Room A|https://meet.test/a|+1 555 0100|918273"};
    // The nameless room still carries an access code, so this row also checks that skipping a room
    // does not log its content. The spaces around the other room's name are trimmed.
    QTest::newRow("a room without a name is skipped")
        << R"("rooms": [{"address": "https://meet.test/x", "accessCode": "918273"},
                        {"name": " Room B ", "address": "https://meet.test/b"}],)"
        << QStringList{"Room B|https://meet.test/b||"};
}

void TestCoreProcess::roomsComeFromTheProviderFile()
{
    QFETCH(QString, rooms);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeProviderFile(
        folder, QStringLiteral(R"({"accounts": [{"userName": "a@lumeris.test", "password": "pw", %1 "contacts": []}]})")
                    .arg(rooms));
    QVERIFY(!path.isEmpty());

    // Must exist before the file is loaded, otherwise the check for the access code at the end
    // would miss what loading logs.
    MemoryLogAppender log;
    // A directory of the test's own, loaded directly, so neither the process state nor its guard
    // is involved.
    ProviderDirectory provider;
    QString error;
    QVERIFY2(provider.load(path, &error), qPrintable(error));
    QStringList read;
    for (const ProviderDirectory::Room &room : provider.rooms(QStringLiteral("a@lumeris.test")))
        read << QStringList{room.name, room.address, room.dialInNumber, room.accessCode}.join('|');
    // Compares the complete list, so an additional room or a changed order fails as well.
    QCOMPARE(read, expected);
    // The access code must not appear in the log, whether its room was taken over or skipped.
    QVERIFY(!log.contains(QStringLiteral("918273")));
}

void TestCoreProcess::serviceHomeHubComesFromTheProviderFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QString() << QString();
    // Spaces around the address are trimmed before it is returned.
    QTest::newRow("https") << R"("serviceHomeHub": " https://home.test/hub ",)" << "https://home.test/hub";
    QTest::newRow("http") << R"("serviceHomeHub": "http://home.test/",)" << "http://home.test/";
    QTest::newRow("file refused") << R"("serviceHomeHub": "file:///etc/passwd",)" << QString();
    // The raw string needs its own delimiter here, because the text contains a closing bracket
    // followed by a quote, which would end the plain form early.
    QTest::newRow("script refused") << R"x("serviceHomeHub": "javascript:alert(1)",)x" << QString();
    // An accepted scheme is not enough; without a host the address counts as none.
    QTest::newRow("no host refused") << R"("serviceHomeHub": "https://",)" << QString();
}

// The service's home hub page is an http or https address of the account's
// entry, or none.
void TestCoreProcess::serviceHomeHubComesFromTheProviderFile()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeProviderFile(
        folder, QStringLiteral(R"({"accounts": [{"userName": "a@lumeris.test", "password": "pw", %1 "contacts": []}]})")
                    .arg(entry));
    QVERIFY(!path.isEmpty());
    ProviderDirectory provider;
    QString error;
    // Loading has to succeed in the refused rows too: a bad address costs the account only this
    // entry, not the file.
    QVERIFY2(provider.load(path, &error), qPrintable(error));
    QCOMPARE(provider.serviceHomeHub(QStringLiteral("a@lumeris.test")), expected);
}

// Runs with a core application and no GUI, so no display is needed, while the event loop for
// timers and signals is still there. The generated code is included below because the class with
// Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestCoreProcess)
#include "tst_coreprocess.moc"
