/*
 * Checks the image provider that gives QML its icons: an id made of a generation and a path
 * selects a stored black image, whose pure black pixels take the colour that the style has for the
 * icon's group and state. Before each test init() builds a style, loads the test groups and gives
 * a new loader to a new engine; cleanup() takes them down with the engine first. Tests ask through
 * request(), which adds the current generation, or call the loader directly when the id itself
 * matters. They then compare sizes and the colours of visible pixels, mostly against the same
 * style the loader reads.
 */
#include "commscore/control/CoreControl.h"
#include "qml/LumerisResources.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <QPointer>
#include <QQmlEngine>
#include <QThread>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// A 5 x 1 image whose pixels are, from the left, half transparent black, almost black, opaque
// black, fully transparent and white. The tests below rely on these positions.
const QString probe = QStringLiteral("tests/probe_normal.png");
// Without state and extension; the tests append a suffix such as _normal.png.
const QString close = QStringLiteral("components/inputs/close");

// The colours of the pixels that carry ink (alpha above 0).
QSet<QRgb> inkColors(const QImage &image)
{
    // Alpha is masked off, so soft edges do not count as extra colours: 0x80336699 and 0xff336699
    // both become 0x336699. An image without visible pixels gives an empty set.
    QSet<QRgb> colors;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) > 0)
                colors.insert(pixel & 0x00ffffffu);
        }
    }
    return colors;
}

} // namespace

class TestThemedIconLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prefixCarriesProviderAndGeneration();
    void generationWrapsAfterTenThousand();
    void colorChangesAdvanceTheGeneration();
    void recolorsOnlyPureBlackPixels();
    void statesTakeTheirGroupColor_data();
    void statesTakeTheirGroupColor();
    void hoverOfTheDropDownArrowUsesItsNormalImage();
    void olderGenerationsStillWork();
    void retinaCopiesAndTheirFallback_data();
    void retinaCopiesAndTheirFallback();
    void requestedSizeScalesExactly_data();
    void requestedSizeScalesExactly();
    void failuresGiveNullImages_data();
    void failuresGiveNullImages();
    void everyListedIconExistsInBothSizes();
    void iconsFollowColorChanges();
    void requestsFromAnotherThreadReadASnapshot();
    void engineOwnsTheLoader();

private:
    QImage request(const QString &path, QSize *size = nullptr, const QSize &requested = QSize());

    // Members are destroyed in reverse order, so the engine and its loader go before the style
    // even without cleanup().
    std::unique_ptr<UiStyle> m_style;
    std::unique_ptr<QQmlEngine> m_engine;
    // The engine deletes the loader, so this only watches it and turns null by itself.
    QPointer<ThemedIconLoader> m_loader;
};

void TestThemedIconLoader::initTestCase()
{
    // Runs once, ahead of the first init(), which already reads a file from the resources.
    initialiseLumerisResources();
}

void TestThemedIconLoader::init()
{
    CoreControl::reset();
    m_style = std::make_unique<UiStyle>(true, nullptr);
    QVERIFY(m_style->loadIconGroups(QStringLiteral(":/test_groupings.json")));
    // The engine owns the loader, as in the application; a new engine per
    // test gives a new loader over the new style.
    m_engine = std::make_unique<QQmlEngine>();
    // Until addImageProvider() hands it over, the loader has no owning engine.
    m_loader = ThemedIconLoader::instance();
    m_engine->addImageProvider(ThemedIconLoader::providerId(), m_loader);
}

void TestThemedIconLoader::cleanup()
{
    // Deleting the engine must delete the loader too, which the next line checks while the style
    // still exists.
    m_engine.reset();
    QVERIFY(!m_loader);
    m_style.reset();
}

QImage TestThemedIconLoader::request(const QString &path, QSize *size, const QSize &requested)
{
    // Stands in when the caller does not want the size, so the loader gets a valid pointer either
    // way.
    QSize ignored;
    return m_loader->requestImage(QStringLiteral("%1/%2").arg(m_loader->generation()).arg(path),
                                  size ? size : &ignored, requested);
}

void TestThemedIconLoader::prefixCarriesProviderAndGeneration()
{
    QCOMPARE(ThemedIconLoader::providerId().size(), 12);
    // A page appends the icon path to this prefix. Qt Quick caches pictures by URL, so a new
    // generation makes it ask again instead of showing the old colours.
    QCOMPARE(m_loader->pathPrefix(), QStringLiteral("image://%1/0/").arg(ThemedIconLoader::providerId()));
    QCOMPARE(m_loader->imageType(), QQmlImageProviderBase::Image);
    // Pages call it.
    QString prefix;
    // Calling by name works only if the method is known to the meta-object system; the direct
    // calls above would compile without that.
    QVERIFY(QMetaObject::invokeMethod(m_loader, "pathPrefix", Q_RETURN_ARG(QString, prefix)));
    QCOMPARE(prefix, m_loader->pathPrefix());
}

