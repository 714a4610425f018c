/*
 * Keeps a list model of core action ids in step with whatever the binding works on, with one
 * command object per id, made on demand. Changes of source, target, registered ids or withdrawn
 * actions lead to refresh(), which works out the wanted ids, lets applyRows() edit the model, then
 * updates the commands, the paired widget actions and the views, in that order. An actions source
 * and a subject source (contact, selection or provider) replace each other, and refresh() branches
 * on which one is set. The withdrawn ids and the list of bindings are static and unlocked, so all
 * instances share them on one thread.
 */
#include "commscore/actions/CoreCommandBinding.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreActionsSource.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/actions/CoreCommand.h"
#include "commscore/actions/CoreSubjectActions.h"
#include "commscore/contacts/Contact.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

#include <QSet>

namespace {

// The actions the core withdrew, and the bindings that must hear of it.
QSet<int> &withdrawnActions()
{
    static QSet<int> ids;
    return ids;
}

QList<QPointer<CoreCommandBinding>> &liveBindings()
{
    // Holds guarded pointers, so an entry whose binding has died reads as null instead of
    // dangling.
    static QList<QPointer<CoreCommandBinding>> bindings;
    return bindings;
}

} // namespace

CoreCommandBinding::CoreCommandBinding(QObject *owner, int mode, int flags)
    : QAbstractListModel(owner)
    , m_mode(mode)
    , m_flags(flags)
{
    liveBindings().append(this);
}

CoreCommandBinding::~CoreCommandBinding()
{
    // The guarded pointer still points here during this destructor, because QObject clears it only
    // in its own, so the entry is found. The next line sweeps out entries that are already null.
    liveBindings().removeAll(this);
    liveBindings().removeAll(QPointer<CoreCommandBinding>());
}

// Keeps the first of any repeated id, so {7, 4, 7} becomes {7, 4}. With an actions source this
// order is the row order; for the other kinds of source refresh() does not read the list.
void CoreCommandBinding::registerActionIds(const QList<int> &ids)
{
    m_registered.clear();
    for (int id : ids) {
        if (!m_registered.contains(id))
            m_registered.append(id);
    }
    refresh();
}

bool CoreCommandBinding::isActionsSource(const QObject *object)
{
    // Null gives false here, since a cast of null is null; setSource() therefore tests for null
    // before asking.
    return qobject_cast<const CoreActionsSource *>(object) || qobject_cast<const Contact *>(object)
        || qobject_cast<const CoreSelectionTrackerBase *>(object) || qobject_cast<const CoreActionsProvider *>(object);
}

bool CoreCommandBinding::setSource(QObject *source)
{
    if (source && !isActionsSource(source)) {
        LOG_CAT(3, "core") << "A command binding cannot work on a" << source->metaObject()->className();
        return false;
    }
    // Null and the subject kinds fall through this cast, so setSource(nullptr) is handled by the
    // code below.
    if (auto *actions = qobject_cast<CoreActionsSource *>(source)) {
        setActionsSource(actions);
        return true;
    }
    if (m_subjectSource == source && !m_source)
        return true;
    if (m_source) {
        disconnect(m_source, nullptr, this, nullptr);
        m_source = nullptr;
    }
    if (m_subjectSource)
        disconnect(m_subjectSource, nullptr, this, nullptr);
    // This connection was made by refreshSubjects(), not here. It has to go before the connects
    // below: the new source may be this very contact, and a later disconnect would cut its fresh
    // connection too.
    if (m_onlySubject)
        disconnect(m_onlySubject, nullptr, this, nullptr);
    m_onlySubject = nullptr;
    m_subjectSource = source;
    if (auto *contact = qobject_cast<Contact *>(source)) {
        connect(contact, &Contact::valueChanged, this, &CoreCommandBinding::refresh);
        // QObject clears guarded pointers before it emits destroyed, so the refresh this starts
        // already finds m_subjectSource null and does not touch the dying object.
        connect(contact, &QObject::destroyed, this, &CoreCommandBinding::refresh);
    } else if (auto *selection = qobject_cast<CoreSelectionTrackerBase *>(source)) {
        connect(selection, &CoreSelectionTrackerBase::changed, this, &CoreCommandBinding::refresh);
        connect(selection, &QObject::destroyed, this, &CoreCommandBinding::refresh);
    } else if (auto *provider = qobject_cast<CoreActionsProvider *>(source)) {
        // Its offered actions come and go as its target changes.
        connect(provider, &CoreActionsProvider::targetChanged, this, &CoreCommandBinding::refresh);
        connect(provider, &QAbstractItemModel::modelReset, this, &CoreCommandBinding::refresh);
        connect(provider, &QAbstractItemModel::rowsInserted, this, &CoreCommandBinding::refresh);
        connect(provider, &QAbstractItemModel::rowsRemoved, this, &CoreCommandBinding::refresh);
        connect(provider, &QObject::destroyed, this, &CoreCommandBinding::refresh);
    }
    refresh();
    return true;
}

