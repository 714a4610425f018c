// What the application object prepares before any window exists: the core
// library's paths and folders, the shared QML engine, the style with the
// provider's branding colours, and the themed icons.
//
// Built twice: tst_appengine with the core's colour sync off and
// tst_appenginesync with it on (LUMERIS_TEST_COLOR_SYNC), because the switch
// is read once, while the application object is built.

#include "app/start/StandardApplication.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorSync.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/SignalInspector.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QImage>
#include <QQmlEngine>
#include <QTest>
#include <QSignalSpy>

namespace {

#ifdef LUMERIS_TEST_COLOR_SYNC
constexpr bool colorSync = true;
#else
constexpr bool colorSync = false;
#endif

// Brings handOverDataDirectory into the public part, so a test can hand over a folder of its own
// while the application object already exists.
class EngineApplication : public StandardApplication
{
public:
    using StandardApplication::StandardApplication;
    using Application::handOverDataDirectory;
};

bool connected(const QObject *sender, const char *signature)
{
    return SignalInspector::isConnected(sender, signature);
}

} // namespace

// The slots share one application object and run in the order declared.
// corePathsNameDataAndProgramFolders has to come before the hand-over rows, which replace the
// client data folder and leave the last row's value, "C:\Data\/", in place.
class tst_ApplicationEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void corePathsNameDataAndProgramFolders();
    void handedOverFoldersEndWithOneSeparator_data();
    void handedOverFoldersEndWithOneSeparator();
    void engineStyleAndColourSourcesBelongToTheApplication();
    void themedIconsAreServedByTheEngine();
    void brandingColoursReachTheStyle();
    void finishedColourSyncIsReported();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    // Qt's application classes keep a reference to argc and use argv for as long as they live, so
    // both are members here and not locals of initTestCase.
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    EngineApplication *m_application = nullptr;
};

void tst_ApplicationEngine::initTestCase()
{
    // The guard is made first and reset last, so whatever the application object does with the
    // core while it is built or destroyed falls within the guard's life.
    m_core = std::make_unique<CoreProcessGuard>();
    CoreControl::setColorSyncEnabled(colorSync);
    // No engine may exist yet; only then does the engine found by the later slots prove that
    // building the application made it.
    QCOMPARE(sharedQmlEngine(), nullptr);
    m_application = new EngineApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
}

void tst_ApplicationEngine::cleanupTestCase()
{
    delete m_application;
    m_application = nullptr;
    // The engine hangs below the application object, so the delete must take it along and leave
    // the shared pointer null, not dangling.
    QCOMPARE(sharedQmlEngine(), nullptr);
    m_core.reset();
}

void tst_ApplicationEngine::corePathsNameDataAndProgramFolders()
{
    const QString dataDirectory = CommsCore::dataDirectory();
    QVERIFY(!dataDirectory.isEmpty());
    // Kinds 1 and 2 both give the data folder and kind 3 the folder of the running executable,
    // which here is the test binary.
    QCOMPARE(CommsCore::path(1), dataDirectory);
    QCOMPARE(CommsCore::path(2), dataDirectory);
    QCOMPARE(CommsCore::path(3), QCoreApplication::applicationDirPath());
    // Kind 0 belongs to the alternate client.
    QCOMPARE(CommsCore::path(0), QString());

    // The client's folders carry a closing separator while the core's paths have none: "/srv/a"
    // from the core is "/srv/a/" for the client. Code that appends file names depends on which of
    // the two it got.
    QCOMPARE(CommsCore::clientProgramDirectory(), QCoreApplication::applicationDirPath() + '/');
    QCOMPARE(CommsCore::clientDataDirectory(), dataDirectory + '/');
}

void tst_ApplicationEngine::handedOverFoldersEndWithOneSeparator_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("handedOver");
    // The first two rows must meet in the same result: a separator is added when it is missing and
    // not doubled when it is there. Root is the short case, where "/" must not become "//".
    QTest::newRow("without separator") << "/srv/lumeris/data" << "/srv/lumeris/data/";
    QTest::newRow("with separator") << "/srv/lumeris/data/" << "/srv/lumeris/data/";
    QTest::newRow("root") << "/" << "/";
    // The separator is compared exactly; a backslash is just a character here.
    QTest::newRow("backslash") << "C:\\Data\\" << "C:\\Data\\/";
}

void tst_ApplicationEngine::handedOverFoldersEndWithOneSeparator()
{
    QFETCH(QString, given);
    QFETCH(QString, handedOver);

    m_application->handOverDataDirectory(given);

    QCOMPARE(CommsCore::clientDataDirectory(), handedOver);
    // Only the data folder was handed over, yet the program folder is checked in each row too, so
    // that a repeated hand-over cannot add a second separator to it.
    const QString program = CommsCore::clientProgramDirectory();
    QVERIFY(program.endsWith('/'));
    QVERIFY(!program.endsWith("//"));
}

