/*
 * Connects client actions to one core action on one object. A registered action's triggered()
 * reaches onActionTriggered, which finds the action through sender() and hands it to run. There
 * the row's availability, its object and the action's target position are checked before
 * CoreActionsProvider performs the action and ran is emitted. Actions and object are held weakly,
 * so the client may delete them at any time.
 */
#include "commscore/actions/CoreMenuRow.h"

#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreActionValue.h"
#include "platform/Log.h"

#include <QVariant>

CoreMenuRow::CoreMenuRow(int actionType, QObject *coreObject, QObject *parent)
    : QObject(parent)
    , m_actionType(actionType)
    , m_coreObject(coreObject)
{
}

CoreMenuRow::~CoreMenuRow() = default;

void CoreMenuRow::registerAction(QObject *action, bool handOver)
{
    if (!action) {
        LOG_CAT(4, "core") << "No action to register with menu row" << m_actionType;
        return;
    }
    // The row is the receiver: once it goes, the action runs nothing.
    if (!connect(action, SIGNAL(triggered()), this, SLOT(onActionTriggered()))) {
        LOG_CAT(4, "core") << "Menu row" << m_actionType << "cannot follow its action";
        return;
    }
    // Recorded only after the connection succeeded, so each entry in m_actions was connected to
    // this row.
    m_actions.append(action);
    // Sets the state at once, since setAvailable writes it only on a later change.
    if (handOver)
        action->setProperty("enabled", m_available);
}

QList<QObject *> CoreMenuRow::registeredActions() const
{
    QList<QObject *> actions;
    for (const QPointer<QObject> &action : m_actions) {
        if (action)
            actions.append(action);
    }
    return actions;
}

void CoreMenuRow::releaseActions()
{
    // Cuts every connection from the action to this row; the action's connections to other
    // receivers stay.
    for (QObject *action : registeredActions())
        disconnect(action, nullptr, this, nullptr);
    m_actions.clear();
}

void CoreMenuRow::onActionTriggered()
{
    // sender() is null when the slot is called directly rather than by a signal, and then nothing
    // runs.
    if (QObject *action = sender())
        run(action);
}

void CoreMenuRow::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    // The loop walks a fresh list of live actions, not m_actions itself.
    for (QObject *action : registeredActions())
        action->setProperty("enabled", available);
    emit availableChanged(available);
}

void CoreMenuRow::run(QObject *action)
{
    // Checked again here, because the enabled property belongs to the action and can be changed
    // outside the row.
    if (!m_available) {
        LOG_CAT(1, "core") << "Menu row" << m_actionType << "may not run now";
        return;
    }
    if (!m_coreObject) {
        // The contact or session went while its menu was open.
        LOG_CAT(1, "core") << "Menu row" << m_actionType << "has lost its object";
        return;
    }
    const QVariant property = action->property(TargetPositionProperty);
    int position = -1;
    QVariant value;
    // An action without the property keeps position -1 and an empty value, meaning the object
    // itself. With two targets, 0 and 1 are accepted and 2 is refused.
    if (property.isValid()) {
        position = property.toInt();
        if (position < 0 || position >= m_targets.size()) {
            LOG_CAT(3, "core") << "Menu row" << m_actionType << "has no target" << position;
            return;
        }
        value = m_targets.at(position).value();
    }
    LOG_CAT(1, "core") << "Menu row" << m_actionType << "runs on target" << position;
    CoreActionsProvider::perform(m_coreObject, CoreActionValue(m_actionType, position, value));
    emit ran(m_actionType, position);
}
