/*
 * Keeps the open tabs in order, tracks the active one and carries a tab drag through to its drop.
 * Listing follows a tab's placement: updateTab reads the sender's type and adds or removes the
 * tab, and setCurrentIndex picks the active one. A drag first records the tab and its drop target;
 * finalizeDrag then either moves the row or closes the tab's own window, and attachDraggedTab
 * finishes once that window is destroyed. The list holds bare pointers, so a dying tab has to
 * leave it before it is walked again.
 */
#include "ui/sessions/manager/TabbedCommunicationsModel.h"

#include "commscore/contacts/Contact.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/tabs/SettingsTabData.h"
#include "ui/sessions/tabs/TabData.h"
#include "ui/sessions/tabs/WebTabData.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QWindow>

TabbedCommunicationsModel::TabbedCommunicationsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    qRegisterMetaType<TabData *>("TabData*");
    qRegisterMetaType<CommsSessionUiData *>("CommsSessionUiData*");
    qRegisterMetaType<SettingsTabData *>("SettingsTabData*");
    qRegisterMetaType<WebTabData *>("WebTabData*");
}

TabbedCommunicationsModel::~TabbedCommunicationsModel() = default;

int TabbedCommunicationsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : m_tabs.size();
}

int TabbedCommunicationsModel::tabKind(const QObject *tab)
{
    if (qobject_cast<const CommsSessionUiData *>(tab))
        return CommsSessionTab;
    if (qobject_cast<const CreationUiData *>(tab))
        return CreationUiTab;
    if (qobject_cast<const SettingsTabData *>(tab))
        return SettingsTab;
    if (qobject_cast<const WebTabData *>(tab))
        return WebTab;
    return -1;
}

QVariant TabbedCommunicationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_tabs.size())
        return QVariant();
    TabData *tab = m_tabs.at(index.row());
    switch (role) {
    case ItemTypeRole: {
        const int kind = tabKind(tab);
        if (kind < 0)
            LOG(3) << "A tab of no known kind in row" << index.row();
        return kind;
    }
    case TabDataRole:
        return QVariant::fromValue(tab);
    case CommsSessionUiDataRole:
        // A tab of another kind gives a null pointer in a valid QVariant, not an invalid one.
        return QVariant::fromValue(qobject_cast<CommsSessionUiData *>(tab));
    case CreationUiDataRole:
        return QVariant::fromValue(static_cast<QObject *>(qobject_cast<CreationUiData *>(tab)));
    case WebTabDataRole:
        return QVariant::fromValue(static_cast<QObject *>(qobject_cast<WebTabData *>(tab)));
    case SettingsTabDataRole:
        return QVariant::fromValue(qobject_cast<SettingsTabData *>(tab));
    default:
        return QVariant();
    }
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

int TabbedCommunicationsModel::rowOf(const TabData *tab) const
{
    return tab ? m_tabs.indexOf(const_cast<TabData *>(tab)) : -1;
}

void TabbedCommunicationsModel::addTab(TabData *tab, int position)
{
    if (!tab || m_tabs.contains(tab)) {
        LOG(4) << "A tab that is null or listed already is not added again";
        return;
    }
    // An out-of-range position is clamped: 9 in a list of 2 tabs appends at row 2.
    position = qBound(0, position, m_tabs.size());
    // Sent before the insertion, so a listener still finds the list empty at this point.
    if (m_tabs.isEmpty())
        emit hasSessionsChanged(true);
    beginInsertRows(QModelIndex(), position, position);
    m_tabs.insert(position, tab);
    endInsertRows();
    setCurrentIndex(position);
    emit countChanged(m_tabs.size());
    if (m_tabs.size() == 2)
        emit hasMultipleTabsChanged(true);
}

void TabbedCommunicationsModel::removeTab(TabData *tab)
{
    const int row = rowOf(tab);
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_tabs.removeAt(row);
        endRemoveRows();
        emit countChanged(m_tabs.size());
        if (m_tabs.isEmpty()) {
            emit hasSessionsChanged(false);
            CoreNavigation::reportViewInFront(CoreNavigation::viewInFront());
            m_activeTab.clear();
        } else if (m_tabs.size() == 1) {
            emit hasMultipleTabsChanged(false);
        }
    }
    // The flag is read from the tab itself, which must still be alive; a dying tab goes through
    // forgetTab. With A, B and C listed and B active, removing B makes A in row 0 active.
    if (tab && tab->isActiveTab() && !m_tabs.isEmpty())
        setCurrentIndex(0);
}

