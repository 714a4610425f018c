#pragma once

// The core library's source of start-up notifications: it reports each step
// of its own start (and of every later state change the client must follow)
// with startupEvent, and a second, rarer kind of change with secondaryEvent.
// The notifications may be raised from any thread; the object lives on the
// thread that first asked for it (the GUI thread).

#include <QObject>

class CoreStartupEvents : public QObject
{
    Q_OBJECT

public:
    ~CoreStartupEvents() override;

    // The process-wide object, made on first use (again after the
    // application object that owned the previous one is gone).
    static CoreStartupEvents *instance();

    // Raised by the core (and by the control API for tests and the demo).
    void notifyStartupEvent();
    void notifySecondaryEvent();

signals:
    void startupEvent();
    void secondaryEvent();

private:
    CoreStartupEvents();
};
