#pragma once

// The account's checks of its media devices: the core announces a check of
// a device (the client may mark it handled) and clears it again. Whether a
// check found a problem is the core's global device monitor's answer.
// Owned by the account's error status.

#include <QObject>

class CoreDeviceMonitor
{
public:
    // The process's monitor; null while the core has no process state.
    static CoreDeviceMonitor *instance();
    // Whether a device of this computer has a problem.
    bool hasProblem() const;
    // Control API.
    static void setProblem(bool on);
};

class CoreDeviceCheckSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreDeviceCheckSource(QObject *parent = nullptr);
    ~CoreDeviceCheckSource() override;

    // Control API; answers whether a receiver marked the check handled.
    bool check(int device);
    void clear() { emit deviceCheckCleared(); }

signals:
    // Receivers run at once (same thread) and may set handled.
    void deviceChecked(int device, bool &handled);
    void deviceCheckCleared();
};
