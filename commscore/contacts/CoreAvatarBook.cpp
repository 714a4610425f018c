/*
 * Keeps a display name and an optional photo per text key, in two tables guarded by one mutex. The
 * names table decides which keys exist, and a photo is taken only for a key with a name. Names
 * come in singly or as a whole table, and an entry already in the book wins over them, while
 * setEntry replaces it. The helpers findName, addTo and dropFrom take no lock themselves.
 */
#include "commscore/contacts/CoreAvatarBook.h"

#include "commscore/model/CoreTextBlockInPlace.h"

#include <QMutexLocker>

// The pointer leads into m_names, so the caller holds m_mutex and copies what it needs before the
// table changes.
const CoreAvatarBook::Name *CoreAvatarBook::findName(const QString &key, uint hash) const
{
    const Name *found = nullptr;
    m_names.find(hash, [&key, &found](const Name &name) {
        if (name.key.view() != key)
            return false;
        found = &name;
        return true;
    });
    return found;
}

bool CoreAvatarBook::find(const QString &key, Entry *entry) const
{
    QMutexLocker locker(&m_mutex);
    const Name *found = findName(key);
    if (!found)
        return false;
    entry->displayName = found->displayName;
    entry->photo = m_photos.value(key);
    return true;
}

void CoreAvatarBook::setEntry(const QString &key, const Entry &entry)
{
    QMutexLocker locker(&m_mutex);
    const uint hash = qHash(key);
    // The key's text stays where it was filed.
    const Name *known = findName(key, hash);
    const Name name{known ? known->key : CoreTextRef(key), entry.displayName};
    if (known)
        m_names.remove(hash, name);
    m_names.insert(hash, name);
    if (entry.photo.isNull())
        m_photos.remove(key);
    else
        m_photos.insert(key, entry.photo);
}

bool CoreAvatarBook::addName(const CoreTextRef &key, const QString &displayName)
{
    return addName(key, displayName, key.view().hash());
}

// keyHash must be what qHash gives for the same text: setEntry and remove look the key up by that,
// and would miss a name filed under another hash.
bool CoreAvatarBook::addName(const CoreTextRef &key, const QString &displayName, uint keyHash)
{
    QMutexLocker locker(&m_mutex);
    return addTo(m_names, key, displayName, keyHash);
}

bool CoreAvatarBook::addTo(CoreHashIndex<Name> &names, const CoreTextRef &key, const QString &displayName,
                           uint keyHash)
{
    const CoreTextView text = CoreTextBlockInPlace::view(key);
    bool known = false;
    names.find(keyHash, [&text, &known](const Name &name) {
        known = CoreTextBlockInPlace::view(name.key) == text;
        return known;
    });
    if (known)
        return false;
    // A key without a name has no photo either.
    names.insert(keyHash, Name{key, displayName});
    return true;
}

void CoreAvatarBook::dropFrom(CoreHashIndex<Name> &names, const CoreTextView &key, uint keyHash)
{
    const Name *found = nullptr;
    names.find(keyHash, [&key, &found](const Name &name) {
        if (CoreTextBlockInPlace::view(name.key) != key)
            return false;
        found = &name;
        return true;
    });
    if (found) {
        const Name name = *found;
        names.remove(keyHash, name);
    }
}

void CoreAvatarBook::addNames(Names names, const QStringList &skipped)
{
    QMutexLocker locker(&m_mutex);
    // The book's few entries (and the skipped keys) win over the names:
    // those of their keys go, and the book's join the names' table, which
    // becomes the book's without a copy of its entries.
    CoreHashIndex<Name> joined = std::move(names.m_names);
    if (joined.isEmpty())
        return;
    // With a, b and c coming in, b skipped and c in the book, the result is a and the book's c. A
    // skipped key that the book holds stays, as the book's entries join after this drop.
    for (const QString &key : skipped)
        dropFrom(joined, CoreTextView(key), qHash(key));
    m_names.forEach([&joined](const Name &name) {
        const CoreTextView key = CoreTextBlockInPlace::view(name.key);
        const uint hash = key.hash();
        dropFrom(joined, key, hash);
        joined.insert(hash, name);
    });
    m_names = std::move(joined);
}

void CoreAvatarBook::setPhoto(const QString &key, const QImage &photo)
{
    QMutexLocker locker(&m_mutex);
    if (!findName(key))
        return;
    if (photo.isNull())
        m_photos.remove(key);
    else
        m_photos.insert(key, photo);
}

void CoreAvatarBook::remove(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    const uint hash = qHash(key);
    if (const Name *known = findName(key, hash)) {
        const Name name = *known;
        m_names.remove(hash, name);
    }
    // A photo left behind would show up again under a name added later for the key.
    m_photos.remove(key);
}

void CoreAvatarBook::reserve(int count)
{
    QMutexLocker locker(&m_mutex);
    // count comes on top of the names held: with 200 in the book and a count of 50, room is asked
    // for 250.
    if (count > 0)
        m_names.reserve(m_names.size() + count);
}

void CoreAvatarBook::clear()
{
    QMutexLocker locker(&m_mutex);
    m_names.clear();
    m_photos.clear();
}
