#pragma once

#include <QObject>

#include <functional>

// Holds one callback without arguments and runs it when asked. Windows keep
// such objects in their shortcut map and ask them by a queued invocation of
// invokeStoredCallback, so the callback runs after the key event has been
// delivered; menus and boxes connect signals to the slot.
class CallbackObject : public QObject
{
    Q_OBJECT

public:
    // Every creator passes a callback; an empty one is logged when it is run.
    CallbackObject(std::function<void()> callback, QObject *parent);
    ~CallbackObject() override;

    Q_INVOKABLE void invokeStoredCallback();

private:
    std::function<void()> m_callback;
};