void TestThemedIconLoader::generationWrapsAfterTenThousand()
{
    m_loader->advanceGeneration();
    QCOMPARE(m_loader->generation(), 1);
    // From 1, the loop advances 9998 times and ends at 9999, the last value before the wrap to 0.
    for (int i = 1; i < 9999; ++i)
        m_loader->advanceGeneration();
    QCOMPARE(m_loader->generation(), 9999);
    QVERIFY(m_loader->pathPrefix().endsWith(QStringLiteral("/9999/")));
    m_loader->advanceGeneration();
    QCOMPARE(m_loader->generation(), 0);
    QVERIFY(m_loader->pathPrefix().endsWith(QStringLiteral("/0/")));
}

void TestThemedIconLoader::colorChangesAdvanceTheGeneration()
{
    // changeColor announces the change itself; with no engine of the
    // application other changes stay silent.
    m_style->changeColor(QStringLiteral("Icon"), QStringLiteral("#336699"));
    // Exactly 1: a single colour change must not advance the generation twice.
    QCOMPARE(m_loader->generation(), 1);
}

void TestThemedIconLoader::recolorsOnlyPureBlackPixels()
{
    const QColor accent = m_style->getColor(QStringLiteral("AccentText"));
    QSize size;
    const QImage image = request(probe, &size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(size, QSize(5, 1));
    QCOMPARE(image.size(), QSize(5, 1));
    // Black, half transparent: the colour with the pixel's alpha.
    QCOMPARE(image.pixel(0, 0), qRgba(accent.red(), accent.green(), accent.blue(), 128));
    // Almost black: left as it is.
    QCOMPARE(image.pixel(1, 0), qRgba(1, 0, 0, 255));
    QCOMPARE(image.pixel(2, 0), qRgba(accent.red(), accent.green(), accent.blue(), 255));
    // Only the alpha is compared, as the colour of a fully transparent pixel cannot be seen.
    QCOMPARE(qAlpha(image.pixel(3, 0)), 0);
    QCOMPARE(image.pixel(4, 0), qRgba(255, 255, 255, 255));

    // The colour's own alpha is dropped.
    QColor translucent(10, 20, 30, 40);
    QImage black(1, 1, QImage::Format_ARGB32);
    black.setPixel(0, 0, qRgba(0, 0, 0, 200));
    // The result keeps the pixel's 200. Multiplying the two alphas would give about 31.
    QCOMPARE(ThemedIconLoader::recolored(black, translucent).pixel(0, 0), qRgba(10, 20, 30, 200));
    QVERIFY(ThemedIconLoader::recolored(QImage(), translucent).isNull());
}

void TestThemedIconLoader::statesTakeTheirGroupColor_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("colorName");
    QTest::newRow("normal") << QStringLiteral("_normal.png") << QStringLiteral("AccentText");
    QTest::newRow("hover") << QStringLiteral("_hover.png") << QStringLiteral("ErrorText");
    QTest::newRow("active") << QStringLiteral("_active.png") << QStringLiteral("SymbolicGreen");
    // This suffix also ends in _hover.png, so matching the shorter one first would wrongly give
    // ErrorText.
    QTest::newRow("active hover") << QStringLiteral("_active_hover.png") << QStringLiteral("SymbolicOrange");
}

void TestThemedIconLoader::statesTakeTheirGroupColor()
{
    QFETCH(QString, suffix);
    QFETCH(QString, colorName);
    const QImage image = request(QStringLiteral("tests/probe") + suffix).convertToFormat(QImage::Format_ARGB32);
    const QColor expected = m_style->getColor(colorName);
    // Pixel 2 is the opaque black one, so its alpha of 255 equals the one that rgb() fills in.
    QCOMPARE(image.pixel(2, 0), expected.rgb());
}

void TestThemedIconLoader::hoverOfTheDropDownArrowUsesItsNormalImage()
{
    QSize size;
    const QImage hover = request(QStringLiteral("components/arrows/dropdown_arrow_hover.png"), &size);
    QVERIFY(!hover.isNull());
    QCOMPARE(size, QSize(16, 16));
    // rgb() sets the alpha byte to 255, while inkColors() clears it, hence the mask.
    QCOMPARE(inkColors(hover), QSet<QRgb>({m_style->getColor(QStringLiteral("PrimaryText")).rgb() & 0x00ffffffu}));

    // Same shape as the stored normal image.
    const QImage stored(QStringLiteral(":/png_input_images/components/arrows/dropdown_arrow_normal.png"));
    // The colours differ, since the stored image is black, so the shape is compared by alpha
    // alone.
    const QImage argb = hover.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            QCOMPARE(qAlpha(argb.pixel(x, y)), qAlpha(stored.pixel(x, y)));
}

