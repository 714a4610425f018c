// The "previews" provider: which core picture each id form reaches, the ids
// it refuses, the share id decoding, scaling, and core objects that went
// away before a request.

#include "commscore/media/CoreImages.h"
#include "commscore/media/CorePreviewSource.h"
#include "commscore/session/ShareBase.h"
#include "ui/framework/images/PreviewImageProvider.h"

#include <QTest>

// Sends picture ids through PreviewImageProvider::requestImage() and checks the returned image,
// the size it reports and which share ids were looked up on the way. Pictures come from two
// places: the process-wide core pictures that init() installs and cleanup() clears around each
// data row, and the share and image sources that each test builds for itself. The id forms run as
// a table, filled by ids_data() and executed by ids(). The remaining test deletes the sources
// while the provider is still in use.
class tst_PreviewImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ids_data();
    void ids();
    void deletedImageSourceIsNotCalled();

private:
    // All tiles are plain red, so only their size tells them apart. Each registered picture
    // therefore has a size of its own, and a matching size proves that the right one was reached.
    static QImage tile(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }
};

void tst_PreviewImageProvider::init()
{
    // The first argument selects the kind of picture, the second its number: kind 1 answers
    // "appicons/42", kind 2 "windows/7" and kind 3 "screens/0".
    CommsCore::setImage(1, 42, tile(32, 16));
    CommsCore::setImage(2, 7, tile(30, 20));
    CommsCore::setImage(3, 0, tile(10, 10));
}

void tst_PreviewImageProvider::cleanup()
{
    CommsCore::clearImages();
}

void tst_PreviewImageProvider::ids_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected"); // invalid: a null image
    QTest::addColumn<QStringList>("lookups");

    // A default QSize is (-1, -1) and invalid. In the requested column it asks for no scaling, in
    // the expected column it stands for a null image.
    const QSize none;
    QTest::newRow("share preview") << "sharepreview/s1/7" << none << QSize(40, 20) << QStringList{"s1"};
    QTest::newRow("share preview number not used") << "sharepreview/s1/0" << none << QSize(40, 20)
                                                   << QStringList{"s1"};
    // The empty lookup list matters here: the id is refused before the share source is asked. The
    // "unknown share" row differs, as "s9" is looked up and not found.
    QTest::newRow("share preview number not decimal") << "sharepreview/s1/x" << none << none << QStringList();
    // The encoded slash must not split the id: the share is looked up as "a/b" and 3 stays the
    // last part.
    QTest::newRow("share id decoded") << "sharepreview/a%2Fb/3" << none << QSize(8, 8) << QStringList{"a/b"};
    QTest::newRow("unknown share") << "sharepreview/s9/1" << none << none << QStringList{"s9"};
    QTest::newRow("share preview two parts, numeric") << "sharepreview/12" << none << none << QStringList();
    QTest::newRow("share preview two parts, not numeric") << "sharepreview/s1" << none << none << QStringList();
    QTest::newRow("application icon, random part ignored") << "appicons/42/0.5301" << none << QSize(32, 16)
                                                           << QStringList();
    // Scaling keeps the aspect ratio: 32x16 fitted into 8x8 gives 8x4.
    QTest::newRow("application icon scaled") << "appicons/42/1" << QSize(8, 8) << QSize(8, 4) << QStringList();
    QTest::newRow("application icon of 0 refused") << "appicons/0/1" << none << none << QStringList();
    QTest::newRow("window") << "windows/7" << none << QSize(30, 20) << QStringList();
    QTest::newRow("window 0 refused") << "windows/0" << none << none << QStringList();
    // Number 0 is valid for screens, while application icons and windows refuse it.
    QTest::newRow("screen 0 passed on") << "screens/0" << none << QSize(10, 10) << QStringList();
    QTest::newRow("account picture") << "images/5" << none << QSize(6, 3) << QStringList();
    QTest::newRow("empty number") << "appicons/" << none << none << QStringList();
    QTest::newRow("number with a letter") << "appicons/4a" << none << none << QStringList();
    QTest::newRow("negative number") << "windows/-7" << none << none << QStringList();
    QTest::newRow("one part") << "appicons" << none << none << QStringList();
    QTest::newRow("unknown kind") << "other/7" << none << none << QStringList();
}

void tst_PreviewImageProvider::ids()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QFETCH(QStringList, lookups);

    // Built anew for each row, so the list of looked up ids starts empty.
    CorePreviewSource previews;
    ShareBase first;
    first.setPreviewImage(tile(40, 20));
    ShareBase slashed;
    slashed.setPreviewImage(tile(8, 8));
    previews.addShare(QStringLiteral("s1"), &first);
    previews.addShare(QStringLiteral("a/b"), &slashed);
    CoreImageSource images;
    images.setImage(5, tile(6, 3));
    PreviewImageProvider provider(&previews, &images);

    // No row expects this size, so the comparison below passes only if the provider has written
    // the real one.
    QSize size(-2, -2);
    const QImage image = provider.requestImage(id, &size, requested);
    QCOMPARE(image.isNull(), !expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(image.size(), expected);
        QCOMPARE(size, expected);
    }
    QCOMPARE(previews.lookedUpIds(), lookups);
}

void tst_PreviewImageProvider::deletedImageSourceIsNotCalled()
{
    // On the heap, so that both can be deleted while the provider still exists.
    auto *images = new CoreImageSource;
    images->setImage(5, tile(6, 3));
    auto *previews = new CorePreviewSource;
    PreviewImageProvider provider(previews, images);
    QSize size;
    QVERIFY(!provider.requestImage(QStringLiteral("images/5"), &size, QSize()).isNull());
    // Proves that the id reaches the source while it is alive, so the null image after the
    // deletion comes from the deletion and not from a bad id.
    QCOMPARE(images->lookupCount(), 1);
    delete images;
    delete previews;
    // Under the address sanitizer a call on the deleted objects would fail.
    QVERIFY(provider.requestImage(QStringLiteral("images/5"), &size, QSize()).isNull());
    QVERIFY(provider.requestImage(QStringLiteral("sharepreview/s1/1"), &size, QSize()).isNull());
}

QTEST_MAIN(tst_PreviewImageProvider)
#include "tst_previewimageprovider.moc"
