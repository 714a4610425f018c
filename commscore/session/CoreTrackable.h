#pragma once

// Base of the core objects that the selection trackers follow: the sessions,
// contacts and timeline entries that list rows carry, and the dial data that
// stands in for a typed number. The trackers and the actions provider take
// only objects of this class.
//
// A watcher hears of every trackable as it goes (from its destructor, on
// its own thread, before QObject's teardown). The trackers watch this way,
// so that holding many objects costs no connection per object.

#include <QObject>

class CoreTrackable : public QObject
{
    Q_OBJECT

public:
    class Watcher
    {
    public:
        virtual ~Watcher();
        // `object` is being destroyed: only its address may be used.
        virtual void trackableGoing(const QObject *object) = 0;
    };

    explicit CoreTrackable(QObject *parent = nullptr);
    ~CoreTrackable() override;

    // A watcher removes itself before it goes.
    static void addWatcher(Watcher *watcher);
    static void removeWatcher(Watcher *watcher);
};
