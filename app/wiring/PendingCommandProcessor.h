#pragma once

// Keeps the pending command (a telephone link a second start or a start
// argument handed over) until the signed-in account can take it, and hands
// it to the account's pending-command target.
//
// Without an account the command waits while the login object may still
// bring one (LoginHandler::stateTest4) and is dropped otherwise. The
// target's results come back as commandFinished (the client tells the user)
// and numberRequested (the dial pad shows the number); a target that takes
// several commands is connected once.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CoreAccount;
class LoginHandler;

class PendingCommandProcessor : public QObject
{
    Q_OBJECT

public:
    explicit PendingCommandProcessor(QObject *parent = nullptr);
    ~PendingCommandProcessor() override;

    QString pendingCommand() const { return m_pendingCommand; }
    void setPendingCommand(const QString &command) { m_pendingCommand = command; }
    // The target the last command was handed to (or the account offered).
    QObject *pendingCommandTarget() const { return m_target; }

    // Hands the pending command to the account's target. account and login
    // may be null.
    void process(CoreAccount *account, LoginHandler *login);

signals:
    void commandFinished();
    void numberRequested(const QString &number);

private:
    QString m_pendingCommand;
    QPointer<QObject> m_target;
    // Targets linked to this processor; compared by address only.
    QList<QObject *> m_connectedTargets;
};
