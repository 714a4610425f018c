#pragma once

// What the avatar pictures of the core's presences are drawn from (the
// person's name and the provider's photo), copied out of the presences so
// that any thread may read it: Qt Quick loads pictures on its image thread,
// where the presences themselves must not be touched. The presence source
// writes it on the GUI thread as presences come and photos change.

#include "commscore/model/CoreHashIndex.h"
#include "commscore/model/CoreTextBlock.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>

class CoreAvatarBook
{
public:
    struct Entry
    {
        QString displayName;
        // Null when the provider has no photo of the person.
        QImage photo;
    };

    // False when the book has no presence of that key.
    bool find(const QString &key, Entry *entry) const;
    void setEntry(const QString &key, const Entry &entry);
    // Files a key with its name and no photo, unless the book has the key
    // already: false then, and the entry stays as it was. The book shares
    // the key's block (a contact's, for its address).
    bool addName(const CoreTextRef &key, const QString &displayName);
    // The same with the key's hash (CoreTextView::hash) known already.
    bool addName(const CoreTextRef &key, const QString &displayName, uint keyHash);
    void setPhoto(const QString &key, const QImage &photo);
    void remove(const QString &key);
    void clear();
    // Room for count more entries.
    void reserve(int count);

    class Names;
    // Files names made apart (see Names) in one step, as addName would one
    // by one after the book's entries: a key the book has, or one of
    // skipped, keeps its entry as it is.
    void addNames(Names names, const QStringList &skipped);

private:
    struct Name
    {
        CoreTextRef key;
        QString displayName;
        bool operator==(const Name &other) const { return key.view() == other.key.view(); }
    };
    // Whether the table has a name of the key; files it otherwise.
    static bool addTo(CoreHashIndex<Name> &names, const CoreTextRef &key, const QString &displayName, uint keyHash);
    // Takes the name of the key out of the table, when there is one.
    static void dropFrom(CoreHashIndex<Name> &names, const CoreTextView &key, uint keyHash);

    // The name of a key, or null.
    const Name *findName(const QString &key) const { return findName(key, qHash(key)); }
    const Name *findName(const QString &key, uint hash) const;

    mutable QMutex m_mutex;
    // By the hash of the key: a person per row of a large directory, in
    // one flat table. Most people have no photo: photos are kept apart, so
    // that an entry without one costs its name alone.
    CoreHashIndex<Name> m_names;
    QHash<QString, QImage> m_photos;

public:
    // Names filed without a book, as a book files them (the first name of a
    // key stays), to join one in one step (addNames): a large directory's
    // reader files its people's names as it reads them, off the GUI thread
    // that fills the book at sign-in. Any one thread at a time.
    class Names
    {
    public:
        void reserve(int count) { m_names.reserve(count); }
        // As addName: false when the key has a name already.
        bool add(const CoreTextRef &key, const QString &displayName, uint keyHash)
        {
            return addTo(m_names, key, displayName, keyHash);
        }
        int size() const { return m_names.size(); }

    private:
        friend class CoreAvatarBook;
        CoreHashIndex<Name> m_names;
    };
};
