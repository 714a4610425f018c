#pragma once

// How updates reach this machine, as the core knows it.

class CoreUpdatePolicy
{
public:
    // Updates are installed by the machine's administrator rather than by
    // the user (CoreUpdateControl::setManagedInstall; off by default).
    static bool isManagedInstall();
};
