#pragma once

// A list flag watcher that activates a core resource (bound to a stored
// setting of the account) for each accepted change.

#include "app/wiring/CoreListFlagWatcher.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

class ResourceFlagWatcher : public CoreListFlagWatcher
{
    Q_OBJECT

public:
    ResourceFlagWatcher(CoreAccount *account, int storedSettingKey, const QString &resourceName,
                        int flagRole, QObject *parent = nullptr);
    ~ResourceFlagWatcher() override;

    CoreResourceHandleA &resource() { return m_resource; }

protected:
    void handleChange(CoreHandle item) override;

    // Records the rows present now; rows already set count as changes, and
    // an activation they cause runs with the resource's flag value 0.
    // Concrete watchers call it at the end of their constructor, once their
    // own acceptChange is in place.
    void scanInitialRows();

private:
    CoreResourceHandleA m_resource;
};
