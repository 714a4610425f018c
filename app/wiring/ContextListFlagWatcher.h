#pragma once

// The watcher the central wiring makes for a signed-in account of kind 1:
// whenever a contact of the account's list turns its watched flag on, the
// account's alert resource runs, as long as stored setting 73 allows it.

#include "app/wiring/ResourceFlagWatcher.h"

class ContextListFlagWatcher : public ResourceFlagWatcher
{
    Q_OBJECT

public:
    static constexpr int AlertSetting = 73;
    static constexpr int WatchedRole = 320;

    explicit ContextListFlagWatcher(CoreAccount *account, QObject *parent = nullptr);
    ~ContextListFlagWatcher() override;

    static QString resourceNameText();

protected:
    // Acts when a flag turns on; a removed row is never acted on.
    bool acceptChange(bool newValue) override;
};