void TestThemedIconLoader::olderGenerationsStillWork()
{
    QSize size;
    // The loader is at generation 0, so 4711 is not its current one. The number only makes URLs
    // differ; the answer has the colours of the moment.
    const QImage image = m_loader->requestImage(QStringLiteral("4711/") + close + QStringLiteral("_normal.png"),
                                                &size, QSize());
    QVERIFY(!image.isNull());
    QCOMPARE(inkColors(image), QSet<QRgb>({m_style->getColor(QStringLiteral("Icon")).rgb() & 0x00ffffffu}));
}

void TestThemedIconLoader::retinaCopiesAndTheirFallback_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x icon") << 1.0 << close + QStringLiteral("_normal.png") << QSize(16, 16);
    QTest::newRow("2x icon") << 2.0 << close + QStringLiteral("_normal.png") << QSize(32, 32);
    QTest::newRow("2x larger icon") << 2.0 << QStringLiteral("navigation/chats_active.png") << QSize(48, 48);
    QTest::newRow("1x test copy") << 1.0 << QStringLiteral("tests/sized_normal.png") << QSize(2, 2);
    // Expects the doubled copy as it is, 4 x 4, not 2 x 2 scaled by 1.25.
    QTest::newRow("1.25x test copy") << 1.25 << QStringLiteral("tests/sized_hover.png") << QSize(4, 4);
    // Falls back to the normal image at its own size instead of enlarging it to 10 x 2.
    QTest::newRow("no retina copy") << 2.0 << probe << QSize(5, 1);
}

void TestThemedIconLoader::retinaCopiesAndTheirFallback()
{
    QFETCH(double, ratio);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Windows tell the style without asking for a repaint; the loader must
    // still use the new folder.
    m_style->setDevicePixelRatio(ratio, false);
    QSize reported;
    const QImage image = request(path, &reported);
    QCOMPARE(image.size(), size);
    // The size reported is in real pixels, so 32 x 32 for the 2x icon and not its logical 16 x 16.
    QCOMPARE(reported, size);
}

void TestThemedIconLoader::requestedSizeScalesExactly_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("result");
    QTest::newRow("none") << QSize() << QSize(16, 16);
    QTest::newRow("zero") << QSize(0, 0) << QSize(16, 16);
    // One side of 0 makes the whole request count as none; the other side is not derived from the
    // width.
    QTest::newRow("width only") << QSize(20, 0) << QSize(16, 16);
    QTest::newRow("larger") << QSize(24, 24) << QSize(24, 24);
    QTest::newRow("aspect ignored") << QSize(30, 10) << QSize(30, 10);
}

void TestThemedIconLoader::requestedSizeScalesExactly()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, result);
    QSize size;
    const QImage image = request(close + QStringLiteral("_normal.png"), &size, requested);
    QCOMPARE(image.size(), result);
    // The reported size is the one after scaling, 30 x 10 in the last row, not the stored 16 x 16.
    QCOMPARE(size, result);
}

void TestThemedIconLoader::failuresGiveNullImages_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("no group") << QStringLiteral("0/no/such_icon_normal.png");
    QTest::newRow("image missing") << QStringLiteral("0/tests/missing_normal.png");
    // Has no slash, so no generation can be split from the path.
    QTest::newRow("no generation") << QStringLiteral("components_inputs_close_normal.png");
}

void TestThemedIconLoader::failuresGiveNullImages()
{
    QFETCH(QString, id);
    // Has to exist before the request to catch what it logs.
    MemoryLogAppender log;
    // A value that neither a default QSize nor the requested size has, so a write to it on failure
    // would show.
    QSize size(-7, -7);
    QVERIFY(m_loader->requestImage(id, &size, QSize(16, 16)).isNull());
    QCOMPARE(size, QSize(-7, -7));
    const QList<LogEntry> entries = log.entries();
    QVERIFY(std::any_of(entries.cbegin(), entries.cend(), [](const LogEntry &e) { return e.level == 4; }));
}

