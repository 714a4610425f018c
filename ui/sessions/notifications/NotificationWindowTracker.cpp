/*
 * Creates notification windows, keeps them in a guarded list seen through a sorting proxy, and
 * places the first rows at a corner of the screen. A request passes a duplicate check, then
 * registerWindow links the window's signals, loads its page and appends its row. Changes of rows,
 * page sizes and screens lead to scheduleArrangement, whose timer runs arrangeWindows. A row
 * leaves when its window is destroyed, not when it is merely hidden, or when takeAll empties the
 * list. m_userFocus remembers where the user works, so that the keyboard can be handed back.
 */
#include "ui/sessions/notifications/NotificationWindowTracker.h"

#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/GuardedObjectListModel.h"
#include "ui/sessions/notifications/NotificationWindowSortProxy.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

NotificationWindowTracker::NotificationWindowTracker(QObject *parent)
    : QObject(parent)
    , m_windows(new GuardedObjectListModel(this))
    , m_sortedView(new NotificationWindowSortProxy(this))
    , m_screenArea([](QScreen **screen) { return activeScreenGeometry(screen); })
    , m_avoidedFrames([] {
        QList<QRect> frames;
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (const QWindow *window : windows) {
            // A hidden or minimized window covers nothing on the screen, so its frame must not
            // push the notifications to the top.
            if (qobject_cast<const CommunicationsWindow *>(window) && window->isVisible()
                && window->windowState() != Qt::WindowMinimized)
                frames << window->frameGeometry();
        }
        return frames;
    })
{
    m_sortedView->setSourceModel(m_windows);
    // One call is enough: the proxy sorts dynamically by default and puts later rows in their
    // place as they are inserted.
    m_sortedView->sort(0, Qt::AscendingOrder);
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens)
            watchScreen(screen);
        CHECKED_CONNECT(application, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            scheduleArrangement();
        });
        CHECKED_CONNECT(application, &QGuiApplication::screenRemoved, this,
                        &NotificationWindowTracker::scheduleArrangement);
    }
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The signal reports changes only, so the window that has the focus already is read here.
        m_userFocus = QGuiApplication::focusWindow();
        CHECKED_CONNECT(application, &QGuiApplication::focusWindowChanged, this,
                        &NotificationWindowTracker::onFocusWindowChanged);
    }
    // Many changes of one turn (ten calls that arrive at once) make one
    // arrangement, in the next turn.
    m_arrangement.setSingleShot(true);
    m_arrangement.setInterval(0);
    CHECKED_CONNECT(&m_arrangement, &QTimer::timeout, this, &NotificationWindowTracker::arrangeWindows);
    // The links go to the sorted view rather than to the source list, because placement follows
    // the sorted rows.
    CHECKED_CONNECT(m_sortedView, &QAbstractItemModel::rowsInserted, this,
                    &NotificationWindowTracker::scheduleArrangement);
    CHECKED_CONNECT(m_sortedView, &QAbstractItemModel::rowsRemoved, this,
                    &NotificationWindowTracker::scheduleArrangement);
    CHECKED_CONNECT(m_sortedView, &QAbstractItemModel::rowsMoved, this,
                    &NotificationWindowTracker::scheduleArrangement);
    CHECKED_CONNECT(m_sortedView, &QAbstractItemModel::layoutChanged, this,
                    &NotificationWindowTracker::scheduleArrangement);
    CHECKED_CONNECT(m_sortedView, &QAbstractItemModel::modelReset, this,
                    &NotificationWindowTracker::scheduleArrangement);
}

void NotificationWindowTracker::scheduleArrangement()
{
    // A running timer is left alone: later changes join the arrangement that already waits.
    if (!m_arrangement.isActive())
        m_arrangement.start();
}

bool NotificationWindowTracker::isArrangementPending() const
{
    return m_arrangement.isActive();
}

