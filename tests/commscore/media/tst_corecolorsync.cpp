/*
 * Qt Test cases that drive the branding path from both ends: static CoreControl calls set switches
 * and publish colors and a logo, and CommsCore, CoreColorSource and CoreColorSync show the
 * outcome. Publishing reaches the current source, which signals the colors and then a sync
 * request; a sync copies the offered logo to one fixed file and signals its end. That file and the
 * CoreControl state outlive a single test, so init() and cleanup() clear both around each test
 * function and data row. Results are compared right after the call, so signals must arrive
 * synchronously.
 */
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestCoreColorSync : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchesStartAtTheirDefaults();
    void variantFlagFollowsTheAlternateClient();
    void brandingFilesLieInTheDataFolder();
    void refreshesAreCounted();
    void instanceIsTheNewestLivingSource();
    void publishBrandingNeedsASource();
    void publishBrandingReportsColorsThenAsksForSync();
    void syncCopiesTheOfferedLogo_data();
    void syncCopiesTheOfferedLogo();
    void wiredSyncReportsBrandingReady();

private:
    QString m_logoFile;
};

void TestCoreColorSync::init()
{
    CoreControl::reset();
    m_logoFile = CommsCore::logoFileUrl().toLocalFile();
    // The result is ignored because the file is usually absent. A leftover from an aborted run
    // would break the rows that expect no logo.
    QFile::remove(m_logoFile);
}

void TestCoreColorSync::cleanup()
{
    // A failed QVERIFY returns early from its test, so the removal belongs here, where it still
    // runs.
    QFile::remove(m_logoFile);
    CoreControl::reset();
}

void TestCoreColorSync::switchesStartAtTheirDefaults()
{
    QVERIFY(!CommsCore::isColorSyncEnabled());
    QVERIFY(CommsCore::isColorCustomizationEnabled());
    QVERIFY(!CommsCore::legacyColorSwitch());

    // Each switch gets the opposite of its default, so the checks after reset() cannot pass on
    // untouched values.
    CoreControl::setColorSyncEnabled(true);
    CoreControl::setColorCustomizationEnabled(false);
    CoreControl::setLegacyColorSwitch(true);
    QVERIFY(CommsCore::isColorSyncEnabled());
    QVERIFY(!CommsCore::isColorCustomizationEnabled());
    QVERIFY(CommsCore::legacyColorSwitch());

    CoreControl::reset();
    QVERIFY(!CommsCore::isColorSyncEnabled());
    QVERIFY(CommsCore::isColorCustomizationEnabled());
    QVERIFY(!CommsCore::legacyColorSwitch());
}

void TestCoreColorSync::variantFlagFollowsTheAlternateClient()
{
    QVERIFY(!CommsCore::variantFlag());
    CoreControl::setApplicationMode(3);
    QVERIFY(CommsCore::variantFlag());
    // Going from 3 to 2 shows that the flag follows the current mode and does not stay set.
    CoreControl::setApplicationMode(2);
    QVERIFY(!CommsCore::variantFlag());
}

void TestCoreColorSync::brandingFilesLieInTheDataFolder()
{
    const QString branding = CommsCore::dataDirectory() + QStringLiteral("/branding/");
    QVERIFY(CommsCore::colorFileUrl().isLocalFile());
    QCOMPARE(CommsCore::colorFileUrl().toLocalFile(), branding + QStringLiteral("colors.csv"));
    QCOMPARE(CommsCore::logoFileUrl().toLocalFile(), branding + QStringLiteral("logo.png"));
}

void TestCoreColorSync::refreshesAreCounted()
{
    QCOMPARE(CoreControl::colorSyncRefreshCount(), 0);
    CommsCore::refreshColorSync();
    CommsCore::refreshColorSync();
    QCOMPARE(CoreControl::colorSyncRefreshCount(), 2);
    CoreControl::reset();
    QCOMPARE(CoreControl::colorSyncRefreshCount(), 0);
}

void TestCoreColorSync::instanceIsTheNewestLivingSource()
{
    QVERIFY(!CoreColorSource::instance());
    auto first = std::make_unique<CoreColorSource>();
    QCOMPARE(CoreColorSource::instance(), first.get());
    auto second = std::make_unique<CoreColorSource>();
    QCOMPARE(CoreColorSource::instance(), second.get());
    // Destroying the newer source leaves no instance although first is still alive: there is no
    // fallback to the older one.
    second.reset();
    QVERIFY(!CoreColorSource::instance());
}

