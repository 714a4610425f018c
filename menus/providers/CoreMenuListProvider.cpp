/*
 * Keeps a list of contact groups and the rows of a menu model in step, so that an index into
 * m_entries is also the group's row in the menu. The constructor hooks up the account's group list
 * and feeds the existing groups through addEntry, which places each by its ordering key. Later
 * changes of a shown group start a timer that leads to resort, and from there through moveEntry to
 * the same submenu rebuild that adding and removing use. Code that changes m_entries must change
 * the model's rows to match before a submenu is rebuilt, because rebuildEntryMenu finds the row by
 * the group's index.
 */
#include "menus/providers/CoreMenuListProvider.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/model/ActionItemLink.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QAction>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Group names are outside texts: shortened for the menu, and their "&"
// shown as itself.
constexpr int GroupNameLimit = 60;

// The name is shortened before it is escaped, so the limit counts the name's own characters and
// the cut cannot fall inside an escaped ampersand.
QString entryText(const CoreGroupEntry *entry)
{
    return escapeMenuText(elideMenuText(entry->name(), GroupNameLimit, 0));
}

// The list of all contacts and the favourites have menus of their own.
bool isHidden(const CoreGroupEntry *entry)
{
    return entry->id() == CoreGroupEntry::AllContactsGroupId || entry->id() == CoreGroupEntry::FavouritesGroupId;
}

} // namespace

// Without a menu or a group list the constructor stops early: nothing is connected and the list
// stays empty, while the builder and the timer exist in either case.
CoreMenuListProvider::CoreMenuListProvider(MenuModel *target, AccountContext *context, QObject *owner,
                                           QObject *parent)
    : QObject(parent)
    , m_menuModel(target)
    , m_menuBuilder(new NativeMenuBuilder(context, owner))
    , m_resortTimer(new QTimer(this))
{
    LOG(2) << "Contact-group menu list provider" << static_cast<void *>(this) << "made";
    if (!target) {
        LOG(4) << "The contact-group menu list has no menu to fill";
        return;
    }
    CoreGroupList *groups = context ? CoreGroupList::forContext(context) : nullptr;
    if (!groups) {
        LOG(4) << "The contact-group menu list has no account whose groups it shows";
        return;
    }
    if (!CHECKED_CONNECT(groups, &CoreGroupList::groupAdded, this, &CoreMenuListProvider::addEntry))
        LOG(4) << "The contact-group menu list hears of no new group";
    if (!CHECKED_CONNECT(groups, &CoreGroupList::groupRemoved, this, &CoreMenuListProvider::removeEntry))
        LOG(4) << "The contact-group menu list hears of no removed group";
    // The interval stays at QTimer's default of 0, so it fires once the event loop runs again.
    // Calling start() on a running timer restarts it and does not add a second shot.
    m_resortTimer->setSingleShot(true);
    if (!CHECKED_CONNECT(m_resortTimer, &QTimer::timeout, this, &CoreMenuListProvider::resort))
        LOG(4) << "The contact-group menu list cannot re-sort";
    // The group actions' texts are translated when they are made.
    LanguageChangeNotifier::addObject(this);
    // The order of this list does not matter, as addEntry finds each group's place by its key.
    const QList<CoreGroupEntry *> all = groups->groups();
    for (CoreGroupEntry *entry : all)
        addEntry(entry);
}

CoreMenuListProvider::~CoreMenuListProvider()
{
    LOG(2) << "Contact-group menu list provider" << static_cast<void *>(this) << "ends";
    // The builder is not made as a child of this object, so it is deleted by hand; the timer is a
    // child and goes by itself.
    delete m_menuBuilder;
}

// A group destroyed without being removed shows up here as null, which keeps the positions equal
// to the row numbers.
QList<CoreGroupEntry *> CoreMenuListProvider::entries() const
{
    QList<CoreGroupEntry *> shown;
    shown.reserve(m_entries.size());
    for (const QPointer<CoreGroupEntry> &entry : m_entries)
        shown.append(entry.data());
    return shown;
}

// Gives -1 for a group that is not shown. Pointers to destroyed groups have turned null and match
// no live group.
int CoreMenuListProvider::indexOf(const CoreGroupEntry *entry) const
{
    for (int index = 0; index < m_entries.size(); ++index) {
        if (m_entries.at(index) == entry)
            return index;
    }
    return -1;
}

