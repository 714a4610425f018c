/*
 * Renders the style gallery page on the shared QML engine and checks it in light and then in dark
 * mode. The test builds the style, hands it to the page as a context property, waits for the
 * images to load and compares a pixel near the corner with the expected background colour. It then
 * switches the style to dark and checks that the same page instance follows. Warnings arrive by
 * two routes, the engine's signal and a message handler installed for the whole run, and both
 * lists have to be empty at the end.
 */
#include "commscore/control/CoreControl.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/images/LogoImageProvider.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Loads the style gallery page with the real style and icon loader on the
// shared engine. Any QML warning fails the test. With
// LUMERIS_SCREENSHOT_DIR set, the light and dark renderings are saved there.
namespace {

QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

// The page's items, Repeater delegates included (they are visual children only).
QList<QQuickItem *> descendants(QQuickItem *item)
{
    // Depth first: a child comes before its own descendants, and the starting item is not in the
    // list. The pointers are not owning, so they hold only while the page keeps these items.
    QList<QQuickItem *> all;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        all.append(child);
        all += descendants(child);
    }
    return all;
}

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Warnings and worse are kept for the final check, and messages of all types go on to the
    // earlier handler. The null test covers a message that arrives before initTestCase has stored
    // that handler.
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_messages.append(message);
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

class TestUiStyleGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rendersEveryColorAndIconWithoutWarnings();

private:
    QImage grab(QQuickItem *item);
    void save(const QImage &image, const QString &name);
};

void TestUiStyleGallery::initTestCase()
{
    CoreControl::reset();
    s_previousHandler = qInstallMessageHandler(recordMessage);
}

void TestUiStyleGallery::cleanupTestCase()
{
    qInstallMessageHandler(s_previousHandler);
}

QImage TestUiStyleGallery::grab(QQuickItem *item)
{
    return Screenshots::grabItem(item);
}

void TestUiStyleGallery::save(const QImage &image, const QString &name)
{
    // A failed QVERIFY returns from this helper only, so the calling test is marked as failed but
    // runs on.
    QVERIFY(Screenshots::save(image, name));
}

void TestUiStyleGallery::rendersEveryColorAndIconWithoutWarnings()
{
    // Declared first so that it is destroyed last, after the context, component, page and window
    // below.
    QObject application;
    auto *holder = new QmlEngineHolder(&application);
    auto *style = new UiStyle(true, &application);
    QQmlEngine *engine = sharedQmlEngine();
    QVERIFY(engine);
    addStyleImageProviders(engine, style);
    QStringList engineWarnings;
    // Connected before the component is created, so that warnings from loading and from the first
    // bindings are collected too.
    connect(engine, &QQmlEngine::warnings, this, [&engineWarnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            engineWarnings.append(error.toString());
    });

    // Both properties must be set before create(), which evaluates the page's bindings against
    // this context.
    QQmlContext context(engine->rootContext());
    context.setContextProperty(QStringLiteral("newLmrsStyle"), style);
    context.setContextProperty(QStringLiteral("brandedImgs"), ThemedIconLoader::instance());

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/windows/StyleView/StyleGallery.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> object(component.create(&context));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *page = qobject_cast<QQuickItem *>(object.get());
    QVERIFY(page);

    QQuickWindow window;
    window.resize(int(page->width()), int(page->height()));
    // Sets the visual parent only, which puts the page in the window's scene. Ownership stays with
    // the unique_ptr.
    page->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Every image (the logo and each icon state) has loaded.
    const QList<QQuickItem *> items = descendants(page);
    int images = 0;
    for (QQuickItem *item : items) {
        // An exact class name match: an Image that QML extends with properties of its own has
        // another class name and is skipped.
        if (qstrcmp(item->metaObject()->className(), "QQuickImage") != 0)
            continue;
        ++images;
        QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 1, 5000); // Image.Ready
    }
    // One logo plus 11 times 4 icon states makes 45. Without this minimum, a page with no images
    // would pass the loop above.
    QVERIFY(images >= 1 + 11 * 4);

    // Every named colour is shown.
    QCOMPARE(page->property("revision").toInt(), 0);
    const QImage light = grab(page);
    QVERIFY(!light.isNull());
    QCOMPARE(light.pixelColor(2, 2).name(), style->getColor(QStringLiteral("MainBackground")).name());
    save(light, QStringLiteral("style-gallery-light.png"));

    // Dark mode: the page follows the change signal.
    const QString prefix = ThemedIconLoader::instance()->pathPrefix();
    // The two calls together must raise revision by exactly one, and at once. The icon prefix may
    // follow later, so its check retries.
    style->setDefaults(2, false);
    style->setDarkMode(true);
    QCOMPARE(page->property("revision").toInt(), 1);
    QTRY_COMPARE(page->property("iconPrefix").toString(), ThemedIconLoader::instance()->pathPrefix());
    QVERIFY(page->property("iconPrefix").toString() != prefix);
    // The new prefix makes the icons load again, so the same items are waited for a second time
    // before the grab.
    for (QQuickItem *item : items) {
        if (qstrcmp(item->metaObject()->className(), "QQuickImage") == 0)
            QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 1, 5000);
    }
    const QImage dark = grab(page);
    QVERIFY(!dark.isNull());
    QCOMPARE(dark.pixelColor(2, 2).name(), style->getColor(QStringLiteral("Gray100")).name());
    save(dark, QStringLiteral("style-gallery-dark.png"));

    QVERIFY2(engineWarnings.isEmpty(), qPrintable(engineWarnings.join(QLatin1Char('\n'))));
    QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));

    // Deletes the page while its window, context and style still exist. Left to scope exit, the
    // window would go first.
    object.reset();
    Q_UNUSED(holder)
}

QTEST_MAIN(TestUiStyleGallery)
#include "tst_uistylegallery.moc"
