#include "menus/model/ActionItemLink.h"

#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAction>

ActionItemLink::ActionItemLink(MenuBarItem *item, QAction *action)
    : QObject(item)
    , m_item(item)
    , m_action(action)
{
    if (!item) {
        LOG(4) << "No menu item to link to an action";
        return;
    }
    m_adoptShortcut = item->keySequence().isEmpty();
    if (!action) {
        LOG(4) << "No action to link the menu item" << item->itemId() << "to";
        return;
    }
    CHECKED_CONNECT(action, &QAction::changed, this, &ActionItemLink::onActionChanged);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, this, &ActionItemLink::onItemTriggered);
    syncFromAction();
}

ActionItemLink::~ActionItemLink() = default;

void ActionItemLink::onActionChanged()
{
    syncFromAction();
}

void ActionItemLink::onItemTriggered()
{
    // activate() toggles a checkable action and emits its triggered signal
    // once, exactly as choosing the native entry does. It does not ask
    // whether the action is enabled (menus and shortcuts do), so ask here.
    if (m_action && m_action->isEnabled()) {
        m_action->activate(QAction::Trigger);
        return;
    }
    // The item toggled its check on the way here; a refused action did not.
    if (m_action && m_item)
        m_item->setChecked(m_action->isChecked());
}

void ActionItemLink::syncFromAction()
{
    if (!m_item || !m_action) {
        LOG(4) << "Menu item link without item or action";
        return;
    }
    m_item->setSeparator(m_action->isSeparator());
    m_item->setCheckable(m_action->isCheckable());
    m_item->setChecked(m_action->isChecked());
    if (!m_action->text().isEmpty())
        m_item->setText(m_action->text());
    if (m_adoptShortcut)
        m_item->setKeySequence(m_action->shortcut());
    // Votes, not settings: other voters on the item (a service that is
    // down, the model's separator rule) still count.
    ActionStateBinder *binder = m_item->stateBinder();
    binder->setFirstKindVote(m_action->isEnabled(), m_action);
    binder->setSecondKindVote(m_action->isVisible(), m_action);
}
