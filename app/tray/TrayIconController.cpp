/*
 * Puts the client's icon into the system tray and keeps its context menu in step with the submenus
 * and actions handed over. Each change of the submenu list ends in rebuildMenu, which lays the
 * whole menu out anew from guarded pointers, so a destroyed action or submenu is skipped.
 */
#include "app/tray/TrayIconController.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/NativeMenuLook.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

namespace {

// Slightly translucent, as the desktop's own tray menus are.
constexpr qreal menuOpacity = 0.97;

} // namespace

TrayIconController::TrayIconController(QAction *signOutAction, QAction *exitAction,
                                       QAction *aboutAction, QAction *showMainWindowAction,
                                       QObject *parent)
    : QObject(parent)
    , m_trayIcon(new QSystemTrayIcon(this))
    , m_menu(new QMenu())
    , m_signOutAction(signOutAction)
    , m_exitAction(exitAction)
    , m_aboutAction(aboutAction)
    , m_showMainWindowAction(showMainWindowAction)
{
    m_menu->setTitle(QStringLiteral("Lumeris"));
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    NativeMenuLook::apply(m_menu);
    rebuildMenu();
    retranslate();
    m_menu->setWindowOpacity(menuOpacity);
    m_trayIcon->setContextMenu(m_menu);
    CHECKED_CONNECT(m_trayIcon, &QSystemTrayIcon::activated, this,
                    &TrayIconController::onActivated);

    // The menu and the activation handler are complete by here, so both early returns below leave
    // a usable controller whose icon is merely hidden.
    const QIcon icon(QStringLiteral(":/app_icon.ico"));
    if (icon.isNull()) {
        // A tray entry without an icon would be an invisible, unusable spot.
        LOG(3) << "Tray icon not shown: no application icon";
        return;
    }
    m_trayIcon->setIcon(icon);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        LOG(2) << "No system tray: the tray icon stays hidden";
        return;
    }
    m_trayIcon->show();
}

TrayIconController::~TrayIconController()
{
    // The tray icon does not own its context menu, and the menu has no parent, so it is deleted
    // here. The icon is a child object that outlives this body; it lets go of the menu first.
    m_trayIcon->setContextMenu(nullptr);
    delete m_menu;
}

void TrayIconController::retranslate()
{
    m_trayIcon->setToolTip(QCoreApplication::applicationName());
}

void TrayIconController::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The context menu is the tray icon's own; only a double-click is ours.
    if (reason == QSystemTrayIcon::DoubleClick && m_showMainWindowAction)
        m_showMainWindowAction->trigger();
}

void TrayIconController::addSubmenu(QMenu *menu)
{
    if (!menu) {
        LOG(4) << "No submenu to add to the tray menu";
        return;
    }
    m_submenus.append(menu);
    NativeMenuLook::apply(menu);
    rebuildMenu();
}

void TrayIconController::clearSubmenus()
{
    // Only the list is emptied; the menus themselves belong to whoever handed them over.
    m_submenus.clear();
    rebuildMenu();
}

void TrayIconController::rebuildMenu()
{
    // Deletes the separators the menu owns; the actions and submenus belong to others and survive
    // to be added again.
    m_menu->clear();
    // A native menu holds each submenu's entry once: a submenu handed over
    // twice is listed once, at its first place.
    QList<QMenu *> listed;
    for (const QPointer<QMenu> &submenu : qAsConst(m_submenus)) {
        // Handing over A, B and A again gives A, separator, B, separator. A destroyed submenu
        // reads as null here but stays in the list, so submenuCount still counts it until
        // clearSubmenus.
        if (!submenu || listed.contains(submenu))
            continue;
        listed.append(submenu);
        m_menu->addMenu(submenu);
        m_menu->addSeparator();
    }
    if (m_showMainWindowAction) {
        m_menu->addAction(m_showMainWindowAction);
        m_menu->addSeparator();
    }
    if (m_aboutAction) {
        m_menu->addAction(m_aboutAction);
        m_menu->addSeparator();
    }
    if (m_signOutAction)
        m_menu->addAction(m_signOutAction);
    if (m_exitAction)
        m_menu->addAction(m_exitAction);
}
