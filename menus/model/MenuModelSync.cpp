#include "menus/model/MenuModelSync.h"

#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAction>
#include <QMenu>

MenuModelSync::MenuModelSync(MenuModel *model, QMenu *menu, int windowContextMask)
    : QObject(model)
    , m_windowContextMask(windowContextMask)
    , m_target(menu)
{
    if (!model || !menu) {
        LOG(4) << "Menu mirror without" << (model ? "menu" : "model");
        return;
    }
    CHECKED_CONNECT(menu, &QObject::destroyed, this, &MenuModelSync::onTargetDestroyed);
    registerModel(model, menu);
    addRows(model, menu, 0, model->rowCount() - 1);
}

MenuModelSync::MenuModelSync(MenuBarItem *item, QMenu *menu, int windowContextMask)
    : MenuModelSync(item ? item->ensureMenuModel(true) : nullptr, menu, windowContextMask)
{
}

MenuModelSync::~MenuModelSync() = default;

QAction *MenuModelSync::actionFor(const MenuBarItem *item) const
{
    return m_itemActions.value(item, nullptr);
}

void MenuModelSync::registerModel(MenuModel *model, QMenu *menu)
{
    m_modelMenus.insert(model, menu);
    CHECKED_CONNECT(model, &MenuModel::rowsInserted, this, &MenuModelSync::onRowsInserted);
    CHECKED_CONNECT(model, &MenuModel::rowsAboutToBeRemoved, this,
                    &MenuModelSync::onRowsAboutToBeRemoved);
    CHECKED_CONNECT(model, &MenuModel::modelAboutToBeReset, this,
                    &MenuModelSync::onModelAboutToBeReset);
}

void MenuModelSync::addRows(MenuModel *model, QMenu *menu, int first, int last)
{
    if (!model || !menu) {
        LOG(4) << "No model or menu to mirror rows into";
        return;
    }
    for (int row = first; row <= last; ++row) {
        MenuBarItem *item = model->itemAt(row);
        if (!item)
            continue;
        auto *action = new QAction(menu);
        bindItem(item, action);
        // Before the entry of the row that follows, so rows inserted in the
        // middle of the model land in the middle of the menu.
        QAction *before = actionFor(model->itemAt(row + 1));
        if (before && menu->actions().contains(before))
            menu->insertAction(before, action);
        else
            menu->addAction(action);
        if (MenuModel *child = item->menuModel())
            createSubmenu(child, action);
    }
}

void MenuModelSync::createSubmenu(MenuModel *model, QAction *action)
{
    auto *parentWidget = qobject_cast<QWidget *>(action->parent());
    if (!parentWidget)
        LOG(4) << "Submenu without a parent widget";
    QMenu *submenu = action->menu();
    if (!submenu) {
        submenu = new QMenu(parentWidget);
        action->setMenu(submenu);
    }
    registerModel(model, submenu);
    addRows(model, submenu, 0, model->rowCount() - 1);
}

void MenuModelSync::bindItem(MenuBarItem *item, QAction *action)
{
    m_itemActions.insert(item, action);
    action->setSeparator(item->isSeparator());
    action->setCheckable(item->isCheckable());
    // Choosing the native entry behaves like choosing the QML one.
    CHECKED_CONNECT(action, &QAction::triggered, item, &MenuBarItem::deferredTrigger);

    auto applyState = [item, action]() {
        action->setText(item->text());
        action->setCheckable(item->isCheckable());
        action->setChecked(item->isChecked());
        // A hidden action is disabled as well; the item's flag is what counts.
        action->setVisible(item->isVisible());
        action->setEnabled(item->isEnabled());
    };
    applyState();
    CHECKED_CONNECT(item, &MenuBarItem::textChanged, action, applyState);
    CHECKED_CONNECT(item, &MenuBarItem::isSeparatorChanged, action,
                    [item, action]() { action->setSeparator(item->isSeparator()); });
    CHECKED_CONNECT(item, &MenuBarItem::enabledChanged, action, applyState);
    CHECKED_CONNECT(item, &MenuBarItem::visibleChanged, action, applyState);
    CHECKED_CONNECT(item, &MenuBarItem::checkableChanged, action, applyState);
    CHECKED_CONNECT(item, &MenuBarItem::checkedChanged, action, applyState);

    if (item->windowContext() & m_windowContextMask) {
        auto applyShortcut = [item, action]() { action->setShortcut(item->keySequence()); };
        applyShortcut();
        CHECKED_CONNECT(item, &MenuBarItem::keySequenceChanged, action, applyShortcut);
    }
}

void MenuModelSync::forgetItem(MenuBarItem *item)
{
    if (!item) {
        LOG(4) << "No menu item to forget";
        return;
    }
    if (QAction *action = m_itemActions.take(item)) {
        // Gone from the menu and its shortcuts at once, deleted later.
        action->setShortcut(QKeySequence());
        const QList<QWidget *> widgets = action->associatedWidgets();
        for (QWidget *widget : widgets)
            widget->removeAction(action);
        action->deleteLater();
    } else {
        LOG(4) << "Menu item without a native entry:" << item->itemId();
    }
    if (MenuModel *child = item->menuModel())
        forgetModel(child, true);
}

void MenuModelSync::forgetModel(MenuModel *model, bool deleteMenu)
{
    if (!model) {
        LOG(4) << "No menu model to forget";
        return;
    }
    const QList<MenuBarItem *> items = model->itemList();
    for (MenuBarItem *item : items)
        forgetItem(item);
    if (!deleteMenu)
        return;
    disconnect(model, nullptr, this, nullptr);
    const QPointer<QMenu> menu = m_modelMenus.take(model);
    if (menu)
        menu->deleteLater();
}

void MenuModelSync::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    auto *model = qobject_cast<MenuModel *>(sender());
    addRows(model, m_modelMenus.value(model), first, last);
}

void MenuModelSync::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    auto *model = qobject_cast<MenuModel *>(sender());
    QMenu *menu = m_modelMenus.value(model);
    if (!model || !menu) {
        LOG(4) << "Rows removed from a model that is not mirrored";
        return;
    }
    for (int row = first; row <= last; ++row) {
        MenuBarItem *item = model->itemAt(row);
        if (QAction *action = actionFor(item))
            menu->removeAction(action);
        forgetItem(item);
    }
}

void MenuModelSync::onModelAboutToBeReset()
{
    auto *model = qobject_cast<MenuModel *>(sender());
    if (!model) {
        LOG(4) << "Reset from an object that is not a menu model";
        return;
    }
    // The menu stays; the inserts that follow fill it again.
    forgetModel(model, false);
}

void MenuModelSync::onTargetDestroyed()
{
    m_target.clear();
    m_itemActions.clear();
    m_modelMenus.clear();
    deleteLater();
}
