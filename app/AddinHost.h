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
};
