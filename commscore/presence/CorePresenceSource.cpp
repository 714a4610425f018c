#include "commscore/presence/CorePresenceSource.h"

#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/model/CoreTextBlockInPlace.h"
#include "commscore/presence/CorePresence.h"

CorePresenceSource::CorePresenceSource(QObject *parent)
    : QObject(parent)
    , m_avatarBook(QSharedPointer<CoreAvatarBook>::create())
{
}

CorePresenceSource::~CorePresenceSource()
{
    // The keys registered without a presence go with the source, as the
    // presences (its children) take their own entries with them.
    m_avatarBook->clear();
}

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
    if (CorePresence *made = m_presences.value(key))
        return made;
    // A registered key has its entry in the book, and none of its own
    // presence yet: made now, with the registered name.
    CoreAvatarBook::Entry entry;
    if (key.isEmpty() || !m_avatarBook->find(key, &entry))
        return nullptr;
    auto *presence = new CorePresence(key, entry.displayName, const_cast<CorePresenceSource *>(this));
    presence->setAvatarBook(m_avatarBook);
    m_presences.insert(key, presence);
    return presence;
}

void CorePresenceSource::registerPresence(const QString &key, const QString &displayName)
{
    if (!key.isEmpty())
        registerPresence(CoreTextRef(key), displayName);
}

void CorePresenceSource::registerPresence(const CoreTextRef &key, const QString &displayName)
{
    registerPresence(key, displayName, key.view().hash());
}

void CorePresenceSource::registerPresence(const CoreTextRef &key, const QString &displayName, uint keyHash)
{
    const CoreTextView text = CoreTextBlockInPlace::view(key);
    if (text.isEmpty())
        return;
    // A large list registers its people while few presences are made (the
    // user's own, a few more): those are looked at one by one rather than
    // a text made of each key to look it up.
    if (m_presences.size() <= 8) {
        for (auto it = m_presences.cbegin(); it != m_presences.cend(); ++it) {
            if (it.value() && text == it.key())
                return;
        }
    } else if (m_presences.value(text.toString())) {
        return;
    }
    m_avatarBook->addName(key, displayName, keyHash);
}

void CorePresenceSource::registerPresences(CoreAvatarBook::Names names)
{
    // A key with a presence keeps it and its name.
    QStringList made;
    for (auto it = m_presences.cbegin(); it != m_presences.cend(); ++it) {
        if (it.value())
            made.append(it.key());
    }
    m_avatarBook->addNames(std::move(names), made);
}

void CorePresenceSource::reservePresences(int count)
{
    m_avatarBook->reserve(count);
}

CorePresence *CorePresenceSource::addPresence(const QString &key, const QString &displayName)
{
    delete m_presences.value(key).data();
    auto *presence = new CorePresence(key, displayName, this);
    presence->setAvatarBook(m_avatarBook);
    m_presences.insert(key, presence);
    return presence;
}
