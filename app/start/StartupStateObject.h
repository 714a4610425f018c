#pragma once

#include "app/start/StartupStateBase.h"

// Turns the core library's start-up notifications into at most one
// changed(true) per event-loop turn, however many arrive in that turn.
class StartupStateObject : public StartupStateBase
{
    Q_OBJECT

public:
    explicit StartupStateObject(QObject *parent = nullptr);
    ~StartupStateObject() override;

signals:
    // Delivered queued to flush.
    void flushRequested();

public slots:
    void onSecondaryEvent() override;
    void onCoreEvent() override;
    void flush();

private:
    bool m_pending = true;
};

// The start routine's factory; parent is the application.
StartupStateObject *createStartupStateObject(QObject *parent);
