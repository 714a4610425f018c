#pragma once

#include "ui/framework/window/WidgetWindowBase.h"

class QCloseEvent;
class QKeyEvent;

// The base of the client's widget dialogs (message box, password and prompt
// dialogs and the like). A widget window, not a QDialog: no exec loop, no
// result code; subclasses report their outcome through their own signals.
//
// Every dialog deletes itself when it closes, carries the application icon
// and a default title, is no larger than the main window's screen, answers
// Ctrl+W and the application shortcuts of the window shortcut table while it
// is the active window, stays on top when asked or when the user's stored
// setting says so, and, when `dismissible`, is hidden, closed or deleted
// together with the application's other dialogs (WindowDismissalRelay).
class WidgetDialog : public WidgetWindowBase
{
    Q_OBJECT

public:
    WidgetDialog(QWidget *parent, bool alwaysOnTop, bool dismissible);
    ~WidgetDialog() override;

    // Puts the dialog into the always-on-top band or out of it.
    void setStaysOnTop(bool on);

    // Whether the dialog may close now; a subclass may refuse.
    virtual bool canClose();
    // Sets the window title and the accessible name of the window.
    virtual void setTitleText(const QString &text);

    // The title every dialog has until it sets its own.
    static QString defaultTitle();

public slots:
    // Shows the dialog on the next event-loop turn, restores it when it is
    // minimised, raises and activates it; nothing when it is gone by then.
    void showDeferred();
    void setMinimizeButtonShown(bool shown);
    void setMaximizeButtonShown(bool shown);
    // A fixed-size dialog has no maximise button either.
    void setResizable(bool resizable);

protected:
    // Subclasses that override it do their own work first and call this
    // implementation last.
    void closeEvent(QCloseEvent *event) override;
    // Escape cancels: it closes the dialog as its title bar does, once no
    // child (an open list, an editor) has used the key.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void installApplicationShortcuts(bool dismissible);
};
