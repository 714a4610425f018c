/*
 * Mirrors a menu model with its submenus into a native menu or menu bar. m_itemActions maps an
 * item to its native action and m_modelMenus a model to its native menu; the slots use sender()
 * and these maps to find what a change concerns. New rows go through addRows, which binds each
 * item to an action and has createSubmenu do the same for a child model. forgetItem and
 * forgetModel undo this in the same recursive way. Row removals and resets have to be handled
 * before the model changes, while its items can still be read by row.
 */
#include "menus/model/MenuModelSync.h"

#include "commscore/CorePropertyWatcher.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The item properties a native entry shows, each under the same name on the
// item and on the action, with the type it is read as.
const struct
{
    const char *name;
    int type;
} forwardedProperties[] = {
    {"text", QMetaType::QString},
    {"checked", QMetaType::Bool},
    {"visible", QMetaType::Bool},
    {"enabled", QMetaType::Bool},
};

} // namespace

MenuModelSync::MenuModelSync(MenuModel *model, QObject *target, int windowContextMask)
    : QObject(model)
    , m_windowContextMask(windowContextMask)
    , m_target(target)
{
    if (!model || !target) {
        LOG(4) << "Menu mirror without" << (model ? "target" : "model");
        return;
    }
    CHECKED_CONNECT(target, &QObject::destroyed, this, &MenuModelSync::onTargetDestroyed);
    if (auto *menu = qobject_cast<QMenu *>(target)) {
        registerModel(model, menu);
    } else if (qobject_cast<QMenuBar *>(target)) {
        // The top model is not registered for a menu bar, so the bar gets its entries once, from
        // the rows present now; changes in the submenus below are followed.
        m_menuBarTarget = true;
    } else {
        LOG(4) << "A menu model can be mirrored into a menu or a menu bar, not a"
               << target->metaObject()->className();
        return;
    }
    // An empty model gives -1 as the last row, and the loop in addRows does not run.
    addRows(model, target, 0, model->rowCount() - 1);
}

MenuModelSync::MenuModelSync(MenuBarItem *item, QMenu *menu, int windowContextMask)
    : MenuModelSync(item ? item->ensureMenuModel(true) : nullptr, menu, windowContextMask)
{
    // The item is bound to the menu's own action, so its text, visibility and enabled state reach
    // the entry wherever the menu hangs, and a replaced child model is noticed as well.
    if (item && menu) {
        bindItem(item, menu->menuAction());
        CHECKED_CONNECT(item, &MenuBarItem::menuModelAboutToChange, this, &MenuModelSync::onItemMenuModelChanging);
    }
}

MenuModelSync::~MenuModelSync()
{
    if (!m_target && !m_itemActions.isEmpty())
        LOG(4) << "Menu mirror ends with" << m_itemActions.size() << "native entries but no menu";
    if (m_menuBarTarget) {
        // The menu bar may outlive the mirror: its entries must not answer
        // keys for items that are gone.
        for (const QPointer<QAction> &action : qAsConst(m_itemActions)) {
            if (!action) {
                LOG(4) << "A native entry of the menu bar is already gone";
                continue;
            }
            action->setShortcut(QKeySequence());
            // The menus the mirror made for the bar go with it.
            if (auto *menu = action->menu()) {
                if (menu->parent() == m_target)
                    menu->deleteLater();
            }
        }
    }
}

QAction *MenuModelSync::actionFor(const MenuBarItem *item) const
{
    // A null or unmirrored item gives null; addRows relies on this for the row after the last.
    return m_itemActions.value(item);
}

QMenu *MenuModelSync::menuFor(MenuModel *model) const
{
    return m_modelMenus.value(model);
}

void MenuModelSync::registerModel(MenuModel *model, QMenu *menu)
{
    m_modelMenus.insert(model, menu);
    CHECKED_CONNECT(model, &MenuModel::rowsInserted, this, &MenuModelSync::onRowsInserted);
    CHECKED_CONNECT(model, &MenuModel::rowsAboutToBeRemoved, this, &MenuModelSync::onRowsAboutToBeRemoved);
    CHECKED_CONNECT(model, &MenuModel::rowsMoved, this, &MenuModelSync::onRowsMoved);
    CHECKED_CONNECT(model, &MenuModel::modelAboutToBeReset, this, &MenuModelSync::onModelAboutToBeReset);
}

