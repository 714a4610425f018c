#include "commscore/contacts/CoreAvatarBook.h"

#include <QMutexLocker>

bool CoreAvatarBook::find(const QString &key, Entry *entry) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return false;
    *entry = *found;
    return true;
}

void CoreAvatarBook::setEntry(const QString &key, const Entry &entry)
{
    QMutexLocker locker(&m_mutex);
    m_entries.insert(key, entry);
}

void CoreAvatarBook::setPhoto(const QString &key, const QImage &photo)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
        found->photo = photo;
}

void CoreAvatarBook::remove(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    m_entries.remove(key);
}

void CoreAvatarBook::clear()
{
    QMutexLocker locker(&m_mutex);
    m_entries.clear();
}
