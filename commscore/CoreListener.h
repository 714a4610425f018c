#pragma once

// Base of the objects that hear the core library's process events.
//
// Register a listener with CommsCore::registerCoreListener. The core calls
// onCoreEvent on the GUI thread, synchronously, while the listener is
// registered. A listener unregisters itself when it is destroyed, so it may
// be deleted at any time.

class QString;

class CoreListener
{
public:
    enum Event {
        StartBegun = 1,              // detail: the start kind
        PrimaryInstance = 2,         // detail: empty
        LogConfigurationReloaded = 3, // detail: empty
        UiShutdown = 4,              // detail: empty
        ClientShutdown = 5,          // detail: empty
        SettingsNotSaved = 6         // detail: the settings folder (a stored setting could not be written)
    };

    CoreListener() = default;
    virtual ~CoreListener();

    CoreListener(const CoreListener &) = delete;
    CoreListener &operator=(const CoreListener &) = delete;

    virtual void onCoreEvent(int event, const QString &detail);
};