void TabbedCommunicationsModel::forgetTab(const QObject *gone)
{
    int row = -1;
    for (int i = 0; i < m_tabs.size(); ++i) {
        // When destroyed() is emitted only the QObject part is left, so the listed pointer is
        // converted upwards for the comparison and the gone one is never cast down.
        if (static_cast<const QObject *>(m_tabs.at(i)) == gone)
            row = i;
    }
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_tabs.removeAt(row);
    endRemoveRows();
    emit countChanged(m_tabs.size());
    if (m_tabs.isEmpty()) {
        emit hasSessionsChanged(false);
        CoreNavigation::reportViewInFront(CoreNavigation::viewInFront());
        m_activeTab.clear();
        return;
    }
    if (m_tabs.size() == 1)
        emit hasMultipleTabsChanged(false);
    // The guard of a tab being destroyed is already clear: the front tab
    // takes over when the gone one was active.
    if (!m_activeTab)
        setCurrentIndex(0);
}

TabData *TabbedCommunicationsModel::findTab(const QUuid &identifier) const
{
    for (TabData *tab : m_tabs) {
        if (tab->uuid() == identifier)
            return tab;
    }
    return nullptr;
}

void TabbedCommunicationsModel::setCurrentIndex(int row)
{
    if (row < 0 || row >= m_tabs.size()) {
        LOG(4) << "No tab in row" << row << "of" << m_tabs.size();
        return;
    }
    // The old tab is switched off before the new one is switched on, so one listed tab stays
    // active and the search may stop at the first hit.
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (i != row && m_tabs.at(i)->isActiveTab()) {
            m_tabs.at(i)->setActiveTab(false);
            break;
        }
    }
    TabData *tab = m_tabs.at(row);
    m_activeTab = tab;
    tab->setActiveTab(true);
    // The user looks at the tab now, and at a share that came in there.
    tab->setNeedsAttention(false);
    if (auto *uiData = qobject_cast<CommsSessionUiData *>(tab))
        uiData->setUncheckedIncomingShare(false);
    emit activeTabChanged(tab);
}

void TabbedCommunicationsModel::setCurrentTab(TabData *tab, bool moveToFront)
{
    if (!moveToFront) {
        const int row = rowOf(tab);
        if (row >= 0)
            setCurrentIndex(row);
        return;
    }
    placeBefore(tab, tabAt(0));
    setCurrentIndex(0);
}

void TabbedCommunicationsModel::moveTab(int from, int to)
{
    if (from < 0 || from >= m_tabs.size() || to < 0 || to > m_tabs.size())
        return;
    // Qt refuses a move that would leave the row in place (to equal to from or from + 1), and
    // endMoveRows must not follow a refusal.
    if (!beginMoveRows(QModelIndex(), from, from, QModelIndex(), to))
        return;
    // Taking the row out shifts the rows behind it by one. In A B C, from 0 and to 3 land at 2 and
    // give B C A; from 2 and to 0 land at 0 and give C A B.
    const int landing = from < to ? to - 1 : to;
    if (landing != from)
        m_tabs.move(from, landing);
    endMoveRows();
}

void TabbedCommunicationsModel::placeAfter(TabData *tab, TabData *target)
{
    if (!target) {
        LOG(4) << "A tab cannot be placed after no tab";
        return;
    }
    // Landing after the target means landing before the row behind it. In A B C, placing A after B
    // gives from 0 and to 2, which moveTab turns into B A C.
    const int from = rowOf(tab);
    const int to = rowOf(target) + 1;
    if (tab != target && from != to && from >= 0)
        moveTab(from, to);
}

void TabbedCommunicationsModel::placeBefore(TabData *tab, TabData *target)
{
    const int from = rowOf(tab);
    int to = 0;
    if (target) {
        // A target that left the list has no row: nothing moves.
        to = rowOf(target);
        if (to < 0)
            return;
    }
    // When to is from + 1, the tab already stands right before the target.
    if (from >= 0 && from != to && to != from + 1)
        moveTab(from, to);
}

