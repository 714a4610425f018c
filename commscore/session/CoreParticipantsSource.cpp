/*
 * Keeps a conference's participants in two containers, a list that gives the rows and a hash that
 * finds them by id, and serves them as a flat model. addParticipant() and removeParticipant()
 * change both together between the begin and end calls of the model, then emit listChanged() and
 * readersChanged(). A change inside a participant comes back through onParticipantChanged() as
 * dataChanged and listChanged(). The source is the parent of the participants it creates, and the
 * two request classes look them up here by id.
 */
#include "commscore/session/CoreParticipantsSource.h"

#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantController.h"
#include "platform/Log.h"

#include <QHash>

namespace {
// Shared by every source in the process; setting it emits no signal, so readers have to ask again.
int g_listSetting = 1;
} // namespace

int CoreParticipantsSource::listSetting()
{
    return g_listSetting;
}

void CoreParticipantsSource::setListSetting(int value)
{
    g_listSetting = value;
}

CoreParticipantsSource::CoreParticipantsSource(const QString &conferenceId, QObject *parent)
    : QAbstractListModel(parent)
    , m_conferenceId(conferenceId)
    , m_participantController(new CoreParticipantController(this, this))
{
}

CoreParticipantsSource::~CoreParticipantsSource() = default;

int CoreParticipantsSource::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, which has no children.
    return parent.isValid() ? 0 : m_participants.size();
}

QVariant CoreParticipantsSource::data(const QModelIndex &index, int role) const
{
    // Turns away an index outside the list before at() below, which requires a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    CommsSessionParticipant *participant = m_participants.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return participant->name();
    case ItemTypeRole:
        return ParticipantItem;
    case ParticipantRole:
        return QVariant::fromValue<QObject *>(participant);
    case ContactRole:
        return QVariant::fromValue<QObject *>(participant->contact());
    case RoleRole:
        return participant->role();
    case MutedRole:
        return participant->isMuted();
    case OwnRole:
        return participant->isOwn();
    case IdRole:
        return participant->participantId();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreParticipantsSource::roleNames() const
{
    return {{NameRole, "name"},         {ItemTypeRole, "itemType"}, {ParticipantRole, "participant"},
            {ContactRole, "contact"},   {RoleRole, "role"},         {MutedRole, "muted"},
            {OwnRole, "own"},           {IdRole, "participantId"}};
}

CommsSessionParticipant *CoreParticipantsSource::ownParticipant() const
{
    for (CommsSessionParticipant *participant : m_participants) {
        if (participant->isOwn())
            return participant;
    }
    // Null until an entry marked as the user's own has been added, and again once it is removed.
    return nullptr;
}

CommsSessionParticipant *CoreParticipantsSource::participant(const QString &id) const
{
    // Looked up for every entry of every participant's menu at each change:
    // no pass over the whole list.
    return m_byId.value(id);
}

QList<CommsSessionParticipant *> CoreParticipantsSource::participantsOf(const QStringList &ids) const
{
    // The result follows the order of the ids and leaves out unknown ones: p3, p9, p1 without a p9
    // gives p3, p1. An id given twice is found twice.
    QList<CommsSessionParticipant *> found;
    found.reserve(ids.size());
    for (const QString &id : ids) {
        if (CommsSessionParticipant *participant = m_byId.value(id))
            found.append(participant);
    }
    return found;
}

CoreConferenceControl *CoreParticipantsSource::controlObject() const
{
    return m_control.data();
}

void CoreParticipantsSource::setControlObject(CoreConferenceControl *control)
{
    if (m_control == control)
        return;
    // Held as a guarded pointer: if the control is destroyed elsewhere, controlObject() turns null
    // without controlObjectChanged().
    m_control = control;
    emit controlObjectChanged(control);
}

CommsSessionParticipant *CoreParticipantsSource::addParticipant(const QString &name, const QString &address, int role,
                                                                bool own, QObject *contact)
{
    // Numbers are not reused within a source: with p1 and p2 added and p2 removed, the next is p3.
    // A request still waiting with the id p2 therefore can't reach the newcomer.
    const QString id = QStringLiteral("p%1").arg(m_nextId++);
    auto *participant = new CommsSessionParticipant(id, name, address, role, own, m_conferenceId, this);
    participant->setContact(contact);
    connect(participant, &CommsSessionParticipant::changed, this, &CoreParticipantsSource::onParticipantChanged);
    // The size before the append is the new row: with three participants, rows 0 to 2, the new one
    // gets row 3.
    const int row = m_participants.size();
    beginInsertRows(QModelIndex(), row, row);
    m_participants.append(participant);
    // Filled before endInsertRows(), so a view that reacts to the new row can already find the
    // participant by id.
    m_byId.insert(id, participant);
    endInsertRows();
    LOG_CAT(2, "core") << "Conference of" << m_participants.size() << "participants gains one";
    emit listChanged();
    emit readersChanged();
    return participant;
}

// Removes the user's own entry as well if asked; the conference control and the participant
// controller exclude it before they call.
bool CoreParticipantsSource::removeParticipant(const QString &id)
{
    CommsSessionParticipant *participant = this->participant(id);
    if (!participant)
        return false;
    // Both containers hold the same participants, so one found by id has a row here.
    const int row = m_participants.indexOf(participant);
    beginRemoveRows(QModelIndex(), row, row);
    m_participants.removeAt(row);
    m_byId.remove(id);
    endRemoveRows();
    // Menus and selections may still hold it while this signal runs.
    participant->deleteLater();
    LOG_CAT(2, "core") << "Conference of" << m_participants.size() << "participants lost one";
    emit listChanged();
    emit readersChanged();
    return true;
}

void CoreParticipantsSource::onParticipantChanged()
{
    // A removed participant lives on until its deferred deletion and may still signal; it has no
    // row any more, so indexOf() gives -1 and the change is ignored.
    const int row = m_participants.indexOf(qobject_cast<CommsSessionParticipant *>(sender()));
    if (row < 0)
        return;
    // Naming no roles tells views that any of the row's data may have changed.
    emit dataChanged(index(row), index(row));
    // readersChanged() is not emitted, since nobody joined or left.
    emit listChanged();
}
