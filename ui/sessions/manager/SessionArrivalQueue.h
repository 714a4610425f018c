#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Shows new sessions one per event-loop turn, in the order they came: what
// a session brings up when it comes (its notification, its window) is a
// step run for it here. Calls that arrive at once are all known at once, but
// do not all open their windows and notifications in that one turn.
//
// A step runs at once while the queue is idle; once a session has had its
// steps in a turn, the steps of the sessions after it wait for the turns
// that follow, one session a turn. Further steps of the session whose turn
// it is run at once. The steps of a session that goes are dropped. A turn
// that other deferred work has (a slice of a page, a menu bar) shows no
// session.
class SessionArrivalQueue : public QObject
{
    Q_OBJECT

public:
    explicit SessionArrivalQueue(QObject *parent = nullptr);

    void add(QObject *session, std::function<void()> step);
    // Drops the session's waiting steps.
    void drop(QObject *session);
    int pending() const { return m_pending.size(); }

private:
    struct Step
    {
        QPointer<QObject> session;
        std::function<void()> run;
    };

    void runNext();

    QList<Step> m_pending;
    // The session whose turn it is; null when no session had one in this
    // turn yet.
    QPointer<QObject> m_turnSession;
    bool m_turnTaken = false;
    QTimer m_timer;
};
