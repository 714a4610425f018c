#pragma once

// The client's add-in host over the core library's add-in side. The
// application makes it during start, routes page requests to it and starts it.

#include "CoreAddinHostBase.h"

class AddinHost : public CoreAddinHostBase
{
    Q_OBJECT

public:
    explicit AddinHost(QObject *parent = nullptr);
    ~AddinHost() override;

    // The model of the add-ins of a kind whose notices the client shows. The
    // core's add-in side loads no add-ins, so there is none: null.
    QObject *addinModel(bool notificationKind) const;

    // The signed-in account is gone: the add-ins let go of it.
    void detachAccount();

signals:
    // An add-in asks for the client's current window.
    void showMainWindowRequested(bool activate);
};