void TabbedCommunicationsModel::updateTab()
{
    // sender() is set only while a signal is being delivered, so a direct call does nothing.
    auto *tab = qobject_cast<TabData *>(sender());
    if (!tab)
        return;
    auto *session = qobject_cast<CommsSessionUiData *>(tab);
    switch (tab->type()) {
    case TabData::NotShown:
        removeTab(tab);
        break;
    case TabData::OwnWindow:
        removeTab(tab);
        if (session)
            emit commsTabDetached(session);
        break;
    case TabData::MainWindowTab:
        addTab(tab, 0);
        if (session)
            emit commsTabAttached(session);
        break;
    default:
        break;
    }
}

void TabbedCommunicationsModel::closeActiveTab()
{
    for (TabData *tab : m_tabs) {
        if (tab->isActiveTab()) {
            // The loop must not go on after this call: closing may take the tab out of m_tabs
            // while it is being walked.
            tab->closeUi();
            return;
        }
    }
}

void TabbedCommunicationsModel::closeSettingsTab()
{
    auto *tab = qobject_cast<SettingsTabData *>(sender());
    if (!tab)
        return;
    // Announced while the tab is still listed. The deletion below is deferred because the tab is
    // the sender and its signal is still being delivered.
    emit settingsTabClosing();
    removeTab(tab);
    tab->deleteLater();
}

TabData *TabbedCommunicationsModel::getTabForContact(QObject *contact) const
{
    if (!contact)
        return nullptr;
    for (TabData *tab : m_tabs) {
        auto *uiData = qobject_cast<CommsSessionUiData *>(tab);
        CommunicationSession *session = uiData ? uiData->session() : nullptr;
        if (session && !session->isGroup() && static_cast<QObject *>(session->contact()) == contact)
            return tab;
    }
    return nullptr;
}

void TabbedCommunicationsModel::setDraggedTabData(QObject *tab)
{
    if (tab == m_draggedTab.data())
        return;
    m_draggedTab = qobject_cast<TabData *>(tab);
}

void TabbedCommunicationsModel::setDropTarget(QObject *target, bool before)
{
    // The same target given again with the other side takes the new side:
    // the pointer moved across the target's middle.
    auto *tab = qobject_cast<TabData *>(target);
    if (tab == m_dropTarget.data() && before == m_dropBefore)
        return;
    m_dropTarget = tab;
    m_dropBefore = before;
}

void TabbedCommunicationsModel::placeDraggedTab()
{
    if (m_draggedTab) {
        // Without a target the side makes no difference: placeBefore takes the tab to the front.
        if (!m_dropBefore && m_dropTarget)
            placeAfter(m_draggedTab, m_dropTarget);
        else
            placeBefore(m_draggedTab, m_dropTarget);
    }
    // Cleared even when nothing moved, so the next drag does not start with an old target.
    m_draggedTab.clear();
    m_dropTarget.clear();
}

void TabbedCommunicationsModel::finalizeDrag()
{
    TabData *dragged = m_draggedTab.data();
    if (!dragged) {
        LOG(3) << "No tab is being dragged";
        return;
    }
    // A tab in its own window has no row to move yet. Both m_draggedTab and the drop target stay
    // set here, because attachDraggedTab needs them when the window is destroyed.
    if (dragged->type() == TabData::OwnWindow) {
        // Connected before the close request, which could destroy the window at once; being
        // unique, the connection does not double when the drop is repeated.
        if (QWindow *window = dragged->hostWindow())
            CHECKED_CONNECT(window, &QObject::destroyed, this, &TabbedCommunicationsModel::attachDraggedTab,
                            Qt::UniqueConnection);
        else
            LOG(4) << "The dragged tab has no window to leave";
        emit dragged->closeWindow();
        return;
    }
    placeDraggedTab();
}

void TabbedCommunicationsModel::finalizeDragAsync()
{
    // Queued, so the caller's handler returns before rows move or a window closes. The slot is
    // looked up by name at run time.
    if (!QMetaObject::invokeMethod(this, "finalizeDrag", Qt::QueuedConnection))
        LOG(4) << "The drag could not be finished on the next turn";
}

void TabbedCommunicationsModel::attachDraggedTab()
{
    // Changing the type lets updateTab list the tab at row 0 through the typeChanged() connection;
    // only then does placeDraggedTab have a row to move.
    if (m_draggedTab)
        m_draggedTab->setType(TabData::MainWindowTab);
    placeDraggedTab();
}

void TabbedCommunicationsModel::setTabAreaShown(bool shown)
{
    if (shown == m_tabAreaShown)
        return;
    m_tabAreaShown = shown;
    emit tabAreaShownChanged(shown);
}
