#pragma once

// The core's view of what the user selected: the objects that the core's
// actions and menus act on. The client adds and removes objects one by one
// or in lists (CoreTrackable objects only; others are ignored) and the
// tracker keeps them in the order they came, without duplicates. An object
// added with a flag (the dial data as the dial target, flag 1) counts as
// tracked while any flag holds it; removing it with that flag lets it go.
// changed follows every call that changed the tracked objects. Objects that
// are deleted leave the tracker (changed follows); the tracker hears of them
// through the link it hands to each object it tracks, so it holds no
// connection or guarded pointer per object. Trackables belong to the
// tracker's thread; one that goes on another thread leaves the tracker on
// the tracker's next turn.
//
// The client's list selections come as rows (addRows/removeRows): the
// tracker keeps the ranges, which follow rows that move, and reads their
// objects through its row reader only when objects(), first(), contains()
// or hasSeveral() ask, so selecting every row of a long list reads no row.
// A row's object leaves with its row: the lists take rows out of their
// selection before the rows leave. Objects added one by one come before
// the objects of rows.
//
// CoreSelectionTracker follows the active communications, with the user's
// own text (from the own contact); CoreSecondSelectionTracker follows the
// contact, search, timeline and conversation lists.

#include "commscore/selection/CoreTrackable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QHash>
#include <QItemSelection>
#include <QMutex>
#include <QVector>

#include <functional>

class CoreConfiguration;

class CoreSelectionTrackerBase : public QObject, private CoreTrackable::Watcher
{
    Q_OBJECT

public:
    // Calls visit with the trackable object under `role` of each row of
    // `rows`, top to bottom, until visit answers false.
    using RowReader =
        std::function<void(const QItemSelection &rows, int role, const std::function<bool(QObject *)> &visit)>;

    explicit CoreSelectionTrackerBase(CoreConfiguration *configuration, QObject *parent = nullptr);
    ~CoreSelectionTrackerBase() override;

    // Keeps each object once, where it was first listed (several rows may
    // carry one object). Linear in the common case of no repeats.
    static void keepFirstOfEach(QList<QObject *> &objects);

    void setRowReader(const RowReader &reader);
    // The objects under `role` of a list's selected rows; a list's rows
    // keep the order they were first added in.
    void addRows(const QItemSelection &rows, int role);
    void removeRows(const QItemSelection &rows, int role);

    void addOne(QObject *object, int flag);
    void addList(const QList<QObject *> &objects);
    void removeOne(QObject *object, int flag);
    void removeList(const QList<QObject *> &objects);
    void reset();
    // The tracked objects that are still alive, in the order they came.
    QList<QObject *> objects() const;
    // The first of objects(), without listing them all; null for none.
    QObject *first() const;
    bool contains(const QObject *object) const;
    // Whether objects() would list more than one, reading at most two rows.
    bool hasSeveral() const;

    CoreConfiguration *configuration() const;
    // Counts the changes so far: what was read of the tracker while the
    // count stays the same is still what it tracks, so that the readers
    // of one change can share one reading of a long selection.
    quint64 changeCount() const { return m_changeCount; }

signals:
    void changed();

private:
    // The selected rows of one list under one role.
    struct RowSet
    {
        const QAbstractItemModel *model = nullptr;
        int role = 0;
        QItemSelection rows;
    };
    // Reads the objects of all row sets, the explicit ones skipped, until
    // visit answers false.
    void readRows(const std::function<bool(QObject *)> &visit) const;
    RowSet *rowSetOf(const QAbstractItemModel *model, int role);

    struct Tracked
    {
        // Null once the object went: trackableGoing hears of it, so no
        // guarded pointer is needed.
        QObject *object = nullptr;
        // The flags that hold the object; 0 for a plain list object.
        QVector<int> flags;
        bool plain = false;
        bool isHeld() const { return object && (plain || !flags.isEmpty()); }
    };
    int indexOf(const QObject *object) const;
    bool addTracked(QObject *object, int flag, bool plain);
    // Lets go of the flag (or the plain hold); an entry that nothing holds
    // any more stays until compact() drops it.
    bool removeTracked(QObject *object, int flag, bool plain);
    // Drops every entry that nothing holds and makes the index again;
    // answers whether any went.
    bool compact();
    void trackableGoing(const QObject *object) override;
    // Drops the entry of an object that went; answers whether it was held.
    bool dropGone(const QObject *object);
    // Counts the change, then tells of it.
    void announceChange();

    QPointer<CoreConfiguration> m_configuration;
    quint64 m_changeCount = 0;
    // Handed to every tracked object; cut when the tracker goes.
    const QSharedPointer<CoreTrackable::Link> m_link;
    QVector<Tracked> m_tracked;
    // Where each tracked object stands in m_tracked; destroyed objects
    // leave it at once, their entries at the next compact().
    QHash<const QObject *, int> m_index;
    // Entries of destroyed objects still in m_tracked.
    int m_gone = 0;
    QVector<RowSet> m_rowSets;
    RowReader m_rowReader;
    // Objects that went on another thread, for this thread to drop.
    QMutex m_goneElsewhereMutex;
    QVector<const QObject *> m_goneElsewhere;
};

class CoreSelectionTracker : public CoreSelectionTrackerBase
{
    Q_OBJECT

public:
    CoreSelectionTracker(CoreConfiguration *configuration, const QString &ownText, QObject *parent);
    ~CoreSelectionTracker() override;

    QString ownText() const { return m_ownText; }

private:
    QString m_ownText;
};

class CoreSecondSelectionTracker : public CoreSelectionTrackerBase
{
    Q_OBJECT

public:
    CoreSecondSelectionTracker(CoreConfiguration *configuration, QObject *parent);
    ~CoreSecondSelectionTracker() override;
};