NotificationWindowTracker::~NotificationWindowTracker()
{
    // The windows are not the tracker's children: they go with it.
    const QList<QObject *> windows = m_windows->takeAll();
    for (QObject *window : windows) {
        // Without this, each deletion would call back into onWindowDestroyed while the tracker is
        // being destroyed, and its sweep would find no row, as takeAll has emptied the list.
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
}

void NotificationWindowTracker::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    // The unique connection keeps a screen that is passed in twice from being linked twice.
    CHECKED_CONNECT(screen, &QScreen::geometryChanged, this, &NotificationWindowTracker::scheduleArrangement,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(screen, &QScreen::availableGeometryChanged, this,
                    &NotificationWindowTracker::scheduleArrangement, Qt::UniqueConnection);
}

void NotificationWindowTracker::onFocusWindowChanged(QWindow *window)
{
    // A null window, reported when no window of the application has the focus, also lands here and
    // clears m_userFocus. So the focus isn't pulled back from another application.
    if (!qobject_cast<CommsNotification *>(window)) {
        m_userFocus = window;
        return;
    }
    // Some desktops activate every window that shows: the focus goes back.
    if (m_userFocus && m_userFocus->isVisible())
        m_userFocus->requestActivate();
}

void NotificationWindowTracker::setUiController(CommsWindowHost *uiController)
{
    m_uiController = uiController;
}

void NotificationWindowTracker::setSingleClickMode(bool singleClickMode)
{
    // Starts no arrangement: the windows that are open keep their layout until the next one. The
    // same holds for the two setters below.
    m_singleClickMode = singleClickMode;
}

bool NotificationWindowTracker::singleClickMode() const
{
    return m_singleClickMode;
}

void NotificationWindowTracker::setScreenArea(ScreenArea area)
{
    m_screenArea = std::move(area);
}

void NotificationWindowTracker::setAvoidedFrames(AvoidedFrames frames)
{
    m_avoidedFrames = std::move(frames);
}

bool NotificationWindowTracker::stackAtTop(const QRect &area, const QSize &stackSize, int margin,
                                           const QList<QRect> &avoided)
{
    // QRect's right() and bottom() name the last pixel inside, hence the + 1. For an area of 1920
    // x 1040 at 0,0, a stack of 300 x 200 and a margin of 5, x is 1919 - 5 - 300 + 1 = 1615; the
    // stack starts at y 835 at the bottom and at y 5 at the top.
    const int x = area.right() - margin - stackSize.width() + 1;
    const QRect bottom(QPoint(x, area.bottom() - margin - stackSize.height() + 1), stackSize);
    const QRect top(QPoint(x, area.top() + margin), stackSize);
    // Sums the covered pixels over the frames; a spot under two frames counts twice. Frames that
    // miss the stack give an empty rectangle and add 0.
    const auto covered = [&avoided](const QRect &stack) {
        qint64 amount = 0;
        for (const QRect &frame : avoided) {
            const QRect common = stack.intersected(frame);
            amount += qint64(common.width()) * common.height();
        }
        return amount;
    };
    const qint64 atBottom = covered(bottom);
    // A tie goes to the top: with 6000 pixels covered at either end the stack moves up, with 0 at
    // the bottom it stays there whatever the top looks like.
    return atBottom > 0 && covered(top) <= atBottom;
}

int NotificationWindowTracker::windowCount() const
{
    return m_sortedView->rowCount();
}

QAbstractItemModel *NotificationWindowTracker::sortedWindows() const
{
    return m_sortedView;
}

CommsNotification *NotificationWindowTracker::windowAt(int row) const
{
    // A row out of range gives an invalid index, whose data is an empty variant, so the result is
    // null just as for a deleted window. Callers have to check for it.
    const QModelIndex index = m_sortedView->index(row, 0);
    return qobject_cast<CommsNotification *>(index.data(GuardedObjectListModel::ObjectRole).value<QObject *>());
}

QList<CommsNotification *> NotificationWindowTracker::windows() const
{
    // Rows whose window is gone are skipped, so this list can be shorter than windowCount().
    QList<CommsNotification *> all;
    for (int row = 0; row < m_sortedView->rowCount(); ++row) {
        if (CommsNotification *window = windowAt(row))
            all.append(window);
    }
    return all;
}

// --- making windows ----------------------------------------------------------------

CommsNotification *NotificationWindowTracker::showWindowFor(CommsSessionUiData *uiData, int type)
{
    // Without UI data the search runs with a null session, so it looks for a window of this type
    // that has no session either.
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!hasNoWindowFor(session, type))
        return nullptr;
    CommsWindowHost *uiController = m_uiController;
    if (!uiController) {
        LOG(4) << "No UI controller yet: no notification window of type" << type;
        return nullptr;
    }
    CommsNotification::Setup setup;
    setup.uiData = uiData;
    setup.type = type;
    setup.uiHelper = uiController->commsSessionUiHelper();
    setup.tracker = this;
    // Made without a parent: the tracker knows the window only through a guarded row and deletes
    // what is still alive in closeAllWindows or its destructor.
    auto *window = new CommsNotification(setup);
    registerWindow(window);
    if (uiData) {
        const QPointer<CommsNotification> guarded(window);
        // The guarded pointer makes a late signal harmless to a window that is already gone.
        auto closeWindow = [guarded] {
            if (guarded)
                guarded->close();
        };
        // Any answer closes the window, whatever its type: accepting the call also closes a chat
        // notification of the same UI data.
        CHECKED_CONNECT(uiData, &CommsSessionUiData::chatNotificationAccepted, window, closeWindow);
        CHECKED_CONNECT(uiData, &CommsSessionUiData::chatNotificationIgnored, window, closeWindow);
        CHECKED_CONNECT(uiData, &CommsSessionUiData::callNotificationAccepted, window, closeWindow);
        CHECKED_CONNECT(uiData, &CommsSessionUiData::callNotificationIgnored, window, closeWindow);
        // The session's UI going (its session ended) takes the window along.
        CHECKED_CONNECT(uiData, &QObject::destroyed, window, closeWindow);
    }
    // The session is watched apart from its UI data, as either may be destroyed first.
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, window, [guarded = QPointer<CommsNotification>(window)] {
            if (guarded)
                guarded->close();
        });
    return window;
}

