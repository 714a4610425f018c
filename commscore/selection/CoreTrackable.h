#pragma once

// Base of the core objects that the selection trackers follow: the sessions,
// contacts and timeline entries that list rows carry, and the dial data that
// stands in for a typed number. The trackers and the actions provider take
// only objects of this class.
//
// A watcher (a tracker) owns one Link and hands it to each object it
// follows; the object tells the link as it goes (from its destructor, on
// its own thread, before QObject's teardown), and the link tells the
// watcher while the watcher is there. The objects share the link, so
// either side may go first: a watcher cuts its link as it goes, and an
// object that goes later tells no one. Following many objects costs no
// connection per object, and nothing is shared between watchers.

#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QVector>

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

    class Link
    {
    public:
        explicit Link(Watcher *watcher);
        Link(const Link &) = delete;
        Link &operator=(const Link &) = delete;

        // The watcher is going: no object tells it any more. Waits for a
        // telling under way on another thread.
        void cut();

    private:
        friend class CoreTrackable;
        void tell(const QObject *object);

        // Recursive: a watcher may destroy objects it follows, or itself,
        // while it hears of one.
        QRecursiveMutex m_mutex;
        Watcher *m_watcher;
    };

    explicit CoreTrackable(QObject *parent = nullptr);
    ~CoreTrackable() override;

    // The link's watcher hears of this object going. Handing the same link
    // again changes nothing. Called on the object's thread.
    void watchWith(const QSharedPointer<Link> &link);

private:
    // Mostly empty or one or two: a scan is cheaper than a set.
    QVector<QSharedPointer<Link>> m_links;
};
