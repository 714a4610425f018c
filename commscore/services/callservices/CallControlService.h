#pragma once

// The account's call-control mode as the provider keeps it: mode 1 (calls
// are controlled from this computer), mode 2 (from the phone at the number
// the user gives) or 0 (neither), and the number of mode 2. A change the
// client asks for is taken at once and announced (modeChanged,
// numberChanged) only when the value really changes; the other side's
// changes (control API) are announced the same way. Made by the account on
// first use (CoreAccount::callControlService); GUI thread.

#include <QObject>
#include <QString>

class CoreAccount;

class CallControlService : public QObject
{
    Q_OBJECT

public:
    enum Mode { NoMode = 0, ComputerMode = 1, NumberMode = 2 };
    Q_ENUM(Mode)

    ~CallControlService() override;

    int mode() const { return m_mode; }
    QString number() const { return m_number; }

public slots:
    // A mode outside 0 to 2 is refused (logged) and changes nothing.
    void setMode(int mode);
    void setNumber(const QString &number);

signals:
    void modeChanged();
    void numberChanged(const QString &number);

public:
    // The simulated provider (control API and tests): the other side changes
    // the mode or the number; the state the demo account starts with; how
    // many changes the client asked for since.
    bool setProviderMode(int mode);
    void setProviderNumber(const QString &number);
    void resetProvider();
    int requestCount() const { return m_requests; }

private:
    // Made by the account (CoreAccount::callControlService).
    friend class CoreAccount;
    explicit CallControlService(CoreAccount *account);

    bool apply(int mode);
    void applyNumber(const QString &number);

    int m_mode = ComputerMode;
    QString m_number;
    int m_requests = 0;
};
