#include "menus/actions/UiAction.h"

#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"

UiAction::UiAction(const QString &text, QObject *parent)
    : QObject(parent)
    , m_text(text)
{
}

UiAction::UiAction(const QString &text, bool hub, CoreAccount *context, QObject *owner)
    : QObject(owner)
    , m_text(text)
    , m_hub(hub)
{
    Q_UNUSED(context)
}

UiAction::~UiAction() = default;

bool UiAction::isEnabled() const
{
    return true;
}

void UiAction::trigger()
{
    if (!isEnabled())
        return;
    ++m_triggerCount;
    const QUrl address(m_text.trimmed(), QUrl::StrictMode);
    if (isWebAddress(address)) {
        if (address != m_url) {
            m_url = address;
            emit urlChanged(m_url);
        }
        setState(UrlResolved);
    } else if (m_text.trimmed().isEmpty()) {
        // No address configured is the usual case, not a fault.
        LOG(1) << "The action has no address";
        setState(Triggered);
    } else {
        LOG(3) << "The action's address is not a web address; length" << m_text.size();
        setState(Triggered);
    }
}

void UiAction::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
