/*
 * Answers an avatar id with a pixmap: the first part of the id becomes a lookup key, the entry
 * found is drawn as its photo or as initials, and a default icon stands in when nothing is found.
 * The result is then fitted to the requested size and, with the 2D renderer, masked. The thread of
 * the request picks the lookup: the provider's own thread walks the core objects, other threads
 * read copies under a mutex. setCoreSource() and setPresence() keep those copies in step with the
 * pointers.
 */
#include "ui/framework/images/AvatarImageProvider.h"

#include "commscore/CommsCore.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/framework/style/ThemedIconLoader.h"

#include <QMutexLocker>
#include <QPainter>
#include <QUrl>
#include <QThread>

namespace {

AvatarImageProvider *liveAvatarProvider = nullptr;

const char conversationKey[] = "ConferaConversationId";
// Item attributes that may hold a contact key besides the item's own key.
const int firstKeyAttribute = 31;
const int secondKeyAttribute = 78;

} // namespace

AvatarImageProvider::AvatarImageProvider(CoreServiceRef serviceRef, QObject *presenceSource, QObject *parent)
    : QObject(parent)
    , QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_serviceRef(serviceRef)
    , m_avatarMask(QStringLiteral(":/avatarmask.svg"))
{
    setCoreSource(presenceSource);
    liveAvatarProvider = this;
}

AvatarImageProvider::~AvatarImageProvider()
{
    // A newer provider may have replaced this one already; its registration must survive the older
    // one's destruction.
    if (liveAvatarProvider == this)
        liveAvatarProvider = nullptr;
}

AvatarImageProvider *AvatarImageProvider::instance()
{
    if (!liveAvatarProvider)
        LOG(4) << "No avatar image provider";
    return liveAvatarProvider;
}

void AvatarImageProvider::setCoreSource(QObject *presenceSource)
{
    // Written without the lock because only the lookup on the provider's own thread reads it; the
    // book below is read by other threads too.
    m_presenceSource = presenceSource;
    auto *source = qobject_cast<CorePresenceSource *>(presenceSource);
    QMutexLocker locker(&m_copiesMutex);
    m_avatarBook = source ? source->avatarBook() : QSharedPointer<const CoreAvatarBook>();
}

void AvatarImageProvider::setPresence(QObject *presence)
{
    // Without this, the destruction of the previous presence would later wipe the copy taken of
    // the new one.
    if (m_presence)
        disconnect(m_presence.data(), &QObject::destroyed, this, nullptr);
    m_presence = qobject_cast<CorePresence *>(presence);
    QMutexLocker locker(&m_copiesMutex);
    m_presenceCopied = !m_presence.isNull();
    // The photo is converted to a QImage here because a QPixmap belongs to the GUI thread. The
    // copy is a snapshot, renewed by the next call.
    m_presenceCopy = m_presence ? CoreAvatarBook::Entry{m_presence->displayName(), m_presence->photo().toImage()}
                                : CoreAvatarBook::Entry();
    locker.unlock();
    if (m_presence) {
        // The guarded pointer clears itself when the presence dies, but the copy does not.
        connect(m_presence.data(), &QObject::destroyed, this, [this] {
            QMutexLocker copies(&m_copiesMutex);
            m_presenceCopied = false;
            m_presenceCopy = CoreAvatarBook::Entry();
        });
    }
}

QString AvatarImageProvider::defaultAvatarIconName(const QString &id)
{
    // Matched against the end of the id, where the kind follows the size:
    // "key/x_small/avatar_group" gives "avatar_group_small.png", "key/x_large/avatar" gives
    // "avatar_large.png", and an id that matches nothing gives "avatar_regular.png".
    static const char *const bases[] = {"avatar_callonly", "avatar_group", "avatar_mention",
                                        "avatar_room",     "avatar_chat",  "avatar_space"};
    QString base = QStringLiteral("avatar");
    for (const char *candidate : bases) {
        if (id.endsWith(QLatin1String(candidate))) {
            base = QLatin1String(candidate);
            break;
        }
    }
    static const char *const sizes[] = {"_mini", "_small", "_large"};
    QString size = QStringLiteral("_regular");
    for (const char *candidate : sizes) {
        if (id.endsWith(QLatin1String(candidate) + QLatin1Char('/') + base)) {
            size = QLatin1String(candidate);
            break;
        }
    }
    return base + size + QStringLiteral(".png");
}

namespace {

CoreAvatarBook::Entry entryOf(const CorePresence *presence)
{
    return {presence->displayName(), presence->photo().toImage()};
}

} // namespace

