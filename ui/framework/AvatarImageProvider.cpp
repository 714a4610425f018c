/*
 * Turns an avatar id into a pixmap in three steps: decode the key from the id's first segment, ask
 * the core for that contact's picture, and fall back to a themed default icon chosen from the id's
 * ending. The result is then scaled to the requested size and, under the 2D renderer, masked. The
 * core source and the presence are set from outside beforehand and only influence the lookup.
 */
#include "AvatarImageProvider.h"

#include "CommsCore.h"
#include "CorePresence.h"
#include "CorePresenceSource.h"
#include "Log.h"
#include "ThemedIconLoader.h"

#include <QPainter>
#include <QUrl>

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
    , m_presenceSource(presenceSource)
    , m_avatarMask(QStringLiteral(":/avatarmask.svg"))
{
    liveAvatarProvider = this;
}

AvatarImageProvider::~AvatarImageProvider()
{
    // A provider made later has already taken over the pointer, and destroying the older one must
    // not clear it.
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
    m_presenceSource = presenceSource;
}

void AvatarImageProvider::setPresence(QObject *presence)
{
    m_presence = qobject_cast<CorePresence *>(presence);
}

// The picture kind is found first because the size is only recognised right before it: an id
// ending in "_mini/avatar_room" gives "avatar_room_mini.png". An id that matches neither list
// gives "avatar_regular.png".
QString AvatarImageProvider::defaultAvatarIconName(const QString &id)
{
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

// Tries the service's items first, by key and then by the two attributes, next the presence
// source, and last the presence set by the page, whatever the key. The first presence found
// decides, even if its pixmap is null; requestPixmap then supplies the default icon.
QPixmap AvatarImageProvider::lookUpAvatar(const QString &key) const
{
    if (CoreService *service = m_serviceRef.service()) {
        CoreItemRef item = service->itemByKey(key);
        if (item.isEmpty())
            item = service->itemByAttribute(firstKeyAttribute, key);
        if (item.isEmpty())
            item = service->itemByAttribute(secondKeyAttribute, key);
        if (CoreItem *found = item.item()) {
            if (auto *presence = qobject_cast<CorePresence *>(found->presenceSource()))
                return presence->avatarPixmap();
        }
    }
    if (auto *source = qobject_cast<CorePresenceSource *>(m_presenceSource)) {
        if (CorePresence *presence = source->presenceFor(key))
            return presence->avatarPixmap();
    }
    if (m_presence)
        return m_presence->avatarPixmap();
    return QPixmap();
}

QPixmap AvatarImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (id.isEmpty()) {
        LOG(4) << "Avatar asked for an empty id";
        return QPixmap();
    }
    const QStringList segments = id.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    // Pages encode the key (an address may hold "/", "#" or "?").
    const QString key = QUrl::fromPercentEncoding(segments.constFirst().toUtf8());
    QPixmap pixmap;
    // Leaves the pixmap null on purpose, so that the default icon below is used without asking the
    // core.
    if (segments.size() == 3 && key == QLatin1String(conversationKey)) {
        LOG(4) << "Conversation avatar answered with the default icon";
    } else if (!key.isEmpty() && key.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0) {
        pixmap = lookUpAvatar(key);
    }

    if (pixmap.isNull()) {
        // The loader takes everything after its first "/" as the icon path.
        const QString iconId = QStringLiteral("0/presence/") + defaultAvatarIconName(id);
        pixmap = QPixmap::fromImage(ThemedIconLoader::instance()->loadRecoloredImage(iconId, size, requestedSize));
    }

    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        // Keeping the aspect ratio can give less than was asked for: a 200x100 picture requested
        // at 40x40 becomes 40x20.
        pixmap = pixmap.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (CommsCore::is2dRendererEnabled()) {
            QPixmap masked(requestedSize);
            // A new pixmap has undefined content, and whatever the picture does not cover has to
            // stay transparent.
            masked.fill(Qt::transparent);
            QPainter painter(&masked);
            painter.drawPixmap(0, 0, pixmap);
            // From here on drawing the mask adds no colour: it keeps the picture where the mask is
            // opaque and clears it where the mask is transparent.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawPixmap(0, 0, m_avatarMask.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            painter.end();
            pixmap = masked;
        }
    }
    // Replaces any size the icon loader stored, so the engine learns the final dimensions.
    if (size)
        *size = pixmap.size();
    return pixmap;
}
