#pragma once

// The tabs of the main window's tab area: session, creation, web and
// settings tabs, newest first, with the one that is active. The tab bar and
// the tab content view repeat over it and tell the tab kinds apart by the
// itemType role (TabbedCommunicationsModel.CommsSessionTab and so on).
//
// The communications window manager adds and removes the tabs; a new model
// has none.

#include "commscore/CoreListRoles.h"

#include <QAbstractListModel>
#include <QPointer>

class TabbedCommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject *activeTab READ activeTab NOTIFY activeTabChanged)

public:
    enum TabKind { CommsSessionTab = 0, CreationUiTab = 1, WebTab = 2, SettingsTab = 3 };
    Q_ENUM(TabKind)

    enum Role {
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        TabDataRole = 371,
        CommsSessionUiDataRole = 372,
        CreationUiDataRole = 373,
        WebTabDataRole = 374,
        SettingsTabDataRole = 375
    };

    explicit TabbedCommunicationsModel(QObject *parent = nullptr);
    ~TabbedCommunicationsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // The tab made active last; null when there is none.
    QObject *activeTab() const { return nullptr; }

    // The tab being dragged back into the tab bar (null when none, or once
    // it is gone). A communications window whose tab it is closes without
    // asking the tab.
    QObject *draggedTabData() const { return m_draggedTab.data(); }
    Q_INVOKABLE void setDraggedTabData(QObject *tab);

signals:
    void countChanged(int count);
    void hasSessionsChanged(bool hasSessions);
    void hasMultipleTabsChanged(bool hasMultipleTabs);
    // Requests of the next-tab and previous-tab commands; the tab bars
    // handle them.
    void selectNextTab();
    void selectPreviousTab();
    void activeTabChanged(QObject *activeTabUiData);
    void settingsTabClosing();

private:
    QPointer<QObject> m_draggedTab;
};
