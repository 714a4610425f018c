/*
 * Keeps a list of pending entries from up to two call features and turns it into votes on the menu
 * bar's entry commands. Entries come from the sources' current lists and later through entryAdded;
 * an accepted one is wired to the command items and then listed. Leaving the pending state or
 * being destroyed takes it off the list again. These steps end in updateStates, which votes
 * commands on only while exactly one entry is listed, so that a click has a single entry to act
 * on.
 */
#include "menus/providers/CoreEntrySetProvider.h"

#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreEntry.h"
#include "commscore/actions/CoreEntryGate.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

// Which state counts as pending depends on the entry's kind, so the state is compared with the
// value for that kind.
bool isPendingState(const CoreEntry *entry)
{
    return entry->state() == CoreEntry::pendingStateOf(entry->kind());
}

} // namespace

// Either source may be null and is then passed over. Each is connected before its present entries
// are read, and an entry met both ways is listed once, because addEntry refuses a repeat. Only the
// first source's gate is followed.
CoreEntrySetProvider::CoreEntrySetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                                           CoreCallFeature *firstSource, CoreCallFeature *secondSource,
                                           QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_definitions(definitions)
{
    LOG(2) << "Entry-set provider" << static_cast<const void *>(this) << "made";
    if (firstSource) {
        CHECKED_CONNECT(firstSource, &CoreCallFeature::entryAdded, this, &CoreEntrySetProvider::addEntry);
        const QList<CountedRef<CoreEntry>> current = firstSource->entries();
        for (const CountedRef<CoreEntry> &entry : current)
            addEntry(entry);
        if (CoreEntryGate *gate = firstSource->gate()) {
            m_sourceFlag = gate->isOpen();
            CHECKED_CONNECT(gate, &CoreEntryGate::openChanged, this, &CoreEntrySetProvider::setSourceFlag);
        }
    }
    if (secondSource) {
        CHECKED_CONNECT(secondSource, &CoreCallFeature::entryAdded, this, &CoreEntrySetProvider::addEntry);
        const QList<CountedRef<CoreEntry>> current = secondSource->entries();
        for (const CountedRef<CoreEntry> &entry : current)
            addEntry(entry);
    }
    // Also with entries: the gate's state came after the first of them.
    updateStates();
}

CoreEntrySetProvider::~CoreEntrySetProvider()
{
    LOG(2) << "Entry-set provider" << static_cast<const void *>(this) << "ends";
}

void CoreEntrySetProvider::addEntry(const CountedRef<CoreEntry> &reference)
{
    CoreEntry *entry = reference.get();
    if (!entry) {
        LOG(4) << "An entry was announced without an entry";
        return;
    }
    // Only an entry that waits for the user is listed.
    if (!isPendingState(entry))
        return;
    // A second listing would make the list size 2 for a single entry, which turns its commands
    // off, and would connect its clicks twice.
    if (m_entries.contains(entry)) {
        LOG(4) << "An entry of kind" << entry->kind() << "was announced twice";
        return;
    }
    attachEntry(entry);
    m_entries.append(entry);
    updateStates();
}

// Collects the nodes from the definitions anew on each call and keeps only plain commands, so the
// loops over the result can take node.id as a command id.
QList<MenuDefinitionNode> CoreEntrySetProvider::commandNodes() const
{
    QList<MenuDefinitionNode> nodes;
    m_definitions.collectItemNodes(nodes, true);
    QList<MenuDefinitionNode> commands;
    for (const MenuDefinitionNode &node : qAsConst(nodes)) {
        if (node.kind != MenuDefinitionNode::Kind::Command) {
            LOG(4) << "The entry commands hold an entry of kind" << int(node.kind) << "that is no command";
            continue;
        }
        commands.append(node);
    }
    return commands;
}

// The entry's own signals are connected first, since the list must follow the entry even without a
// handler; only the wiring of menu items needs one.
void CoreEntrySetProvider::attachEntry(CoreEntry *entry)
{
    CHECKED_CONNECT(entry, &CoreEntry::changed, this, &CoreEntrySetProvider::onEntryChanged);
    CHECKED_CONNECT(entry, &QObject::destroyed, this, &CoreEntrySetProvider::onEntryDestroyed);
    if (!m_handler)
        return;
    const QList<MenuDefinitionNode> nodes = commandNodes();
    for (const MenuDefinitionNode &node : nodes) {
        MenuBarItem *item = m_handler->findItemByKey(node.id);
        if (!item) {
            LOG(4) << "Entry command" << node.id << "has no entry in the menu bar";
            continue;
        }
        switch (node.id) {
        // Two items share the first operation. updateStates votes for at most one of them: the
        // first for direct kinds, the second for the others.
        case MenuBarActionId::ECallOptionFirst:
        case MenuBarActionId::ECallOptionSecond:
            CHECKED_CONNECT(item, &MenuBarItem::triggered, entry, &CoreEntry::runFirstOperation);
            break;
        case MenuBarActionId::ECallOptionThird:
            CHECKED_CONNECT(item, &MenuBarItem::triggered, entry, &CoreEntry::runSecondOperation);
            break;
        default:
            // The call feature's switch is the handler's.
            break;
        }
    }
}

