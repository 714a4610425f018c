/*
 * Presents a list of borrowed participant pointers as rows for Qt views. append() and remove()
 * wrap each list change in the begin and end calls that QAbstractItemModel requires, then emit
 * countChanged(). While a participant is listed, its mute signal is connected to onMutedChanged(),
 * which announces new data for that one row. The list holds raw pointers, so a participant has to
 * be removed before it is deleted.
 */
#include "commscore/session/meetings/LiveMeetingParticipantModel.h"

#include "commscore/session/meetings/LiveMeetingParticipant.h"

LiveMeetingParticipantModel::LiveMeetingParticipantModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

LiveMeetingParticipantModel::~LiveMeetingParticipantModel() = default;

int LiveMeetingParticipantModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_participants.size();
}

QVariant LiveMeetingParticipantModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const LiveMeetingParticipant *participant = m_participants.at(index.row());
    switch (role) {
    case ParticipantRole:
        // Handed out as a QObject pointer, which QML takes as an object; the const dropped here
        // comes only from the local variable.
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(participant)));
    case ParticipantIdRole:
        return participant->participantId();
    case Qt::DisplayRole:
    case NameRole:
        return participant->name();
    case IsOwnerRole:
        return participant->isOwner();
    case IsMutedRole:
        return participant->isMuted();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LiveMeetingParticipantModel::roleNames() const
{
    return {
        {ParticipantRole, "participant"},
        {ParticipantIdRole, "participantId"},
        {NameRole, "name"},
        {IsOwnerRole, "isOwner"},
        {IsMutedRole, "isMuted"},
    };
}

bool LiveMeetingParticipantModel::contains(const QObject *participant) const
{
    for (const LiveMeetingParticipant *listed : m_participants) {
        // Only addresses are compared, so any QObject may be asked about, and a match proves that
        // it is a LiveMeetingParticipant.
        if (listed == participant)
            return true;
    }
    return false;
}

void LiveMeetingParticipantModel::append(LiveMeetingParticipant *participant)
{
    if (!participant || contains(participant))
        return;
    // The new row's number is the old size: with three participants listed (rows 0 to 2), the next
    // becomes row 3.
    const int row = m_participants.size();
    beginInsertRows(QModelIndex(), row, row);
    m_participants.append(participant);
    endInsertRows();
    connect(participant, &LiveMeetingParticipant::isMutedChanged, this,
            &LiveMeetingParticipantModel::onMutedChanged);
    emit countChanged();
}

bool LiveMeetingParticipantModel::remove(LiveMeetingParticipant *participant)
{
    const int row = m_participants.indexOf(participant);
    if (row < 0)
        return false;
    // Without this, a participant that is removed and appended again would be connected twice and
    // announce each mute change twice.
    disconnect(participant, nullptr, this, nullptr);
    beginRemoveRows(QModelIndex(), row, row);
    m_participants.removeAt(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

void LiveMeetingParticipantModel::onMutedChanged()
{
    // sender() is set only while a signal is being delivered, so this method cannot be called
    // directly; the pointer is merely looked up here.
    const int row = m_participants.indexOf(static_cast<LiveMeetingParticipant *>(sender()));
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {IsMutedRole});
}
