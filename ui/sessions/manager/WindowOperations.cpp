/*
 * Applies the window calls to whatever QWindow comes in, handing a QmlWindow to its own show
 * routines and driving other windows through Qt directly. A null window is ignored, and isActive
 * answers false for it.
 */
#include "ui/sessions/manager/WindowOperations.h"

#include "ui/framework/window/QmlWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

WindowOperations::~WindowOperations() = default;

void WindowOperations::showAndActivate(QWindow *window, bool force)
{
    // The force flag matters only here; a plain window is handled the same either way.
    if (auto *qmlWindow = qobject_cast<QmlWindow *>(window)) {
        qmlWindow->showAndActivate(force);
        return;
    }
    if (!window)
        return;
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

void WindowOperations::show(QWindow *window)
{
    if (auto *qmlWindow = qobject_cast<QmlWindow *>(window)) {
        qmlWindow->show();
        return;
    }
    if (window) {
        window->show();
        window->requestActivate();
    }
}

bool WindowOperations::isActive(const QWindow *window) const
{
    return window && window->isActive();
}

void WindowOperations::alert(QWindow *window)
{
    if (window)
        window->alert(0);
}

void WindowOperations::showMinimized(QWindow *window)
{
    if (window)
        window->showMinimized();
}

QPoint WindowOperations::cursorPosition() const
{
    return QCursor::pos();
}
