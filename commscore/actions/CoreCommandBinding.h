#pragma once

// The core's command binding: a list of the core actions that its owner
// registered and its actions source offers (one CoreCommand per row, in the
// order registered), which pairs the owner's widget actions with them.
//
// A command is enabled while the binding has a source, the source is active
// (its account is wired), the source offers the action, the owner registered
// it and the core has not withdrawn it (setCoreActionAvailable). Its targets
// are the binding's command target. The ways of calling (core actions 4, 5
// and 6) are rows only while the target account offers them.
//
// A paired action is told apart by who runs it. CoreRuns: triggering the
// action runs the command, and the action is enabled only while the command
// is. ClientRuns: the client's own handler runs the action, so the core
// neither runs it a second time nor touches its state; the pair only lets
// the core name the action.
//
// Instead of an actions source, the binding may work on what the user
// picked: a contact or a selection (setSource). Its rows are then the
// actions the core offers on those objects (CoreSubjectActions), whatever
// the owner registered, each command running on the contact or on the whole
// selection and listing a single contact's numbers as its target values.
// The rows follow the objects' changes one insertion or removal at a time.
//
// The source may also be an actions provider (CoreActionsProvider): the
// rows are the actions it offers on its current target, each enabled while
// the provider lets it run, and a command runs through the provider.
//
// Made by the UI-controller base's factory (CoreUiControllerBase), owned by
// the caller. GUI thread.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>

class CoreAccount;
class CoreActionsProvider;
class CoreActionsSource;
class CoreCommand;
class CoreConfiguration;

class CoreCommandBinding : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { CommandIdRole = Qt::UserRole + 1, EnabledRole, CommandRole };
    enum PairMode { CoreRuns, ClientRuns };

    // `mode` and `flags` are kept for the core's menus.
    CoreCommandBinding(QObject *owner, int mode, int flags);
    ~CoreCommandBinding() override;

    int mode() const { return m_mode; }
    int flags() const { return m_flags; }

    // The core action ids the owner asks for; replaces the earlier list.
    void registerActionIds(const QList<int> &ids);
    QList<int> registeredActionIds() const { return m_registered; }

    // The source the commands come from (not owned; null: none).
    void setActionsSource(CoreActionsSource *source);
    CoreActionsSource *actionsSource() const;

    // Whether the binding can work on the object: an actions source, a
    // contact, a selection or an actions provider.
    static bool isActionsSource(const QObject *object);
    // Works on the object from now on (not owned): an actions source as
    // setActionsSource does, a contact, a selection or an actions provider
    // as said above; null
    // for none. False, and nothing changes, for any other object.
    bool setSource(QObject *source);
    // The object set by setSource or setActionsSource, or null.
    QObject *source() const;
    // What the commands act on when the source is a selection: its objects,
    // read once per change of the selection however often asked (the
    // binding and the menus over it share one reading of a long
    // selection); the contact when it is one; otherwise none.
    QList<QObject *> subjects() const;

    // The object the commands act on (not owned; null: they act without one).
    void setCommandTarget(QObject *target);
    QObject *commandTarget() const { return m_target; }

    // The object a client menu built over the binding is about (a contact,
    // a group, a selection; not owned, null: none).
    void setSourceObject(QObject *object);
    QObject *sourceObject() const { return m_sourceObject; }

    // The session whose window shows the commands (not owned; null: none):
    // what the user picks there may show in that window.
    void setSessionContext(QObject *session) { m_sessionContext = session; }
    QObject *sessionContext() const { return m_sessionContext; }

    // Control API: the core reports something about a command it ran
    // (notified with the value and the object it concerned).
    void notify(int value, QObject *object);

    // The command of a row, or null when the binding offers no such action.
    CoreCommand *command(int coreActionId) const;
    // The ids of the rows, in order.
    QList<int> offeredActionIds() const { return m_rows; }

    // Pairs a widget action (anything with a triggered(bool) signal and an
    // enabled property) with a core action id; the action has a command once
    // the id is registered and offered. False without an action. Pairing the
    // action again replaces its pair.
    bool pairAction(QObject *action, int coreActionId, PairMode mode = CoreRuns);
    // The action paired with a core action id, or null.
    QObject *pairedAction(int coreActionId) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Control API: the core withdraws an action from every binding (false)
    // or offers it again (true).
    static void setCoreActionAvailable(int coreActionId, bool available);
    static bool isCoreActionAvailable(int coreActionId);

signals:
    void notified(int value, QObject *object);

private slots:
    void onPairedActionTriggered();
    void refresh();

private:
    struct Pair
    {
        QPointer<QObject> action;
        PairMode mode = CoreRuns;
    };

    CoreCommand *commandFor(int coreActionId);
    // Whether the command target offers the action (the ways of calling
    // depend on the account; every other action does not).
    bool targetOffers(int coreActionId) const;
    void applyPairState(int coreActionId);
    // Makes the rows the ids, by insertions and removals where the kept
    // rows stay in order (else by a reset).
    void applyRows(const QList<int> &rows);
    void refreshSubjects();
    void refreshProviderActions(CoreActionsProvider *provider);

    const int m_mode;
    const int m_flags;
    QList<int> m_registered;
    QList<int> m_rows;
    QPointer<CoreActionsSource> m_source;
    // A contact, a selection or an actions provider, when the binding
    // works on one.
    QPointer<QObject> m_subjectSource;
    // The selection's objects as last read, the selection they were read
    // from and its change count then.
    mutable QList<QObject *> m_subjects;
    mutable QPointer<QObject> m_subjectsFrom;
    mutable quint64 m_subjectsChange = 0;
    // The one contact a selection holds, whose changes change the actions.
    QPointer<QObject> m_onlySubject;
    QPointer<QObject> m_target;
    QPointer<QObject> m_sourceObject;
    QPointer<QObject> m_sessionContext;
    QPointer<CoreConfiguration> m_targetConfiguration;
    QHash<int, CoreCommand *> m_commands;
    QHash<int, Pair> m_pairs;
};
