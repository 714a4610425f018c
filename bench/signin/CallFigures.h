#pragma once

// Calls that arrive at once at a signed-in client: the given number of
// incoming calls from the provider in one turn, then the GUI thread's turns
// for a few seconds while the client shows them, printed as
//   calls-longest-turn-ms  the longest turn, the one of the calls included;
//   calls-turns-over-16    how many turns took longer than 16 ms.
// A turn is the time between two ticks of a zero timer.

#include <QElapsedTimer>
#include <QObject>

class QTimer;

class CallFigures : public QObject
{
    Q_OBJECT

public:
    CallFigures(int calls, QObject *parent);

    void start();

signals:
    void finished(bool ok);

private:
    void tick();

    int m_calls;
    QTimer *m_ticker;
    QElapsedTimer m_turn;
    QElapsedTimer m_since;
    qint64 m_longestNs = 0;
    int m_overBudget = 0;
};
