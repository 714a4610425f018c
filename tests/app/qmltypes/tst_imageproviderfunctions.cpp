// Adding and removing the account's image providers on the shared engine:
// "avatars" and "previews" always, the window grab only with the 2D renderer on.

#include "app/qmltypes/ImageProviderFunctions.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/images/AvatarImageProvider.h"
#include "ui/framework/images/WindowGrabImageProvider.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/mainwindow/controller/UiController.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// Qt Test runs the slots in the order they are declared. The test without an engine comes first,
// and the later ones each make an engine holder that goes with their local owner.
class tst_ImageProviderFunctions : public QObject
{
    Q_OBJECT

private slots:
    void withoutEngineNothingHappens();
    void providersFollowTheRenderer_data();
    void providersFollowTheRenderer();
    void withoutAccountOnlyAvatars();
};

void tst_ImageProviderFunctions::withoutEngineNothingHappens()
{
    QVERIFY(!sharedQmlEngine());
    MemoryLogAppender log;
    registerImageProviders(nullptr);
    unregisterImageProviders(nullptr);
    // One record from each of the two calls, so both functions must notice the missing engine and
    // return without using the null controller.
    QCOMPARE(log.entriesContaining(QStringLiteral("No shared QML engine")).size(), 2);
    QCOMPARE(log.entriesContaining(QStringLiteral("No shared QML engine")).at(0).level, 4);
}

void tst_ImageProviderFunctions::providersFollowTheRenderer_data()
{
    QTest::addColumn<bool>("renderer");
    QTest::newRow("2D renderer off") << false;
    QTest::newRow("2D renderer on") << true;
}

void tst_ImageProviderFunctions::providersFollowTheRenderer()
{
    QFETCH(bool, renderer);
    // Set before registering, because the switch decides whether the window grab provider is
    // added.
    CommsCore::set2dRendererEnabled(renderer);
    // Declared before the account and the controller, so the engine it owns is the last of them to
    // go.
    QObject owner;
    new QmlEngineHolder(&owner);
    QQmlEngine *engine = sharedQmlEngine();
    QVERIFY(engine);
    CoreAccount account(QStringLiteral("pictures"), QStringLiteral("Pictures"), {}, {});
    UiController controller(&account, CoreServiceRef(), nullptr, nullptr);

    registerImageProviders(&controller);
    QVERIFY(engine->imageProvider(QStringLiteral("avatars")));
    // QCOMPARE needs the same type on both sides, hence the cast to the base class. The engine
    // must hold the shared instance and not a second provider.
    QCOMPARE(engine->imageProvider(QStringLiteral("avatars")),
             static_cast<QQmlImageProviderBase *>(AvatarImageProvider::instance()));
    QVERIFY(engine->imageProvider(QStringLiteral("previews")));
    // Present exactly when the renderer is on: the row with false expects a null pointer here.
    QCOMPARE(engine->imageProvider(QLatin1String(WindowGrabImageProvider::providerId)) != nullptr, renderer);

    unregisterImageProviders(&controller);
    QVERIFY(!engine->imageProvider(QStringLiteral("avatars")));
    QVERIFY(!engine->imageProvider(QStringLiteral("previews")));
    QVERIFY(!engine->imageProvider(QLatin1String(WindowGrabImageProvider::providerId)));
    // The engine deleted the providers it held.
    QCOMPARE(AvatarImageProvider::instance(), nullptr);

    // A second sign-in registers afresh.
    registerImageProviders(&controller);
    QVERIFY(engine->imageProvider(QStringLiteral("avatars")));
    // The switch is global to the process, so it is put back for the tests that follow.
    CommsCore::set2dRendererEnabled(false);
}

void tst_ImageProviderFunctions::withoutAccountOnlyAvatars()
{
    QObject owner;
    new QmlEngineHolder(&owner);
    QQmlEngine *engine = sharedQmlEngine();
    // A controller without an account: the avatars are registered all the same, while the previews
    // depend on the account.
    UiController controller(nullptr, CoreServiceRef(), nullptr, nullptr);
    registerImageProviders(&controller);
    QVERIFY(engine->imageProvider(QStringLiteral("avatars")));
    QVERIFY(!engine->imageProvider(QStringLiteral("previews")));
}

QTEST_MAIN(tst_ImageProviderFunctions)
#include "tst_imageproviderfunctions.moc"
