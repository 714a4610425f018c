#pragma once

// The core's actions for one window or card. Pages ask it for actions and
// trigger them; the core carries out most of them itself and hands the rest
// to the client: actionTriggered for the actions that need the user
// interface, confirmationRequested for an action the user must confirm
// first (the client answers with execute()).
//
// It is also a list of its offered actions, in the provider's order (the
// order of the ids it was made with; every action kind without a list),
// which the dial pad's buttons show. Its actions act on a target: the bound
// item, or, once a selection tracker is set, the tracker's objects (one
// object itself, several as one CoreSelection). The default action is the
// chosen default call action when it may run, else the first call action
// (4, 5 or 6) in the provider's order that may run, else the first action
// that may run.
//
// Made by the UI-controller base's factory (CoreUiControllerBase), owned by
// the caller.

#include "commscore/actions/CoreActionValue.h"
#include "commscore/selection/CoreSelectionTracker.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>

class CoreAction;
class CoreActionItem;
class CoreContactService;
class CoreSelection;

class CoreActionsProvider : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(int defaultCallAction READ defaultCallAction NOTIFY targetChanged)

public:
    // ActionRole carries the row's CoreAction (the dial pad's proxy reads it).
    enum Role { ActionIdRole = Qt::UserRole + 1, TextRole, EnabledRole, IconNameRole, ActionRole = 345 };

    // `actionIds`: the actions offered (a list of ids), or none (all).
    CoreActionsProvider(QObject *owner, bool callMenu, const QVariant &actionIds);
    ~CoreActionsProvider() override;

    bool isCallMenu() const { return m_callMenu; }
    QVariant actionIds() const { return m_actionIds; }

    // The two kinds of actions the core carries out without the client.
    static bool isCallAction(int actionId);
    static bool isSessionAction(int actionId);
    // Whether an action that actionRun names ends the user's search: the
    // call actions do.
    static bool endsSearch(const QString &action);
    // Changes how an item's addresses are offered: the alternate text joins
    // the choice, and adding an item to the list does not follow it.
    static bool choiceFlag();
    // The confirmation kind of an action's target (0 for null and for
    // objects without one).
    static int kindOf(const QObject *target);
    // Carries the action out on the target (null: the target went away).
    static void execute(QObject *target, const CoreActionValue &action);
    // Carries out an action the user chose: as execute does, and a call or
    // chat action starts its call (to the number of the action's value,
    // when it names one) or chat. Chosen in a session's window (`session`,
    // a CommunicationSession), a contact's details and its editing show
    // the contact's card in that window.
    static void perform(QObject *target, const CoreActionValue &action, QObject *session = nullptr);

    // Control API.
    static void setChoiceFlag(bool on);
    struct Execution
    {
        QPointer<QObject> target;
        bool hadTarget;
        int actionId;
    };
    static QList<Execution> executions();
    // How many of the executions so far carried that action.
    static int executionCount(int actionId);
    static void clearExecutions();
    void trigger(const CoreActionValue &action, QObject *target);

    // The item the provider's own actions work on while no tracker is set
    // (not owned).
    void bindItem(QObject *item);
    // --- Providers made by kind (CoreUiControllerBase::createActionsProviderOfKind)
    // The kind the provider was made as (0 a card's or a session's, 1 a
    // call menu's) and the source id it was given (a participant
    // session's, else 0).
    int kind() const { return m_callMenu ? 1 : 0; }
    int sourceId() const { return m_sourceId; }
    void setSourceId(int id) { m_sourceId = id; }
    // Offers exactly these action kinds, in this order (duplicates once);
    // flag is kept for the core's menus (1: the call menu's list).
    void setActionKinds(const QList<int> &kinds, int flag);
    int actionKindsFlag() const { return m_kindsFlag; }
    // What the actions act on while no tracker is set (bindItem).
    void setSubject(QObject *subject) { bindItem(subject); }
    QObject *subject() const { return m_boundItem; }
    // The offered action of a kind as an item (QML:
    // actionsProvider.getActionById(Action.VideoCall)), or null.
    Q_INVOKABLE QObject *getActionById(int actionId);
    // The contact side of the core service that carries out the add-contact
    // action (20) on a contact subject: a temporary contact is stored.
    void setContactService(CoreContactService *contacts);
    // The participants the provider's actions may also act on (a
    // CoreParticipantRoleFilter; not owned), or null.
    void setRoleFilter(QAbstractItemModel *filter) { m_roleFilter = filter; }
    QAbstractItemModel *roleFilter() const { return m_roleFilter.data(); }
    // Carries out an offered action with an argument (see triggerAction).
    void triggerActionWith(int actionId, const QVariant &argument);
    QObject *boundItem() const { return m_boundItem; }
    // Whether the provider offers the action, and whether it may run now.
    bool hasAction(int actionId) const;
    bool isActionEnabled(int actionId) const;
    // Carries the action out on the current target (see execute); an
    // action that is not offered or may not run now is not carried out.
    Q_INVOKABLE void triggerAction(int actionId);
    // Control API: an offered action that may not run now.
    void setActionEnabled(int actionId, bool enabled);
    void requestConfirmation(QObject *target, const CoreActionValue &action, QObject *session);

    // The list of offered actions.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The offered action ids in the provider's order.
    QList<int> offeredActionIds() const { return m_offered; }

    // The tracker whose objects become the target (not owned; null: the
    // bound item is the target again).
    void setTracker(CoreSelectionTrackerBase *tracker);
    CoreSelectionTrackerBase *tracker() const { return m_tracker; }
    // The object the actions act on now, or null.
    QObject *currentTarget() const;
    // The offered ids while there is a target (in the provider's order),
    // none without one.
    QList<int> currentActionIds() const;
    // The item of an offered action (made on first use), or null.
    CoreActionItem *actionItem(int actionId);
    // The default action's item, or null when no action may run.
    CoreActionItem *defaultActionItem() const;
    Q_INVOKABLE void triggerDefaultAction();
    // How the client shows the actions (the core keeps it for its menus).
    void setMode(int mode);
    int mode() const { return m_mode; }
    // The core view whose menus the provider's actions fill (not owned).
    void setView(QObject *view) { m_view = view; }
    QObject *view() const { return m_view.data(); }
    // The call action (4, 5 or 6) the user chose as the default; 0: none.
    void setDefaultCallAction(int actionId);
    int defaultCallAction() const { return m_defaultCallAction; }