CommsNotification *NotificationWindowTracker::showWindowForKey(const CoreKey &key, QObject *roomContact)
{
    for (int row = 0; row < m_sortedView->rowCount(); ++row) {
        CommsNotification *window = windowAt(row);
        if (!window) {
            LOG(4) << "A notification row holds no notification window";
            continue;
        }
        // Only the number of the key is compared. Room windows that belong to a session are passed
        // over, so they don't block an invitation that has no session. Unlike showWindowFor, this
        // path doesn't ask for the UI controller.
        if (window->type() == CommsNotification::MyRoomNotification && !window->sessionUiData()
            && window->sourceIdentity().number == key.number)
            return nullptr;
    }
    CommsNotification::Setup setup;
    setup.type = CommsNotification::MyRoomNotification;
    setup.tracker = this;
    setup.roomKey = key;
    setup.roomContact = roomContact;
    auto *window = new CommsNotification(setup);
    registerWindow(window);
    return window;
}

void NotificationWindowTracker::registerWindow(CommsNotification *window)
{
    // The row's guarded pointer is cleared before QObject emits destroyed, so the sweep that this
    // starts already finds the row dead.
    CHECKED_CONNECT(window, &QObject::destroyed, this, &NotificationWindowTracker::onWindowDestroyed);
    // A page that grows (or shrinks) moves the windows above it.
    CHECKED_CONNECT(window, &QWindow::heightChanged, this, &NotificationWindowTracker::scheduleArrangement);
    // The window shows once its page is made (an empty one, when the page
    // cannot be, as a window that failed to load always did).
    CHECKED_CONNECT(window, &QmlWindow::pageLoaded, this, [this, window] {
        // A page that widens (its texts in another language) keeps its
        // right edge where the others have theirs.
        if (QQuickItem *root = window->rootObject())
            CHECKED_CONNECT(root, &QQuickItem::widthChanged, this, &NotificationWindowTracker::scheduleArrangement);
        scheduleArrangement();
    });
    // Comes after the links above, so that pageLoaded can't be missed however soon the page is
    // ready.
    window->loadPageForType();
    // Last: the arrangement that the new row starts shows the window.
    m_windows->append(window);
}

