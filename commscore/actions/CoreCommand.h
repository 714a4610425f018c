#pragma once

// One core action as a command binding offers it: its kind (a core action
// id), whether it may run now, and the objects it acts on. Made and owned by
// its CoreCommandBinding, which decides its enabled state and its targets.

#include <QList>
#include <QObject>
#include <QPointer>

class CoreCommand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    CoreCommand(int id, QObject *parent);
    ~CoreCommand() override;

    int id() const { return m_id; }
    bool isEnabled() const { return m_enabled; }
    // The objects the action acts on; empty: it acts without one.
    QList<QObject *> targets() const;

    // Carries the action out on every target (once without a target when it
    // has none). A disabled command does nothing; the result says whether
    // the action ran.
    Q_INVOKABLE bool trigger();
    // Carries the action out on one of its targets only.
    Q_INVOKABLE bool triggerOn(QObject *target);

signals:
    void enabledChanged(bool enabled);
    void targetsChanged();
    // The action ran (once per trigger, whatever the number of targets).
    void triggered();

private:
    friend class CoreCommandBinding;
    void setEnabled(bool enabled);
    void setTargets(const QList<QObject *> &targets);

    const int m_id;
    bool m_enabled = false;
    QList<QPointer<QObject>> m_targets;
};
