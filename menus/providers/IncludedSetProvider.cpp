#include "menus/providers/IncludedSetProvider.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreActionsSource.h"
#include "commscore/actions/CoreCommand.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/actions/CoreSubjectActions.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/model/NativeQMenu.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuItemLink.h"
#include "menus/model/MenuModel.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QAction>
#include <QEvent>

#include <algorithm>
#include <utility>

const char *const IncludedSetProvider::TargetIndexProperty = CoreMenuRow::TargetPositionProperty;

namespace {

// The submenu model's group menu and the link that mirrors it.
const char *const groupMenuProperty = "includedSetGroupMenu";
const char *const groupLinkProperty = "includedSetGroupLink";
// Places (a number with its label) are shortened to this many characters.
constexpr int targetTextLimit = 60;
// Up to this many followed contacts, a change of one is looked at at once;
// beyond, once per turn of the event loop.
constexpr int immediateRefreshLimit = 64;
// Up to this many followed contacts, membership is a plain search.
constexpr int plainSearchLimit = 16;

CoreCommandBinding *makeBinding(QObject *bindingOwner, QObject *owner)
{
    auto *base = qobject_cast<CoreUiControllerBase *>(bindingOwner);
    return base ? base->createCommandBinding(owner, 1, 0) : nullptr;
}

// Whether the account knows the contact as one of the user's (the core's
// lookup by contact).
bool accountKnows(const Contact *contact)
{
    return contact && !contact->isUnlisted();
}

} // namespace

