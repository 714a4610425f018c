#pragma once

// One call service of the signed-in account (do not disturb, call
// forwarding, remote office, simultaneous ring ...), as the settings pages
// switch and edit it. The simulated provider offers no call services yet.

#include <QObject>

class CallService : public QObject
{
    Q_OBJECT

public:
    explicit CallService(QObject *parent = nullptr);
    ~CallService() override;
};
