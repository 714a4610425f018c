// Changing the own picture over a signed-in stand-in core: a picture file
// the user chose becomes the own avatar (fitted to the avatar size, in the
// avatar book at once, stored and restored), and every file that cannot be
// a picture is refused with a text for the user, changing nothing.

#include "ui/mainwindow/presence/OwnPictureChanger.h"

#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/contacts/CoreOwnPicture.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/SignedInCore.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// A picture whose halves differ, so that a crop shows.
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(Qt::red));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, QColor(Qt::blue));
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid PNG whose header claims a picture of width × height pixels: what
// a decoder would have to allocate for is known before it decodes.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(sample(1, 1), "png");
    // Signature (8), IHDR length (4), type (4), then width and height.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((width >> (24 - 8 * i)) & 0xff);
        png[20 + i] = char((height >> (24 - 8 * i)) & 0xff);
    }
    const quint32 crc = crc32(png.mid(12, 4 + 13));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char((crc >> (24 - 8 * i)) & 0xff);
    return png;
}

} // namespace

class tst_OwnPictureChanger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pictureBecomesTheOwnAvatar_data();
    void pictureBecomesTheOwnAvatar();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void storedPictureComesBack();

private:
    CoreOwnPicture *picture() const { return CoreOwnPicture::forAccount(m_core.account()); }
    QImage bookPhoto() const;
    QString write(const QString &name, const QByteArray &content);
    // Runs a change to the file and waits for its outcome.
    bool change(OwnPictureChanger *changer, const QVariant &file, bool *changed, QString *error);

    SignedInCore m_core{QStringLiteral("picture@lumeris.test"), QStringLiteral("Pic Ture")};
    QTemporaryDir m_files;
};

void tst_OwnPictureChanger::initTestCase()
{
    // Every run starts without the picture a run before stored: the cases
    // count on the picture they set themselves.
    const QString home = qEnvironmentVariable("LUMERIS_TEST_HOME");
    if (!home.isEmpty()) {
        QDir data(home + QStringLiteral("/data"));
        QVERIFY(data.removeRecursively());
        QVERIFY(data.mkpath(QStringLiteral(".")));
    }
    QVERIFY(m_core.start());
    QVERIFY(m_files.isValid());
}

void tst_OwnPictureChanger::init()
{
    // Every case starts with a known picture of its own.
    QVERIFY(picture()->setPicture(sample(40, 40)));
}

QImage tst_OwnPictureChanger::bookPhoto() const
{
    CoreAvatarBook::Entry entry;
    if (!m_core.account()->presenceSource()->avatarBook()->find(m_core.account()->userName(), &entry))
        return QImage();
    return entry.photo;
}

QString tst_OwnPictureChanger::write(const QString &name, const QByteArray &content)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

bool tst_OwnPictureChanger::change(OwnPictureChanger *changer, const QVariant &file, bool *changed, QString *error)
{
    QSignalSpy finished(changer, &OwnPictureChanger::finished);
    if (file.type() == QVariant::Url)
        changer->changeFile(file.toUrl());
    else
        changer->changePicture(file.toString());
    if (finished.isEmpty() && !finished.wait(10000))
        return false;
    *changed = finished.constFirst().at(0).toBool();
    *error = finished.constFirst().at(1).toString();
    return finished.size() == 1 && !changer->isBusy();
}

void tst_OwnPictureChanger::pictureBecomesTheOwnAvatar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");

    QTest::newRow("a wide png is cropped and scaled")
        << "wide.png" << encoded(sample(600, 300), "png") << QSize(600, 300) << 128;
    QTest::newRow("a tall jpeg") << "tall.jpg" << encoded(sample(200, 500), "jpeg") << QSize(200, 500) << 128;
    QTest::newRow("a bmp") << "square.bmp" << encoded(sample(256, 256), "bmp") << QSize(256, 256) << 128;
    // Qt writes no GIF: one red pixel, by hand.
    static const char gifBytes[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    const QByteArray gif(gifBytes, sizeof gifBytes - 1);
    QTest::newRow("a gif") << "dot.gif" << gif << QSize(1, 1) << 1;
    QTest::newRow("a small picture keeps its size, named as another format")
        << "small.jpg" << encoded(sample(64, 80), "png") << QSize(64, 80) << 64;
}

void tst_OwnPictureChanger::pictureBecomesTheOwnAvatar()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    QFETCH(int, side);

    const QString path = write(name, content);
    QVERIFY(!path.isEmpty());
    OwnPictureChanger changer(picture(), nullptr);
    QSignalSpy changedSpy(&changer, &OwnPictureChanger::pictureChanged);
    const int revision = changer.revision();
    MemoryLogAppender log;

    bool changed = false;
    QString error;
    QVERIFY(change(&changer, QUrl::fromLocalFile(path), &changed, &error));
    QVERIFY2(changed, qPrintable(error));
    QCOMPARE(changedSpy.count(), 1);
    QVERIFY(changer.revision() != revision);
    QCOMPARE(changer.avatarKey(), m_core.account()->userName());

    // The avatar shows the centre of the picture at the avatar size.
    const QImage photo = bookPhoto();
    QCOMPARE(photo.size(), QSize(side, side));
    QCOMPARE(picture()->picture().size(), QSize(side, side));
    if (size.width() > size.height()) {
        // The blue left half is cut to a quarter of the square.
        QCOMPARE(QColor(photo.pixel(side / 8, side / 2)).blue() > 200, true);
        QCOMPARE(QColor(photo.pixel(side - 2, side / 2)).red() > 200, true);
    }

    // The stored file holds the picture.
    const QImage stored(picture()->storagePath(), "png");
    QCOMPARE(stored.size(), QSize(side, side));

    // The file's path is the user's: never in the log.
    QVERIFY(!log.contains(m_files.path()));
}