void MenuModelSync::addRows(MenuModel *model, QObject *target, int first, int last)
{
    if (!model || !target) {
        LOG(4) << "No model or menu to mirror rows into";
        return;
    }
    for (int row = first; row <= last; ++row) {
        MenuBarItem *item = model->itemAt(row);
        if (!item)
            continue;
        // Unique: an item may stand in a model twice; the refusal of the
        // second connection is expected.
        connect(item, &MenuBarItem::menuModelAboutToChange, this, &MenuModelSync::onItemMenuModelChanging,
                Qt::UniqueConnection);
        QAction *action = nullptr;
        if (auto *bar = qobject_cast<QMenuBar *>(target)) {
            if (!item->menuModel())
                LOG(4) << "Top-level menu-bar entry" << item->itemId() << "is not a submenu";
            // A child of the bar, which is what the destructor checks before it deletes the menu.
            auto *menu = new QMenu(bar);
            bar->addMenu(menu);
            action = menu->menuAction();
            bindItem(item, action);
        } else if (auto *menu = qobject_cast<QMenu *>(target)) {
            action = new QAction(menu);
            bindItem(item, action);
            // Before the entry of the row that follows, so rows inserted in
            // the middle of the model land in the middle of the menu.
            QAction *before = actionFor(model->itemAt(row + 1));
            // With rows A, C and B inserted at 1, the next row is C, whose action exists, so B
            // goes before it. In a first fill the next row has no action yet and each entry goes
            // to the end. An insert in the middle has to come one row at a time, as insertItem
            // does it.
            if (before && menu->actions().contains(before))
                menu->insertAction(before, action);
            else
                menu->addAction(action);
        }
        if (MenuModel *child = item->menuModel())
            createSubmenu(child, action);
    }
}

void MenuModelSync::createSubmenu(MenuModel *model, QAction *action)
{
    if (!model || !action)
        return;
    auto *parentWidget = qobject_cast<QWidget *>(action->parent());
    if (!parentWidget)
        LOG(4) << "Submenu without a parent widget";
    // A menu-bar entry brings its own menu along; an entry inside a menu gets one here, with the
    // menu that holds the entry as parent.
    QMenu *submenu = action->menu();
    if (!submenu) {
        submenu = new QMenu(parentWidget);
        action->setMenu(submenu);
    }
    // The submenu opens only while its entry is enabled.
    auto *watcher = new CorePropertyWatcher(action, QByteArrayLiteral("enabled"), QMetaType::Bool, submenu);
    new CorePropertyApplier(submenu, QByteArrayLiteral("enabled"), watcher);
    registerModel(model, submenu);
    addRows(model, submenu, 0, model->rowCount() - 1);
}

void MenuModelSync::bindItem(MenuBarItem *item, QAction *action)
{
    if (!item || !action) {
        LOG(4) << "No menu item or native entry to bind";
        return;
    }
    m_itemActions.insert(item, action);
    action->setSeparator(item->isSeparator());
    action->setCheckable(item->isCheckable());
    // Choosing the native entry behaves like choosing the QML one.
    CHECKED_CONNECT(action, &QAction::triggered, item, &MenuBarItem::deferredTrigger);
    CHECKED_CONNECT(item, &MenuBarItem::isSeparatorChanged, action, &QAction::setSeparator);
    CHECKED_CONNECT(item, &MenuBarItem::checkableChanged, action, &QAction::setCheckable);

    // The forwarders live with the action: an entry that is forgotten takes
    // its bindings along.
    for (const auto &property : forwardedProperties) {
        auto *watcher = new CorePropertyWatcher(item, property.name, property.type, action);
        new CorePropertyApplier(action, property.name, watcher);
    }
    // Showing a native action enables it as well: the item's flag is what
    // counts.
    const QPointer<QAction> guarded(action);
    CHECKED_CONNECT(item, &MenuBarItem::visibleChanged, action, [item, guarded] {
        if (guarded)
            guarded->setEnabled(item->isEnabled());
    });
    // The same correction for the state at binding time, after the forwarders above have been set
    // up.
    action->setEnabled(item->isEnabled());

    // Only items meant for this kind of window get a native shortcut. With context 6 and mask 4
    // the result is 4 and the keys are bound; with mask 16 it is 0 and they are not. Context -1,
    // from models built of native actions, matches any mask but 0.
    if (item->windowContext() & m_windowContextMask) {
        auto applyShortcut = [item, action] { action->setShortcut(item->keySequence()); };
        applyShortcut();
        CHECKED_CONNECT(item, &MenuBarItem::keySequenceChanged, action, applyShortcut);
    }
    // The source is a path inside the Qt resources, so icons/a.png becomes :/icons/a.png. When an
    // item loses its icon, the last one stays.
    auto applyIcon = [item, action] {
        // An item without an icon leaves the action's own.
        if (!item->iconSource().isEmpty())
            action->setIcon(QIcon(QStringLiteral(":/%1").arg(item->iconSource())));
    };
    applyIcon();
    CHECKED_CONNECT(item, &MenuBarItem::iconSourceChanged, action, applyIcon);
    // Comes last, because the standard keys for settings and help must replace the item's own
    // sequence set above. An item of unset kind is left out and keeps the action's default role.
    if (item->kind() != MenuBarItem::UnsetKind)
        applyActionRole(item, action);
}

