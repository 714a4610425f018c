#pragma once

// The signed-in account's activation part: it holds what the account's
// activation (licences, devices) needs while the account is signed in and
// lets go of it when the core session gives the account back.

#include <QObject>

class CoreActivationPart : public QObject
{
    Q_OBJECT

public:
    explicit CoreActivationPart(QObject *parent = nullptr);
    ~CoreActivationPart() override;

    bool isReleased() const { return m_released; }

public slots:
    void releaseAccount();

private:
    bool m_released = false;
};
