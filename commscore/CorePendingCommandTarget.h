#pragma once

// The account's executor of pending commands: telephone links a second start
// or a start argument handed over ("tel:", "callto:" and the client's own
// call links). A link that carries a number asks the client to show the dial
// pad with it (numberRequested); a link without one ends with finished(),
// after which the client tells the user that nothing could be done.

#include <QObject>
#include <QStringList>

class CoreAccount;

class CorePendingCommandTarget : public QObject
{
    Q_OBJECT

public:
    explicit CorePendingCommandTarget(QObject *parent = nullptr);
    ~CorePendingCommandTarget() override;

    // The account's target, made on first use as a child of the account.
    static CorePendingCommandTarget *forAccount(CoreAccount *account);

    // The commands the target took, oldest first (control API).
    QStringList executedCommands() const { return m_executed; }

public slots:
    void execute(const QString &command);

signals:
    void finished();
    void numberRequested(const QString &number);

private:
    QStringList m_executed;
};
