#pragma once

#include <QObject>

#include <array>

// Shares the GUI thread's event-loop turns among the kinds of deferred work
// that each fill a good part of a frame: a slice of the pages being made, a
// new session's window and notification, a new session's menu bar. One such
// piece runs in a turn, so pieces that fall due together do not add up in
// one frame.
//
// A piece asks for the turn when its timer fires; refused, it asks again in
// a later turn. The work that has waited longest goes first, so none waits
// for ever while the others keep coming. A turn is one pass of the event
// loop; without an event dispatcher every piece may run.
class EventTurnShare : public QObject
{
    Q_OBJECT

public:
    enum Work { PageSlice, SessionArrival, SessionMenuBar, WorkKinds };

    // Shares the turns of the event loop of the thread it lives in.
    explicit EventTurnShare(QObject *parent = nullptr);

    // The GUI thread's share, made on first use.
    static EventTurnShare *instance();

    // Whether `work` may run its piece now; if so, the turn is its.
    bool take(Work work);
    // The turn is `work`'s, whatever else asks: for work that cannot wait
    // (the first of new sessions is shown at once).
    void claim(Work work);

private:
    void nextTurn();

    quint64 m_turn = 1;
    // The kind of work whose turn this is; WorkKinds while none had it.
    int m_owner = WorkKinds;
    // Whether it asked in this turn or in the last turn in which any work
    // asked.
    bool stillAsking(Work work) const;

    // The kinds that asked in this turn, and in the last turn any asked in
    // (a bit each).
    unsigned m_askedThisTurn = 0;
    unsigned m_askedLastTurn = 0;
    // Since which turn each kind waits (0: it does not).
    std::array<quint64, WorkKinds> m_waitingSince{};
};
