#pragma once

// The client's account helper: the core library's helper base, made once
// per run and handed to each signed-in account. Its call requests reach the
// main window controller (connected by the standard application).

#include "commscore/account/CoreAccountHelper.h"

class AccountHelper : public CoreAccountHelper
{
    Q_OBJECT

public:
    explicit AccountHelper(QObject *application);
    ~AccountHelper() override;
};
