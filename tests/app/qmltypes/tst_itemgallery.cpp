// The item gallery, reached from the style gallery, with the module
// "Quorvane" as the client registers it: every item type of the page loads
// and works (a thumbnail arrives, the flow lays its tiles out, a click
// reaches the drag area, a press outside closes the pop-up). Any QML warning
// fails the test. With LUMERIS_SCREENSHOT_DIR set, the page is saved there.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingValue.h"
#include "settings/model/SettingsItemTextId.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/windows/SettingsItemGallery.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

using QuickItems::findItem;

class TestItemGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void styleGalleryOpensTheItemGallery();
};

void TestItemGallery::initTestCase()
{
    CoreControl::reset();
    registerQmlTypes();
}

void TestItemGallery::styleGalleryOpensTheItemGallery()
{
    QObject owner;
    QVERIFY(setUpPageEngine(&owner));
    QQmlEngine *engine = sharedQmlEngine();
    QmlWarningCollector warnings(engine);

    QQmlContext context(engine->rootContext());
    context.setContextProperty(QStringLiteral("newLmrsStyle"), UiStyle::instance());
    context.setContextProperty(QStringLiteral("brandedImgs"), ThemedIconLoader::instance());
    SettingsItemGallery settingsGallery;
    context.setContextProperty(QStringLiteral("settingsItemGallery"), &settingsGallery);
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/windows/StyleView/StyleGallery.qml")));
    std::unique_ptr<QObject> object(component.create(&context));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *page = qobject_cast<QQuickItem *>(object.get());
    QVERIFY(page);

    QQuickWindow window;
    window.resize(1000, 900);
    page->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The link on the style gallery is the way in.
    QQuickItem *link = findItem(page, QStringLiteral("itemGalleryLink"));
    QVERIFY(link);
    QVERIFY(!findItem(page, QStringLiteral("dragArea")));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint());
    QTRY_VERIFY(findItem(page, QStringLiteral("dragArea")));
    window.resize(1000, int(page->height()));

    // Both thumbnails arrive from the capture library.
    QQuickItem *applicationImage = findItem(page, QStringLiteral("applicationImage"));
    QQuickItem *displayImage = findItem(page, QStringLiteral("displayImage"));
    QVERIFY(applicationImage && displayImage);
    QTRY_VERIFY(applicationImage->property("imageLoaded").toBool());
    QTRY_VERIFY(displayImage->property("imageLoaded").toBool());

    // Seven tiles of 64 in 320 with spacing 8: four on the first row, centred.
    QQuickItem *flow = findItem(page, QStringLiteral("centeredFlow"));
    QVERIFY(flow);
    // The flow's children are the tiles and their (empty) repeater.
    QList<QQuickItem *> tiles = flow->childItems();
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), [](QQuickItem *item) { return item->width() == 0; }),
                tiles.end());
    QCOMPARE(tiles.size(), 7);
    QCOMPARE(tiles.at(0)->x(), 20.0);
    QCOMPARE(tiles.at(4)->y(), 40.0);

    // A click on the drag area counts.
    QQuickItem *dragArea = findItem(page, QStringLiteral("dragArea"));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      dragArea->mapToScene(QPointF(20, 20)).toPoint());
    QQuickItem *gallery = dragArea->parentItem();
    while (gallery && !gallery->property("clicks").isValid())
        gallery = gallery->parentItem();
    QVERIFY(gallery);
    QTRY_COMPARE(gallery->property("clicks").toInt(), 1);

    // The pop-up opens, and a press elsewhere closes it.
    QQuickItem *opener = findItem(page, QStringLiteral("popupOpener"));
    QQuickItem *popup = findItem(page, QStringLiteral("popup"));
    QVERIFY(opener && popup);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      opener->mapToScene(QPointF(10, 10)).toPoint());
    QTRY_VERIFY(popup->isVisible());
    QTRY_VERIFY(findItem(page, QStringLiteral("outsidePressArea")));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(900, 20));
    QTRY_VERIFY(!popup->isVisible());

    // The settings items work by keyboard: Space turns the switch on, and
    // a typed text is stored when Enter ends it.
    QVERIFY(settingsGallery.storedValue(SettingsItemTextId::VoiceMailSwitch)->setValue(false));
    QVERIFY(settingsGallery.storedValue(SettingsItemTextId::AgentStateMessage)->setValue(QString()));
    QQuickItem *settingsSwitch = findItem(page, QStringLiteral("settingsSwitch"));
    QVERIFY(settingsSwitch);
    QTRY_VERIFY(!settingsSwitch->property("checked").toBool());
    settingsSwitch->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Space);
    QTRY_VERIFY(settingsGallery.storedValue(SettingsItemTextId::VoiceMailSwitch)->value().toBool());
    QTRY_VERIFY(settingsSwitch->property("checked").toBool());
    // The first field is the away message's.
    QQuickItem *field = findItem(page, QStringLiteral("settingsField"));
    QVERIFY(field);
    field->forceActiveFocus();
    for (const char typed : QByteArrayLiteral("Back <soon>"))
        QTest::keyClick(&window, typed);
    QTest::keyClick(&window, Qt::Key_Return);
    // The validator kept the angle brackets out.
    QTRY_COMPARE(settingsGallery.storedValue(SettingsItemTextId::AgentStateMessage)->value().toString(),
                 QStringLiteral("Back soon"));

    const QImage picture = Screenshots::grabItem(page);
    QVERIFY(!picture.isNull());
    QVERIFY(Screenshots::save(picture, QStringLiteral("item-gallery.png")));

    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));
}

QTEST_MAIN(TestItemGallery)
#include "tst_itemgallery.moc"
