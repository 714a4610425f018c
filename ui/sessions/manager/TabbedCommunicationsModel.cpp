#include "ui/sessions/manager/TabbedCommunicationsModel.h"

TabbedCommunicationsModel::TabbedCommunicationsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

TabbedCommunicationsModel::~TabbedCommunicationsModel() = default;

int TabbedCommunicationsModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant TabbedCommunicationsModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

QHash<int, QByteArray> TabbedCommunicationsModel::roleNames() const
{
    return {
        {ItemTypeRole, QByteArrayLiteral("itemType")},
        {TabDataRole, QByteArrayLiteral("tabData")},
        {CommsSessionUiDataRole, QByteArrayLiteral("commsSessionUiData")},
        {CreationUiDataRole, QByteArrayLiteral("creationUiData")},
        {WebTabDataRole, QByteArrayLiteral("webTabData")},
        {SettingsTabDataRole, QByteArrayLiteral("settingsTabData")},
    };
}

void TabbedCommunicationsModel::setDraggedTabData(QObject *tab)
{
    m_draggedTab = tab;
}
