/*
 * Reaches the registered windows through three signals, each wired to one widget slot: hide,
 * deleteLater or close.
 */
#include "ui/framework/window/WindowDismissalRelay.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QWidget>

WindowDismissalRelay::WindowDismissalRelay(QObject *parent)
    : QObject(parent)
{
}

void WindowDismissalRelay::dismissWindows()
{
    emit hideWindows();
    // deleteLater takes effect only once control is back in the event loop, so hiding first makes
    // the windows vanish without that wait.
    emit destroyWindows();
}

void WindowDismissalRelay::closeAllWindows()
{
    emit closeWindows();
}

void WindowDismissalRelay::registerForDismissal(QWidget *widget)
{
    if (widget && !widget->isWindow()) {
        LOG(4) << "Not a window; not registered for dismissal:" << widget->metaObject()->className();
        return;
    }
    // A null widget makes each connection fail, and each failure is logged.
    CHECKED_CONNECT(this, &WindowDismissalRelay::hideWindows, widget, &QWidget::hide);
    CHECKED_CONNECT(this, &WindowDismissalRelay::destroyWindows, widget, &QObject::deleteLater);
    // Unlike the deletion above, closing goes through the widget's close event, which can refuse
    // it.
    CHECKED_CONNECT(this, &WindowDismissalRelay::closeWindows, widget, &QWidget::close);
}

void registerForDismissal(WindowDismissalRelay *relay, QWidget *widget)
{
    if (!relay) {
        LOG(4) << "No dismissal relay; the window will not be dismissed with the others";
        return;
    }
    relay->registerForDismissal(widget);
}
