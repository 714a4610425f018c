#pragma once

// The account's first state part: its telephone line, ready once the line is
// registered with the provider. Commands that name an action wait for it.

#include "commscore/account/CoreStatePart.h"

class CoreAccount;

class CoreLineState : public CoreStatePart
{
    Q_OBJECT

public:
    explicit CoreLineState(QObject *parent = nullptr);
    ~CoreLineState() override;

    // The account's part, made on first use as a child of the account.
    static CoreLineState *forAccount(CoreAccount *account);
};