QObject *CoreCommandBinding::source() const
{
    if (m_source)
        return m_source.data();
    return m_subjectSource.data();
}

QList<QObject *> CoreCommandBinding::subjects() const
{
    if (m_source)
        return {};
    QObject *source = m_subjectSource.data();
    if (auto *selection = qobject_cast<CoreSelectionTrackerBase *>(source)) {
        // Both parts of the key are needed: two selections may have the same change count. The
        // cached list holds plain pointers, so it is only as good as changeCount() moving whenever
        // the picked objects change.
        if (m_subjectsFrom != selection || m_subjectsChange != selection->changeCount()) {
            m_subjects = selection->objects();
            m_subjectsFrom = selection;
            m_subjectsChange = selection->changeCount();
        }
        return m_subjects;
    }
    // Any other source drops the cached list, so no pointers from a former selection are kept.
    m_subjects.clear();
    m_subjectsFrom = nullptr;
    if (qobject_cast<Contact *>(source))
        return {source};
    return {};
}

void CoreCommandBinding::setActionsSource(CoreActionsSource *source)
{
    if (m_subjectSource) {
        disconnect(m_subjectSource, nullptr, this, nullptr);
        m_subjectSource = nullptr;
    }
    if (m_source == source)
        return;
    // Disconnecting first keeps the former source, which may live on, from driving refreshes of a
    // binding that no longer uses it.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &CoreActionsSource::actionsChanged, this, &CoreCommandBinding::refresh);
        // A source that goes takes its commands with it.
        connect(source, &QObject::destroyed, this, &CoreCommandBinding::refresh);
    }
    refresh();
}

CoreActionsSource *CoreCommandBinding::actionsSource() const
{
    return m_source.data();
}

// Disconnects before it connects, so setting the same target twice still leaves a single
// connection to its configuration. A target that is no account leaves m_targetConfiguration null.
void CoreCommandBinding::setCommandTarget(QObject *target)
{
    if (m_targetConfiguration)
        disconnect(m_targetConfiguration, nullptr, this, nullptr);
    m_target = target;
    // The ways of calling an account offers follow its configuration.
    auto *account = qobject_cast<CoreAccount *>(target);
    m_targetConfiguration = account ? account->configuration() : nullptr;
    if (m_targetConfiguration)
        connect(m_targetConfiguration, &CoreConfiguration::changed, this, &CoreCommandBinding::refresh);
    refresh();
}

bool CoreCommandBinding::targetOffers(int coreActionId) const
{
    if (!CoreCallModes::isCallMode(coreActionId))
        return true;
    // A target that is null or no account reaches offers() as null.
    return CoreCallModes::offers(qobject_cast<const CoreAccount *>(m_target.data()), coreActionId);
}

// m_commands also keeps commands whose rows have gone, so the row list decides whether a command
// is handed out.
CoreCommand *CoreCommandBinding::command(int coreActionId) const
{
    return m_rows.contains(coreActionId) ? m_commands.value(coreActionId) : nullptr;
}

CoreCommand *CoreCommandBinding::commandFor(int coreActionId)
{
    // The reference points into the hash: a first lookup inserts null, and the assignment below
    // fills that slot. Commands are kept when their row goes, so an id that comes back gets the
    // same object again.
    CoreCommand *&command = m_commands[coreActionId];
    if (!command)
        command = new CoreCommand(coreActionId, this);
    return command;
}

// Keeps pairs one to one in both directions. If action A is paired with 4 and then with 6, the
// loop erases entry 4; if B is then paired with 6, A is disconnected and replaced.
bool CoreCommandBinding::pairAction(QObject *action, int coreActionId, PairMode mode)
{
    if (!action) {
        LOG_CAT(3, "core") << "No action to pair with core action" << coreActionId;
        return false;
    }
    // An action has one pair: an earlier one goes.
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it.value().action == action) {
            // Without this, an action paired again would keep its old connection and each trigger
            // would reach the slot twice.
            disconnect(action, nullptr, this, nullptr);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (QObject *previous = m_pairs.value(coreActionId).action)
        disconnect(previous, nullptr, this, nullptr);

    m_pairs.insert(coreActionId, {action, mode});
    if (mode == CoreRuns) {
        // String-based: the core knows its users' actions only by their signal.
        if (!connect(action, SIGNAL(triggered(bool)), this, SLOT(onPairedActionTriggered())))
            LOG_CAT(4, "core") << "The action paired with core action" << coreActionId
                               << "has no triggered signal";
    }
    // Sets the enabled state at once rather than at the next refresh. A failed connect above is
    // only logged: the pair stays and the result is still true.
    applyPairState(coreActionId);
    return true;
}

