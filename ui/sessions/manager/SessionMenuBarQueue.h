#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CommsSessionUiData;

// Builds the menu bars of new sessions one per event-loop turn, from the
// second turn after the first of them came: sessions that come together
// (calls that arrive at once) do not build all their menu trees in one turn,
// nor in the turn that draws their rows. A session whose menus are asked
// for earlier builds them then, and is skipped here. A turn that other
// deferred work has (a slice of a page, a new session's window) builds none.
class SessionMenuBarQueue : public QObject
{
    Q_OBJECT

public:
    explicit SessionMenuBarQueue(QObject *parent = nullptr);

    void add(CommsSessionUiData *session);
    int pending() const { return m_pending.size(); }

private:
    void buildNext();

    QList<QPointer<CommsSessionUiData>> m_pending;
    QTimer m_timer;
    bool m_waitOneTurn = false;
};
