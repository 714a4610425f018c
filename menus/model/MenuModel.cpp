/*
 * Keeps an ordered list of menu items as a Qt list model and passes on what happens to them.
 * Inserting an item connects its signals; a trigger, from the item or from a child model, goes up
 * model by model as itemTriggered. Changes of the row count, of visibility or of the enabled state
 * recompute the two votes at once, while separators wait for a short timer that a further change
 * restarts. An item may stand in several rows, so it is released with its last one.
 */
#include "menus/model/MenuModel.h"

#include "menus/model/ActionItemLink.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/StateVoteSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

// Bursts of changes (a menu being filled) settle before separators are
// looked at again.
constexpr int separatorDelayMs = 5;

} // namespace

MenuModel::MenuModel(QObject *parent, int windowContext)
    : QAbstractListModel(parent)
    , m_windowContext(windowContext)
{
    // QML reads items' submenu models and the relayed item as objects.
    static const bool registered = [] {
        qRegisterMetaType<MenuModel *>("MenuModel*");
        qRegisterMetaType<MenuBarItem *>("MenuBarItem*");
        return true;
    }();
    Q_UNUSED(registered)

    m_voteSource = new StateVoteSource(this);
    m_separatorTimer = new QTimer(this);
    m_separatorTimer->setSingleShot(true);
    m_separatorTimer->setInterval(separatorDelayMs);
    CHECKED_CONNECT(this, &MenuModel::countChanged, this, [this] { updateVotes(); });
    // An empty model casts two false votes, so its owner gets no vote in favour until an ordinary
    // entry is inserted.
    updateVotes();
    CHECKED_CONNECT(m_separatorTimer, &QTimer::timeout, this, &MenuModel::updateSeparators);
}

MenuModel::~MenuModel()
{
    // Items that live on (other parents) must not call back into a model
    // that is going away.
    for (MenuBarItem *item : qAsConst(m_items))
        disconnect(item, nullptr, this, nullptr);
    m_items.clear();
}

// Reads the widget's action list once: actions added to the widget later get no row, unlike with
// MenuItemLink. Each submenu's model is a child of its item and goes with it.
MenuModel *MenuModel::fromActions(QWidget *widget, QObject *parent)
{
    if (!widget) {
        LOG(4) << "No widget to build a menu model from";
        return nullptr;
    }
    auto *model = new MenuModel(parent, -1);
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        MenuBarItem *item = model->createItem(action->text());
        new ActionItemLink(item, action);
        if (QMenu *submenu = action->menu())
            item->setMenuModel(fromActions(submenu, item));
        model->insertItem(item, -1);
    }
    return model;
}

int MenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant MenuModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size()) {
        LOG(4) << "Menu model row out of range:" << index.row();
        return QVariant();
    }
    // Views may ask for standard roles such as the display role, so another role is no error and
    // is not logged.
    if (role != MenuItemRole)
        return QVariant();
    return QVariant::fromValue<QObject *>(m_items.at(index.row()));
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    return {{MenuItemRole, QByteArrayLiteral("menuItem")}};
}

MenuBarItem *MenuModel::itemAt(int row) const
{
    if (row < 0 || row >= m_items.size())
        return nullptr;
    return m_items.at(row);
}

QObject *MenuModel::getItemAt(int row) const
{
    return itemAt(row);
}

int MenuModel::indexOf(const MenuBarItem *item) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row) == item)
            return row;
    }
    return -1;
}

int MenuModel::indexOfKind(int kind, int id, int from) const
{
    Q_UNUSED(id)
    if (kind == 0)
        return -1;
    // A negative start counts as 0. To walk all matches, pass the last hit plus 1: with kinds 65,
    // 59, 59 and kind 59, starts 0 and 2 give rows 1 and 2.
    for (int row = qMax(0, from); row < m_items.size(); ++row) {
        if (m_items.at(row)->kind() == kind)
            return row;
    }
    return -1;
}

MenuBarItem *MenuModel::createItem(const QString &text)
{
    return new MenuBarItem(text, this, m_windowContext);
}

MenuBarItem *MenuModel::insertItem(MenuBarItem *item, int index)
{
    if (!item) {
        LOG(4) << "No menu item to insert";
        return nullptr;
    }
    if (index < 0 || index > m_items.size())
        index = m_items.size();

    // Connected before the row is announced, so a change that a listener makes to the item during
    // the insert is already heard.
    connectItem(item);
    beginInsertRows(QModelIndex(), index, index);
    m_items.insert(index, item);
    endInsertRows();
    emit countChanged(m_items.size());
    m_separatorTimer->start();
    return item;
}

