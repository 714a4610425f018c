#include "commscore/contacts/CoreAvatarBook.h"

#include <QMutexLocker>

bool CoreAvatarBook::find(const QString &key, Entry *entry) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_names.constFind(key);
    if (found == m_names.constEnd())
        return false;
    entry->displayName = *found;
    entry->photo = m_photos.value(key);
    return true;
}

void CoreAvatarBook::setEntry(const QString &key, const Entry &entry)
{
    QMutexLocker locker(&m_mutex);
    m_names.insert(key, entry.displayName);
    if (entry.photo.isNull())
        m_photos.remove(key);
    else
        m_photos.insert(key, entry.photo);
}

void CoreAvatarBook::setPhoto(const QString &key, const QImage &photo)
{
    QMutexLocker locker(&m_mutex);
    if (!m_names.contains(key))
        return;
    if (photo.isNull())
        m_photos.remove(key);
    else
        m_photos.insert(key, photo);
}

void CoreAvatarBook::remove(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    m_names.remove(key);
    m_photos.remove(key);
}

void CoreAvatarBook::clear()
{
    QMutexLocker locker(&m_mutex);
    m_names.clear();
    m_photos.clear();
}
