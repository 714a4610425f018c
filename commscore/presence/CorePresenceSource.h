#pragma once

// What the provider offers around the signed-in user's presence: whether
// advanced presence (custom states with an end time) is supported and
// available now, which states are custom states, and whether the user's
// location is published with the presence. Owned by the account
// (CoreAccount::presenceSource); CoreControl changes its answers.

#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/model/CoreTextBlock.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class CorePresence;

class CorePresenceSource : public QObject
{
    Q_OBJECT

public:
    explicit CorePresenceSource(QObject *parent = nullptr);
    ~CorePresenceSource() override;

    // Advanced presence is part of the provider's service.
    bool supportsAdvancedPresence() const { return m_supported; }
    // Advanced presence can be used now (the service answered).
    bool isAdvancedPresenceAvailable() const { return m_available; }
    // Whether a state number is one of the custom states (20, 22, 23, 25
    // to 32).
    bool isCustomState(int state) const;
    // Location publishing is in force for the account.
    bool isLocationExpected() const { return m_locationExpected; }

    void setSupportsAdvancedPresence(bool on) { m_supported = on; }
    // advancedPresenceAvailableChanged follows a change.
    void setAdvancedPresenceAvailable(bool on);
    void setLocationExpected(bool on) { m_locationExpected = on; }

    // The presence the core publishes for a contact key; null when it knows
    // none. The control side adds them (the source owns them).
    CorePresence *presenceFor(const QString &key) const;
    CorePresence *addPresence(const QString &key, const QString &displayName);
    // Makes a key known without making its presence: the avatar book has
    // the name at once, and presenceFor makes the presence when it is first
    // asked for and keeps it (a large directory would otherwise hold one
    // object per contact that no page ever looks at). A key already known
    // keeps its presence and name.
    void registerPresence(const QString &key, const QString &displayName);
    // The same with the key as a text of a block (a contact's address),
    // which the avatar book shares.
    void registerPresence(const CoreTextRef &key, const QString &displayName);
    // The same with the key's hash (CoreTextView::hash) known already.
    void registerPresence(const CoreTextRef &key, const QString &displayName, uint keyHash);
    // Makes the keys of names filed apart known at once, as
    // registerPresence would one by one.
    void registerPresences(CoreAvatarBook::Names names);
    // Room for count more registered keys.
    void reservePresences(int count);
    // The names and photos of the source's presences, for any thread; it
    // lives on while a holder keeps it, after the source is gone.
    QSharedPointer<const CoreAvatarBook> avatarBook() const { return m_avatarBook; }

signals:
    void advancedPresenceAvailableChanged(bool available);

private:
    bool m_supported = true;
    bool m_available = false;
    bool m_locationExpected = false;
    // The presences made so far; made on demand for registered keys.
    mutable QHash<QString, QPointer<CorePresence>> m_presences;
    QSharedPointer<CoreAvatarBook> m_avatarBook;
};
