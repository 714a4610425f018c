/*
 * Mirrors the manager's sessions as a flat list, one row per session in order of arrival. The
 * constructor copies the sessions already running, then the manager's signals drive onAdded,
 * onRemoved and onChanged. Each session is also watched for a new call or a new caller text, which
 * refreshes only its name. The model holds plain pointers and never deletes a session, so a row
 * must go through onRemoved while its session is still alive.
 */
#include "commscore/session/CoreActiveCommunicationsModel.h"

#include "commscore/contacts/Contact.h"
#include "commscore/CoreItem.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"

CoreActiveCommunicationsModel::CoreActiveCommunicationsModel(CoreCommunicationsManager *manager,
                                                             QObject *parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
    // Without a manager the model stays empty and connects to nothing.
    if (!manager)
        return;
    const QList<CommunicationSession *> sessions = manager->communications();
    for (CommunicationSession *session : sessions) {
        m_sessions.append(session);
        watchCaller(session);
    }
    connect(manager, &CoreCommunicationsManager::communicationAdded, this,
            &CoreActiveCommunicationsModel::onAdded);
    connect(manager, &CoreCommunicationsManager::communicationRemoved, this,
            &CoreActiveCommunicationsModel::onRemoved);
    connect(manager, &CoreCommunicationsManager::communicationChanged, this,
            &CoreActiveCommunicationsModel::onChanged);
}

CoreActiveCommunicationsModel::~CoreActiveCommunicationsModel() = default;

int CoreActiveCommunicationsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list and has no children.
    return parent.isValid() ? 0 : m_sessions.size();
}

namespace {

// Takes the first name at hand: contact, then item, then the call's non-empty display text, then
// the remote party. A matched contact therefore wins over whatever text the call carries.
QString activeSessionName(const CommunicationSession *session)
{
    if (const Contact *contact = session->contact())
        return contact->displayName();
    if (const CoreItem *item = session->item())
        return item->displayName();
    // The caller's name as the client found it for the number (the
    // directory's contact), as the session's tab and notification show it.
    if (const Call *call = session->call()) {
        if (!call->displayText().isEmpty())
            return call->displayText();
    }
    return session->remoteParty();
}

} // namespace

QVariant CoreActiveCommunicationsModel::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid, out-of-range or child index, so the at() below cannot run past the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    CommunicationSession *session = m_sessions.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        return activeSessionName(session);
    case ItemTypeRole:
        return SessionItemType;
    case ModelItemRole:
    case SessionRole:
        // Handed out as QObject pointers, so a reader must take the value as QObject and cast it
        // back.
        return QVariant::fromValue(static_cast<QObject *>(session));
    case ContactRole:
        return QVariant::fromValue(static_cast<QObject *>(session->contact()));
    case SessionIdRole:
        return session->sessionId();
    case StateRole:
        return session->state();
    case HasCallRole:
        return session->call() != nullptr;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreActiveCommunicationsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},     {ItemTypeRole, "itemType"},
            {ModelItemRole, "modelItem"},     {ContactRole, "contact"},
            {SessionRole, "session"},         {SessionIdRole, "sessionId"},
            {StateRole, "sessionState"},      {DisplayNameRole, "displayName"},
            {HasCallRole, "hasCall"}};
}

CommunicationSession *CoreActiveCommunicationsModel::sessionAt(int row) const
{
    return row >= 0 && row < m_sessions.size() ? m_sessions.at(row) : nullptr;
}

void CoreActiveCommunicationsModel::onAdded(CommunicationSession *session)
{
    // A session already listed is ignored, which keeps one row per session and lets indexOf find
    // the right one.
    if (!session || m_sessions.contains(session))
        return;
    // The new row goes last: with three sessions in rows 0 to 2 it becomes row 3.
    const int row = m_sessions.size();
    beginInsertRows(QModelIndex(), row, row);
    m_sessions.append(session);
    endInsertRows();
    watchCaller(session);
    emit changed();
}

void CoreActiveCommunicationsModel::onRemoved(CommunicationSession *session)
{
    const int row = m_sessions.indexOf(session);
    if (row < 0)
        return;
    // The watchers capture the session pointer, so they are cut from the session and its current
    // call before the row goes.
    disconnect(session, nullptr, this, nullptr);
    if (Call *call = session->call())
        disconnect(call, nullptr, this, nullptr);
    beginRemoveRows(QModelIndex(), row, row);
    m_sessions.remove(row);
    endRemoveRows();
    emit changed();
}

void CoreActiveCommunicationsModel::onChanged(CommunicationSession *session)
{
    const int row = m_sessions.indexOf(session);
    if (row < 0)
        return;
    // No roles are named, so views reread them all, state and call included.
    emit dataChanged(index(row), index(row));
    emit changed();
    // Sent on each change reported while the session is connected, not just on the step into that
    // state.
    if (session->state() == CommunicationSession::Connected)
        emit selectRequested();
}

// Keeps the row's name current by following the session's call, both the present one and one set
// later.
void CoreActiveCommunicationsModel::watchCaller(CommunicationSession *session)
{
    auto followCall = [this, session] {
        if (Call *call = session->call()) {
            // callChanged may come again for the same call, and a lambda connection cannot be made
            // unique, so the earlier one is dropped to avoid repeated updates.
            disconnect(call, &Call::displayTextChanged, this, nullptr);
            connect(call, &Call::displayTextChanged, this, [this, session] { onNameChanged(session); });
        }
        onNameChanged(session);
    };
    connect(session, &CommunicationSession::callChanged, this, followCall);
    if (Call *call = session->call())
        connect(call, &Call::displayTextChanged, this, [this, session] { onNameChanged(session); });
}

void CoreActiveCommunicationsModel::onNameChanged(CommunicationSession *session)
{
    const int row = m_sessions.indexOf(session);
    // A session no longer listed is skipped. Only the name roles are reported, and changed() is
    // not emitted.
    if (row >= 0)
        emit dataChanged(index(row), index(row), {Qt::DisplayRole, DisplayNameRole});
}