// The first hit ends the search: item row, item by key or attribute, presence source, and last the
// presence handed over. That last one answers whatever the key is, so it must stay behind the
// keyed lookups.
bool AvatarImageProvider::lookUpAvatar(const QString &key, CoreAvatarBook::Entry *entry) const
{
    if (CoreService *service = m_serviceRef.service()) {
        // A contact of a large list is often a row without an object: its
        // picture needs none made.
        QString rowAddress;
        CorePresenceSource *rowPresences = nullptr;
        if (service->findItemRow(key, &rowAddress, &rowPresences)) {
            if (rowPresences && rowPresences->avatarBook()->find(rowAddress, entry))
                return true;
            // Reached only when the book has no entry for the row.
            if (CorePresence *presence = rowPresences ? rowPresences->presenceFor(rowAddress) : nullptr) {
                *entry = entryOf(presence);
                return true;
            }
        }
        CoreItemRef item = service->itemByKey(key);
        if (item.isEmpty())
            item = service->itemByAttribute(firstKeyAttribute, key);
        if (item.isEmpty())
            item = service->itemByAttribute(secondKeyAttribute, key);
        if (CoreItem *found = item.item()) {
            // A presence not made yet is not made for its picture: the book
            // holds what the picture is drawn from.
            if (CorePresenceSource *pending = found->pendingPresenceSource()) {
                // Looked up by the item's own address, since the key may have matched one of its
                // attributes instead.
                if (pending->avatarBook()->find(found->address(), entry))
                    return true;
            }
            if (auto *presence = qobject_cast<CorePresence *>(found->presenceSource())) {
                *entry = entryOf(presence);
                return true;
            }
        }
    }
    if (auto *source = qobject_cast<CorePresenceSource *>(m_presenceSource)) {
        // The book holds every presence the source made or knows of.
        if (source->avatarBook()->find(key, entry))
            return true;
    }
    if (m_presence) {
        *entry = entryOf(m_presence);
        return true;
    }
    return false;
}

bool AvatarImageProvider::lookUpCopies(const QString &key, CoreAvatarBook::Entry *entry) const
{
    // Held through the search and the copying of the entry, so a setter cannot swap the book or
    // the presence copy midway. The order matches the last two steps of lookUpAvatar().
    QMutexLocker locker(&m_copiesMutex);
    if (m_avatarBook && m_avatarBook->find(key, entry))
        return true;
    if (m_presenceCopied) {
        *entry = m_presenceCopy;
        return true;
    }
    return false;
}

QImage AvatarImageProvider::drawAvatar(const CoreAvatarBook::Entry &entry, const QSize &requestedSize)
{
    // Returned at its own size; requestPixmap() does the scaling. A null image from this method
    // leads to the default icon.
    if (!entry.photo.isNull())
        return entry.photo;
    if (OutsideText::initials(entry.displayName).isEmpty())
        return QImage();
    // Drawn at the size the page shows, not drawn large and scaled down.
    const bool sized = requestedSize.width() > 0 && requestedSize.height() > 0;
    return CorePresence::drawInitials(entry.displayName, sized ? requestedSize : QSize());
}

QPixmap AvatarImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (id.isEmpty()) {
        LOG(4) << "Avatar asked for an empty id";
        return QPixmap();
    }
    // Split before decoding, so an encoded slash stays inside the key: "a%2Fb/1/avatar" gives the
    // key "a/b". Keeping empty parts makes an id with a leading slash yield an empty key, not its
    // second part.
    const QStringList segments = id.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    // Pages encode the key (an address may hold "/", "#" or "?").
    const QString key = QUrl::fromPercentEncoding(segments.constFirst().toUtf8());
    QImage image;
    // A conversation id of three parts, an empty key and "default" in any letter case skip the
    // lookup and leave the image null for the icon below.
    if (segments.size() == 3 && key == QLatin1String(conversationKey)) {
        LOG(4) << "Conversation avatar answered with the default icon";
    } else if (!key.isEmpty() && key.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0) {
        CoreAvatarBook::Entry entry;
        const bool onGuiThread = QThread::currentThread() == thread();
        if (onGuiThread ? lookUpAvatar(key, &entry) : lookUpCopies(key, &entry))
            image = drawAvatar(entry, requestedSize);
    }

    if (image.isNull()) {
        // The loader takes everything after its first "/" as the icon path.
        const QString iconId = QStringLiteral("0/presence/") + defaultAvatarIconName(id);
        // The icon is chosen from the whole id, not the key, because its last parts carry size and
        // kind.
        image = ThemedIconLoader::instance()->loadRecoloredImage(iconId, size, requestedSize);
    }

    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        if (image.size() != requestedSize)
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (CommsCore::is2dRendererEnabled()) {
            // The canvas has the full requested size even if the picture does not fill it: a
            // 200x100 photo asked at 64x64 is scaled to 64x32 and drawn at the top left.
            QImage masked(requestedSize, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels, so it must be cleared before painting.
            masked.fill(Qt::transparent);
            QPainter painter(&masked);
            painter.drawImage(0, 0, image);
            // Keeps what is already painted only as far as the mask drawn next is opaque.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(0, 0, m_avatarMask.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            painter.end();
            image = masked;
        }
    }
    // Set last, so it replaces any size the icon loader wrote and reports the picture after
    // scaling and masking.
    if (size)
        *size = image.size();
    return QPixmap::fromImage(image);
}