QObject *CoreCommandBinding::pairedAction(int coreActionId) const
{
    return m_pairs.value(coreActionId).action.data();
}

// The pairs are keyed by id, so the action that sent the signal is looked up by a scan.
// pairAction() leaves an action in at most one pair, so the first match is the only one.
void CoreCommandBinding::onPairedActionTriggered()
{
    QObject *action = sender();
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
        if (it.value().action != action || it.value().mode != CoreRuns)
            continue;
        if (CoreCommand *command = this->command(it.key()))
            command->trigger();
        else
            LOG_CAT(1, "core") << "Core action" << it.key() << "is not offered: not run";
        // Leaving straight after trigger() also means the iterator is not used again, whatever the
        // command's handlers did to m_pairs.
        return;
    }
}

void CoreCommandBinding::applyPairState(int coreActionId)
{
    const Pair pair = m_pairs.value(coreActionId);
    if (!pair.action || pair.mode != CoreRuns)
        return;
    CoreCommand *command = this->command(coreActionId);
    // Set by property name, so any object with an enabled property will do. An id without a row
    // has no command, which disables its action.
    pair.action->setProperty("enabled", command && command->isEnabled());
}

// Turns m_rows into the given ids with as few signals as the order allows. From {1, 2, 3} to {1,
// 3, 5}, the kept ids are {1, 3} in both orders, so row 1 is removed and 5 is inserted at row 2.
// From {1, 2} to {2, 1} the two orders differ, and the model is reset.
void CoreCommandBinding::applyRows(const QList<int> &rows)
{
    if (rows == m_rows)
        return;
    QList<int> kept;
    for (int id : qAsConst(m_rows)) {
        if (rows.contains(id))
            kept.append(id);
    }
    QList<int> keptInNew;
    for (int id : rows) {
        if (kept.contains(id))
            keptInNew.append(id);
    }
    if (kept != keptInNew) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // Goes from the bottom up, so a removal does not shift the rows still to be visited.
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (rows.contains(m_rows.at(row)))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // What is left of m_rows is now in the order of the new list, so a mismatch at a row means
    // that its id is missing there. Everything above the current row already matches.
    for (int row = 0; row < rows.size(); ++row) {
        if (row < m_rows.size() && m_rows.at(row) == rows.at(row))
            continue;
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(row, rows.at(row));
        endInsertRows();
    }
}

void CoreCommandBinding::refreshProviderActions(CoreActionsProvider *provider)
{
    QList<int> rows;
    const QList<int> current = provider->currentActionIds();
    for (int id : current) {
        // A withdrawn action loses its row here and in refreshSubjects(), while with an actions
        // source it keeps its row and is only disabled.
        if (isCoreActionAvailable(id) && !rows.contains(id))
            rows.append(id);
    }
    applyRows(rows);
    for (int id : qAsConst(m_rows)) {
        CoreCommand *command = commandFor(id);
        // Commands are reused across sources, so each field is set again, or a subject or target
        // from an earlier source would stay behind.
        command->setSubject(nullptr);
        command->setProvider(provider);
        command->setTargets({});
        command->setTargetValues({});
        command->setEnabled(provider->isActionEnabled(id));
    }
    // Others may still hold a command whose row has gone, so it is disabled as well.
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it) {
        if (!m_rows.contains(it.key()))
            it.value()->setEnabled(false);
    }
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it)
        applyPairState(it.key());
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {EnabledRole});
}

