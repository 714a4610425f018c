#pragma once

// The left pane's buttons in display order; the hub button only while the
// provider offers the hub and the user keeps it shown.

#include "commscore/settings/CoreSettingsScope.h"

#include <QPointer>
#include <QSortFilterProxyModel>

class CoreConfiguration;

class LeftPaneButtonsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit LeftPaneButtonsProxyModel(CoreConfiguration *configuration, QObject *parent = nullptr);
    ~LeftPaneButtonsProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<CoreConfiguration> m_configuration;
    CoreSettingsScope m_globalSettings;
};
