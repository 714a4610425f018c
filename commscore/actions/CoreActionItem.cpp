/*
 * Answers for one action by asking its provider afresh each time, so availability is not cached in
 * the item.
 */
#include "commscore/actions/CoreActionItem.h"

#include "commscore/actions/CoreActionsProvider.h"
#include "platform/Log.h"

CoreActionItem::CoreActionItem(int actionId, CoreActionsProvider *provider)
    : QObject(provider)
    , m_actionId(actionId)
    , m_provider(provider)
{
}

CoreActionItem::~CoreActionItem() = default;

bool CoreActionItem::isEnabled() const
{
    // The pointer reads as null once the provider is destroyed, which the first test catches.
    return m_provider && m_provider->isActionEnabled(m_actionId) && m_provider->currentTarget();
}

void CoreActionItem::trigger()
{
    if (!isEnabled()) {
        LOG_CAT(2, "core") << "Action" << m_actionId << "cannot run now: not triggered";
        return;
    }
    m_provider->triggerActionWith(m_actionId, m_argument);
}
