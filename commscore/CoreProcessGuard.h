#pragma once

// The core library's process object: main makes it before anything else and
// destroys it last. It owns the core's process-wide state; destroying it
// drops that state (settings read into memory, control settings, listeners,
// the services object), and the next core call starts from a fresh default.
// One guard at a time; a second one replaces the first one's state (logged).

class CoreProcessState;

class CoreProcessGuard
{
public:
    CoreProcessGuard();
    ~CoreProcessGuard();

    CoreProcessGuard(const CoreProcessGuard &) = delete;
    CoreProcessGuard &operator=(const CoreProcessGuard &) = delete;

private:
    CoreProcessState *m_state;
};
