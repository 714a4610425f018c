#pragma once

// The account's call-log service: whether the provider keeps the enhanced
// call logs for the account (the main window asks it; off until the control
// API switches it on). Owned by the account (CoreAccount::callLogService).

#include <QObject>

class CoreCallLogService : public QObject
{
    Q_OBJECT

public:
    explicit CoreCallLogService(QObject *parent = nullptr);
    ~CoreCallLogService() override;

    bool isEnabled() const { return m_enabled; }
    // Control API.
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = false;
};