void CoreEntrySetProvider::detachEntry(CoreEntry *entry)
{
    // This cuts the destroyed signal too, so an entry that has left no longer reaches
    // onEntryDestroyed.
    if (!disconnect(entry, nullptr, this, nullptr))
        LOG(4) << "An entry that leaves was not connected";
    // The commands must not reach an entry that is no longer pending: with
    // another entry pending later, one click would act on both.
    if (!m_handler)
        return;
    const QList<MenuDefinitionNode> nodes = commandNodes();
    for (const MenuDefinitionNode &node : nodes) {
        // Only the links from this item to this entry are cut; those to other listed entries stay.
        if (MenuBarItem *item = m_handler->findItemByKey(node.id))
            disconnect(item, nullptr, entry, nullptr);
    }
}

void CoreEntrySetProvider::onEntryChanged(QObject *object)
{
    auto *entry = qobject_cast<CoreEntry *>(object);
    if (!entry) {
        LOG(4) << "A change of an object that is no entry";
        return;
    }
    // Still waiting for the user (another detail changed): it stays. The
    // entries of the direct kinds wait in their new state.
    if (m_entries.contains(entry) && isPendingState(entry)) {
        updateStates();
        return;
    }
    if (m_entries.count(entry) != 1)
        LOG(4) << "An entry that changed was listed" << m_entries.count(entry) << "times";
    detachEntry(entry);
    m_entries.removeAll(entry);
    // If two entries were listed, the size is now 1 and the commands come on for the one that
    // remains.
    updateStates();
}

// Does not call detachEntry: Qt drops the connections of a destroyed object itself, so only the
// list has to be put right.
void CoreEntrySetProvider::onEntryDestroyed(QObject *object)
{
    // Only its address is left: compared as an object, never cast.
    const int before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [object](CoreEntry *entry) { return static_cast<QObject *>(entry) == object; }),
                    m_entries.end());
    if (m_entries.size() == before)
        LOG(4) << "An entry that went was not listed";
    updateStates();
}

void CoreEntrySetProvider::setSourceFlag(bool flag)
{
    m_sourceFlag = flag;
    updateStates();
}

void CoreEntrySetProvider::updateStates()
{
    bool first = false;
    bool second = false;
    bool third = false;
    // With no entry or several, all three votes stay false. One entry of a direct kind that allows
    // the second operation gives first true, second false and third true while the gate flag is
    // set; clearing the flag turns only third false.
    if (m_entries.size() == 1) {
        const CoreEntry *entry = m_entries.constFirst();
        first = CoreEntry::isDirectKind(entry->kind());
        second = !first;
        third = entry->allowsSecondOperation() && m_sourceFlag;
    }
    if (!m_handler)
        return;
    const QList<MenuDefinitionNode> nodes = commandNodes();
    for (const MenuDefinitionNode &node : nodes) {
        bool vote = false;
        switch (node.id) {
        case MenuBarActionId::ECallOptionFirst:
            vote = first;
            break;
        case MenuBarActionId::ECallOptionSecond:
            vote = second;
            break;
        case MenuBarActionId::ECallOptionThird:
            vote = third;
            break;
        case MenuBarActionId::EToggleCoreCallFeature:
            // The handler's dual state decides it.
            continue;
        default:
            LOG(4) << "The entry commands hold command" << node.id;
            LOG(4) << "Only the entry commands and the call feature's switch belong there";
            continue;
        }
        MenuBarItem *item = m_handler->findItemByKey(node.id);
        if (!item) {
            LOG(4) << "Entry command" << node.id << "has no entry in the menu bar";
            continue;
        }
        // Both kinds of vote carry the same value, cast with this provider as the voter.
        item->stateBinder()->setFirstKindVote(vote, this);
        item->stateBinder()->setSecondKindVote(vote, this);
    }
}
