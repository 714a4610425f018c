/*
 * Narrows a source model of actions to the three kinds of call and puts them in button order. The
 * filter, the comparison and the default-action role all read the id of the action behind a row
 * through one helper. Order and default both depend on how many rows pass the filter, so a row
 * coming or going can change them. Rows keep the source order until sort() has been called once.
 */
#include "DialpadButtonsProxyModel.h"

#include "CoreAction.h"

namespace {

int dialpadActionId(const QModelIndex &index)
{
    // A row without a CoreAction yields None, which the filter does not list, so it gets no
    // button.
    const auto *action =
        qobject_cast<CoreAction *>(index.data(DialpadButtonsProxyModel::ActionRole).value<QObject *>());
    return action ? action->id() : CoreAction::None;
}

} // namespace

DialpadButtonsProxyModel::DialpadButtonsProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // New or changed actions find their place without another sort() call.
    setDynamicSortFilter(true);
}

DialpadButtonsProxyModel::~DialpadButtonsProxyModel() = default;

QVariant DialpadButtonsProxyModel::data(const QModelIndex &index, int role) const
{
    if (role != IsDefaultActionRole)
        return QSortFilterProxyModel::data(index, role);
    if (!index.isValid())
        return QVariant();
    // Asking for ActionRole here re-enters data() with another role, which goes straight to the
    // base class. A lone button is the default whatever its kind.
    return rowCount() == 1 || dialpadActionId(index) == CoreAction::Call;
}

QHash<int, QByteArray> DialpadButtonsProxyModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(IsDefaultActionRole, QByteArrayLiteral("isDefaultAction"));
    return names;
}

bool DialpadButtonsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const int id = dialpadActionId(sourceModel()->index(sourceRow, 0, sourceParent));
    return id == CoreAction::Call || id == CoreAction::OcpCall || id == CoreAction::VideoCall;
}

bool DialpadButtonsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftId = dialpadActionId(left);
    const int rightId = dialpadActionId(right);
    if (leftId == rightId)
        return false;
    // Three rows come out as OcpCall, Call, VideoCall; two rows put Call first. Equal ids were
    // answered above, because a strict ordering must not place an item before itself.
    switch (rowCount()) {
    case 3:
        return leftId == CoreAction::OcpCall
            || (leftId == CoreAction::Call && rightId == CoreAction::VideoCall);
    case 2:
        return leftId == CoreAction::Call;
    default:
        return false;
    }
}
