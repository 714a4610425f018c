#pragma once

// One core action as a command binding offers it: its kind (a core action
// id), whether it may run now, and the objects it acts on. Made and owned by
// its CoreCommandBinding, which decides its enabled state and its targets.
//
// A command on what the user picked (a contact, a selection) runs the
// action as the user chose it, on that subject; it may also list the places
// it can go to (target values: a contact's numbers). A client that offers
// one entry per place connects each entry to trigger() and gives it its
// position in CoreMenuTarget's sense under the TargetPositionProperty of
// CoreMenuRow: the command reads it from the entry that sent the call.
//
// A command of an actions provider runs through that provider, which
// decides what the action acts on; once the provider is gone it runs no
// more.

#include "commscore/actions/CoreMenuTarget.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CoreActionsProvider;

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

    // The places the action can go to (a contact's numbers), in order.
    QList<CoreMenuTarget> targetValues() const { return m_targetValues; }
    // The object the user picked that the action runs on, or null.
    QObject *subject() const { return m_subject; }
    // Control API.
    void setTargetValues(const QList<CoreMenuTarget> &values);

signals:
    void enabledChanged(bool enabled);
    void targetsChanged();
    // The action ran (once per trigger, whatever the number of targets).
    void triggered();

private:
    friend class CoreCommandBinding;
    void setEnabled(bool enabled);
    void setTargets(const QList<QObject *> &targets);
    void setSubject(QObject *subject) { m_subject = subject; }
    // Null: the command runs on its subject or its targets.
    void setProvider(CoreActionsProvider *provider);
    // The position of the target value the sender stands for; -1 for none.
    int senderTargetPosition() const;

    const int m_id;
    bool m_enabled = false;
    QList<QPointer<QObject>> m_targets;
    QList<CoreMenuTarget> m_targetValues;
    QPointer<QObject> m_subject;
    QPointer<CoreActionsProvider> m_provider;
    bool m_viaProvider = false;
};
