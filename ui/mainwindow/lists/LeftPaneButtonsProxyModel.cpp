/*
 * Passes the source model's rows through by their button type: only the hub's row is put to a
 * test, which reads one configuration value and one global user setting.
 */
#include "ui/mainwindow/lists/LeftPaneButtonsProxyModel.h"

#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/StoredSettingKey.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

namespace {

enum LeftPaneProxyIds { HubOfferedConfigId = 459, HubShownSettingId = 78 };

} // namespace

LeftPaneButtonsProxyModel::LeftPaneButtonsProxyModel(CoreConfiguration *configuration,
                                                     QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_configuration(configuration)
    , m_globalSettings(CoreSettingsStore::open(CoreSettingsStore::GlobalScope))
{
    setDynamicSortFilter(true);
}

LeftPaneButtonsProxyModel::~LeftPaneButtonsProxyModel() = default;

bool LeftPaneButtonsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (index.data(LeftPaneButtonsModel::ButtonTypeRole).toInt() != LeftPaneButtonsModel::Hub)
        return true;
    // A configuration that is gone hides the hub, while a setting never stored counts as true.
    // Both are read only while filtering, so a changed value shows once the rows are filtered
    // again.
    return m_configuration && m_configuration->boolValue(HubOfferedConfigId)
        && m_globalSettings.read(m_globalSettings.makeKey(HubShownSettingId), true).toBool();
}
