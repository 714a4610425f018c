/*
 * Shows tooltips for QML items through one window obtained from ToolTipWindow. A request passes
 * the account's setting, puts its text into the window and starts the show timer; when that fires,
 * the window is sized, placed beside the cursor and shown, and the hide timer starts. Hiding stops
 * both timers and clears the text. Because items share the window, a later request replaces the
 * text of an earlier one.
 */
#include "ui/framework/window/ToolTip.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/ToolTipWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int tooltipsEnabledSetting = 40;
constexpr int horizontalOffset = 2;
constexpr int verticalOffset = 21;
constexpr int baseUnits = 250;
constexpr int freeCharacters = 100;
constexpr int msPerUnit = 40;

// Copied by each item at construction, so a later sign-in does not reach existing items. It turns
// null when the account object is destroyed, and tooltips then show.
QPointer<QObject> s_account;

} // namespace

ToolTip::ToolTip(QQuickItem *parent)
    : QQuickItem(parent)
    , m_showTimer(this)
    , m_hideTimer(this)
    , m_account(s_account)
{
    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    CHECKED_CONNECT(&m_showTimer, &QTimer::timeout, this, &ToolTip::showNow);
    CHECKED_CONNECT(&m_hideTimer, &QTimer::timeout, this, &ToolTip::hideToolTip);
}

ToolTip::~ToolTip() = default;

void ToolTip::setSignedInAccount(QObject *account)
{
    s_account = account;
}

QObject *ToolTip::signedInAccount()
{
    return s_account.data();
}

int ToolTip::displayTime(int textLength, int duration)
{
    if (duration > 0)
        return duration;
    // Up to 100 characters stay 250 * 40 = 10000 ms; 120 characters give (250 + 20) * 40 = 10800
    // ms.
    return (baseUnits + std::max(0, textLength - freeCharacters)) * msPerUnit;
}

QPoint ToolTip::placement(const QPoint &cursor, const QRect &area, const QSize &size)
{
    const int x = cursor.x() > area.left() ? cursor.x() - area.left() : cursor.x();
    const int y = cursor.y() > area.top() ? cursor.y() - area.top() : cursor.y();
    // Flips to the cursor's left when the right side lacks room: at x 1900 in a 1920 wide area
    // starting at 0, a width of 100 reaches 2002, so dx is -102 and the tooltip spans 1798 to
    // 1898.
    const int dx = x + horizontalOffset + size.width() > area.width()
                       ? -(size.width() + horizontalOffset)
                       : horizontalOffset;
    const int dy = y + verticalOffset + size.height() > area.height()
                       ? -(size.height() + verticalOffset)
                       : verticalOffset;
    return cursor + QPoint(dx, dy);
}

bool ToolTip::tooltipsShownFor(QObject *account)
{
    if (!account)
        return true;
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    return scope.read(scope.makeKey(tooltipsEnabledSetting), true).toBool();
}

bool ToolTip::tooltipsEnabled() const
{
    return tooltipsShownFor(m_account.data());
}

ToolTipWindow *ToolTip::window()
{
    // Taken on first use rather than at construction: most pages declare a
    // tooltip item that never shows anything, and the window outlives items.
    if (!m_window)
        m_window = ToolTipWindow::instance();
    return m_window.data();
}

void ToolTip::showToolTip(const QString &text, int delay, int duration)
{
    if (!tooltipsEnabled())
        return;
    ToolTipWindow *shared = window();
    if (!shared)
        return;
    shared->setText(text);
    m_duration = duration;
    if (shared->text().isEmpty()) {
        shared->hide();
        return;
    }
    // A visible tooltip changes over without the delay; starting a running timer restarts it, so
    // only the last request fires.
    m_showTimer.start(shared->isVisible() ? 0 : std::max(0, delay));
}

void ToolTip::showNow()
{
    ToolTipWindow *shared = window();
    if (!shared)
        return;
    // The page has already taken the size of the new text: size first, so
    // that the placement flips by the size that is shown.
    const QSize size = shared->pageSize();
    if (!size.isEmpty())
        shared->resize(size);
    const QPoint cursor = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    shared->moveToPoint(placement(cursor, area, shared->size()));
    // The qualified call bypasses a show() redeclared further down, such as QmlWindow's, which
    // also asks for activation.
    shared->QWindow::show();
    shared->raise();
    m_hideTimer.start(displayTime(shared->text().size(), m_duration));
}

void ToolTip::hideToolTip()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    // An item that never showed anything can still hide a tooltip that another item put up.
    ToolTipWindow *shared = m_window ? m_window.data() : ToolTipWindow::existingInstance();
    if (shared) {
        shared->setText(QString());
        shared->hide();
    }
}
