/*
 * Copies the actions of a native menu into rows of a menu model and renews them when the menu
 * gains or loses an action. The event filter sees those changes and queues a single rebuild, which
 * takes out the link's old rows and inserts new items where the first of them stood. Changes
 * inside an action need no rebuild, since an ActionItemLink follows each ordinary action.
 */
#include "menus/model/MenuItemLink.h"

#include "menus/model/ActionItemLink.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/model/RegistryAction.h"
#include "platform/Log.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

MenuItemLink::MenuItemLink(MenuModel *target, QMenu *menu)
    : QObject(target)
    , m_target(target)
    , m_menu(menu)
{
    if (!target || !menu) {
        LOG(4) << "A menu link needs" << (target ? "a menu" : "a model");
        return;
    }
    menu->installEventFilter(this);
    rebuild();
}

MenuItemLink::MenuItemLink(MenuBarItem *item, QMenu *menu)
    : MenuItemLink(item ? item->ensureMenuModel(false) : nullptr, menu)
{
}

MenuItemLink::~MenuItemLink() = default;

bool MenuItemLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu.data() && (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved))
        scheduleRebuild();
    return QObject::eventFilter(watched, event);
}

void MenuItemLink::scheduleRebuild()
{
    // A menu that is being filled changes many times in a row; the rows
    // follow once.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(this, &MenuItemLink::rebuild, Qt::QueuedConnection);
}

void MenuItemLink::rebuild()
{
    // Cleared first, so a change that arrives during the rebuild can queue another one.
    m_rebuildPending = false;
    if (!m_target || !m_menu)
        return;
    // Example: with rows X, a, b, Y and a and b from this link, row drops from 4 to 1, both go,
    // and the new items start at 1, between X and Y.
    int row = m_target->count();
    for (const QPointer<MenuBarItem> &item : qAsConst(m_items)) {
        const int at = item ? m_target->indexOf(item) : -1;
        if (at >= 0) {
            row = qMin(row, at);
            m_target->removeAt(at);
        }
    }
    row = qMin(row, m_target->count());
    m_items.clear();
    const QList<QAction *> actions = m_menu->actions();
    for (QAction *action : actions) {
        MenuBarItem *item = m_target->createItem(action->text());
        if (action->isSeparator()) {
            item->setSeparator(true);
        } else {
            new ActionItemLink(item, action);
            if (auto *registryAction = qobject_cast<RegistryAction *>(action))
                item->setUserData(registryAction->id());
            if (QMenu *submenu = action->menu())
                item->setMenuModel(MenuModel::fromActions(submenu, item));
        }
        m_target->insertItem(item, row++);
        m_items.append(item);
    }
}
