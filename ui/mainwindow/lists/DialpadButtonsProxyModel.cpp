#include "ui/mainwindow/lists/DialpadButtonsProxyModel.h"

#include "commscore/actions/CoreAction.h"
#include "platform/CheckedConnect.h"

namespace {

int dialpadActionId(const QModelIndex &index)
{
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
    // Qt filters the rows before it sorts them: the count the ordering uses
    // is counted again for each sort.
    m_acceptedRows = -1;
    return isDialpadRow(sourceModel()->index(sourceRow, 0, sourceParent));
}

void DialpadButtonsProxyModel::setSourceModel(QAbstractItemModel *source)
{
    delete m_sourceWatch;
    m_sourceWatch = nullptr;
    QSortFilterProxyModel::setSourceModel(source);
    m_acceptedRows = -1;
    if (!source)
        return;
    // The order depends on how many buttons there are: a button that comes
    // or goes re-sorts the others, which Qt would leave where they are.
    m_sourceWatch = new QObject(this);
    m_watchedRows = countDialpadRows();
    const auto resortWhenCountChanges = [this] {
        const int rows = countDialpadRows();
        if (rows == m_watchedRows)
            return;
        m_watchedRows = rows;
        if (sortColumn() >= 0) {
            m_acceptedRows = -1;
            invalidate();
        }
    };
    CHECKED_CONNECT(source, &QAbstractItemModel::rowsInserted, m_sourceWatch, resortWhenCountChanges);
    CHECKED_CONNECT(source, &QAbstractItemModel::rowsRemoved, m_sourceWatch, resortWhenCountChanges);
    CHECKED_CONNECT(source, &QAbstractItemModel::dataChanged, m_sourceWatch, resortWhenCountChanges);
}

void DialpadButtonsProxyModel::sort(int column, Qt::SortOrder order)
{
    m_acceptedRows = -1;
    QSortFilterProxyModel::sort(column, order);
}

bool DialpadButtonsProxyModel::isDialpadRow(const QModelIndex &sourceIndex)
{
    const int id = dialpadActionId(sourceIndex);
    return id == CoreAction::Call || id == CoreAction::OcpCall || id == CoreAction::VideoCall;
}

int DialpadButtonsProxyModel::acceptedSourceRows() const
{
    // Counted on the source: while the proxy sorts from scratch its own row
    // count would build the mapping that is being sorted, over and over.
    if (m_acceptedRows < 0) {
        m_acceptedRows = countDialpadRows();
    }
    return m_acceptedRows;
}

int DialpadButtonsProxyModel::countDialpadRows() const
{
    int count = 0;
    if (const QAbstractItemModel *source = sourceModel()) {
        const int rows = source->rowCount();
        for (int row = 0; row < rows; ++row) {
            if (isDialpadRow(source->index(row, 0)))
                ++count;
        }
    }
    return count;
}

bool DialpadButtonsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftId = dialpadActionId(left);
    const int rightId = dialpadActionId(right);
    if (leftId == rightId)
        return false;
    switch (acceptedSourceRows()) {
    case 3:
        return leftId == CoreAction::OcpCall
            || (leftId == CoreAction::Call && rightId == CoreAction::VideoCall);
    case 2:
        return leftId == CoreAction::Call;
    default:
        return false;
    }
}
