#pragma once

// Remembers a window's normal (restored) geometry while it is maximised, full
// screen or minimised, so that the rectangle stored for the next start is not
// the screen's.
//
// A window manager changes the geometry and the state of a window in either
// order: a window that is being maximised may be moved and resized while its
// state still reads normal, and the state change arrives after. A geometry
// seen in the normal state therefore counts only once it has lasted
// `settleMs` without a state change; until then the last settled one stays.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QWindow;

class NormalGeometryKeeper : public QObject
{
    Q_OBJECT
public:
    static constexpr int settleMs = 200;

    // Watches the window's move, resize and state-change events. The keeper
    // is a child of the window.
    explicit NormalGeometryKeeper(QWindow *window);

    // The rectangle to store: the current geometry of a window in the normal
    // state, the last settled normal geometry otherwise; `fallback` when no
    // normal geometry ever settled.
    QRect normalGeometry(const QRect &fallback) const;
    // Takes a rectangle as the settled normal geometry (the one a window was
    // given before it was shown maximised).
    void settle(const QRect &geometry);
    // Whether a geometry seen in the normal state still waits to count.
    bool settling() const { return m_settleTimer.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inNormalState() const;
    void noteGeometry();

    QPointer<QWindow> m_window;
    QRect m_settled;
    QRect m_pending;
    QTimer m_settleTimer;
};
