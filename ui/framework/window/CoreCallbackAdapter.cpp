/*
 * Lets assigned functions answer the two refresh calls of a CoreMenuItem. Each call runs its own
 * callback if one is set and otherwise falls back to the base class; the callback replaces the
 * base behaviour rather than adding to it.
 */
#include "ui/framework/window/CoreCallbackAdapter.h"

CoreCallbackAdapter::CoreCallbackAdapter(QObject *contextObject, const QString &name, int kind)
    : CoreMenuItem(contextObject, name, kind)
{
}

CoreCallbackAdapter::CoreCallbackAdapter(QObject *contextObject, const QString &name, int kind,
                                         CoreMenuItem *parentItem)
    : CoreMenuItem(contextObject, name, kind, parentItem)
{
}

CoreCallbackAdapter::CoreCallbackAdapter(QObject *contextObject, const QString &name, int kind, QObject *parent)
    : CoreMenuItem(contextObject, name, kind)
{
    // A plain QObject parent is not passed to the base constructor but set afterwards.
    setParent(parent);
}

CoreCallbackAdapter::~CoreCallbackAdapter()
{
    // The item callback goes first, then the model's.
    m_itemCallback = nullptr;
    m_modelCallback = nullptr;
}

// Assigning an empty function brings the base class refresh back.
void CoreCallbackAdapter::assignModelCallback(std::function<void()> callback)
{
    m_modelCallback = std::move(callback);
}

void CoreCallbackAdapter::assignItemCallback(std::function<void()> callback)
{
    m_itemCallback = std::move(callback);
}

void CoreCallbackAdapter::modelRefresh()
{
    if (m_modelCallback)
        m_modelCallback();
    else
        CoreMenuItem::modelRefresh();
}

void CoreCallbackAdapter::itemRefresh()
{
    if (m_itemCallback)
        m_itemCallback();
    else
        CoreMenuItem::itemRefresh();
}