signals:
    void actionTriggered(const CoreActionValue &action, QObject *target);
    void confirmationRequested(QObject *target, const CoreActionValue &action, QObject *session);
    void modeChanged();
    // An action of the provider ran (its id in decimal).
    void actionRun(const QString &action);
    // An action of the provider ran on its target, with its argument.
    void triggered(int actionId, const QVariant &argument);
    // The target, the availability of an action or the default changed.
    void targetChanged();

private:
    void onTrackerChanged();
    // Tells the rows and the items that what they show may have changed.
    void announceChange();
    int defaultActionId() const;

    bool m_callMenu;
    int m_sourceId = 0;
    int m_kindsFlag = 0;
    QPointer<CoreContactService> m_contacts;
    QPointer<QAbstractItemModel> m_roleFilter;
    QVariant m_actionIds;
    QPointer<QObject> m_boundItem;
    QList<int> m_disabledActions;
    QList<int> m_offered;
    // The rows' action objects by kind (owned), each made when its row's
    // action is first asked for: most providers' rows are never shown.
    mutable QHash<int, CoreAction *> m_rowActions;
    QPointer<CoreSelectionTrackerBase> m_tracker;
    // The target for several tracked objects; replaced when they change.
    CoreSelection *m_selectionTarget = nullptr;
    QHash<int, CoreActionItem *> m_items;
    int m_mode = 0;
    int m_defaultCallAction = 0;
    QPointer<QObject> m_view;
};