void TestThemedIconLoader::everyListedIconExistsInBothSizes()
{
    QFile file(QStringLiteral(":/png_color_groupings.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Broken JSON gives an empty object rather than an error, which the next check catches.
    const QJsonObject groups = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!groups.isEmpty());
    int count = 0;
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        const QJsonObject definition = group.value().toObject();
        for (const char *key : {"color_normal", "color_hover", "color_active", "color_active_hover"}) {
            const QString name = definition.value(QLatin1String(key)).toString();
            QVERIFY2(m_style->getColor(name).isValid(), qPrintable(group.key() + QLatin1Char(' ') + name));
        }
        for (const QJsonValue &image : definition.value(QLatin1String("input_images")).toArray()) {
            const QString path = image.toString();
            // The default avatars have no states: their names carry a size.
            QVERIFY2(path.endsWith(QLatin1String("_normal.png")) || path.startsWith(QLatin1String("presence/avatar")),
                     qPrintable(path));
            const QImage normal(QStringLiteral(":/png_input_images/") + path);
            const QImage retina(QStringLiteral(":/png_input_images/retina/") + path);
            QVERIFY2(!normal.isNull() && !retina.isNull(), qPrintable(path));
            // Exactly double in both directions, for example 16 x 16 and 32 x 32.
            QCOMPARE(retina.size(), normal.size() * 2);
            // Stored black on transparent, so every ink pixel is recoloured.
            QCOMPARE(inkColors(normal), QSet<QRgb>({0u}));
            ++count;
        }
    }
    // A missing image list reads as an empty array and its loop passes silently; the count makes
    // sure that enough icons were really checked.
    QVERIFY(count >= 20);
}

void TestThemedIconLoader::iconsFollowColorChanges()
{
    const QString path = close + QStringLiteral("_normal.png");
    m_style->changeColor(QStringLiteral("Icon"), QStringLiteral("#336699"));
    QCOMPARE(inkColors(request(path)), QSet<QRgb>({0x336699u}));
    m_style->invertAll(2);
    // Each channel becomes 255 minus itself: 0x33 to 0xcc, 0x66 to 0x99 and 0x99 to 0x66.
    QCOMPARE(inkColors(request(path)), QSet<QRgb>({0xcc9966u}));
}

void TestThemedIconLoader::requestsFromAnotherThreadReadASnapshot()
{
    // Qt Quick's loader thread asks for images while the GUI thread changes
    // the style; every answer must be a whole icon in one of the colours.
    const QString id = QStringLiteral("0/") + close + QStringLiteral("_normal.png");
    // The starting colour belongs here too, as the worker may be served before the first change.
    // The set is complete before the thread starts and is only read after that.
    const QSet<QRgb> allowed = {0x112233u, 0x445566u,
                                m_style->getColor(QStringLiteral("Icon")).rgb() & 0x00ffffffu};
    std::atomic<bool> stop{false};
    std::atomic<int> requests{0};
    std::atomic<int> bad{0};
    ThemedIconLoader *loader = m_loader;
    std::unique_ptr<QThread> worker(QThread::create([&]() {
        while (!stop.load()) {
            QSize size;
            const QImage image = loader->requestImage(id, &size, QSize());
            const QSet<QRgb> ink = inkColors(image);
            // A picture mixed from two colours has two inks and counts as bad. The size test comes
            // before begin() is read, so an empty set is not dereferenced.
            if (image.size() != QSize(16, 16) || ink.size() != 1 || !allowed.contains(*ink.begin()))
                ++bad;
            ++requests;
        }
    }));
    worker->start();
    // Goes on until both 400 changes and 50 answers are reached, so a slow worker still overlaps
    // with the changes.
    for (int i = 0; i < 400 || requests.load() < 50; ++i) {
        m_style->changeColor(QStringLiteral("Icon"), i % 2 ? QStringLiteral("#112233") : QStringLiteral("#445566"));
        // The ratio stays 1.0, which keeps the expected size at 16 x 16; only the second argument
        // varies.
        m_style->setDevicePixelRatio(1.0, i % 3 == 0);
    }
    stop = true;
    // The lambda uses this function's locals by reference, so the worker has to end before they
    // go. After that the count of bad answers is final.
    QVERIFY(worker->wait(10000));
    QCOMPARE(bad.load(), 0);
    QVERIFY(requests.load() >= 50);
}

void TestThemedIconLoader::engineOwnsTheLoader()
{
    QCOMPARE(ThemedIconLoader::instance(), m_loader.data());
    m_engine.reset();
    QVERIFY(!m_loader);
    // The next use makes a new loader, which the next engine owns.
    m_engine = std::make_unique<QQmlEngine>();
    m_loader = ThemedIconLoader::instance();
    QVERIFY(m_loader);
    // Without this the new loader would have no owner, and the null check in cleanup() would fail.
    m_engine->addImageProvider(ThemedIconLoader::providerId(), m_loader);
    QVERIFY(!request(close + QStringLiteral("_normal.png")).isNull());
}

QTEST_MAIN(TestThemedIconLoader)
#include "tst_themediconloader.moc"
