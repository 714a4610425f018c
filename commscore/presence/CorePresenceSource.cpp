#include "commscore/presence/CorePresenceSource.h"

#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/presence/CorePresence.h"

CorePresenceSource::CorePresenceSource(QObject *parent)
    : QObject(parent)
    , m_avatarBook(QSharedPointer<CoreAvatarBook>::create())
{
}

CorePresenceSource::~CorePresenceSource() = default;

bool CorePresenceSource::isCustomState(int state) const
{
    return state == 20 || state == 22 || state == 23 || (state >= 25 && state <= 32);
}

void CorePresenceSource::setAdvancedPresenceAvailable(bool on)
{
    if (on == m_available)
        return;
    m_available = on;
    emit advancedPresenceAvailableChanged(on);
}

CorePresence *CorePresenceSource::presenceFor(const QString &key) const
{
    return m_presences.value(key);
}

CorePresence *CorePresenceSource::addPresence(const QString &key, const QString &displayName)
{
    delete m_presences.value(key).data();
    auto *presence = new CorePresence(key, displayName, this);
    presence->setAvatarBook(m_avatarBook);
    m_presences.insert(key, presence);
    return presence;
}
