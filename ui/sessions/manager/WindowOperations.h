#pragma once

// The window operations of the communications window manager: showing and
// bringing a window forward, whether a window is the active one, the
// taskbar alert and where the pointer is. One small seam, so that what the
// manager decides does not depend on which window really has the focus;
// tests hand in their own.

#include <QPoint>

class QWindow;

class WindowOperations
{
public:
    virtual ~WindowOperations();

    // Shows the window, restores it when minimised, raises it and asks for
    // the focus; force also takes the foreground from another program.
    virtual void showAndActivate(QWindow *window, bool force);
    // Shows the window and asks for the focus without forcing the foreground.
    virtual void show(QWindow *window);
    virtual bool isActive(const QWindow *window) const;
    // Flashes the window's taskbar entry until the window is activated.
    virtual void alert(QWindow *window);
    // Puts the window back into the taskbar.
    virtual void showMinimized(QWindow *window);
    virtual QPoint cursorPosition() const;
};