IncludedSetProvider::IncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                                         QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_definitions(definitions)
    , m_coreSession(handler ? handler->coreContext() : nullptr)
    , m_ownerObject(handler ? handler->ownerObject() : nullptr)
{
    if (!m_coreSession)
        LOG(4) << "An included menu set has no account";
    if (!m_ownerObject)
        LOG(4) << "An included menu set has no UI controller";
    auto *sessionBinding = handler ? qobject_cast<CoreCommandBinding *>(handler->sessionContext()) : nullptr;
    if (sessionBinding) {
        m_binding = sessionBinding;
        if (QObject *source = sessionBinding->source()) {
            if (auto *actions = qobject_cast<CoreActionsSource *>(source)) {
                if (!connect(actions, &CoreActionsSource::actionsChanged, this, &IncludedSetProvider::onActionsChanged))
                    LOG(4) << "An included menu set does not follow its session's actions";
            }
        }
    } else if (m_ownerObject) {
        m_ownBinding = m_binding = makeBinding(m_ownerObject, this);
        if (!m_binding)
            LOG(4) << "The UI controller of an included menu set makes no command binding";
        CoreConfiguration *configuration = m_coreSession ? m_coreSession->configuration() : nullptr;
        // The ways of calling the account offers come and go with it.
        if (!configuration
            || !connect(configuration, &CoreConfiguration::changed, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "An included menu set does not follow its account";
    }
    followContext();
    LanguageChangeNotifier::addObject(this);
}

IncludedSetProvider::IncludedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                                         CoreAccount *coreSession, QObject *bindingOwner, QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_definitions(definitions)
    , m_coreSession(coreSession)
    , m_ownerObject(bindingOwner)
{
    if (!bindingOwner) {
        LOG(4) << "A session's menu set has no UI controller to make its binding";
    } else {
        m_ownBinding = m_binding = makeBinding(bindingOwner, this);
        if (!m_binding)
            LOG(4) << "The UI controller of a session's menu set makes no command binding";
    }
    if (!coreSession)
        LOG(4) << "A session's menu set has no account";
    if (CoreGroupList *groups = coreSession ? CoreGroupList::forContext(coreSession->contextHandle()) : nullptr) {
        if (!connect(groups, &CoreGroupList::groupAdded, this, &IncludedSetProvider::refresh))
            LOG(4) << "A session's menu set does not hear of new groups";
        if (!connect(groups, &CoreGroupList::groupRemoved, this, &IncludedSetProvider::refresh))
            LOG(4) << "A session's menu set does not hear of removed groups";
        if (!connect(groups, &CoreGroupList::orderChanged, this, &IncludedSetProvider::refresh))
            LOG(4) << "A session's menu set does not hear of group changes";
    }
    if (CoreConfiguration *configuration = coreSession ? coreSession->configuration() : nullptr) {
        if (!connect(configuration, &CoreConfiguration::changed, this, &IncludedSetProvider::refresh))
            LOG(4) << "A session's menu set does not follow its account";
    }
    if (m_binding) {
        if (!connect(m_binding, &QAbstractItemModel::rowsInserted, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "A session's menu set does not hear of new actions";
        if (!connect(m_binding, &QAbstractItemModel::rowsRemoved, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "A session's menu set does not hear of actions that went";
    }
    followContext();
    LanguageChangeNotifier::addObject(this);
}

void IncludedSetProvider::followContext()
{
    using Kind = MenuDefinitionNode::Kind;
    m_hasGroupMenus = m_definitions.countNodes(Kind::Submenu, MenuBarMenuId::EAddToGroup) > 0
        || m_definitions.countNodes(Kind::Submenu, MenuBarMenuId::ERemoveFromGroup) > 0;
    m_context = m_coreSession ? m_coreSession->contextHandle() : nullptr;
    if (!m_context)
        return;
    // One connection for every contact of the directory, however many of
    // them the actions apply to.
    if (!connect(m_context, &AccountContext::contactValueChanged, this,
                 [this](Contact *contact) {
                     if (isWatched(contact))
                         onWatchedContactChanged();
                 })
        || !connect(m_context, &AccountContext::contactDeleted, this, [this](const Contact *contact) {
               if (isWatched(contact))
                   forgetWatchedObject(const_cast<Contact *>(contact));
           }))
        LOG(4) << "An included menu set does not follow its account's contacts";
}

IncludedSetProvider::~IncludedSetProvider() = default;

CoreCommandBinding *IncludedSetProvider::binding() const
{
    return m_binding.data();
}

CoreCommandBinding *IncludedSetProvider::ownBinding() const
{
    return m_ownBinding.data();
}

MenuBarHandler *IncludedSetProvider::handler() const
{
    return m_handler.data();
}

CoreAccount *IncludedSetProvider::coreSession() const
{
    return m_coreSession.data();
}

MenuBarItem *IncludedSetProvider::findItem(int key) const
{
    return m_handler ? m_handler->findItemByKey(key) : nullptr;
}

QList<QObject *> IncludedSetProvider::watchedObjects() const
{
    if (m_goneObjects.isEmpty())
        return m_watchedObjects;
    QList<QObject *> objects;
    objects.reserve(m_watchedObjects.size());
    for (QObject *object : m_watchedObjects) {
        if (!m_goneObjects.contains(object))
            objects.append(object);
    }
    return objects;
}

bool IncludedSetProvider::isWatched(const QObject *object) const
{
    if (!object || m_goneObjects.contains(object))
        return false;
    if (m_watchedObjects.size() <= plainSearchLimit)
        return std::find(m_watchedObjects.cbegin(), m_watchedObjects.cend(), object) != m_watchedObjects.cend();
    if (!m_watchedSetMade) {
        m_watchedSet.reserve(m_watchedObjects.size());
        for (QObject *watched : m_watchedObjects)
            m_watchedSet.insert(watched);
        m_watchedSetMade = true;
    }
    return m_watchedSet.contains(object);
}

QList<QObject *> IncludedSetProvider::currentSubjects() const
{
    if (!m_binding) {
        // Logged once, when the provider was made without one.
        LOG(1) << "An included menu set has no binding whose subjects it shows";
        return {};
    }
    QObject *source = m_binding->source();
    // The binding reads a selection once per change for all who ask.
    if (qobject_cast<CoreSelectionTrackerBase *>(source))
        return m_binding->subjects();
    if (source)
        return {source};
    return {};
}

IncludedSetProvider::RelatedObjects IncludedSetProvider::relatedObjects(QObject *subject) const
{
    RelatedObjects related;
    if (auto *contact = qobject_cast<Contact *>(subject)) {
        related.objects.append(contact);
    } else if (auto *group = qobject_cast<CoreGroupEntry *>(subject)) {
        related.kind = 3;
        const QVector<Contact *> members = group->list() ? group->list()->membersOf(group->id()) : QVector<Contact *>();
        for (Contact *member : members) {
            if (member)
                related.objects.append(member);
            else
                LOG(4) << "A member of a contact group has no contact";
        }
    } else if (auto *entry = qobject_cast<TimelineEntry *>(subject)) {
        AccountContext *context = m_coreSession ? m_coreSession->contextHandle() : nullptr;
        Contact *contact =
            context && !entry->contactId().isEmpty() ? context->findContactById(entry->contactId()) : nullptr;
        if (contact)
            related.objects.append(contact);
        else if (!entry->address().trimmed().isEmpty())
            // An address the user's contacts do not hold: the group
            // commands and the multi-contact commands do not apply to it.
            related.kind = entry->address().contains(QLatin1Char('@')) ? 1 : 2;
    }
    return related;
}

bool IncludedSetProvider::contactUsable(const Contact *contact)
{
    // The key first: it needs no look-up among the contact's values.
    return !contact->isUnlisted() && !contact->isOwnContact();
}

bool IncludedSetProvider::watchedObjectsUsable() const
{
    const QList<QObject *> objects = watchedObjects();
    // Only contacts are watched.
    return !objects.isEmpty() && std::all_of(objects.cbegin(), objects.cend(), [](const QObject *object) {
        return contactUsable(static_cast<const Contact *>(object));
    });
}

bool IncludedSetProvider::subjectsArePlain() const
{
    const QList<QObject *> subjects = currentSubjects();
    for (QObject *subject : subjects) {
        // Only entries and groups are not plain; a contact needs no lookup.
        if (qobject_cast<Contact *>(subject))
            continue;
        if (relatedObjects(subject).kind != 0)
            return false;
    }
    return true;
}

void IncludedSetProvider::watchSubjects()
{
    // By their connections: a contact may be going now, half destroyed.
    for (const QMetaObject::Connection &connection : qAsConst(m_followed))
        disconnect(connection);
    m_followed.clear();
    m_watchedObjects.clear();
    m_goneObjects.clear();
    m_watchedSet.clear();
    m_watchedSetMade = false;
    m_headerEntries = 0;
    m_firstHeaderKind = 0;
    m_plain = true;

    const QList<QObject *> subjects = currentSubjects();
    m_subjectCount = subjects.size();
    // Mostly the subjects are contacts, each listed once: they are watched
    // as they come and looked at in the same pass, so that each contact of
    // a long selection is fetched from memory once.
    ContactScan scan;
    QList<Contact *> unreported;
    m_watchedObjects.reserve(subjects.size());
    if (m_hasGroupMenus)
        scan.keys.reserve(subjects.size());
    bool onlyContacts = true;
    for (QObject *subject : subjects) {
        Contact *contact = CoreSubjectActions::contactOf(subject);
        if (!contact) {
            onlyContacts = false;
            break;
        }
        m_watchedObjects.append(contact);
        scanContact(scan, contact, &unreported);
    }
    if (onlyContacts) {
        m_headerEntries = subjects.size();
        takeScan(scan, unreported);
        return;
    }
    m_watchedObjects.clear();

    // Contacts are taken as they are, in one run after the other subjects;
    // the others bring their related contacts (a group's members, an
    // entry's contact), which may repeat one another or a contact.
    QList<QObject *> contacts;
    QSet<const QObject *> related;
    bool repeats = false;
    const auto countEntries = [this](int entries, int kind) {
        if (entries > 0 && m_headerEntries == 0)
            m_firstHeaderKind = kind;
        m_headerEntries += entries;
    };
    for (QObject *subject : subjects) {
        if (subjects.size() > 1 && CoreSubjectActions::contactOf(subject)) {
            contacts.append(subject);
            continue;
        }
        const RelatedObjects objects = relatedObjects(subject);
        if (objects.kind != 0)
            m_plain = false;
        if (objects.objects.isEmpty()) {
            countEntries(1, objects.kind);
            continue;
        }
        if (objects.objects.size() == 1 && related.contains(objects.objects.first()))
            continue;
        countEntries(objects.objects.size(), objects.kind);
        for (QObject *object : objects.objects) {
            if (related.contains(object))
                repeats = true;
            else
                related.insert(object);
            m_watchedObjects.append(object);
        }
    }
    if (!contacts.isEmpty()) {
        if (!(contacts.size() == 1 && related.contains(contacts.first())))
            countEntries(contacts.size(), 0);
        // The selection lists each object once: only the related objects
        // before them may repeat one.
        repeats = repeats || !related.isEmpty();
        m_watchedObjects.append(contacts);
    }
    if (repeats)
        CoreSelectionTrackerBase::keepFirstOfEach(m_watchedObjects);

    scanWatched(true);
}

void IncludedSetProvider::scanWatched(bool follow)
{
    ContactScan scan;
    QList<Contact *> unreported;
    const QList<QObject *> watched = watchedObjects();
    if (m_hasGroupMenus)
        scan.keys.reserve(watched.size());
    for (QObject *object : watched) {
        // Only contacts are watched.
        scanContact(scan, static_cast<Contact *>(object), follow ? &unreported : nullptr);
    }
    takeScan(scan, unreported);
}

void IncludedSetProvider::scanContact(ContactScan &scan, Contact *contact, QList<Contact *> *unreported) const
{
    // All that is asked of a contact, at once: a long selection's contacts
    // lie all over memory, and each further pass would fetch them again.
    const bool first = scan.contacts++ == 0;
    scan.usable = (first || scan.usable) && contactUsable(contact);
    // The directory reports on its own contacts; any other is followed by
    // itself.
    if (unreported && (!m_context || contact->owner() != static_cast<ContactOwner *>(m_context.data())))
        unreported->append(contact);
    if (m_scanNames)
        scanName(scan, contact);
    if (m_hasGroupMenus) {
        scan.keys.append(contact->contactKey());
        if (first || !scan.sharedGroups.isEmpty()) {
            const QList<int> ids = contact->groupIds();
            const QSet<int> own(ids.cbegin(), ids.cend());
            scan.sharedGroups = first ? own : scan.sharedGroups.intersect(own);
        }
    }
}

void IncludedSetProvider::scanName(ContactScan &scan, const Contact *contact)
{
    // Past the first two names, one whose first character sorts after the
    // first name's is counted from the contact alone: its characters are not
    // fetched from memory at all, for most of a long selection.
    const int head = contact->keptDisplayNameHead();
    if (head == 0)
        return;
    if (head > 0 && scan.names >= 2 && head > scan.firstName.at(0).unicode()) {
        ++scan.names;
        return;
    }
    // Read in place: a name is copied only when it is one of the two kept.
    QString made;
    const QString *name = contact->keptDisplayName();
    if (!name) {
        made = contact->displayName();
        name = &made;
    }
    if (name->isEmpty())
        return;
    if (++scan.names == 1) {
        scan.firstName = *name;
    } else if (scan.names == 2) {
        if (*name < scan.firstName)
            scan.secondName = std::exchange(scan.firstName, *name);
        else
            scan.secondName = *name;
    } else if (name->at(0) <= scan.firstName.at(0) && *name < scan.firstName) {
        // Of more than two only the first counts; a name whose first
        // character sorts after the first name's is not compared whole.
        scan.firstName = *name;
    }
}

void IncludedSetProvider::takeScan(ContactScan &scan, const QList<Contact *> &unreported)
{
    for (Contact *contact : unreported)
        followOne(contact);
    m_scan = std::move(scan);
}

void IncludedSetProvider::followOne(Contact *contact)
{
    // Each contact is watched once: the list holds no repeats.
    const QMetaObject::Connection gone =
        connect(contact, &QObject::destroyed, this, &IncludedSetProvider::forgetWatchedObject);
    const QMetaObject::Connection changed =
        connect(contact, &Contact::valueChanged, this, &IncludedSetProvider::onWatchedContactChanged);
    if (!gone || !changed)
        LOG(4) << "A contact of an included menu set is not followed";
    m_followed << gone << changed;
}

void IncludedSetProvider::onWatchedContactChanged()
{
    if (m_watchedObjects.size() <= immediateRefreshLimit) {
        refresh();
        return;
    }
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A rebuild since has looked at everything already.
            if (m_refreshPending)
                refresh();
        },
        Qt::QueuedConnection);
}

void IncludedSetProvider::forgetWatchedObject(QObject *object)
{
    // The list keeps the object until the next rebuild: a selection of many
    // contacts going at once must not search the list for each.
    m_goneObjects.insert(object);
    m_watchedSet.remove(object);
}

void IncludedSetProvider::onActionsChanged()
{
    rebuildItems(false);
}

void IncludedSetProvider::refresh()
{
    rebuildItems(true);
}

void IncludedSetProvider::voteItem(MenuBarItem *item, bool ok)
{
    ActionStateBinder *binder = item->stateBinder();
    binder->setFirstKindVote(ok, this);
    binder->setSecondKindVote(ok, this);
    LOG(0) << "Included set entry" << item->text().size() << "chars: enabled" << binder->isEnabled() << "visible"
           << binder->isVisible();
}

void IncludedSetProvider::rebuildItems(bool refreshOnly)
{
    m_refreshPending = false;
    if (!refreshOnly)
        watchSubjects();
    else
        scanWatched(false);
    // Every rule below reads what that one look found.
    const QList<QObject *> watched = watchedObjects();
    const bool usable = m_scan.usable && m_plain;

    QList<MenuDefinitionNode> nodes;
    m_definitions.collectItemNodes(nodes, true);
    MenuBarItem *addGroups = nullptr;
    MenuBarItem *removeGroups = nullptr;
    using Kind = MenuDefinitionNode::Kind;
    for (const MenuDefinitionNode &node : qAsConst(nodes)) {
        switch (node.kind) {
        case Kind::CoreAction: {
            if (refreshOnly)
                break;
            MenuBarItem *item = findItem(node.id);
            if (!item)
                break;
            const bool ok = bindItemToAction(item, node.id);
            LOG(0) << "Core action" << node.id << "entry bound:" << ok;
            voteItem(item, ok);
            break;
        }
        case Kind::Command: {
            // Removing several needs every one of them in the list, which a
            // change of one may end; the others follow their actions.
            if (refreshOnly && node.id != MenuBarActionId::ERemoveContacts)
                break;
            MenuBarItem *item = findItem(node.id);
            bool ok = false;
            if (node.id == MenuBarActionId::ERemoveContacts) {
                ok = watched.size() > 1 && usable;
            } else if (node.id == MenuBarActionId::EAddContact) {
                if (!m_coreSession) {
                    // Logged once, when the provider was made without one.
                    LOG(1) << "Add Contact has no account to look the contact up in";
                    break;
                }
                if (item && watched.size() == 1 && !accountKnows(qobject_cast<Contact *>(watched.first())))
                    ok = bindItemToAction(item, CoreAction::AddContact);
                else if (item)
                    unbindItem(item);
            } else if (node.id == MenuBarActionId::EParticipantInfo) {
                if (item)
                    ok = bindItemToAction(item, CoreAction::Chat);
            } else {
                LOG(0) << "Included set command" << node.id << "is left to its handler";
                break;
            }
            LOG(0) << "Included set command" << node.id << "entry" << (item != nullptr) << "ok" << ok;
            if (item)
                voteItem(item, ok);
            break;
        }
        case Kind::Submenu: {
            MenuBarItem *item = findItem(node.id);
            if (item) {
                ActionStateBinder *binder = item->stateBinder();
                binder->setFirstKindVote(m_commandsEnabled, this);
                if (!m_commandsEnabled)
                    break;
                binder->setSecondKindVote(usable, this);
                if (!usable)
                    break;
                if (node.id == MenuBarMenuId::EAddToGroup) {
                    addGroups = item;
                } else if (node.id == MenuBarMenuId::ERemoveFromGroup) {
                    removeGroups = item;
                } else {
                    LOG(4) << "Submenu" << node.id << "of an included set is no group submenu";
                    LOG(4) << "It is left as it is";
                }
            }
            LOG(0) << "Group submenu" << node.id << "usable" << usable;
            break;
        }
        case Kind::TextItem:
            break;
        default:
            LOG(4) << "An included set holds an entry of kind" << int(node.kind);
            LOG(4) << "That entry is left as it is";
            break;
        }
    }
    fillGroupSubmenus(addGroups, removeGroups);
}

void IncludedSetProvider::fillGroupSubmenus(MenuBarItem *addItem, MenuBarItem *removeItem)
{
    // Both were logged when the provider was made without them.
    if (!m_coreSession) {
        LOG(1) << "The group submenus have no account";
        return;
    }
    if (!m_ownerObject) {
        LOG(1) << "The group submenus have no UI controller";
        return;
    }
    if (!addItem || !removeItem)
        return;
    MenuBarItem *items[] = {addItem, removeItem};
    QMenu *menus[] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        MenuModel *model = items[i]->ensureMenuModel(false);
        if (!model)
            return;
        // The link mirrors the menu's actions; it goes before they do.
        delete model->property(groupLinkProperty).value<QObject *>();
        model->setProperty(groupLinkProperty, QVariant());
        model->clear();
        auto *menu = qobject_cast<QMenu *>(model->property(groupMenuProperty).value<QObject *>());
        if (!menu) {
            menu = new NativeQMenu;
            if (!connect(model, &QObject::destroyed, menu, &QObject::deleteLater))
                LOG(4) << "A group submenu's menu does not go with it";
            model->setProperty(groupMenuProperty, QVariant::fromValue<QObject *>(menu));
        }
        menus[i] = menu;
    }
    for (QMenu *menu : menus) {
        // Later: one of them may be running now.
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    ContextMenuHandler::fillGroupMenus(QVariant::fromValue(m_scan.keys), m_scan.sharedGroups, menus[0], menus[1],
                                       m_coreSession->contextHandle(), m_ownerObject);
    for (int i = 0; i < 2; ++i) {
        MenuModel *model = items[i]->ensureMenuModel(false);
        auto *link = new MenuItemLink(model, menus[i]);
        model->setProperty(groupLinkProperty, QVariant::fromValue<QObject *>(link));
    }
}

void IncludedSetProvider::unbindItem(MenuBarItem *item)
{
    QObject *previous = m_boundActions.take(item).data();
    if (!previous)
        return;
    disconnect(item, nullptr, previous, nullptr);
    disconnect(previous, nullptr, item, nullptr);
    ActionStateBinder *binder = item->stateBinder();
    disconnect(previous, nullptr, binder, nullptr);
    binder->forgetVoter(previous);
    if (MenuModel *sub = item->menuModel()) {
        for (int row = 0; row < sub->rowCount(); ++row) {
            if (MenuBarItem *entry = sub->itemAt(row))
                disconnect(entry, nullptr, previous, nullptr);
        }
    }
}

bool IncludedSetProvider::bindItemToAction(MenuBarItem *item, int coreActionId)
{
    if (!item) {
        LOG(4) << "No entry to bind to core action" << coreActionId;
        return false;
    }
    if (!m_binding) {
        // Logged once, when the provider was made without one.
        LOG(1) << "No binding to bind core action" << coreActionId << "from";
        unbindItem(item);
        return false;
    }
    CoreCommand *action = m_binding->command(coreActionId);
    // The earlier action (this one or another) lets go of the entry first,
    // so that one click never runs two actions and an old vote never keeps
    // the entry disabled.
    unbindItem(item);
    if (!action || !m_commandsEnabled)
        return false;
    m_boundActions.insert(item, action);
    if (!connect(item, &MenuBarItem::triggered, action, &CoreCommand::trigger, Qt::QueuedConnection))
        LOG(4) << "The entry of core action" << coreActionId << "does not reach it";
    ActionStateBinder *binder = item->stateBinder();
    binder->setFirstKindVote(action->isEnabled(), action);
    // An action that goes while its menu is open leaves the entry greyed
    // out (its vote goes with it, so the entry votes itself).
    // The provider may go before the action (a participant's entries go
    // with the participant), so it is the connection's context too.
    if (!connect(action, &QObject::destroyed, this, [this, item, entry = QPointer<MenuBarItem>(item)] {
            m_boundActions.remove(item);
            if (entry)
                entry->stateBinder()->setFirstKindVote(false, this);
        }))
        LOG(4) << "The entry of core action" << coreActionId << "does not hear of its action going";
    if (!connect(action, &CoreCommand::enabledChanged, binder, &ActionStateBinder::voteFromSender))
        LOG(4) << "The entry of core action" << coreActionId << "does not follow its state";
    fillTargetMenu(item, action, coreActionId);
    // The places change with the contact (a number added or dropped).
    if (!connect(action, &CoreCommand::targetsChanged, item,
                 [this, item, action, coreActionId] { fillTargetMenu(item, action, coreActionId); }))
        LOG(4) << "The entry of core action" << coreActionId << "does not follow its places";
    return true;
}

void IncludedSetProvider::fillTargetMenu(MenuBarItem *item, QObject *actionObject, int coreActionId)
{
    auto *action = static_cast<CoreCommand *>(actionObject);
    const QList<CoreMenuTarget> targets = action->targetValues();
    const QList<QObject *> subjects = currentSubjects();
    LOG(0) << "Core action" << coreActionId << "has" << targets.size() << "targets for" << subjects.size()
           << "subjects";
    if (subjects.size() != 1 || targets.isEmpty()) {
        item->setMenuModel(nullptr);
        return;
    }
    MenuModel *sub = item->ensureMenuModel(false);
    for (int i = 0; i < targets.size(); ++i) {
        MenuBarItem *entry = sub->itemAt(i);
        const bool created = !entry;
        if (created)
            entry = sub->createItem(QString());
        disconnect(entry, nullptr, action, nullptr);
        if (!connect(entry, &MenuBarItem::triggered, action, &CoreCommand::trigger, Qt::QueuedConnection))
            LOG(4) << "A target entry of core action" << coreActionId << "does not reach it";
        // Only the first place keeps the entry's shortcut.
        entry->setKeySequence(i == 0 ? item->keySequence(true) : QKeySequence());
        // A place's text comes from outside (a number, a label): shortened.
        entry->setText(elideMenuText(NativeMenuBuilder::targetText(targets.at(i), true), targetTextLimit, 0));
        entry->setProperty(TargetIndexProperty, i);
        if (created)
            sub->insertItem(entry, -1);
    }
    while (sub->rowCount() > targets.size())
        sub->removeItem(sub->itemAt(sub->rowCount() - 1));
}

void IncludedSetProvider::attachSource(QObject *source)
{
    if (!m_ownBinding) {
        LOG(4) << "An included menu set without a binding of its own cannot change its source";
        return;
    }
    if (source == m_ownBinding->source())
        return;
    QObject *accepted = source;
    if (source && !CoreCommandBinding::isActionsSource(source)) {
        LOG(4) << "A" << source->metaObject()->className() << "offers no core actions";
        accepted = nullptr;
    }
    if (!m_coreSession) {
        LOG(4) << "An included menu set has no account whose actions it shows";
        return;
    }
    AccountContext *context = m_coreSession->contextHandle();
    if (accepted && context && accepted == context->ownContact())
        return;
    // Only now, with every check made, does the old source go: an early
    // stop leaves the entries following it instead of going stale.
    if (QObject *current = m_ownBinding->source())
        disconnect(current, nullptr, this, nullptr);
    m_ownBinding->setSource(accepted);
    if (auto *selection = qobject_cast<CoreSelectionTrackerBase *>(accepted)) {
        if (!connect(selection, &CoreSelectionTrackerBase::changed, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "An included menu set does not follow its selection";
    } else if (auto *contact = qobject_cast<Contact *>(accepted)) {
        if (!connect(contact, &Contact::valueChanged, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "An included menu set does not follow its contact";
    } else if (auto *actions = qobject_cast<CoreActionsSource *>(accepted)) {
        if (!connect(actions, &CoreActionsSource::actionsChanged, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "An included menu set does not follow its actions";
    } else if (auto *provider = qobject_cast<CoreActionsProvider *>(accepted)) {
        if (!connect(provider, &CoreActionsProvider::targetChanged, this, &IncludedSetProvider::onActionsChanged))
            LOG(4) << "An included menu set does not follow its actions provider";
    }
    rebuildItems(false);
}

void IncludedSetProvider::setSessionContext(QObject *session)
{
    if (m_ownBinding)
        m_ownBinding->setSessionContext(session);
}

bool IncludedSetProvider::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        rebuildItems(false);
    return QObject::event(event);
}
