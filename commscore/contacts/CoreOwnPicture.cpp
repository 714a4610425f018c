/*
 * Carries a chosen picture to disk, memory and the own presence, in that order, and brings it back
 * from disk when the object is made. setPicture replaces m_picture only after the file is
 * committed, so a failed step leaves the former picture in use. Both paths set m_picture and a new
 * m_revision before applyToPresence, which reads m_picture.
 */
#include "commscore/contacts/CoreOwnPicture.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QSaveFile>

namespace {

// Revisions are unique in the process: a page's image cache outlives a
// sign-in, and a picture restored later must not meet an older one's entry.
int nextRevision()
{
    static int last = 0;
    // The first revision is 1, which leaves 0 to mean that there is no picture yet.
    return ++last;
}

} // namespace

CoreOwnPicture *CoreOwnPicture::forAccount(CoreAccount *account)
{
    return attachedPart<CoreOwnPicture>(account, [](CoreAccount *owner) { return new CoreOwnPicture(owner); });
}

CoreOwnPicture::CoreOwnPicture(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
    const QString path = storagePath();
    // A user who has not set a picture has no file; that is an ordinary case and is not logged.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // The file is the core's own, small and square; anything else in its
    // place is not taken.
    QImageReader reader(path, "png");
    // The size comes from the PNG header, so an oversized image is turned away before its pixels
    // are decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > PictureSize || size.height() > PictureSize) {
        LOG_CAT(4, "core") << "The stored own picture has an unexpected size; not restored";
        return;
    }
    const QImage stored = reader.read();
    if (stored.isNull()) {
        LOG_CAT(4, "core") << "The stored own picture cannot be read:" << reader.errorString();
        return;
    }
    m_picture = stored;
    m_revision = nextRevision();
    // pictureChanged is not emitted here: nobody can be connected while the constructor still
    // runs.
    applyToPresence();
    LOG_CAT(1, "core") << "Own picture restored," << stored.width() << "px";
}

CoreOwnPicture::~CoreOwnPicture() = default;

QString CoreOwnPicture::storagePath() const
{
    const QString folder = CommsCore::dataDirectory();
    if (folder.isEmpty() || !m_account)
        return QString();
    // One file per user; the name does not show who the user is.
    const QByteArray user = QCryptographicHash::hash(m_account->userName().toUtf8(), QCryptographicHash::Sha256);
    // The first 24 of the hash's 64 hex digits name the file. Another hash or length would leave
    // the pictures already stored unfound.
    return QDir(folder).filePath(QStringLiteral("pictures/own-%1.png")
                                     .arg(QString::fromLatin1(user.toHex().left(24))));
}

// The same user name that applyToPresence looks the presence up by; the two must stay equal for
// the key to lead to this picture.
QString CoreOwnPicture::avatarKey() const
{
    return m_picture.isNull() || !m_account ? QString() : m_account->userName();
}

QImage CoreOwnPicture::fitted(const QImage &image)
{
    if (image.isNull())
        return QImage();
    const int side = qMin(image.width(), image.height());
    // A 400 x 300 image gives side 300 cut at (50, 0), then scaled to 128. A 100 x 60 image gives
    // side 60 cut at (20, 0) and stays at 60.
    QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    if (side > PictureSize)
        square = square.scaled(PictureSize, PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return square.convertToFormat(QImage::Format_ARGB32);
}

bool CoreOwnPicture::setPicture(const QImage &image)
{
    const QImage picture = fitted(image);
    if (picture.isNull()) {
        LOG_CAT(4, "core") << "No own picture to set";
        return false;
    }
    const QString path = storagePath();
    // QSaveFile does not create folders, so the one for the pictures has to exist before the file
    // is opened.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        LOG_CAT(4, "core") << "No folder to store the own picture in";
        return false;
    }
    QByteArray encoded;
    // Encoding into memory first means that an encoding failure shows before the file is touched.
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "png")) {
        LOG_CAT(4, "core") << "The own picture cannot be encoded";
        return false;
    }
    QSaveFile file(path);
    // The data goes to a temporary file that replaces the old one in commit; leaving earlier, also
    // after a short write, keeps the old picture.
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size() || !file.commit()) {
        LOG_CAT(4, "core") << "The own picture cannot be stored:" << file.errorString();
        return false;
    }
    m_picture = picture;
    m_revision = nextRevision();
    applyToPresence();
    LOG_CAT(1, "core") << "Own picture set," << picture.width() << "px, revision" << m_revision;
    emit pictureChanged();
    return true;
}

void CoreOwnPicture::applyToPresence()
{
    CorePresenceSource *presences = m_account ? m_account->presenceSource() : nullptr;
    CorePresence *own = presences ? presences->presenceFor(m_account->userName()) : nullptr;
    // A missing presence is only logged: the picture stays set, and setPicture still emits and
    // returns true.
    if (!own) {
        LOG_CAT(4, "core") << "No own presence to show the picture on";
        return;
    }
    own->setAvatarPixmap(QPixmap::fromImage(m_picture));
}
