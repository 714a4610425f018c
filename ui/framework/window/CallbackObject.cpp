/*
 * Stores a callable and runs it on each invocation; an empty one is logged instead, as calling it
 * would throw std::bad_function_call.
 */
#include "ui/framework/window/CallbackObject.h"

#include "platform/Log.h"

CallbackObject::CallbackObject(std::function<void()> callback, QObject *parent)
    : QObject(parent)
    , m_callback(std::move(callback))
{
}

CallbackObject::~CallbackObject() = default;

void CallbackObject::invokeStoredCallback()
{
    if (!m_callback) {
        LOG(4) << "Callback object without a callback";
        return;
    }
    m_callback();
}