void tst_ApplicationEngine::engineStyleAndColourSourcesBelongToTheApplication()
{
    QQmlEngine *engine = sharedQmlEngine();
    QVERIFY(engine);
    // The cast gives null for a missing parent or one of another type, and so also guards the
    // parent()->parent() step below. The chain application, holder, engine is what ties the
    // engine's life to the application.
    QVERIFY(qobject_cast<QmlEngineHolder *>(engine->parent()));
    QCOMPARE(engine->parent()->parent(), m_application);
    QVERIFY(engine->importPathList().contains("qrc:/modules"));

    UiStyle *style = UiStyle::instance();
    QVERIFY(style);
    QCOMPARE(style->parent(), m_application);
    // The icon colour groups were loaded with the style.
    QVERIFY(style->hasIconGroup("components/inputs/close_normal.png"));

    // The search is limited to direct children because ownership is the point: an object that
    // exists but hangs elsewhere would not be destroyed with the application.
    const auto sources = m_application->findChildren<CoreColorSource *>(QString(),
                                                                         Qt::FindDirectChildrenOnly);
    QCOMPARE(sources.size(), 1);
    QCOMPARE(CoreColorSource::instance(), sources.first());
    const auto syncs = m_application->findChildren<CoreColorSync *>(QString(),
                                                                    Qt::FindDirectChildrenOnly);
    QCOMPARE(syncs.size(), colorSync ? 1 : 0);

    // colorsChanged has a listener in both builds. brandingSyncRequested has one only where a
    // CoreColorSync was made, so with the switch off a request goes nowhere.
    QVERIFY(connected(sources.first(), "colorsChanged(QVariantMap)"));
    QCOMPARE(connected(sources.first(), "brandingSyncRequested()"), colorSync);
}

void tst_ApplicationEngine::themedIconsAreServedByTheEngine()
{
    QQmlEngine *engine = sharedQmlEngine();
    QVERIFY(engine);
    ThemedIconLoader *loader = ThemedIconLoader::instance();
    // An engine owns the image providers added to it, so instance() must be the registered object
    // itself; a second loader would hold its own state and outlive the engine.
    QCOMPARE(engine->imageProvider(ThemedIconLoader::providerId()), loader);

    // A page's request goes through the engine's provider.
    QSize size;
    const QImage image = loader->requestImage("0/components/inputs/close_normal.png", &size, QSize());
    QVERIFY(!image.isNull());
    QCOMPARE(size, image.size());
}

void tst_ApplicationEngine::brandingColoursReachTheStyle()
{
    // The switch is not turned back, so in a full run finishedColourSyncIsReported also works with
    // customization on.
    CoreControl::setColorCustomizationEnabled(true);
    UiStyle *style = UiStyle::instance();
    QVERIFY(style);
    QSignalSpy colorsChanged(style, &UiStyle::colorsChanged);

    // No event loop runs between this call and the checks, so the colour has to reach the style
    // before publishBranding returns. A queued connection on the way would break this.
    QVERIFY(CoreControl::publishBranding({{"AccentText", "#123456"}}));

    QCOMPARE(style->getColor("AccentText").name(), QStringLiteral("#123456"));
    // One publication may signal more than once, so only a lower bound is checked.
    QVERIFY(colorsChanged.count() >= 1);
}

void tst_ApplicationEngine::finishedColourSyncIsReported()
{
    UiStyle *style = UiStyle::instance();
    CoreColorSource *source = CoreColorSource::instance();
    QVERIFY(style);
    QVERIFY(source);
    QSignalSpy logoChanged(style, &UiStyle::logoSourceChanged);
    QSignalSpy brandingReady(source, &CoreColorSource::brandingSynced);

    // A logo the provider offers: the sync copies it into the data folder.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString logo = folder.filePath("logo.png");
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(logo));

    QVERIFY(CoreControl::publishBranding({{"AccentText", "#654321"}}, logo));

    // Both counts are read straight after publishing, so the copy must be finished by then. With
    // the sync on, one publication gives exactly one signal of each kind; with it off, the same
    // logo gives none.
    QCOMPARE(logoChanged.count(), colorSync ? 1 : 0);
    QCOMPARE(brandingReady.count(), colorSync ? 1 : 0);
    if (colorSync)
        QCOMPARE(style->logoSource(), CommsCore::logoFileUrl().toString());
}

// No application object is made by this main, because initTestCase builds the one under test and
// Qt allows only one at a time.
QTEST_APPLESS_MAIN(tst_ApplicationEngine)
#include "tst_appengine.moc"
