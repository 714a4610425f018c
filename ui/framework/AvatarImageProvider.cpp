#include "AvatarImageProvider.h"

#include <QCryptographicHash>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>

namespace {

// Image providers are no QObjects in this framework version, so the last
// one is tracked by hand: its destructor clears the pointer.
AvatarImageProvider *&lastProvider()
{
    static AvatarImageProvider *provider = nullptr;
    return provider;
}

// The first path part of the id: "alice/64" and "alice/" both name alice.
QString personOf(const QString &id)
{
    return id.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
}

QString initialsOf(const QString &person)
{
    QString initials;
    const QStringList words = person.split(QRegularExpression(QStringLiteral("[\\s._@-]+")),
                                           Qt::SkipEmptyParts);
    for (const QString &word : words) {
        initials += word.at(0).toUpper();
        if (initials.size() == 2)
            break;
    }
    return initials;
}

QColor backgroundFor(const QString &person)
{
    // A stable colour per person, from a small set that white text reads on.
    static const QColor colours[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0x2e, 0x7d, 0x32),
                                     QColor(0x8e, 0x24, 0xaa), QColor(0xc6, 0x28, 0x28),
                                     QColor(0x00, 0x69, 0x7c), QColor(0x5d, 0x40, 0x37)};
    const QByteArray hash = QCryptographicHash::hash(person.toUtf8(), QCryptographicHash::Sha1);
    return colours[static_cast<unsigned char>(hash.at(0)) % (sizeof colours / sizeof colours[0])];
}

} // namespace

AvatarImageProvider::AvatarImageProvider(QObject *pictureSource)
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_pictureSource(pictureSource)
{
    lastProvider() = this;
}

AvatarImageProvider::~AvatarImageProvider()
{
    if (lastProvider() == this)
        lastProvider() = nullptr;
}

AvatarImageProvider *AvatarImageProvider::instance()
{
    return lastProvider();
}

QImage AvatarImageProvider::drawAvatar(const QString &id, const QSize &size)
{
    const QSize bounded(qBound(1, size.width() > 0 ? size.width() : DefaultSize, 1024),
                        qBound(1, size.height() > 0 ? size.height() : DefaultSize, 1024));
    QImage image(bounded, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(bounded));
    const QString person = personOf(id);
    const bool generic = person.isEmpty() || person == QLatin1String("default");

    painter.setPen(Qt::NoPen);
    painter.setBrush(generic ? QColor(0x9e, 0xa7, 0xb3) : backgroundFor(person));
    painter.drawEllipse(area);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::white);
    const QString initials = generic ? QString() : initialsOf(person);
    if (initials.isEmpty()) {
        // A head and shoulders, clipped to the circle.
        QPainterPath circle;
        circle.addEllipse(area);
        painter.setClipPath(circle);
        const qreal w = area.width();
        const qreal h = area.height();
        painter.drawEllipse(QRectF(w * 0.32, h * 0.18, w * 0.36, h * 0.36));
        painter.drawEllipse(QRectF(w * 0.14, h * 0.60, w * 0.72, h * 0.62));
    } else {
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(qMax(1, qRound(area.height() * 0.4)));
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.drawText(area, Qt::AlignCenter, initials);
    }
    return image;
}

QPixmap AvatarImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QImage image = drawAvatar(id, requestedSize);
    if (size)
        *size = image.size();
    return QPixmap::fromImage(image);
}