void TestCoreColorSync::publishBrandingNeedsASource()
{
    QVERIFY(!CoreControl::publishBranding({{QStringLiteral("PrimaryButton"), QStringLiteral("#00695c")}}));
}

void TestCoreColorSync::publishBrandingReportsColorsThenAsksForSync()
{
    CoreColorSource source;
    QStringList order;
    QVariantMap received;
    // Both lambdas append to one list, which records the order across the two signals; separate
    // spies would only count them.
    connect(&source, &CoreColorSource::colorsChanged, this, [&](const QVariantMap &colors) {
        order << QStringLiteral("colors");
        received = colors;
    });
    connect(&source, &CoreColorSource::brandingSyncRequested, this, [&]() { order << QStringLiteral("sync"); });
    const QVariantMap colors = {{QStringLiteral("PrimaryButton"), QStringLiteral("#00695c")},
                                {QStringLiteral("LoginBackground"), QStringLiteral("#263238")}};
    QVERIFY(CoreControl::publishBranding(colors));
    QCOMPARE(order, QStringList({QStringLiteral("colors"), QStringLiteral("sync")}));
    QCOMPARE(received, colors);
}

void TestCoreColorSync::syncCopiesTheOfferedLogo_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("a logo") << QStringLiteral("logo.png") << true;
    QTest::newRow("no logo") << QString() << false;
    // The test never creates missing.png, so a path is offered that cannot be opened.
    QTest::newRow("unreadable logo") << QStringLiteral("missing.png") << false;
}

void TestCoreColorSync::syncCopiesTheOfferedLogo()
{
    QFETCH(QString, offered);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QByteArray content("not really a picture");
    {
        // The inner scope closes the file, so the buffered content is on disk before the sync
        // reads it.
        QFile logo(dir.filePath(QStringLiteral("logo.png")));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write(content);
    }
    CoreColorSource source;
    CoreControl::publishBranding({}, offered.isEmpty() ? QString() : dir.filePath(offered));

    // Created after publishing and not connected to the source, so the offer has to be kept until
    // syncBranding() picks it up.
    CoreColorSync sync;
    QStringList order;
    connect(&sync, &CoreColorSync::logoReplaced, this, [&]() { order << QStringLiteral("logo"); });
    connect(&sync, &CoreColorSync::syncFinished, this, [&]() { order << QStringLiteral("done"); });
    sync.syncBranding();
    // The end is signalled in every row, and after the logo: "a logo" gives logo, done; the other
    // two give just done.
    QCOMPARE(order, replaced ? QStringList({QStringLiteral("logo"), QStringLiteral("done")})
                             : QStringList({QStringLiteral("done")}));
    QCOMPARE(QFile::exists(m_logoFile), replaced);
    if (replaced) {
        QFile copy(m_logoFile);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), content);
    }

    // The offer is used once.
    order.clear();
    // In the first row the offered file still exists, yet a second run must not report a replaced
    // logo.
    sync.syncBranding();
    QCOMPARE(order, QStringList({QStringLiteral("done")}));
}

void TestCoreColorSync::wiredSyncReportsBrandingReady()
{
    // The client's wiring: the source asks the sync, the sync's end becomes
    // the source's "branding ready".
    CoreColorSource source;
    CoreColorSync sync;
    QVERIFY(connect(&source, &CoreColorSource::brandingSyncRequested, &sync, &CoreColorSync::syncBranding));
    QVERIFY(connect(&sync, &CoreColorSync::syncFinished, &source, &CoreColorSource::brandingSynced));
    QSignalSpy ready(&source, &CoreColorSource::brandingSynced);
    QVERIFY(CoreControl::publishBranding({{QStringLiteral("PrimaryButton"), QStringLiteral("#00695c")}}));
    // The whole chain runs inside publishBranding(), and ready is signalled once even though no
    // logo was offered.
    QCOMPARE(ready.count(), 1);
}

QTEST_MAIN(TestCoreColorSync)
#include "tst_corecolorsync.moc"
