#pragma once

// The user's room where the provider runs it in its messaging service
// rather than as a room of the account: opening it hands the user's own
// item to the service's own client (a cross-launch, which the simulated
// provider records). Owned by the account (CoreAccount::alternateRoom).

#include <QObject>
#include <QPointer>

class CoreAccount;

class CoreAlternateRoom : public QObject
{
    Q_OBJECT

public:
    explicit CoreAlternateRoom(CoreAccount *account);
    ~CoreAlternateRoom() override;

    // How often the client opened the room, for the control API.
    int openCount() const { return m_openCount; }

public slots:
    void open();

private:
    QPointer<CoreAccount> m_account;
    int m_openCount = 0;
};
