/*
 * Mirrors the manager's alerting sessions as a flat list of rows. Each manager signal leads to
 * synchronize(), which asks for the sessions afresh, drops stale rows, then appends new ones, so
 * no signal's argument has to be trusted or tracked.
 */
#include "commscore/session/calls/CoreAlertingListModel.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"

CoreAlertingListModel::CoreAlertingListModel(CoreCommunicationsManager *manager, QObject *parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
    if (!manager)
        return;
    // Direct connections: the list is up to date before the manager reports
    // that no session alerts any more.
    connect(manager, &CoreCommunicationsManager::communicationAdded, this, &CoreAlertingListModel::synchronize);
    connect(manager, &CoreCommunicationsManager::communicationRemoved, this, &CoreAlertingListModel::synchronize);
    connect(manager, &CoreCommunicationsManager::communicationChanged, this, &CoreAlertingListModel::synchronize);
    synchronize();
}

CoreAlertingListModel::~CoreAlertingListModel() = default;

int CoreAlertingListModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children, so a valid parent yields 0, as a flat list must answer.
    return parent.isValid() ? 0 : m_sessions.size();
}

QVariant CoreAlertingListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // The row holds a QPointer, which turns null when its session is destroyed; such a row yields
    // no data until synchronize() drops it.
    const CommunicationSession *session = m_sessions.at(index.row());
    if (!session || (role != SessionIdRole && role != Qt::DisplayRole))
        return QVariant();
    return QString::number(session->sessionId());
}

QHash<int, QByteArray> CoreAlertingListModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {SessionIdRole, "sessionId"}};
}

void CoreAlertingListModel::synchronize()
{
    QList<CommunicationSession *> alerting;
    if (m_manager) {
        const QList<CommunicationSession *> sessions = m_manager->communications();
        for (CommunicationSession *session : sessions) {
            if (CoreCommunicationsManager::isAlerting(session))
                alerting.append(session);
        }
    }
    const int before = m_sessions.size();
    // Runs from the last row up so that a removal never shifts a row still to be checked: with A,
    // B, C and only A alerting, rows 2 and 1 go and row 0 stays.
    for (int row = m_sessions.size() - 1; row >= 0; --row) {
        if (m_sessions.at(row) && alerting.contains(m_sessions.at(row).data()))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_sessions.remove(row);
        endRemoveRows();
    }
    for (CommunicationSession *session : qAsConst(alerting)) {
        if (m_sessions.contains(session))
            continue;
        beginInsertRows(QModelIndex(), m_sessions.size(), m_sessions.size());
        m_sessions.append(session);
        endInsertRows();
    }
    // Compares only the totals: one session out and another in within the same pass gives row
    // signals but no countChanged.
    if (m_sessions.size() != before)
        emit countChanged();
}
