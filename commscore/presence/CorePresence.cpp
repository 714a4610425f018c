/*
 * Supplies a contact's avatar, either the photo that was set or a disc with initials drawn when
 * first asked for. The name and photo, but not the drawn initials, are mirrored into the avatar
 * book under the contact's key, and the entry is removed with the presence.
 */
#include "commscore/presence/CorePresence.h"

#include "commscore/contacts/CoreAvatarBook.h"
#include "platform/OutsideText.h"

#include <QCryptographicHash>
#include <QFont>
#include <QPainter>

namespace {

QColor initialsBackground(const QString &name)
{
    // A stable colour per person, from a small set that white text reads on.
    static const QColor colours[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0x2e, 0x7d, 0x32),
                                     QColor(0x8e, 0x24, 0xaa), QColor(0xc6, 0x28, 0x28),
                                     QColor(0x00, 0x69, 0x7c), QColor(0x5d, 0x40, 0x37)};
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    // The first hash byte picks the colour: 200 % 6 gives 2, the third one. The cast matters
    // because char may be signed and a negative index would read outside the array. Adding or
    // removing a colour gives many people a different one.
    return colours[static_cast<unsigned char>(hash.at(0)) % (sizeof colours / sizeof colours[0])];
}

} // namespace

CorePresence::CorePresence(const QString &key, const QString &displayName, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_displayName(displayName)
{
}

CorePresence::~CorePresence()
{
    if (m_book)
        m_book->remove(m_key);
}

void CorePresence::setAvatarPixmap(const QPixmap &pixmap)
{
    m_avatar = pixmap;
    // Marks the picture as settled, so that avatarPixmap does not draw initials over the photo.
    m_drawn = true;
    m_photo = pixmap;
    if (m_book)
        m_book->setPhoto(m_key, pixmap.toImage());
}

void CorePresence::setAvatarBook(const QSharedPointer<CoreAvatarBook> &book)
{
    m_book = book;
    // The whole entry is written, so a photo set before the book arrived is not lost.
    if (m_book)
        m_book->setEntry(m_key, {m_displayName, m_photo.toImage()});
}

QString CorePresence::avatarId() const
{
    return QStringLiteral("image://avatars/") + m_key;
}

const QPixmap &CorePresence::avatarPixmap() const
{
    if (!m_drawn) {
        // Set before the initials are checked, so a name without any is tried once and the picture
        // stays null.
        m_drawn = true;
        if (!OutsideText::initials(m_displayName).isEmpty())
            m_avatar = QPixmap::fromImage(drawInitials(m_displayName, QSize()));
    }
    return m_avatar;
}

QImage CorePresence::drawInitials(const QString &name, const QSize &size)
{
    // Each side is treated on its own: 200 by -1 becomes 200 by 64, and 5000 is cut to 1024.
    const QSize bounded(qBound(1, size.width() > 0 ? size.width() : 64, 1024),
                        qBound(1, size.height() > 0 ? size.height() : 64, 1024));
    QImage image(bounded, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(bounded));
    painter.setPen(Qt::NoPen);
    painter.setBrush(initialsBackground(name));
    painter.drawEllipse(area);
    QFont font(QStringLiteral("Roboto"));
    // A height of 64 gives 25.6, rounded to 26 pixels. The lower bound matters for tiny pictures:
    // a height of 1 would round to 0, which is no valid pixel size.
    font.setPixelSize(qMax(1, qRound(area.height() * 0.4)));
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, OutsideText::initials(name));
    return image;
}
