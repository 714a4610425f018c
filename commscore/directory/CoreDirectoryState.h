#pragma once

// The account's second state part: its directory service. Once it is ready
// the core's directory lookup (CoreDirectoryLookup) is running; commands
// that name a target or a detail wait for it.

#include "commscore/account/CoreStatePart.h"

class CoreAccount;

class CoreDirectoryState : public CoreStatePart
{
    Q_OBJECT

public:
    explicit CoreDirectoryState(QObject *parent = nullptr);
    ~CoreDirectoryState() override;

    // The account's part, made on first use as a child of the account.
    static CoreDirectoryState *forAccount(CoreAccount *account);
};
