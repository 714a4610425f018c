#pragma once

// The client's icon in the system tray: tool tip with the application name,
// and a double-click that raises the main window. It is made only when the
// desktop has a system tray.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QMenu;

class TrayIconController : public QObject
{
    Q_OBJECT

public:
    // The registry actions sign out, exit, About and show main window, in this
    // order; parent is the application.
    TrayIconController(QAction *signOutAction, QAction *exitAction, QAction *aboutAction,
                       QAction *showMainWindowAction, QObject *parent);
    ~TrayIconController() override;

    // Sets the tool tip to the application name again.
    void retranslate();

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }

    // Submenus of the signed-in account (the call-mode menu) in the tray's
    // menu; the controller does not own them.
    void addSubmenu(QMenu *menu);
    void clearSubmenus();
    int submenuCount() const { return m_submenus.size(); }

public slots:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

private:
    QSystemTrayIcon *m_trayIcon;
    QPointer<QAction> m_signOutAction;
    QPointer<QAction> m_exitAction;
    QPointer<QAction> m_aboutAction;
    QPointer<QAction> m_showMainWindowAction;
    QList<QPointer<QMenu>> m_submenus;
};
