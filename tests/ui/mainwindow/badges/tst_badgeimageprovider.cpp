// The badge picture of the "badge" image provider: its size, where it is
// painted and where it stays transparent, the style's colour in the light
// and the dark style, the requests it leaves unpainted, and a provider that
// a QML engine owns and deletes.

#include "ui/framework/style/UiStyle.h"
#include "ui/mainwindow/badges/BadgeHandler.h"
#include "ui/mainwindow/badges/BadgeImageProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

class TestBadgeImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void shapeAtRequestedSize_data();
    void shapeAtRequestedSize();
    void drawnAtSizeNotScaled();
    void followsTheDarkStyle();
    void unpaintedRequests();
    void engineOwnsTheProvider();

private:
    static QImage request(const QString &id, const QSize &requested, QSize *reported = nullptr);
    std::unique_ptr<UiStyle> m_style;
};

void TestBadgeImageProvider::initTestCase()
{
    m_style = std::make_unique<UiStyle>(false, nullptr);
    QCOMPARE(UiStyle::instance(), m_style.get());
    // Colours that follow their rules, as after the provider's branding:
    // the dark style then has colours of its own.
    m_style->setDefaults(2, false);
}

void TestBadgeImageProvider::cleanup()
{
    m_style->setDarkMode(false);
}

QImage TestBadgeImageProvider::request(const QString &id, const QSize &requested, QSize *reported)
{
    BadgeImageProvider provider;
    return provider.requestPixmap(id, reported, requested).toImage();
}

void TestBadgeImageProvider::shapeAtRequestedSize_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");
    // The shape's point is the middle of the top edge; its base is the
    // bottom edge.
    QTest::newRow("18") << 18 << QList<QPoint>{{9, 12}, {9, 4}, {4, 16}, {14, 16}}
                        << QList<QPoint>{{0, 0}, {17, 0}, {1, 5}, {16, 4}, {2, 8}};
    QTest::newRow("24") << 24 << QList<QPoint>{{12, 16}, {12, 5}, {5, 22}, {19, 22}}
                        << QList<QPoint>{{0, 0}, {23, 0}, {2, 6}, {21, 6}, {4, 11}};
}

void TestBadgeImageProvider::shapeAtRequestedSize()
{
    QFETCH(int, side);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    QSize reported;
    const QImage badge = request(QStringLiteral("infoBadge"), QSize(side, side), &reported);
    QCOMPARE(badge.size(), QSize(side, side));
    QCOMPARE(reported, QSize(side, side));
    const QColor color = m_style->getColor(QLatin1String(BadgeImageProvider::colorName));
    QVERIFY(color.isValid());
    for (const QPoint &point : inside) {
        const QColor pixel = badge.pixelColor(point);
        QVERIFY2(pixel.alpha() == 255 && pixel.rgb() == color.rgb(),
                 qPrintable(QStringLiteral("inside %1,%2").arg(point.x()).arg(point.y())));
    }
    for (const QPoint &point : outside)
        QVERIFY2(badge.pixelColor(point).alpha() == 0,
                 qPrintable(QStringLiteral("outside %1,%2").arg(point.x()).arg(point.y())));
}

void TestBadgeImageProvider::drawnAtSizeNotScaled()
{
    const QImage direct = request(QStringLiteral("infoBadge"), QSize(24, 24));
    const QImage scaled = request(QStringLiteral("infoBadge"), QSize(18, 18))
                              .scaled(24, 24, Qt::KeepAspectRatio, Qt::FastTransformation);
    QCOMPARE(direct.size(), scaled.size());
    QVERIFY(direct.convertToFormat(QImage::Format_ARGB32) != scaled.convertToFormat(QImage::Format_ARGB32));
    // The page's id carries more than the marker text.
    QCOMPARE(request(QStringLiteral("infoBadge?dark"), QSize(24, 24)), direct);
}

void TestBadgeImageProvider::followsTheDarkStyle()
{
    const QString name = QLatin1String(BadgeImageProvider::colorName);
    const QColor light = m_style->getColor(name);
    const QImage before = request(QStringLiteral("infoBadge"), QSize(18, 18));
    m_style->setDarkMode(true);
    const QColor dark = m_style->getColor(name);
    QVERIFY(light != dark);
    const QImage after = request(QStringLiteral("infoBadge"), QSize(18, 18));
    QCOMPARE(before.pixelColor(9, 12).rgb(), light.rgb());
    QCOMPARE(after.pixelColor(9, 12).rgb(), dark.rgb());
}

void TestBadgeImageProvider::unpaintedRequests()
{
    QSize reported(5, 5);
    const QImage invalid = request(QStringLiteral("infoBadge"), QSize(), &reported);
    QVERIFY(invalid.isNull());
    QVERIFY(reported.isEmpty());
    QVERIFY(request(QStringLiteral("infoBadge"), QSize(-1, 18)).isNull());

    // Another id: a transparent picture of the asked size.
    const QImage other = request(QStringLiteral("errorBadge"), QSize(18, 18));
    QCOMPARE(other.size(), QSize(18, 18));
    QCOMPARE(other.pixelColor(9, 12).alpha(), 0);

    // Without a style there is no colour to paint in.
    m_style.reset();
    QVERIFY(!UiStyle::instance());
    const QImage unstyled = request(QStringLiteral("infoBadge"), QSize(18, 18));
    m_style = std::make_unique<UiStyle>(false, nullptr);
    m_style->setDefaults(2, false);
    QCOMPARE(unstyled.size(), QSize(18, 18));
    QCOMPARE(unstyled.pixelColor(9, 12).alpha(), 0);
}

void TestBadgeImageProvider::engineOwnsTheProvider()
{
    BadgeHandler badges(nullptr, 1);
    {
        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("badge"), badges.createImageProvider());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "Image { source: \"image://badge/infoBadge\"; sourceSize.width: 24; "
                          "sourceSize.height: 24 }",
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("implicitWidth").toReal(), 24.0);
    }
    // The engine deleted its provider; the handler can make the next one.
    std::unique_ptr<QQuickImageProvider> next(badges.createImageProvider());
    QVERIFY(next);
}

QTEST_MAIN(TestBadgeImageProvider)
#include "tst_badgeimageprovider.moc"
