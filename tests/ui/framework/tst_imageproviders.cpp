// The image providers: "avatars" draws a round picture of the requested
// size, "previews" answers only while its core objects live, the optional
// provider comes back after an engine deleted it, and pages load them
// through image:// addresses.

#include "AvatarImageProvider.h"
#include "CoreImages.h"
#include "OptionalImageProvider.h"
#include "PreviewImageProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

// The providers are called directly first, then through an engine, which takes ownership of a
// provider added to it.
class tst_ImageProviders : public QObject
{
    Q_OBJECT

private slots:
    void avatarSizes_data();
    void avatarSizes();
    void avatarsDifferByPerson();
    void optionalProviderIsRemadeAfterDeletion();
    void pageLoadsFromProviders();
};

void tst_ImageProviders::avatarSizes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // A default QSize is invalid, which stands for "no size requested" and gives 64 by 64.
    QTest::newRow("default, no size") << "default/" << QSize() << QSize(64, 64);
    // Width and height are taken separately, so the picture need not be square.
    QTest::newRow("person, requested size") << "alice.smith/" << QSize(32, 40) << QSize(32, 40);
    QTest::newRow("empty id") << "" << QSize(16, 16) << QSize(16, 16);
    // Each side is limited to 1024, however large the request.
    QTest::newRow("oversized request bounded") << "bob" << QSize(5000, 5000) << QSize(1024, 1024);
}

void tst_ImageProviders::avatarSizes()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    AvatarImageProvider provider;
    // Filled in by the provider with the size it really used, which must agree with the pixmap.
    QSize size;
    const QPixmap pixmap = provider.requestPixmap(id, &size, requested);
    QCOMPARE(size, expected);
    QCOMPARE(pixmap.size(), expected);
    const QImage image = pixmap.toImage();
    // Round: the corners are clear, the middle is painted.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(qAlpha(image.pixel(expected.width() / 2, expected.height() / 2)) > 0);
}

void tst_ImageProviders::avatarsDifferByPerson()
{
    // What follows the slash has no effect on the picture.
    QCOMPARE(AvatarImageProvider::drawAvatar(QStringLiteral("alice/"), QSize(48, 48)),
             AvatarImageProvider::drawAvatar(QStringLiteral("alice/64"), QSize(48, 48)));
    QVERIFY(AvatarImageProvider::drawAvatar(QStringLiteral("alice/"), QSize(48, 48))
            != AvatarImageProvider::drawAvatar(QStringLiteral("default/"), QSize(48, 48)));
    // The constructor registers the object as the current instance and the destructor clears it,
    // so the accessor gives null and not a stale pointer.
    auto *first = new AvatarImageProvider;
    QCOMPARE(AvatarImageProvider::instance(), first);
    delete first;
    QCOMPARE(AvatarImageProvider::instance(), nullptr);
}

void tst_ImageProviders::optionalProviderIsRemadeAfterDeletion()
{
    OptionalImageProvider *first = optionalImageProvider();
    // While the provider lives, repeated calls return the same object.
    QCOMPARE(optionalImageProvider(), first);
    QSize size;
    // The id is read as a hexadecimal colour, here pure red.
    const QImage red = first->requestImage(QStringLiteral("ff0000"), &size, QSize(4, 4));
    QCOMPARE(red.pixelColor(1, 1), QColor(Qt::red));
    {
        QQmlEngine engine;
        // The engine now owns the provider and deletes it at the end of this block; the first
        // pointer must not be used after that.
        engine.addImageProvider(QLatin1String(OptionalImageProvider::providerId), first);
    }
    // The engine took it with it; the accessor makes a new one.
    OptionalImageProvider *second = optionalImageProvider();
    // Not compared with the first address, which the allocator may hand out again.
    QVERIFY(second);
    QCOMPARE(second->requestImage(QStringLiteral("none"), &size, QSize(2, 2)).pixelColor(0, 0).alpha(), 0);
    // No engine has taken this one, so it is deleted here.
    delete second;
}

void tst_ImageProviders::pageLoadsFromProviders()
{
    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("avatars"), new AvatarImageProvider);
    // Stored before the page is created, so that the preview finds its picture when it asks.
    CommsCore::setImage(1, 1, QImage(48, 48, QImage::Format_ARGB32));
    engine.addImageProvider(QStringLiteral("previews"), new PreviewImageProvider(nullptr, nullptr));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "Item {\n"
                      "  property alias avatar: a\n"
                      "  property alias preview: p\n"
                      "  Image { id: a; source: 'image://avatars/default/'; sourceSize: Qt.size(40, 40) }\n"
                      "  Image { id: p; source: 'image://previews/appicons/1/0.25' }\n"
                      "}\n",
                      QUrl());
    // Declared after the engine, so the page is destroyed before it.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *avatar = root->property("avatar").value<QQuickItem *>();
    auto *preview = root->property("preview").value<QQuickItem *>();
    // Polls until the value is reached, as an image need not be ready right after creation.
    QTRY_COMPARE(avatar->property("status").toInt(), 1); // Image.Ready
    // The requested sourceSize of 40 decides the width here.
    QCOMPARE(avatar->property("implicitWidth").toReal(), 40.0);
    QTRY_COMPARE(preview->property("status").toInt(), 1);
    // No sourceSize is set for the preview, so the width is that of the stored 48 by 48 picture.
    QCOMPARE(preview->property("implicitWidth").toReal(), 48.0);
}

QTEST_MAIN(tst_ImageProviders)
#include "tst_imageproviders.moc"