MenuBarItem *MenuModel::insertSpecialItem(const QString &text, int index)
{
    MenuBarItem *item = createItem(text);
    // Set before the insert, because insertItem recomputes the votes and summarize leaves special
    // entries out of them.
    item->setKind(MenuBarItem::SpecialKind);
    return insertItem(item, index);
}

MenuBarItem *MenuModel::insertSubmenu(int index)
{
    MenuBarItem *item = createItem(QString());
    item->setSeparator(true);
    item->ensureMenuModel(true);
    return insertItem(item, index);
}

MenuBarItem *MenuModel::insertSeparator(int index)
{
    MenuBarItem *item = createItem(QString());
    item->setSeparator(true);
    return insertItem(item, index);
}

void MenuModel::connectItem(MenuBarItem *item)
{
    // Unique connections: an item may stand in a model more than once, and
    // the refusal of a duplicate is expected, not an error.
    connect(item, &MenuBarItem::aboutToBeDestroyed, this, &MenuModel::onItemDestroyed,
            Qt::UniqueConnection);
    // Separators are only watched for their destruction: they count for no vote, and following
    // their visibility would let updateSeparators restart its own timer. The flag is read here, so
    // it must be set before the insert.
    if (item->isSeparator())
        return;
    connectChildModel(item->menuModel());
    connect(item, &MenuBarItem::triggered, this, &MenuModel::onItemTriggered, Qt::UniqueConnection);
    connect(item, &MenuBarItem::visibleChanged, this, &MenuModel::onItemVisibleChanged, Qt::UniqueConnection);
    connect(item, &MenuBarItem::enabledChanged, this, &MenuModel::updateVotes, Qt::UniqueConnection);
    connect(item, &MenuBarItem::menuModelChanged, this, &MenuModel::onItemMenuModelChanged,
            Qt::UniqueConnection);
}

void MenuModel::connectChildModel(MenuModel *child)
{
    if (!child)
        return;
    connect(child, &MenuModel::itemTriggered, this, &MenuModel::relayItemTriggered,
            Qt::UniqueConnection);
}

void MenuModel::removeAt(int row)
{
    if (row < 0 || row >= m_items.size()) {
        LOG(4) << "No menu row" << row << "to remove; the model has" << m_items.size();
        return;
    }
    removeRowAt(row, true);
}

void MenuModel::removeItem(MenuBarItem *item)
{
    removeAt(indexOf(item));
}

void MenuModel::removeRowAt(int row, bool disconnectAndDelete)
{
    beginRemoveRows(QModelIndex(), row, row);
    // beginRemoveRows has told listeners while the item was still in the list; MenuModelSync needs
    // that to look the item up by row.
    MenuBarItem *item = m_items.takeAt(row);
    if (disconnectAndDelete && !m_items.contains(item))
        releaseItem(item);
    endRemoveRows();
    emit countChanged(m_items.size());
    m_separatorTimer->start();
}

void MenuModel::moveRow(int from, int to)
{
    if (from < 0 || from >= m_items.size()) {
        LOG(4) << "No menu row" << from << "to move; the model has" << m_items.size();
        return;
    }
    if (to < 0 || to >= m_items.size()) {
        LOG(4) << "No menu row" << to << "to move to; the model has" << m_items.size();
        return;
    }
    if (from == to)
        return;
    // Qt names the destination as the row to insert before, counted before the move, while
    // QList::move takes the final index. Moving 1 to 2 therefore announces 3, and moving 2 to 1
    // announces 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < to ? to + 1 : to);
    m_items.move(from, to);
    endMoveRows();
    m_separatorTimer->start();
    emit shownItemsChanged();
}

void MenuModel::moveItem(MenuBarItem *item, int to)
{
    moveRow(indexOf(item), to);
}

void MenuModel::releaseItem(MenuBarItem *item)
{
    disconnect(item, nullptr, this, nullptr);
    // Deleted later, because the removal can be running inside one of the item's own signals.
    if (item->parent() == this)
        item->deleteLater();
}

void MenuModel::clear()
{
    beginResetModel();
    // The reset was announced with the list still full, so MenuModelSync could walk it. Each item
    // is released when its last row is taken.
    while (!m_items.isEmpty()) {
        MenuBarItem *item = m_items.takeFirst();
        if (!m_items.contains(item))
            releaseItem(item);
    }
    endResetModel();
    emit countChanged(0);
}

