#pragma once

// The core library's network object: whether the network can be used now.
// One per core process state (CommsCore::network); the simulated provider's
// network is available until CoreControl::setNetworkAvailable says otherwise.
// For the GUI thread.

#include <QObject>

class CoreNetwork : public QObject
{
    Q_OBJECT

public:
    explicit CoreNetwork(QObject *parent = nullptr);
    ~CoreNetwork() override;

    virtual bool isNetworkAvailable() const;

    // Used by the control API: a change emits networkAvailableChanged.
    void setNetworkAvailable(bool available);

signals:
    void networkAvailableChanged(bool available);

private:
    bool m_available = true;
};
