/*
 * Presents the settings pages as a list model without rows: rowCount() answers 0, so data() logs
 * whatever index it is asked for and returns an empty value, while roleNames() gives QML the names
 * of the roles.
 */
#include "SettingsModel.h"

#include "CoreAddinHostBase.h"
#include "Log.h"

SettingsModel::SettingsModel(CoreAddinHostBase *addinHost, QObject *parent)
    : QAbstractListModel(parent)
    , m_addinHost(addinHost)
{
}

SettingsModel::~SettingsModel() = default;

int SettingsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list whose pages are built for a settings context; none exist
    // before that.
    Q_UNUSED(parent)
    return 0;
}

QVariant SettingsModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(role)
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        LOG(3) << "Settings page row out of range: valid" << index.isValid() << "row" << index.row();
    return QVariant();
}

// TitleRole is 0, the same number as Qt::DisplayRole, so a view's default role asks for the title.
QHash<int, QByteArray> SettingsModel::roleNames() const
{
    return {
        {TitleRole, QByteArrayLiteral("title")},
        {IconBaseRole, QByteArrayLiteral("iconBase")},
        {TypeRole, QByteArrayLiteral("type")},
        {ActiveRole, QByteArrayLiteral("active")},
    };
}