void CoreCommandBinding::refreshSubjects()
{
    if (auto *provider = qobject_cast<CoreActionsProvider *>(m_subjectSource.data())) {
        refreshProviderActions(provider);
        return;
    }
    QList<QObject *> subjects;
    QObject *runsOn = m_subjectSource.data();
    if (qobject_cast<CoreSelectionTrackerBase *>(runsOn)) {
        subjects = this->subjects();
        // One picked object is acted on as itself; several through the
        // selection, so that the core acts on all of them at once.
        if (subjects.size() == 1)
            runsOn = subjects.first();
        // Its values (a number, say) change the actions of one contact;
        // several share only what needs no value of theirs.
        QObject *only = subjects.size() == 1 ? subjects.first() : nullptr;
        // refresh() runs on every change, so connecting without this test would add another
        // valueChanged connection each time.
        if (only != m_onlySubject) {
            if (m_onlySubject)
                disconnect(m_onlySubject, nullptr, this, nullptr);
            m_onlySubject = only;
            if (auto *contact = qobject_cast<Contact *>(only))
                connect(contact, &Contact::valueChanged, this, &CoreCommandBinding::refresh);
        }
    } else if (runsOn) {
        subjects.append(runsOn);
    }
    const QList<CoreSubjectActions::Offer> offers =
        CoreSubjectActions::offersFor(subjects, qobject_cast<const CoreAccount *>(m_target.data()));
    QList<int> rows;
    for (const CoreSubjectActions::Offer &offer : offers) {
        if (isCoreActionAvailable(offer.id))
            rows.append(offer.id);
    }
    applyRows(rows);
    // Goes through all offers, not just the rows: a withdrawn one gets a command too, but it is
    // disabled here and its target values are emptied in the loop below.
    for (const CoreSubjectActions::Offer &offer : offers) {
        CoreCommand *command = commandFor(offer.id);
        command->setProvider(nullptr);
        command->setSubject(runsOn);
        command->setTargets({});
        command->setTargetValues(offer.targets);
        command->setEnabled(offer.available && rows.contains(offer.id));
    }
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it) {
        if (!m_rows.contains(it.key())) {
            it.value()->setEnabled(false);
            it.value()->setTargetValues({});
        }
    }
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it)
        applyPairState(it.key());
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {EnabledRole});
}

void CoreCommandBinding::refresh()
{
    if (!m_source) {
        refreshSubjects();
        return;
    }
    // Rows follow the registered order. With 7, 4 and 5 registered, all three offered by the
    // source, and a target account that offers call mode 4 but not 5, the rows are {7, 4}.
    QList<int> rows;
    if (m_source) {
        const QList<int> offered = m_source->coreActions();
        for (int id : qAsConst(m_registered)) {
            if (offered.contains(id) && targetOffers(id))
                rows.append(id);
        }
    }
    applyRows(rows);

    // An inactive source affects only the enabled state; its rows stay.
    const bool active = m_source && m_source->isSourceActive();
    QList<QObject *> targets;
    if (m_target)
        targets.append(m_target.data());
    for (int id : qAsConst(m_rows)) {
        CoreCommand *command = commandFor(id);
        command->setSubject(nullptr);
        command->setProvider(nullptr);
        command->setTargetValues({});
        command->setTargets(targets);
        command->setEnabled(active && isCoreActionAvailable(id));
    }
    // Commands that are no longer rows may not run.
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it) {
        if (!m_rows.contains(it.key()))
            it.value()->setEnabled(false);
    }
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it)
        applyPairState(it.key());

    const int first = 0;
    const int last = m_rows.size() - 1;
    // With no rows, last is -1 and there is no valid index to report.
    if (last >= first)
        emit dataChanged(index(first), index(last), {EnabledRole});
}

int CoreCommandBinding::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CoreCommandBinding::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int id = m_rows.at(index.row());
    // May be null: a view that reads a new row on rowsInserted does so before refresh() has made
    // the command.
    CoreCommand *command = m_commands.value(id);
    switch (role) {
    case Qt::DisplayRole:
    case CommandIdRole:
        return id;
    case EnabledRole:
        return command && command->isEnabled();
    case CommandRole:
        return QVariant::fromValue<QObject *>(command);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreCommandBinding::roleNames() const
{
    return {{CommandIdRole, "commandId"}, {EnabledRole, "commandEnabled"}, {CommandRole, "command"}};
}

void CoreCommandBinding::setCoreActionAvailable(int coreActionId, bool available)
{
    // remove() tells whether the id was withdrawn and takes it out in one step, while the other
    // branch only tests and leaves the insert to the next statement. Withdrawing 5 twice gives
    // true, then false, so the second call refreshes nothing.
    const bool changed = available ? withdrawnActions().remove(coreActionId)
                                   : !withdrawnActions().contains(coreActionId);
    if (!available)
        withdrawnActions().insert(coreActionId);
    if (!changed)
        return;
    LOG_CAT(1, "core") << "Core action" << coreActionId << (available ? "offered again" : "withdrawn");
    // Works on a copy, because a refresh emits signals whose handlers may create or destroy
    // bindings and so change the shared list. Bindings that died meanwhile read as null and are
    // skipped.
    const QList<QPointer<CoreCommandBinding>> bindings = liveBindings();
    for (const QPointer<CoreCommandBinding> &binding : bindings) {
        if (binding)
            binding->refresh();
    }
}

bool CoreCommandBinding::isCoreActionAvailable(int coreActionId)
{
    return !withdrawnActions().contains(coreActionId);
}

void CoreCommandBinding::setSourceObject(QObject *object)
{
    // Needs no refresh, since neither rows nor commands depend on this object.
    m_sourceObject = object;
}

void CoreCommandBinding::notify(int value, QObject *object)
{
    emit notified(value, object);
}
