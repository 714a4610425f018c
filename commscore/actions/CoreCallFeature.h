#pragma once

// One of the account's two call features that the call menu's dual-state
// entry switches: a feature that is on (its current entry) or has been
// asked for and waits (its pending entry). The user's request goes to
// activate(); the feature announces the request with activated() and every
// change of its state with stateChanged().
//
// A feature also announces the entries that wait for the user (entryAdded)
// and lists those it holds (entries); the first feature has a gate that
// says whether they may be taken up the second way.

#include "commscore/CountedRef.h"
#include "commscore/actions/CoreEntry.h"
#include "commscore/actions/CoreEntryGate.h"

#include <QList>
#include <QObject>
#include <QPointer>


class CoreCallFeature : public QObject
{
    Q_OBJECT

public:
    explicit CoreCallFeature(QObject *parent = nullptr);
    ~CoreCallFeature() override;

    // The account's first and second call feature, or null when it has
    // none. Control API: setForAccount makes the features the account's
    // in place of its earlier ones (the account takes them over; null
    // leaves that one out).
    static CoreCallFeature *firstOf(const QObject *account);
    static CoreCallFeature *secondOf(const QObject *account);
    static void setForAccount(QObject *account, CoreCallFeature *first, CoreCallFeature *second);

    bool isActive() const { return m_active; }
    bool isPending() const { return m_pending; }
    // How often the user asked for the feature.
    int activationCount() const { return m_activations; }

    // Control API: the provider's side switches the feature.
    void setActive(bool active);
    void setPending(bool pending);

    // The entries the feature holds, oldest first (whatever their state).
    QList<CountedRef<CoreEntry>> entries() const;
    // The gate of the first feature; null for the second.
    CoreEntryGate *gate() const { return m_gate; }
    // Control API: the feature gets its gate (owned; replaces none).
    void setGate(CoreEntryGate *gate);
    // Control API: an entry of the kind comes (in the state in which it
    // waits for the user unless another is given) and is announced; the
    // feature owns it. dropEntry: the provider's side withdraws it (it is
    // deleted); false for an entry the feature does not hold.
    CoreEntry *addEntry(int kind, int state = -1);
    bool dropEntry(CoreEntry *entry);

public slots:
    // The user asks for the feature: a feature that is off waits for the
    // provider (pending); one that is on goes off.
    void activate();

signals:
    void stateChanged();
    void activated();
    void entryAdded(const CountedRef<CoreEntry> &entry);

private:
    bool m_active = false;
    bool m_pending = false;
    int m_activations = 0;
    QList<QPointer<CoreEntry>> m_entries;
    QPointer<CoreEntryGate> m_gate;
};
