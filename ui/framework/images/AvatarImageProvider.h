#pragma once

// The "avatars" image provider: pictures of people, groups and
// conversations for "image://avatars/<id>". Contact avatars come from the
// core (the contact's presence object, looked up by key); anything the core
// does not answer gets the default avatar icon of the current style. Under
// the software renderer, where the pages cannot mask, every sized avatar is
// cut to a circle here.
//
// Pages load avatars asynchronously, so requests may come on Qt Quick's
// image thread. There the provider touches no core object: it answers from
// the presence source's avatar book (a thread-safe copy of names and
// photos) and from what it copied of the presence handed over last. The
// picture is drawn at the size asked and kept by nobody but Qt Quick's own
// bounded pixmap cache.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QQuickImageProvider>
#include <QSharedPointer>

#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/services/CoreServiceRef.h"

class CorePresence;

class AvatarImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT

public:
    // serviceRef: the core service the item lookups go to; presenceSource:
    // the core object that answers a presence for a key (may be null).
    AvatarImageProvider(CoreServiceRef serviceRef, QObject *presenceSource, QObject *parent = nullptr);
    ~AvatarImageProvider() override;

    // The provider while one lives; null (logged) otherwise.
    static AvatarImageProvider *instance();

    // The default icon file name (below "presence/") for an id.
    static QString defaultAvatarIconName(const QString &id);

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

public slots:
    void setCoreSource(QObject *presenceSource);

public:
    // The presence of the contact whose avatar a page is about to load;
    // anything that is not a core presence clears it.
    Q_INVOKABLE void setPresence(QObject *presence);

private:
    // On the GUI thread: the core's objects, in the lookup order.
    bool lookUpAvatar(const QString &key, CoreAvatarBook::Entry *entry) const;
    // On any other thread: the copies only.
    bool lookUpCopies(const QString &key, CoreAvatarBook::Entry *entry) const;
    static QImage drawAvatar(const CoreAvatarBook::Entry &entry, const QSize &requestedSize);

    CoreServiceRef m_serviceRef;
    QPointer<CorePresence> m_presence;
    // Plain pointer: the core replaces it through setCoreSource before it
    // deletes the old one.
    QObject *m_presenceSource = nullptr;
    QImage m_avatarMask;

    // What other threads read, written on the GUI thread.
    mutable QMutex m_copiesMutex;
    QSharedPointer<const CoreAvatarBook> m_avatarBook;
    bool m_presenceCopied = false;
    CoreAvatarBook::Entry m_presenceCopy;
};