void MenuModelSync::applyActionRole(const MenuBarItem *item, QAction *action)
{
    if (!item || !action) {
        LOG(4) << "No menu item or native entry to give a menu role";
        return;
    }
    // By default Qt guesses a role from the text and may move the entry into the application menu
    // on macOS. Roles are switched off first, and the cases below grant them one by one.
    action->setMenuRole(QAction::NoRole);
    const int id = item->itemId();
    switch (MenuDefinitionNode::Kind(item->kind())) {
    case MenuDefinitionNode::Kind::RegistryAction:
        switch (id) {
        case ActionRegistry::ActionAbout:
            action->setMenuRole(QAction::AboutRole);
            break;
        case ActionRegistry::ActionSettings:
            action->setMenuRole(QAction::PreferencesRole);
            action->setShortcut(QKeySequence(QKeySequence::Preferences));
            action->setShortcutContext(Qt::ApplicationShortcut);
            break;
        case ActionRegistry::ActionOptionFirstValue:
        case ActionRegistry::ActionOptionSecondValue:
        case ActionRegistry::ActionShowOfflineContacts:
        case ActionRegistry::ActionShowProfilePictures:
            // These entries are toggles whatever the item says, so this overrides the flag copied
            // in bindItem.
            action->setCheckable(true);
            break;
        case ActionRegistry::ActionHelp:
            action->setShortcut(QKeySequence(QKeySequence::HelpContents));
            // Narrows the key from the default, the whole window, to the widget that holds the
            // entry.
            action->setShortcutContext(Qt::WidgetShortcut);
            break;
        case ActionRegistry::ActionWebPortal:
            action->setMenuRole(QAction::ApplicationSpecificRole);
            break;
        default:
            break;
        }
        return;
    case MenuDefinitionNode::Kind::Command:
        // The two ranges below rely on the order of the ids in MenuBarActionId: an id added
        // between ESignIn and EEditServerAddress, or between ECut and ESelectAll, takes the role
        // of its range.
        if (id == MenuBarActionId::EExit) {
            action->setMenuRole(QAction::QuitRole);
            action->setShortcutContext(Qt::WidgetShortcut);
        } else if (id == MenuBarActionId::ESignOut) {
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setMenuRole(QAction::ApplicationSpecificRole);
        } else if ((id >= MenuBarActionId::ESignIn && id <= MenuBarActionId::EEditServerAddress)
                   || id == MenuBarActionId::EOpenRoom) {
            action->setMenuRole(QAction::ApplicationSpecificRole);
        } else if (id >= MenuBarActionId::ECut && id <= MenuBarActionId::ESelectAll) {
            action->setMenuRole(QAction::TextHeuristicRole);
        }
        return;
    case MenuDefinitionNode::Kind::DynamicList:
    case MenuDefinitionNode::Kind::IncludedSet:
        LOG(4) << "A menu entry of kind" << item->kind() << "reached a native menu";
        LOG(4) << "Lists and included sets are filled in place and have no native entry of their own";
        return;
    default:
        return;
    }
}