void CoreMenuListProvider::addEntry(CoreGroupEntry *entry)
{
    if (!entry) {
        LOG(4) << "No contact group to add to the menu";
        return;
    }
    if (!m_menuModel)
        return;
    if (isHidden(entry)) {
        rebuildEndMenus();
        return;
    }
    // Any number of changes in one pass re-sort once.
    if (!CHECKED_CONNECT(entry, &CoreGroupEntry::changed, m_resortTimer, qOverload<>(&QTimer::start)))
        LOG(4) << "Contact group" << entry->id() << "would not re-sort the menu";
    const int key = entry->orderingKey();
    int index = 0;
    // Stops at the first live entry whose key is not smaller, so a group goes before others with
    // the same key: with keys 10, 20, 30 a new 20 lands at index 1. Entries whose group is gone
    // are stepped over.
    while (index < m_entries.size() && !(m_entries.at(index) && m_entries.at(index)->orderingKey() >= key))
        ++index;
    m_entries.insert(index, entry);
    MenuBarItem *item = m_menuModel->createItem(entryText(entry));
    // Menus take an entry's kind as it joins them: it is a submenu from the
    // start.
    item->ensureMenuModel(false);
    m_menuModel->insertItem(item, index);
    QPointer<CoreGroupEntry> guard = entry;
    if (!CHECKED_CONNECT(entry, &CoreGroupEntry::nameChanged, item, [item, guard] {
            if (guard)
                item->setText(entryText(guard));
        }))
        LOG(4) << "The menu entry of contact group" << entry->id() << "keeps its first name";
    // Needs the entry in both the list and the model. A group added at the end takes the last
    // place from the one above it, so that one's actions are rebuilt too.
    updateNeighbourMenus({index}, false);
    // One in the middle is no neighbour's business, but needs its own.
    if (index != 0 && index != m_entries.size() - 1)
        rebuildEntryMenu(entry);
    LOG(1) << "Contact group" << entry->id() << "joins the menu at row" << index;
}

void CoreMenuListProvider::removeEntry(CoreGroupEntry *entry)
{
    if (!entry) {
        LOG(4) << "No contact group to remove from the menu";
        return;
    }
    if (isHidden(entry)) {
        rebuildEndMenus();
        return;
    }
    LOG(1) << "Contact group" << entry->id() << "leaves the menu";
    const int index = indexOf(entry);
    // The row goes within this call while the group still stands in m_entries, so the neighbours
    // are still found at their old indexes. For a group that is not shown the index is -1, which
    // is logged and skipped.
    updateNeighbourMenus({index}, true);
    disconnect(entry, nullptr, this, nullptr);
    // The group's change signal is connected to the timer and not to this object, so it needs a
    // disconnect of its own.
    disconnect(entry, nullptr, m_resortTimer, nullptr);
    m_entries.removeAll(entry);
}

void CoreMenuListProvider::rebuildEndMenus()
{
    // A group the menu does not show still stands in the account's list:
    // when it comes or goes, the shown groups at either end may stand first
    // or last there now, or no longer.
    if (m_entries.isEmpty())
        return;
    if (m_entries.first())
        rebuildEntryMenu(m_entries.first());
    // The size check keeps a single group from being rebuilt twice.
    if (m_entries.size() > 1 && m_entries.last())
        rebuildEntryMenu(m_entries.last());
}

// Does not touch m_entries: a caller that removes must take the entry out afterwards. With four
// rows and row 3 going, the group at row 2 is rebuilt and then row 3 is removed.
void CoreMenuListProvider::updateNeighbourMenus(const QList<int> &rows, bool removing)
{
    QList<CoreGroupEntry *> touched;
    const int last = m_entries.size() - 1;
    auto collect = [&](int index) {
        CoreGroupEntry *entry = index >= 0 && index <= last ? m_entries.at(index).data() : nullptr;
        if (entry && !touched.contains(entry))
            touched.append(entry);
    };
    for (int row : rows) {
        if (row < 0) {
            LOG(4) << "No row of the contact-group menu to update";
            continue;
        }
        // A change in the middle alters neither which group is first nor which is last, so no
        // submenu depends on it.
        if (row != 0 && row != last)
            continue;
        collect(row - 1);
        collect(row + 1);
        if (!removing)
            collect(row);
    }
    for (CoreGroupEntry *entry : qAsConst(touched))
        rebuildEntryMenu(entry);
    if (!removing || !m_menuModel)
        return;
    // Each number counts against the rows left by earlier removals; removeEntry passes a single
    // row.
    for (int row : rows) {
        if (row >= 0)
            m_menuModel->removeAt(row);
    }
}

