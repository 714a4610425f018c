#include "commscore/search/CoreRowLimiter.h"

CoreRowLimiter::CoreRowLimiter(QAbstractItemModel *source, int rowLimit, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(source)
    , m_rowLimit(qMax(0, rowLimit))
{
    if (!source)
        return;
    // Every change of the source's rows or their order resets the shown
    // rows; the source changes its rows as a whole when a search answers.
    const auto before = [this] { sourceAboutToChange(); };
    const auto after = [this] { sourceChanged(); };
    m_connections = {
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, before),
        connect(source, &QAbstractItemModel::rowsInserted, this, after),
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, before),
        connect(source, &QAbstractItemModel::rowsRemoved, this, after),
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, before),
        connect(source, &QAbstractItemModel::rowsMoved, this, after),
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, before),
        connect(source, &QAbstractItemModel::layoutChanged, this, after),
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, before),
        connect(source, &QAbstractItemModel::modelReset, this, after),
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                    const int last = qMin(bottomRight.row(), rowCount() - 1);
                    if (m_resetting || topLeft.row() > last)
                        return;
                    emit dataChanged(index(topLeft.row()), index(last), roles);
                }),
        connect(source, &QObject::destroyed, this, before),
        connect(source, &QObject::destroyed, this, after),
    };
}

CoreRowLimiter::~CoreRowLimiter()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
}

void CoreRowLimiter::sourceAboutToChange()
{
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void CoreRowLimiter::sourceChanged()
{
    if (!m_resetting)
        return;
    m_resetting = false;
    endResetModel();
    emit sourceRowCountChanged();
}

void CoreRowLimiter::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    beginResetModel();
    m_expanded = expanded;
    endResetModel();
    emit expandedChanged(expanded);
}

void CoreRowLimiter::reset()
{
    setExpanded(false);
}

int CoreRowLimiter::sourceRowCount() const
{
    return m_source ? m_source->rowCount() : 0;
}

int CoreRowLimiter::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const int count = sourceRowCount();
    return m_expanded ? count : qMin(count, m_rowLimit);
}

QVariant CoreRowLimiter::data(const QModelIndex &index, int role) const
{
    if (!m_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return m_source->index(index.row(), 0).data(role);
}

QHash<int, QByteArray> CoreRowLimiter::roleNames() const
{
    return m_source ? m_source->roleNames() : QAbstractListModel::roleNames();
}
