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

    // The call mode the client chose last (0 until told).
    int callMode() const { return m_callMode; }

public slots:
    void execute(const QString &command);
    void setCallMode(int mode) { m_callMode = mode; }

signals:
    void finished();
    void numberRequested(const QString &number);

private:
    QStringList m_executed;
    int m_callMode = 0;
};
