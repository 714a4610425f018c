#pragma once

// The process-wide keeper of the session notification windows: it creates
// them on request (one per session and type, one per room key), closes them
// by key, closes all of them when the client returns to the login window,
// and arranges the open ones in the bottom-right corner of the screen that
// shows the main window, or in its top-right corner where they would cover
// a communications window there (whose own controls, Answer and Decline
// among them, sit at its bottom). At most three show at once; the others
// wait, hidden, until one of those closes. A window shows once its page is
// made, which happens between the event loop's turns; the windows are
// arranged once a turn, however many changed in it.

#include "commscore/CoreKey.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>

class CommsNotification;
class CommsSessionUiData;
class CommsWindowHost;
class CommunicationSession;
class GuardedObjectListModel;
class NotificationWindowSortProxy;
class QAbstractItemModel;
class QScreen;
class QWindow;

class NotificationWindowTracker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int windowCount READ windowCount NOTIFY windowsArranged)

public:
    // Distance from the screen's edges and between stacked windows, the
    // cascade's step, and how many windows show at once.
    static constexpr int Margin = 5;
    static constexpr int CascadeStep = 5;
    static constexpr int MaximumShown = 3;

    // The area the windows are placed in and its screen.
    using ScreenArea = std::function<QRect(QScreen **screen)>;
    // The frames of the windows the notifications keep clear of.
    using AvoidedFrames = std::function<QList<QRect>()>;

    explicit NotificationWindowTracker(QObject *parent = nullptr);
    ~NotificationWindowTracker() override;

    // The UI controller that notification windows are built with; set once
    // after start-up. No window is created before it is set.
    void setUiController(CommsWindowHost *uiController);

    // Follows the main window's single-click mode (stores the flag only).
    void setSingleClickMode(bool singleClickMode);
    bool singleClickMode() const;

    // Where the windows go: by default the available area of the screen
    // that shows the main window.
    void setScreenArea(ScreenArea area);
    // What the windows keep clear of: by default the frames of the shown
    // communications windows.
    void setAvoidedFrames(AvoidedFrames frames);

    // Whether a column of notifications of `stackSize` goes to the top of
    // `area` instead of its bottom (both at its right edge, `margin` in):
    // only when at the bottom it would cover one of `avoided`, and at the
    // top it covers no more of them.
    static bool stackAtTop(const QRect &area, const QSize &stackSize, int margin, const QList<QRect> &avoided);

    // A new window of the type for the session; null when one is open for
    // the session and type (guest windows excepted) or no UI controller is
    // set.
    CommsNotification *showWindowFor(CommsSessionUiData *uiData, int type);
    // A new room-invitation window for the key; null when one is open for
    // the key's number.
    CommsNotification *showWindowForKey(const CoreKey &key, QObject *roomContact = nullptr);
    bool hasNoWindowFor(CommunicationSession *session, int type) const;
    CommsNotification *findWindow(CommunicationSession *session, int type) const;
    // Closes the session's call notification.
    void closeWindowFor(CommunicationSession *session);
    // Closes every window of the session; returns how many closed.
    int closeWindowsOf(CommunicationSession *session);
    // Closes the session's guest window for the key.
    void closeWindowForKey(CommunicationSession *session, const CoreKey &key);

    int windowCount() const;
    // Whether an arrangement waits for the next turn of the event loop.
    bool isArrangementPending() const;
    // The windows, lowest on the screen first.
    QList<CommsNotification *> windows() const;
    QAbstractItemModel *sortedWindows() const;

public slots:
    // Deletes every tracked window; returns how many there were.
    int closeAllWindows();
    // Arranges the windows now.
    void arrangeWindows();
    // Arranges them in the next turn, once for every change until then.
    void scheduleArrangement();
    void onWindowDestroyed(QObject *window);

signals:
    void windowsArranged();

private:
    CommsNotification *windowAt(int row) const;
    void registerWindow(CommsNotification *window);
    void watchScreen(QScreen *screen);
    void onFocusWindowChanged(QWindow *window);

    QPointer<CommsWindowHost> m_uiController;
    GuardedObjectListModel *m_windows;
    NotificationWindowSortProxy *m_sortedView;
    bool m_singleClickMode = false;
    bool m_arranging = false;
    QTimer m_arrangement;
    // The window the user works in: a notification that shows never keeps
    // the keyboard from it.
    QPointer<QWindow> m_userFocus;
    ScreenArea m_screenArea;
    AvoidedFrames m_avoidedFrames;
};
