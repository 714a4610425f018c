#pragma once

// The client's icon in the system tray: the application's icon and name, a
// context menu and a double-click that raises the main window. The menu
// reads, top to bottom: the submenus handed over at run time (each followed
// by a separator), show main window, About, sign out and exit, built from
// the action registry's actions; an action or submenu that is gone drops
// out at the next rebuild.
//
// Without a system tray (a desktop without a notification area, or a
// headless run) the icon is never shown: the menu is still kept up to date,
// and nothing else happens.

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
    QMenu *menu() const { return m_menu; }

    // Appends a submenu and rebuilds the menu; the controller does not own
    // it. The same submenu handed over twice is counted twice but listed
    // once, at its first place. A null menu is logged.
    void addSubmenu(QMenu *menu);
    void clearSubmenus();
    int submenuCount() const { return m_submenus.size(); }

public slots:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void rebuildMenu();

    QSystemTrayIcon *m_trayIcon;
    QMenu *m_menu;
    QPointer<QAction> m_signOutAction;
    QPointer<QAction> m_exitAction;
    QPointer<QAction> m_aboutAction;
    QPointer<QAction> m_showMainWindowAction;
    QList<QPointer<QMenu>> m_submenus;
};