void MenuModelSync::forgetItem(MenuBarItem *item)
{
    if (!item) {
        LOG(4) << "No menu item to forget";
        return;
    }
    if (m_itemActions.contains(item)) {
        const QPointer<QAction> action = m_itemActions.take(item);
        if (action) {
            // Gone from the menu and its shortcuts at once, deleted later.
            disconnect(item, nullptr, action, nullptr);
            action->setShortcut(QKeySequence());
            // An action can sit in several widgets, and each would go on showing it until the
            // delayed delete.
            const QList<QWidget *> widgets = action->associatedWidgets();
            for (QWidget *widget : widgets)
                widget->removeAction(action);
            action->deleteLater();
        }
    } else {
        LOG(4) << "Menu item without a native entry:" << item->itemId();
    }
    // The item's submenu goes the same way, level by level, down to its deepest entries.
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
    // With the menu kept, the model stays registered and connected, so rows inserted after a reset
    // land in the same menu.
    if (!deleteMenu)
        return;
    disconnect(model, nullptr, this, nullptr);
    if (!m_modelMenus.contains(model)) {
        LOG(4) << "Menu model without a native menu";
        return;
    }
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

void MenuModelSync::onRowsMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination,
                                int row)
{
    Q_UNUSED(parent)
    Q_UNUSED(destination)
    auto *model = qobject_cast<MenuModel *>(sender());
    QMenu *menu = m_modelMenus.value(model);
    if (!model || !menu) {
        LOG(4) << "Rows moved in a model that is not mirrored";
        return;
    }
    // The row numbers count the menu's entries before the move.
    const QList<QAction *> before = menu->actions();
    QList<QAction *> moving;
    for (int i = start; i <= end && i < before.size(); ++i)
        moving.append(before.at(i));
    // Example: moving B in A, B, C, D behind C arrives as start 1 and row 3. The anchor is D, and
    // inserting before it gives A, C, B, D. A row past the last entry gives a null anchor, which
    // appends. This needs the menu's entries to match the model's rows one to one.
    QAction *anchor = row < before.size() ? before.at(row) : nullptr;
    for (QAction *action : qAsConst(moving))
        menu->removeAction(action);
    for (QAction *action : qAsConst(moving))
        menu->insertAction(anchor, action);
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

void MenuModelSync::onItemMenuModelChanging(MenuModel *oldModel, MenuModel *newModel)
{
    auto *item = qobject_cast<MenuBarItem *>(sender());
    QAction *action = actionFor(item);
    if (!action) {
        LOG(4) << "Submenu change of an item without a native entry";
        return;
    }
    QMenu *menu = action->menu();
    // A menu's own entry (a menu-bar entry, the mirrored menu itself) is the
    // menu's child; a submenu hangs on an entry of its parent menu.
    if (menu && action->parent() == menu) {
        // A menu of its own (a menu-bar entry, the mirrored menu itself):
        // the menu stays and shows the new model.
        if (oldModel)
            forgetModel(oldModel, false);
        // forgetModel keeps the connections and the mapping when the menu stays, so both are
        // removed here; otherwise later rows of the old model would still land in this menu.
        if (oldModel)
            disconnect(oldModel, nullptr, this, nullptr);
        m_modelMenus.remove(oldModel);
        if (newModel) {
            registerModel(newModel, menu);
            addRows(newModel, menu, 0, newModel->rowCount() - 1);
        }
        return;
    }
    // Detached first, so that createSubmenu finds no menu on the action and makes a new one; the
    // old menu is deleted later through forgetModel.
    action->setMenu(nullptr);
    if (oldModel)
        forgetModel(oldModel, true);
    if (newModel)
        createSubmenu(newModel, action);
}

void MenuModelSync::onTargetDestroyed()
{
    // The native entries go with the target, so nothing is left to undo. Empty maps also keep the
    // destructor from logging or touching entries, and the mirror deletes itself once control is
    // back in the event loop.
    m_target.clear();
    m_itemActions.clear();
    m_modelMenus.clear();
    deleteLater();
}
