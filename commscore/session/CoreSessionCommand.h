#pragma once

// One core action as a session context offers it for its session: whether
// it may run now (availabilityChanged follows every change) and run().
// Made and owned by its CoreSessionContext, which replaces it when the
// session's call comes or goes.

#include <QObject>

#include <functional>

class CoreSessionCommand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actionId READ actionId CONSTANT)
    Q_PROPERTY(bool available READ isAvailable NOTIFY availabilityChanged)

public:
    CoreSessionCommand(int actionId, std::function<void()> operation, QObject *parent);
    ~CoreSessionCommand() override;

    int actionId() const { return m_actionId; }
    bool isAvailable() const { return m_available; }
    // How often the command ran (for the control API).
    int runCount() const { return m_runs; }

    void setAvailable(bool available);

public slots:
    // Runs the action; nothing while the command is not available.
    void run(bool checked = false);

signals:
    void availabilityChanged(bool available);

private:
    const int m_actionId;
    const std::function<void()> m_operation;
    bool m_available = false;
    int m_runs = 0;
};
