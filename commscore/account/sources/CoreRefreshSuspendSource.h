#pragma once

// Whether the account's background refreshes (voice mails and the like) are
// suspended for now, for instance while the provider is under maintenance.

#include <QObject>

class CoreRefreshSuspendSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool suspended READ suspended NOTIFY suspendedChanged)

public:
    explicit CoreRefreshSuspendSource(QObject *parent = nullptr);
    ~CoreRefreshSuspendSource() override;

    bool suspended() const { return m_suspended; }
    // Control API; suspendedChanged follows a change.
    void setSuspended(bool suspended);

signals:
    void suspendedChanged(bool suspended);

private:
    bool m_suspended = false;
};