MenuModel::Summary MenuModel::summarize(bool quick) const
{
    Summary summary;
    for (const MenuBarItem *item : m_items) {
        if (item->isSeparator() || item->kind() == MenuBarItem::SpecialKind) {
            summary.hasSeparatorOrSpecial = true;
            continue;
        }
        summary.noOrdinaryItem = false;
        // Quick mode leaves anyEnabledVisible and anyVisible false, and the separator flag then
        // covers just the rows before the first ordinary item.
        if (quick)
            break;
        summary.anyEnabledVisible = summary.anyEnabledVisible || (item->isEnabled() && item->isVisible());
        summary.anyVisible = summary.anyVisible || item->isVisible();
        // An item that is enabled and visible settles both flags, so the remaining rows need not
        // be read.
        if (summary.anyEnabledVisible && summary.anyVisible)
            break;
    }
    return summary;
}

bool MenuModel::summaryTest(bool strict) const
{
    // If no ordinary item turns up, the quick pass has read every row, so hasSeparatorOrSpecial is
    // complete when it is used below.
    const Summary summary = summarize(true);
    if (!summary.noOrdinaryItem)
        return false;
    return !(strict && summary.hasSeparatorOrSpecial);
}

void MenuModel::onItemDestroyed()
{
    // The item is in its destructor: drop its rows, touch nothing else.
    QObject *gone = sender();
    // From the end, so a removal does not shift rows still to be checked.
    for (int row = m_items.size() - 1; row >= 0; --row) {
        if (m_items.at(row) == gone)
            removeRowAt(row, false);
    }
}

void MenuModel::onItemMenuModelChanged()
{
    auto *item = qobject_cast<MenuBarItem *>(sender());
    if (!item) {
        LOG(4) << "Submenu change from an object that is not a menu item";
        return;
    }
    // A child model set after the insert is connected here, since connectItem could only connect
    // the one the item had then.
    connectChildModel(item->menuModel());
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row) == item)
            emit dataChanged(index(row, 0), index(row, 0));
    }
}

void MenuModel::onItemTriggered(bool checked)
{
    Q_UNUSED(checked)
    relayItemTriggered(qobject_cast<MenuBarItem *>(sender()));
}

void MenuModel::updateVotes(bool ignored)
{
    Q_UNUSED(ignored)
    const Summary summary = summarize(false);
    m_voteSource->setFirstVote(summary.anyEnabledVisible);
    m_voteSource->setSecondVote(summary.anyVisible);
}

void MenuModel::onItemVisibleChanged(bool visible)
{
    Q_UNUSED(visible)
    updateVotes();
    m_separatorTimer->start();
    emit shownItemsChanged();
}

void MenuModel::updateSeparators()
{
    // The entries that count: separators (whatever their own visibility)
    // and the shown ordinary entries.
    QVector<MenuBarItem *> shown;
    shown.reserve(m_items.size());
    bool anySeparator = false;
    for (MenuBarItem *item : qAsConst(m_items)) {
        if (!item) {
            LOG(4) << "Null entry in a menu model";
            continue;
        }
        if (item->isSeparator()) {
            anySeparator = true;
            shown.append(item);
        } else if (item->isVisible()) {
            shown.append(item);
        }
    }
    if (!anySeparator)
        return;
    // One pass from the end tells for each place whether an ordinary entry
    // follows it, so the whole rule stays linear.
    QVector<bool> entryFollows(shown.size() + 1, false);
    for (int i = shown.size() - 1; i >= 0; --i)
        entryFollows[i] = entryFollows[i + 1] || !shown.at(i)->isSeparator();
    bool changed = false;
    for (int i = 0; i < shown.size(); ++i) {
        MenuBarItem *item = shown.at(i);
        if (!item->isSeparator())
            continue;
        // Example with separators s and entries A and B: for s A s s B s, just the first s between
        // A and B shows. The one at the top has nothing before it, the next has a separator before
        // it, and the last has no entry after it.
        const bool show = i > 0 && !shown.at(i - 1)->isSeparator() && entryFollows[i + 1];
        // Compared by actual visibility rather than by the vote, so a pass that changes nothing
        // sends no signal.
        const bool wasVisible = item->isVisible();
        item->stateBinder()->setSecondKindVote(show, this);
        changed = changed || item->isVisible() != wasVisible;
    }
    // Separators are not followed like entries: an open menu hears of them
    // here.
    if (changed)
        emit shownItemsChanged();
}

void MenuModel::relayItemTriggered(MenuBarItem *item)
{
    if (!item) {
        LOG(4) << "Trigger from an object that is not a menu item";
        return;
    }
    emit itemTriggered(item);
}
