#pragma once

// One row of a core menu model: a core action (CoreAction::Kind) on a core
// object, whether it may run now, and the targets it may go to. The client
// hands the row the widget actions that stand for it (registerAction); the
// row runs when one of them is triggered, on the target whose position the
// action carries in its TargetPositionProperty (the object itself without
// one). While the row may not run, its actions are disabled.
//
// Owned by its model; deleting a row (the model changing) leaves the
// client's actions in place, and triggering them then runs nothing.

#include "commscore/actions/CoreMenuTarget.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CoreMenuRow : public QObject
{
    Q_OBJECT

public:
    // The dynamic property of a target's action: its position in targets().
    static constexpr const char *TargetPositionProperty = "coreTargetPosition";

    CoreMenuRow(int actionType, QObject *coreObject, QObject *parent = nullptr);
    ~CoreMenuRow() override;

    int actionType() const { return m_actionType; }
    bool isAvailable() const { return m_available; }
    // The object the action acts on (not owned; null once it is gone).
    QObject *coreObject() const { return m_coreObject; }
    QList<CoreMenuTarget> targets() const { return m_targets; }

    // The row runs when the action (a widget action, known here as an
    // object with a triggered() signal and an enabled property) is
    // triggered. handOver: the action follows the row's availability as its
    // enabled state.
    void registerAction(QObject *action, bool handOver);
    // The live actions registered with the row.
    QList<QObject *> registeredActions() const;

    // Lets go of every registered action: triggering them runs nothing
    // from now on (the row left its model).
    void releaseActions();

    // Control API.
    void setAvailable(bool available);
    void setTargets(const QList<CoreMenuTarget> &targets) { m_targets = targets; }

signals:
    void availableChanged(bool available);
    // The row ran; targetPosition is -1 for the object itself.
    void ran(int actionType, int targetPosition);

private slots:
    void onActionTriggered();

private:
    void run(QObject *action);

    const int m_actionType;
    QPointer<QObject> m_coreObject;
    bool m_available = true;
    QList<CoreMenuTarget> m_targets;
    QList<QPointer<QObject>> m_actions;
};