// --- finding and closing -------------------------------------------------------------

bool NotificationWindowTracker::hasNoWindowFor(CommunicationSession *session, int type) const
{
    // Several guests may ask to join one session at once, so guest windows are never held to one
    // per session; closeWindowForKey tells them apart by the key's number.
    return type == CommsNotification::GuestNotification || !findWindow(session, type);
}

CommsNotification *NotificationWindowTracker::findWindow(CommunicationSession *session, int type) const
{
    // The first match in sorted order wins. A null session matches windows that have no session.
    for (int row = 0; row < m_sortedView->rowCount(); ++row) {
        CommsNotification *window = windowAt(row);
        if (!window) {
            LOG(4) << "A notification row holds no notification window";
            continue;
        }
        if (window->session() == session && window->type() == type)
            return window;
    }
    return nullptr;
}

void NotificationWindowTracker::closeWindowFor(CommunicationSession *session)
{
    if (CommsNotification *window = findWindow(session, CommsNotification::CallNotification))
        window->close();
}

int NotificationWindowTracker::closeWindowsOf(CommunicationSession *session)
{
    // A null session would otherwise match the windows without one, such as room invitations made
    // by key.
    if (!session)
        return 0;
    // Collected first: a window that closes leaves the sorted view.
    QList<QPointer<CommsNotification>> found;
    for (CommsNotification *window : windows()) {
        if (window->session() == session)
            found.append(window);
    }
    int closed = 0;
    // Closing one window may destroy another on the list; the guarded pointer then reads null and
    // that window isn't counted.
    for (const QPointer<CommsNotification> &window : found) {
        if (window) {
            window->close();
            ++closed;
        }
    }
    return closed;
}

void NotificationWindowTracker::closeWindowForKey(CommunicationSession *session, const CoreKey &key)
{
    for (int row = 0; row < m_sortedView->rowCount(); ++row) {
        CommsNotification *window = windowAt(row);
        if (!window) {
            LOG(4) << "A notification row holds no notification window";
            continue;
        }
        if (window->session() == session && window->type() == CommsNotification::GuestNotification
            && window->sourceIdentity().number == key.number) {
            // Returns right after the close, since the rows may have changed under the loop.
            window->close();
            return;
        }
    }
}

int NotificationWindowTracker::closeAllWindows()
{
    // The rows go first, so that nothing walks them while the windows go;
    // the windows go afterwards, since this may run inside a handler of one
    // of their pages or of the session that signals the sign-out.
    const QList<QObject *> windows = m_windows->takeAll();
    for (QObject *object : windows) {
        // Stops the tracker's slots for these windows: their rows are gone, so a later destroyed
        // signal would only start a sweep that finds nothing.
        disconnect(object, nullptr, this, nullptr);
        // deleteLater waits for the event loop, so hiding takes the window off the screen at once.
        if (auto *window = qobject_cast<QWindow *>(object))
            window->hide();
        object->deleteLater();
    }
    if (!windows.isEmpty())
        LOG(2) << windows.size() << "notification windows closed";
    return windows.size();
}

// The argument stays unused because the object is past its own destructor here; the dead row is
// found by its null pointer instead.
void NotificationWindowTracker::onWindowDestroyed(QObject *window)
{
    Q_UNUSED(window)
    m_windows->removeDeadEntries();
}

// --- placement ---------------------------------------------------------------------

