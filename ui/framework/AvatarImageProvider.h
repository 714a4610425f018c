#pragma once

// The "avatars" image provider: pictures of people, groups and
// conversations for "image://avatars/<id>". Contact avatars come from the
// core (the contact's presence object, looked up by key); anything the core
// does not answer gets the default avatar icon of the current style. Under
// the software renderer, where the pages cannot mask, every sized avatar is
// cut to a circle here.

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QQuickImageProvider>

#include "CoreServiceRef.h"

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
    QPixmap lookUpAvatar(const QString &key) const;

    CoreServiceRef m_serviceRef;
    QPointer<CorePresence> m_presence;
    // Plain pointer: the core replaces it through setCoreSource before it
    // deletes the old one.
    QObject *m_presenceSource = nullptr;
    QPixmap m_avatarMask;
};
