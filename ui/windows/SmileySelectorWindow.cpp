/*
 * Shows a tooltip-style pop-up by the mouse pointer and passes the chosen smiley on as a signal.
 * The page is to be loaded before showAtSize, which resizes the window first because
 * placementOffset works from its final size. Losing the focus hides the window without destroying
 * it, so it can be shown again.
 */
#include "ui/windows/SmileySelectorWindow.h"

#include "commscore/chat/CoreSmileyListModel.h"
#include "platform/Log.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

// How far the selector keeps from the pointer and from the screen's edges.
constexpr int smileySelectorMargin = 16;

} // namespace

QString SmileySelectorWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CommunicationsWindow/Chat/SmileySelector.qml");
}

SmileySelectorWindow::SmileySelectorWindow(QWindow *parent)
    : QmlWindow(false, false, false, parent)
    , m_smileys(new CoreSmileyListModel(this))
{
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip);
}

SmileySelectorWindow::~SmileySelectorWindow() = default;

QObject *SmileySelectorWindow::smileysObject() const
{
    return m_smileys.data();
}

bool SmileySelectorWindow::loadPage()
{
    // Set before the load so that the page's bindings find rootWindow when they are first
    // evaluated.
    setContextProperty(QStringLiteral("rootWindow"), this);
    if (!QmlWindow::loadPage(pageUrl()) || !rootObject()) {
        LOG(4) << "The smiley selector's page could not be made";
        return false;
    }
    return true;
}

void SmileySelectorWindow::showAtSize()
{
    show();
    resize(initialSize());
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(QPoint(), size());
    const QPoint offset = placementOffset(pointer, area, size());
    setPosition(QCursor::pos() + offset);
}

QPoint SmileySelectorWindow::placementOffset(const QPoint &pointer, const QRect &screen, const QSize &window)
{
    // The pointer relative to its screen. (A pointer on the screen's first
    // column or row is at 0 too, so that the selector stays on that screen.)
    const QPoint relative = pointer - screen.topLeft();
    const int half = window.width() >> 1;
    int dx = -half;
    // For a 300 wide window on a 1920 wide screen, a pointer at x 1900 gives 2066 > 1920, so dx is
    // -296 and the window spans 1604 to 1904. At x 50 the left edge would fall at -100, so dx is
    // -34 and the window starts at 16.
    if (relative.x() + smileySelectorMargin + window.width() - half > screen.width())
        dx = screen.width() - relative.x() - window.width() - smileySelectorMargin;
    else if (relative.x() - half < smileySelectorMargin)
        dx = smileySelectorMargin - relative.x();
    // A 200 high window with the pointer at y 500 leaves 284 above it, so dy is -216. At y 100 the
    // result is -116, so dy is -16 and the top lies at 84.
    const int dy = relative.y() - smileySelectorMargin - window.height() >= smileySelectorMargin
                       ? -smileySelectorMargin - window.height()
                       : -smileySelectorMargin;
    return QPoint(dx, dy);
}

void SmileySelectorWindow::selectSmiley(const QString &text)
{
    emit smileySelected(text);
}

void SmileySelectorWindow::showEvent(QShowEvent *event)
{
    emit windowShown();
    QmlWindow::showEvent(event);
}

void SmileySelectorWindow::hideEvent(QHideEvent *event)
{
    emit windowHidden();
    QmlWindow::hideEvent(event);
}

void SmileySelectorWindow::focusOutEvent(QFocusEvent *event)
{
    // Hiding leads to hideEvent, so windowHidden is emitted for a lost focus too.
    hide();
    QmlWindow::focusOutEvent(event);
}