void NotificationWindowTracker::arrangeWindows()
{
    // Showing or resizing a window may report a change again.
    if (m_arranging)
        return;
    m_arranging = true;
    // Counts the rows that wait or still load too. Three rows in double-click mode make a cascade,
    // where windows overlap; with two rows, or in single-click mode, they stand one above the
    // other.
    const bool cascade = !m_singleClickMode && m_sortedView->rowCount() >= MaximumShown;
    QScreen *screen = nullptr;
    const QRect area = m_screenArea ? m_screenArea(&screen) : QRect();
    const int right = area.right() - Margin;
    const int bottom = area.bottom() - Margin;
    // The windows that show, each at the size its page decides.
    QList<CommsNotification *> shown;
    for (int row = 0; row < m_sortedView->rowCount(); ++row) {
        CommsNotification *window = windowAt(row);
        if (!window) {
            LOG(4) << "A notification row holds no notification window; the windows stay where they are";
            m_arranging = false;
            return;
        }
        // Goes by the row, not by how many windows are ready: a window among the first three whose
        // page still loads keeps its place, and the fourth row stays hidden meanwhile.
        if (row >= MaximumShown) {
            // Waits until one of the windows that show closes.
            window->hide();
            continue;
        }
        // Its page is still being made: it takes its place when it is.
        if (window->isPageLoading())
            continue;
        if (screen && window->screen() != screen)
            window->setScreen(screen);
        if (const QQuickItem *root = window->rootObject()) {
            const QSize content(qRound(root->width()), qRound(root->height()));
            // A resize that changes the height schedules one more arrangement. That one finds the
            // sizes equal and leaves them alone unless the page has changed again, so the passes
            // come to rest. An empty page size is ignored.
            if (!content.isEmpty() && content != window->size())
                window->resize(content);
        }
        shown << window;
    }
    // The column they make, from the area's corner.
    QSize stackSize;
    int stacked = 0;
    for (int row = 0; row < shown.size(); ++row) {
        const CommsNotification *window = shown.at(row);
        const int step = cascade ? CascadeStep * row : 0;
        // The size of the whole column. Stacked heights of 100 and 80 give 100, then 105 + 80 =
        // 185; in a cascade of three windows of 300 x 100 the last step is 10, which gives 310 x
        // 110.
        stackSize = stackSize.expandedTo(QSize(window->width() + step, (cascade ? step : stacked) + window->height()));
        stacked += window->height() + Margin;
    }
    // Decided once for the whole column, so that its windows stay together; with nothing to place,
    // the frames aren't asked for. Without a frames function the column stays at the bottom.
    const bool atTop =
        !shown.isEmpty() && m_avoidedFrames && stackAtTop(area, stackSize, Margin, m_avoidedFrames());
    // The heights of the windows nearer the corner, with their gaps.
    int before = 0;
    for (int row = 0; row < shown.size(); ++row) {
        CommsNotification *window = shown.at(row);
        const int width = window->width();
        const int height = window->height();
        const int step = cascade ? CascadeStep * row : 0;
        const int offset = cascade ? step : before;
        // With area.bottom() at 1039, bottom is 1034. Stacked heights of 100 and 80 give y 1034 -
        // 0 - 5 - 100 = 929, then 1034 - 105 - 5 - 80 = 844, so the upper window ends 5 pixels
        // above the lower one. At the top of an area that starts at 0 they get y 5 and 110.
        const int y = atTop ? area.top() + Margin + offset : bottom - offset - Margin - height;
        window->moveToPoint(QPoint(right - step - width, y));
        before += height + Margin;
        if (!window->isVisible())
            window->show();
        // Raised in row order, so in a cascade a later row lies over the earlier ones, which show
        // as strips of 5 pixels at the edge.
        window->raise();
    }
    // Cleared before the signal, so that a handler may call arrangeWindows itself. The signal also
    // tells bindings that windowCount may have changed.
    m_arranging = false;
    emit windowsArranged();
    // A new notification never takes the keyboard from where the user types.
    if (m_userFocus && m_userFocus->isVisible() && QGuiApplication::focusWindow() != m_userFocus)
        m_userFocus->requestActivate();
}
