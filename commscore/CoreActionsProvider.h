#pragma once

// The core's actions for one window or card. Pages ask it for actions and
// trigger them; the core carries out most of them itself and hands the rest
// to the client: actionTriggered for the actions that need the user
// interface, confirmationRequested for an action the user must confirm
// first (the client answers with execute()).
//
// Made by the UI-controller base's factory (CoreUiControllerBase), owned by
// the caller.

#include "CoreActionValue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CoreActionsProvider : public QObject
{
    Q_OBJECT

public:
    // `actionIds`: the actions offered (a list of ids), or none (all).
    CoreActionsProvider(QObject *owner, bool callMenu, const QVariant &actionIds);
    ~CoreActionsProvider() override;

    bool isCallMenu() const { return m_callMenu; }
    QVariant actionIds() const { return m_actionIds; }

    // The two kinds of actions the core carries out without the client.
    static bool isCallAction(int actionId);
    static bool isSessionAction(int actionId);
    // Changes how an item's addresses are offered: the alternate text joins
    // the choice, and adding an item to the list does not follow it.
    static bool choiceFlag();
    // The confirmation kind of an action's target (0 for null and for
    // objects without one).
    static int kindOf(const QObject *target);
    // Carries the action out on the target (null: the target went away).
    static void execute(QObject *target, const CoreActionValue &action);

    // Control API.
    static void setChoiceFlag(bool on);
    struct Execution
    {
        QPointer<QObject> target;
        bool hadTarget;
        int actionId;
    };
    static QList<Execution> executions();
    static void clearExecutions();
    void trigger(const CoreActionValue &action, QObject *target);

    // The item the provider's own actions work on (not owned).
    void bindItem(QObject *item) { m_boundItem = item; }
    QObject *boundItem() const { return m_boundItem; }
    // Whether the provider offers the action, and whether it may run now.
    bool hasAction(int actionId) const;
    bool isActionEnabled(int actionId) const;
    // Carries the action out on the bound item (see execute).
    void triggerAction(int actionId);
    // Control API: an offered action that may not run now.
    void setActionEnabled(int actionId, bool enabled);
    void requestConfirmation(QObject *target, const CoreActionValue &action, QObject *session);

signals:
    void actionTriggered(const CoreActionValue &action, QObject *target);
    void confirmationRequested(QObject *target, const CoreActionValue &action, QObject *session);

private:
    bool m_callMenu;
    QVariant m_actionIds;
    QPointer<QObject> m_boundItem;
    QList<int> m_disabledActions;
};
