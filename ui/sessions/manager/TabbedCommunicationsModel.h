#pragma once

// The tabs of the main window's tab area: session, creation, web and
// settings tabs, newest first, with the one that is active. The tab bar and
// the tab content view repeat over it and tell the tab kinds apart by the
// itemType role (TabbedCommunicationsModel.CommsSessionTab and so on).
//
// The model owns none of its tabs except that it disposes of the settings
// tab when that tab closes itself. The communications window manager
// connects every session tab's typeChanged() to updateTab, which re-files
// the tab by its placement.

#include "commscore/model/CoreListRoles.h"
#include "ui/sessions/tabs/TabData.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QUuid>

class CommsSessionUiData;

class TabbedCommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(TabData *activeTab READ activeTab NOTIFY activeTabChanged)
    // Whether the main window shows its tab area now: only then can a
    // session in a window of its own go back into the tab bar.
    Q_PROPERTY(bool tabAreaShown READ isTabAreaShown NOTIFY tabAreaShownChanged)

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

    int count() const { return m_tabs.size(); }
    // The tab made active last; null when there is none.
    TabData *activeTab() const { return m_activeTab.data(); }
    // The kind of a tab (TabKind), -1 for an object of no tab class.
    static int tabKind(const QObject *tab);

    // Inserts a tab (every caller passes 0) and makes it active; a tab that
    // is listed already is refused.
    void addTab(TabData *tab, int position);
    void removeTab(TabData *tab);
    // Removes a tab that is being destroyed (its destroyed() signal): only
    // the pointer is compared, nothing of the tab is read.
    void forgetTab(const QObject *gone);
    TabData *findTab(const QUuid &identifier) const;
    TabData *tabAt(int row) const { return row >= 0 && row < m_tabs.size() ? m_tabs.at(row) : nullptr; }
    int rowOf(const TabData *tab) const;

    // The tab being dragged back into the tab bar (null when none, or once
    // it is gone). A communications window whose tab it is closes without
    // asking the tab.
    TabData *draggedTabData() const { return m_draggedTab.data(); }

    bool isTabAreaShown() const { return m_tabAreaShown; }
    void setTabAreaShown(bool shown);

public slots:
    // Re-files the sending tab by its placement.
    void updateTab();
    // Completes a drag whose tab lived in its own window, once that window
    // is gone.
    void attachDraggedTab();
    // Closes the active tab through its session, which may ask first (the
    // main window's Close Tab command).
    void closeActiveTab();
    // Removes and disposes of the sending settings tab.
    void closeSettingsTab();
    void setDraggedTabData(QObject *tab);
    void setDropTarget(QObject *target, bool before);
    void finalizeDrag();
    void finalizeDragAsync();
    void setCurrentIndex(int row);
    void setCurrentTab(TabData *tab, bool moveToFront = false);
    // Moves one row; to is the row before which it lands, counted before
    // the move.
    void moveTab(int from, int to);

public:
    // The one-to-one session tab of a contact, or null.
    Q_INVOKABLE TabData *getTabForContact(QObject *contact) const;

signals:
    void countChanged(int count);
    void hasSessionsChanged(bool hasSessions);
    void hasMultipleTabsChanged(bool hasMultipleTabs);
    // Requests of the next-tab and previous-tab commands; the tab bars
    // handle them.
    void selectNextTab();
    void selectPreviousTab();
    void commsTabDetached(CommsSessionUiData *uiData);
    void commsTabAttached(CommsSessionUiData *uiData);
    void activeTabChanged(TabData *activeTabUiData);
    void tabAreaShownChanged(bool shown);
    void settingsTabClosing();

private:
    void placeAfter(TabData *tab, TabData *target);
    void placeBefore(TabData *tab, TabData *target);
    void placeDraggedTab();

    QList<TabData *> m_tabs;
    bool m_tabAreaShown = false;
    QPointer<TabData> m_draggedTab;
    QPointer<TabData> m_dropTarget;
    bool m_dropBefore = false;
    QPointer<TabData> m_activeTab;
};