void CoreMenuListProvider::rebuildEntryMenu(CoreGroupEntry *entry)
{
    const int index = indexOf(entry);
    MenuBarItem *item = m_menuModel && index >= 0 ? m_menuModel->itemAt(index) : nullptr;
    if (!item) {
        LOG(4) << "No menu entry for a contact group's actions";
        return;
    }
    MenuModel *submenu = item->ensureMenuModel(false);
    if (!submenu) {
        LOG(4) << "The entry of contact group" << entry->id() << "takes no submenu";
        return;
    }
    submenu->clear();
    if (!m_menuBuilder) {
        LOG(4) << "No builder for the actions of contact group" << entry->id();
        return;
    }
    QList<QAction *> actions;
    m_menuBuilder->buildGroupActions(actions, entry, nullptr, false);
    for (QAction *action : qAsConst(actions)) {
        MenuBarItem *actionItem = submenu->createItem(QString());
        // The action belongs to its menu item from here on and is deleted with it.
        action->setParent(actionItem);
        new ActionItemLink(actionItem, action);
        submenu->insertItem(actionItem, -1);
    }
}

void CoreMenuListProvider::moveEntry(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_entries.size() || to >= m_entries.size()) {
        LOG(4) << "No contact group to move from row" << from << "to" << to;
        return;
    }
    m_entries.move(from, to);
    if (m_menuModel)
        m_menuModel->moveRow(from, to);
    // Runs after both moves, so the rows are looked up in the new order. Moving row 3 of four to
    // row 0 touches all four groups, each rebuilt once; moving row 1 to row 2 rebuilds none.
    updateNeighbourMenus({from, to}, false);
}

// Sorts by single moves, since each one also shifts a menu row and may rebuild submenus. Taking
// the largest key to the end first saves moves when a group went down: keys 30, 10, 20 need one
// move this way, where the pass below alone would need two.
void CoreMenuListProvider::resort()
{
    const int rows = m_menuModel ? m_menuModel->count() : 0;
    if (rows != m_entries.size())
        LOG(4) << "The contact-group menu has" << rows << "rows for" << m_entries.size() << "groups";
    LOG(1) << "Re-sorting the contact-group menu:" << rows << "rows," << m_entries.size() << "groups";
    auto keyAt = [this](int index) {
        const CoreGroupEntry *entry = m_entries.at(index);
        // A group that is gone counts as -1 and so sorts before groups with keys of 0 or more.
        return entry ? entry->orderingKey() : -1;
    };
    int largest = -1;
    for (int index = 0; index < m_entries.size(); ++index) {
        if (largest < 0 || keyAt(index) > keyAt(largest))
            largest = index;
    }
    if (largest >= 0 && largest != m_entries.size() - 1)
        moveEntry(largest, m_entries.size() - 1);
    // An entry moves up only when its key is strictly smaller than the one at this place, so a
    // list already in order causes no move here.
    for (int place = 0; place < m_entries.size(); ++place) {
        int smallest = place;
        for (int index = place + 1; index < m_entries.size(); ++index) {
            if (keyAt(index) < keyAt(smallest))
                smallest = index;
        }
        if (smallest != place)
            moveEntry(smallest, place);
    }
}

bool CoreMenuListProvider::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // A copy is walked, so a change of m_entries during a rebuild cannot upset the loop. The
        // titles are the groups' names and need no translation.
        const QList<QPointer<CoreGroupEntry>> shown = m_entries;
        for (const QPointer<CoreGroupEntry> &entry : shown) {
            if (entry)
                rebuildEntryMenu(entry);
        }
    }
    return QObject::event(event);
}