void tst_OwnPictureChanger::refusedFileChangesNothing_data()
{
    QTest::addColumn<QVariant>("file");
    QTest::addColumn<QString>("error");

    const QByteArray png = encoded(sample(100, 100), "png");
    QTest::newRow("damaged") << QVariant(write(QStringLiteral("damaged.png"), png.left(png.size() / 2)))
                             << QStringLiteral("The picture file is damaged and cannot be read.");
    QTest::newRow("empty") << QVariant(write(QStringLiteral("empty.png"), QByteArray()))
                           << QStringLiteral("The picture file is empty.");
    const QString notPicture =
        QStringLiteral("The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).");
    QTest::newRow("not an image") << QVariant(write(QStringLiteral("notes.png"), "Meeting at ten, room 4.\n"))
                                  << notPicture;
    QTest::newRow("a picture format not taken")
        << QVariant(write(QStringLiteral("picture.ppm"), encoded(sample(8, 8), "ppm"))) << notPicture;

    const QString big = m_files.filePath(QStringLiteral("big.png"));
    {
        QFile file(big);
        file.open(QIODevice::WriteOnly);
        file.write(png);
        file.resize(OwnPictureChanger::MaxFileBytes + 1);
    }
    QTest::newRow("file too large") << QVariant(big) << QStringLiteral("The picture file is larger than 10 MB.");
    QTest::newRow("picture too large to decode")
        << QVariant(write(QStringLiteral("wide.png"), pngClaiming(40000, 30000)))
        << QStringLiteral("The picture is larger than 8192 × 8192 pixels.");

    const QString good = write(QStringLiteral("good.png"), png);
    const QString link = m_files.filePath(QStringLiteral("link.png"));
    QFile::link(good, link);
    const QString refused = QStringLiteral("Only a picture file can be chosen, not a folder or a link.");
    QTest::newRow("symbolic link") << QVariant(link) << refused;
    QDir(m_files.path()).mkdir(QStringLiteral("folder.png"));
    QTest::newRow("folder") << QVariant(m_files.filePath(QStringLiteral("folder.png"))) << refused;

    const QString missing = QStringLiteral("The picture file cannot be found.");
    QTest::newRow("missing") << QVariant(m_files.filePath(QStringLiteral("gone.png"))) << missing;
    QTest::newRow("web address") << QVariant(QUrl(QStringLiteral("https://pictures.lumeris.test/a.png")))
                                 << missing;
}

void tst_OwnPictureChanger::refusedFileChangesNothing()
{
    QFETCH(QVariant, file);
    QFETCH(QString, error);

    const QString storage = picture()->storagePath();
    QFile stored(storage);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray storedBefore = stored.readAll();
    stored.close();
    const QImage photoBefore = bookPhoto();
    QVERIFY(!photoBefore.isNull());

    OwnPictureChanger changer(picture(), nullptr);
    QSignalSpy changedSpy(&changer, &OwnPictureChanger::pictureChanged);
    const int revision = changer.revision();

    bool changed = true;
    QString text;
    QVERIFY(change(&changer, file, &changed, &text));
    QVERIFY(!changed);
    QCOMPARE(text, error);

    QCOMPARE(changedSpy.count(), 0);
    QCOMPARE(changer.revision(), revision);
    QCOMPARE(bookPhoto(), photoBefore);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), storedBefore);
}

void tst_OwnPictureChanger::storedPictureComesBack()
{
    QVERIFY(picture()->setPicture(sample(300, 300)));
    const QImage chosen = picture()->picture();
    const QString path = picture()->storagePath();
    CorePresence *own = m_core.account()->presenceSource()->presenceFor(m_core.account()->userName());
    QVERIFY(own);

    // The account's next picture object (as on the next sign-in) restores
    // the stored picture and shows it on the avatar.
    delete picture();
    own->setAvatarPixmap(QPixmap());
    QVERIFY(bookPhoto().isNull());
    CoreOwnPicture *restored = picture();
    QCOMPARE(restored->picture(), chosen);
    QVERIFY(restored->revision() > 0);
    QCOMPARE(restored->avatarKey(), m_core.account()->userName());
    QCOMPARE(bookPhoto().convertToFormat(QImage::Format_ARGB32), chosen);

    // Something else in the stored file's place is not taken.
    delete restored;
    own->setAvatarPixmap(QPixmap());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encoded(sample(1000, 1000), "png"));
    file.close();
    QVERIFY(picture()->picture().isNull());
    QVERIFY(picture()->avatarKey().isEmpty());
    QVERIFY(bookPhoto().isNull());
}

QTEST_MAIN(tst_OwnPictureChanger)
#include "tst_ownpicturechanger.moc"
