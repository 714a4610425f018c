/*
 * Sorts the rows of a source list into organiser, presenter and attendee groups and adds two
 * computed roles to those the source offers. One function derives the group from a source row's
 * role value, and both the sort comparison and the data lookup use it, so section headings and row
 * order agree. Setting the list also starts the sort, and dynamic sorting then keeps rows placed
 * as the source changes.
 */
#include "ui/sessions/participants/ParticipantGroupingModel.h"

#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "ui/framework/style/PresenceColors.h"

#include <QItemSelectionModel>

ParticipantGroupingModel::ParticipantGroupingModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

ParticipantGroupingModel::~ParticipantGroupingModel() = default;

void ParticipantGroupingModel::setList(QAbstractItemModel *list)
{
    setSourceModel(list);
    // A proxy keeps the source order until sort() names a column, so lessThan would go unused
    // without this call.
    sort(0, Qt::AscendingOrder);
}

QVariant ParticipantGroupingModel::data(const QModelIndex &index, int role) const
{
    if (role == GroupRole)
        return index.isValid() ? groupOf(mapToSource(index)) : QVariant();
    if (role == PresenceColorRole) {
        const auto *participant = qobject_cast<const CommsSessionParticipant *>(
            QSortFilterProxyModel::data(index, CoreParticipantsSource::ParticipantRole).value<QObject *>());
        // The colour name is empty for a row without a participant object or whose participant has
        // no contact.
        return participant && participant->contact() ? PresenceColors::nameOf(participant->presenceState()) : QString();
    }
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> ParticipantGroupingModel::roleNames() const
{
    QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
    names.insert(GroupRole, "group");
    names.insert(PresenceColorRole, "presenceColor");
    return names;
}

bool ParticipantGroupingModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftGroup = groupOf(left);
    const int rightGroup = groupOf(right);
    if (leftGroup != rightGroup)
        return leftGroup < rightGroup;
    // Within a group the list's own order holds.
    return left.row() < right.row();
}

int ParticipantGroupingModel::groupOf(const QModelIndex &index)
{
    switch (index.data(CoreParticipantsSource::RoleRole).toInt()) {
    case CommsSessionParticipant::Organiser:
        return Organisers;
    case CommsSessionParticipant::Presenter:
        return Presenters;
    default:
        return Attendees;
    }
}
