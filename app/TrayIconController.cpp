/*
 * Keeps the tray icon, whose parent is the controller, and turns a double-click on it into a
 * trigger of the show-main-window action. The actions and submenus belong to others and are held
 * through guarded pointers, which become null when their object is deleted.
 */
#include "TrayIconController.h"

#include "CheckedConnect.h"
#include "Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

TrayIconController::TrayIconController(QAction *signOutAction, QAction *exitAction,
                                       QAction *aboutAction, QAction *showMainWindowAction,
                                       QObject *parent)
    : QObject(parent)
    , m_trayIcon(new QSystemTrayIcon(this))
    , m_signOutAction(signOutAction)
    , m_exitAction(exitAction)
    , m_aboutAction(aboutAction)
    , m_showMainWindowAction(showMainWindowAction)
{
    retranslate();
    CHECKED_CONNECT(m_trayIcon, &QSystemTrayIcon::activated, this,
                    &TrayIconController::onActivated);

    const QIcon icon(QStringLiteral(":/app_icon.ico"));
    if (icon.isNull()) {
        // A tray entry without an icon would be an invisible, unusable spot.
        LOG(3) << "Tray icon not shown: no application icon";
        // The icon object stays alive but hidden, so trayIcon() is still not null after this
        // return.
        return;
    }
    m_trayIcon->setIcon(icon);
    m_trayIcon->show();
}

TrayIconController::~TrayIconController() = default;

void TrayIconController::retranslate()
{
    m_trayIcon->setToolTip(QCoreApplication::applicationName());
}

void TrayIconController::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The action may have been deleted since construction, hence the null test; other kinds of
    // click do nothing.
    if (reason == QSystemTrayIcon::DoubleClick && m_showMainWindowAction)
        m_showMainWindowAction->trigger();
}

void TrayIconController::addSubmenu(QMenu *menu)
{
    if (!menu) {
        LOG(4) << "No submenu to add to the tray menu";
        return;
    }
    // Adding a menu twice stores it twice, and a deleted menu leaves a null entry that
    // submenuCount() counts until clearSubmenus runs.
    m_submenus.append(menu);
}

void TrayIconController::clearSubmenus()
{
    m_submenus.clear();
}
