/*
 * Offers a window's actions as a list model and carries the chosen ones out on a target. A trigger
 * goes through triggerActionWith, which checks availability, takes currentTarget and hands both to
 * the static perform. That records the run with execute and then picks the helper that calls,
 * chats, copies, mails or shows a contact. The helpers use objectsOf to turn a target into
 * candidate objects and take the first that fits. Changes to the bound item, the tracker, the
 * disabled ids or the default end in announceChange, so rows and items refresh together. The
 * execution record and the choice flag are shared by all providers.
 */
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/CoreContactService.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionItem.h"
#include "commscore/actions/CoreActionTarget.h"
#include "commscore/actions/CoreObjectList.h"
#include "commscore/actions/MailAddress.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreItem.h"
#include "commscore/selection/CoreSelection.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMetaEnum>

namespace {

// One value for the whole process. As a function-local static it is built on first use and does
// not depend on the order in which other globals are initialised.
bool &actionsChoiceFlag()
{
    static bool on = false;
    return on;
}

// Returned by reference so that execute appends to, and clearExecutions empties, the same list.
QList<CoreActionsProvider::Execution> &actionExecutions()
{
    static QList<CoreActionsProvider::Execution> list;
    return list;
}

// The dial-data item that holds the number or address to call.
constexpr int dialTargetItem = 20;
// The dial data's e-mail address for a chat.
constexpr int dialEmailItem = 79;

// The objects an action's target stands for: a selection's or a list's
// objects, or the target itself.
QList<QObject *> objectsOf(QObject *target)
{
    if (auto *selection = qobject_cast<CoreSelection *>(target))
        return selection->objects();
    if (auto *tracked = qobject_cast<CoreSelectionTrackerBase *>(target))
        return tracked->objects();
    if (auto *list = qobject_cast<CoreObjectList *>(target))
        return list->objects();
    // A null target comes back as a list with one null entry. The qobject_casts of the callers
    // then simply fail on it, so a loop such as the one in sendEmailTo needs no null test.
    return {target};
}

// The narrow set that perform turns into an outgoing call; endsSearch and defaultActionId rely on
// it too. AnswerCall and HoldCall pass isCallAction but not this test.
bool startsCall(int actionId)
{
    return actionId == CoreAction::Call || actionId == CoreAction::OcpCall || actionId == CoreAction::VideoCall;
}

// Starts the outgoing call of a call action with the party of its target:
// a contact, or the number of a dial data, an item or a history entry (with
// the contact it names, when the account knows one). Several objects call
// the first that names a party. video: the video call action's call.
void startCallFor(QObject *target, bool video)
{
    CoreSessionControl *control = CoreSessionControl::signedIn();
    if (!control || !target)
        return;
    const QList<QObject *> candidates = objectsOf(target);
    // The control's parent is taken as the account. If the cast fails the call still goes out,
    // only without a contact looked up for the number.
    auto *account = qobject_cast<CoreAccount *>(control->parent());
    for (QObject *candidate : qAsConst(candidates)) {
        if (auto *contact = qobject_cast<Contact *>(candidate)) {
            control->startCall(contact, QString(), false, video);
            return;
        }
        QString party;
        if (auto *dialData = qobject_cast<CoreDialData *>(candidate))
            party = dialData->item(dialTargetItem).toString();
        else if (auto *item = qobject_cast<CoreItem *>(candidate))
            party = item->address();
        else if (auto *entry = qobject_cast<TimelineEntry *>(candidate))
            party = entry->address();
        else if (auto *call = qobject_cast<Call *>(candidate))
            party = call->remoteParty(); // a call prepared to pick up a line
        // An object without a party gives way to the next one. With a dial data whose item 20 is
        // blank, followed by an item that has an address, the item is called.
        if (party.trimmed().isEmpty())
            continue;
        Contact *known = account ? account->contextHandle()->findContact(party) : nullptr;
        control->startCall(known, party, false, video);
        return;
    }
    LOG_CAT(3, "core") << "The call action's target names nobody to call";
}

// The contact an object stands for: a contact itself, or the account's
// contact that a history entry or an item names; null otherwise.
Contact *contactOf(QObject *candidate, CoreAccount *account)
{
    if (auto *contact = qobject_cast<Contact *>(candidate))
        return contact;
    if (!account)
        return nullptr;
    QString party;
    // The entry's contact id is preferred, and its address is used only when that id is empty. An
    // id the account does not find gives null; the address is not tried afterwards.
    if (auto *entry = qobject_cast<TimelineEntry *>(candidate))
        party = entry->contactId().isEmpty() ? entry->address() : entry->contactId();
    else if (auto *item = qobject_cast<CoreItem *>(candidate))
        party = item->address();
    return party.trimmed().isEmpty() ? nullptr : account->contextHandle()->findContact(party);
}

CoreAccount *signedInAccount()
{
    CoreSessionControl *control = CoreSessionControl::signedIn();
    // Null both when nobody is signed in and when the control's parent is no CoreAccount, so
    // callers test one result for both cases.
    return control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
}

// Opens the chat with the contact of the chat action's target: a contact,
// or the contact that a history entry or an item names. Several objects
// chat with the first that names a contact.
void startChatFor(QObject *target)
{
    CoreSessionControl *control = CoreSessionControl::signedIn();
    if (!control || !target)
        return;
    // A contact group: one new communication with all its members.
    if (auto *group = qobject_cast<CoreGroupEntry *>(target)) {
        // Groups are handled before objectsOf, which has no case for them. An entry without a list
        // counts as a group without members.
        const QVector<Contact *> members = group->list() ? group->list()->membersOf(group->id())
                                                         : QVector<Contact *>();
        if (members.isEmpty()) {
            LOG_CAT(3, "core") << "Group" << group->id() << "has no members to write to";
            return;
        }
        control->createCommunication(members.toList(), 1, QString(), QString(), QString(), 0, 0);
        return;
    }
    const QList<QObject *> candidates = objectsOf(target);
    auto *account = qobject_cast<CoreAccount *>(control->parent());
    // Several picked contacts: one new communication with all of them.
    if (qobject_cast<CoreSelectionTrackerBase *>(target) && candidates.size() > 1) {
        // Objects that name no contact are dropped before counting. Three picked objects of which
        // only one names a contact leave a count of 1, so control falls through to the single chat
        // below.
        QList<Contact *> contacts;
        for (QObject *candidate : candidates) {
            if (Contact *contact = contactOf(candidate, account))
                contacts.append(contact);
        }
        if (contacts.size() > 1) {
            control->createCommunication(contacts, 1, QString(), QString(), QString(), 0, 0);
            return;
        }
    }
    for (QObject *candidate : qAsConst(candidates)) {
        if (Contact *contact = contactOf(candidate, account)) {
            control->startChat(contact);
            return;
        }
        // The e-mail address a dial data holds for a chat: the chat with
        // the contact of that address, else with the address itself.
        auto *dialData = qobject_cast<CoreDialData *>(candidate);
        const QString address = dialData ? dialData->item(dialEmailItem).toString() : QString();
        if (!address.isEmpty()) {
            control->startChatWithAddress(address);
            return;
        }
    }
    LOG_CAT(3, "core") << "The chat action's target names no contact";
}

// Puts the address of the target's first object that has one on the
// clipboard, as plain text: a contact's address, else the address of a
// history entry or an item.
void copyAddressOf(QObject *target)
{
    // Only a QGuiApplication has a clipboard. In a process that runs a plain QCoreApplication the
    // cast gives null and the copy is given up.
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application || !target) {
        LOG_CAT(4, "core") << "No clipboard to copy an address to";
        return;
    }
    CoreAccount *account = signedInAccount();
    for (QObject *candidate : objectsOf(target)) {
        QString address;
        if (Contact *contact = contactOf(candidate, account))
            address = contact->address();
        // A known contact with an empty address does not end the attempt: the entry's or item's
        // own address is tried before the next object.
        if (address.isEmpty()) {
            if (auto *entry = qobject_cast<TimelineEntry *>(candidate))
                address = entry->address();
            else if (auto *item = qobject_cast<CoreItem *>(candidate))
                address = item->address();
        }
        if (address.trimmed().isEmpty())
            continue;
        // The text is copied as it stands, since trimming served only the blank test. The log line
        // gets its length, which keeps the address itself out of the log.
        QGuiApplication::clipboard()->setText(address);
        LOG_CAT(1, "core") << "An address of" << address.size() << "characters was copied";
        return;
    }
    LOG_CAT(3, "core") << "The copy action's target has no address";
}

// Opens the desktop's mail program with a new message to the address the
// action carries, else to the e-mail address of the target's contact. Only
// a plain address is opened (MailAddress): anything else opens nothing.
void sendEmailTo(QObject *target, const QVariant &value)
{
    // An address carried by the action wins, and the target is then not looked at. Otherwise the
    // loop passes over contacts with an empty e-mail property and stops at the first filled one.
    QString address = value.toString();
    if (address.isEmpty()) {
        CoreAccount *account = signedInAccount();
        for (QObject *candidate : objectsOf(target)) {
            if (Contact *contact = contactOf(candidate, account))
                address = contact->value(ContactProperties::Email).toString();
            if (!address.isEmpty())
                break;
        }
    }
    // An empty url means refusal. It is tested before openUrl so that a refused text does not
    // reach the desktop.
    const QUrl mail = MailAddress::mailtoUrl(address);
    if (mail.isEmpty()) {
        LOG_CAT(3, "core") << "An e-mail address of" << address.size() << "characters is refused";
        return;
    }
    LOG_CAT(1, "core") << "Opening a mail to an address of" << address.size() << "characters";
    if (!QDesktopServices::openUrl(mail))
        LOG_CAT(4, "core") << "The desktop did not open the mail program";
}

// Asks the client to show the card of the target's first contact.
void showDetailsOf(QObject *target)
{
    CoreAccount *account = signedInAccount();
    // The request is made on the account, so even a target that is itself a contact needs one
    // here, unlike in showCardInSession.
    if (!account) {
        LOG_CAT(4, "core") << "No signed-in account to show a contact's details";
        return;
    }
    for (QObject *candidate : objectsOf(target)) {
        if (Contact *contact = contactOf(candidate, account)) {
            account->requestContactDetails(contact);
            return;
        }
    }
    LOG_CAT(3, "core") << "The details action's target names no contact";
}

// Asks the session's window to show the card of the target's contact, in
// the card's mode `mode`; false when the target names no contact.
bool showCardInSession(QObject *target, CommunicationSession *session, int mode)
{
    CoreAccount *account = signedInAccount();
    // The account may be null here: contactOf then still accepts an object that is itself a
    // contact, while entries and items are passed over.
    for (QObject *candidate : objectsOf(target)) {
        Contact *contact = contactOf(candidate, account);
        if (!contact)
            continue;
        LOG_CAT(1, "core") << "The session's window is asked to show a contact's card in mode" << mode;
        session->requestContactCardFor(contact, true);
        session->requestContactCard(mode);
        return true;
    }
    return false;
}

} // namespace

CoreActionsProvider::CoreActionsProvider(QObject *owner, bool callMenu, const QVariant &actionIds)
    : QAbstractListModel(owner)
    , m_callMenu(callMenu)
    , m_actionIds(actionIds)
{
    // Makes the type known to Qt at run time, which queued connections need in order to carry
    // CoreActionValue arguments.
    qRegisterMetaType<CoreActionValue>();
    // A null variant means no list was given, and each id from BlfPickup to WebPop becomes a row.
    // An empty list is not null and gives no rows. Repeated ids keep their first place: 5, 4, 5
    // becomes 5, 4.
    if (actionIds.isNull()) {
        for (int id = CoreAction::BlfPickup; id <= CoreAction::WebPop; ++id)
            m_offered.append(id);
    } else {
        const QVariantList ids = actionIds.toList();
        for (const QVariant &id : ids) {
            if (!m_offered.contains(id.toInt()))
                m_offered.append(id.toInt());
        }
    }
}

CoreActionsProvider::~CoreActionsProvider() = default;

// Classifies only. perform does not consult this switch, so adding an id here does not make the
// action do anything.
bool CoreActionsProvider::isCallAction(int actionId)
{
    switch (actionId) {
    case CoreAction::BlfPickup:
    case CoreAction::BlfBargeIn:
    case CoreAction::Call:
    case CoreAction::OcpCall:
    case CoreAction::VideoCall:
    case CoreAction::CallPark:
    case CoreAction::TransferCall:
    case CoreAction::ConferenceCall:
    case CoreAction::AnswerCall:
    case CoreAction::DeclineCall:
    case CoreAction::EndCall:
    case CoreAction::HoldCall:
    case CoreAction::ResumeCall:
    case CoreAction::CallBack:
        return true;
    default:
        return false;
    }
}

bool CoreActionsProvider::isSessionAction(int actionId)
{
    switch (actionId) {
    case CoreAction::Chat:
    case CoreAction::ShareScreen:
    case CoreAction::JoinRoom:
    case CoreAction::Filetransfer:
    case CoreAction::ChatConfera:
    case CoreAction::ChatXmpp:
    case CoreAction::JoinConferaSpace:
    case CoreAction::LeaveConferaSpace:
    case CoreAction::ShareFile:
        return true;
    default:
        return false;
    }
}

bool CoreActionsProvider::endsSearch(const QString &action)
{
    // The text has the form actionRun emits, an id in decimal. toInt gives 0 for text that is no
    // number, so the flag is needed to tell the two apart: "5" is tested as 5, "abc" is rejected.
    bool isNumber = false;
    const int id = action.toInt(&isNumber);
    return isNumber && startsCall(id);
}

bool CoreActionsProvider::choiceFlag()
{
    return actionsChoiceFlag();
}

void CoreActionsProvider::setChoiceFlag(bool on)
{
    actionsChoiceFlag() = on;
}

int CoreActionsProvider::kindOf(const QObject *target)
{
    const auto *actionTarget = qobject_cast<const CoreActionTarget *>(target);
    return actionTarget ? actionTarget->targetKind() : 0;
}

// Logs and records the action; the work that follows a user's choice is in perform. The record's
// QPointer turns null when the target is destroyed, while hadTarget still tells whether there was
// one at the time.
void CoreActionsProvider::execute(QObject *target, const CoreActionValue &action)
{
    LOG_CAT(1, "core") << "Executing action" << action.id() << (target ? "on its target" : "without a target");
    actionExecutions().append({target, target != nullptr, action.id()});
}

void CoreActionsProvider::perform(QObject *target, const CoreActionValue &action, QObject *session)
{
    // Recorded before the branches run, so an action appears in executions even when its helper
    // then finds nobody to call or nothing to copy.
    execute(target, action);
    const int id = action.id();
    // The contact card's modes the session's window knows: showing a
    // contact, editing it.
    constexpr int cardViewMode = 1;
    constexpr int cardEditMode = 3;
    auto *inSession = qobject_cast<CommunicationSession *>(session);
    // In a session's window the card is tried first. If the target names no contact, control goes
    // on below, where ContactDetails reaches showDetailsOf and EditContact has no branch.
    if (inSession && (id == CoreAction::ContactDetails || id == CoreAction::EditContact)
        && showCardInSession(target, inSession, id == CoreAction::EditContact ? cardEditMode : cardViewMode))
        return;
    if (startsCall(id)) {
        const QString number = action.value().toString();
        // The value's number is used only with a contact as the target and a signed-in control.
        // Otherwise startCallFor picks the party from the target.
        auto *contact = qobject_cast<Contact *>(target);
        CoreSessionControl *control = CoreSessionControl::signedIn();
        if (contact && control && !number.trimmed().isEmpty())
            control->startCall(contact, number, false, id == CoreAction::VideoCall);
        else
            startCallFor(target, id == CoreAction::VideoCall);
    } else if (id == CoreAction::Chat || id == CoreAction::ChatXmpp) {
        startChatFor(target);
    } else if (id == CoreAction::CopyAddress) {
        copyAddressOf(target);
    } else if (id == CoreAction::SendEmail) {
        sendEmailTo(target, action.value());
    } else if (id == CoreAction::ContactDetails) {
        showDetailsOf(target);
    }
}

QList<CoreActionsProvider::Execution> CoreActionsProvider::executions()
{
    // Returns a copy, so a caller's list does not grow with later runs.
    return actionExecutions();
}

int CoreActionsProvider::executionCount(int actionId)
{
    int count = 0;
    for (const Execution &execution : qAsConst(actionExecutions())) {
        if (execution.actionId == actionId)
            ++count;
    }
    return count;
}

void CoreActionsProvider::clearExecutions()
{
    actionExecutions().clear();
}

// Only tells the client: unlike triggerActionWith it checks no availability and records no
// execution.
void CoreActionsProvider::trigger(const CoreActionValue &action, QObject *target)
{
    emit actionTriggered(action, target);
}

void CoreActionsProvider::requestConfirmation(QObject *target, const CoreActionValue &action,
                                              QObject *session)
{
    emit confirmationRequested(target, action, session);
}

bool CoreActionsProvider::hasAction(int actionId) const
{
    // Without a list the provider offers every action.
    if (m_actionIds.isNull())
        return true;
    // With a list, m_offered decides. Without one the answer above is yes even for an id that has
    // no row.
    return m_offered.contains(actionId);
}

bool CoreActionsProvider::isActionEnabled(int actionId) const
{
    // The target plays no part here; EnabledRole and CoreActionItem::isEnabled add that test
    // themselves.
    return hasAction(actionId) && !m_disabledActions.contains(actionId);
}

void CoreActionsProvider::bindItem(QObject *item)
{
    // Kept even while a tracker is set and currentTarget ignores it, so it becomes the target
    // again once the tracker is gone.
    m_boundItem = item;
    announceChange();
}

void CoreActionsProvider::triggerAction(int actionId)
{
    triggerActionWith(actionId, QVariant());
}

void CoreActionsProvider::triggerActionWith(int actionId, const QVariant &argument)
{
    // Availability is checked but not the target, so perform may receive null when called from
    // here. An item's trigger has already ruled that out.
    if (!isActionEnabled(actionId)) {
        LOG_CAT(2, "core") << "Action" << actionId << "is not offered or may not run now";
        return;
    }
    QObject *target = currentTarget();
    perform(target, CoreActionValue(actionId, 0, argument));
    // perform has no branch for AddContact, because storing a contact needs this provider's
    // contact service. A contact that is not temporary is left as it is.
    if (actionId == CoreAction::AddContact && m_contacts) {
        auto *contact = qobject_cast<Contact *>(target);
        if (contact && m_contacts->isTemporary(contact))
            m_contacts->addContact(contact);
    }
    // Both signals follow any action that passed the check, whatever perform found to do. The id
    // goes out as text, the form endsSearch reads.
    emit actionRun(QString::number(actionId));
    emit triggered(actionId, argument);
}

void CoreActionsProvider::setActionKinds(const QList<int> &kinds, int flag)
{
    beginResetModel();
    m_kindsFlag = flag;
    QVariantList ids;
    m_offered.clear();
    for (int id : kinds) {
        if (!m_offered.contains(id)) {
            m_offered.append(id);
            ids.append(id);
        }
    }
    // Stored even when the list is empty: the variant is then no longer null, so hasAction goes by
    // m_offered instead of offering every action.
    m_actionIds = ids;
    // Row actions go with the old rows and are made again on demand. The objects in m_items stay,
    // since clients may hold them; for a kind no longer offered isEnabled gives false.
    qDeleteAll(m_rowActions);
    m_rowActions.clear();
    endResetModel();
    // Comes after endResetModel because it emits dataChanged for the new rows.
    announceChange();
}

void CoreActionsProvider::setContactService(CoreContactService *contacts)
{
    m_contacts = contacts;
}

QObject *CoreActionsProvider::getActionById(int actionId)
{
    return hasAction(actionId) ? actionItem(actionId) : nullptr;
}

void CoreActionsProvider::setActionEnabled(int actionId, bool enabled)
{
    // Removing before appending keeps an id in the list at most once. Disabling it a second time
    // finds was already false and announces nothing. The list outlasts setActionKinds.
    const bool was = !m_disabledActions.contains(actionId);
    m_disabledActions.removeAll(actionId);
    if (!enabled)
        m_disabledActions.append(actionId);
    if (was != enabled)
        announceChange();
}

int CoreActionsProvider::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_offered.size();
}

QVariant CoreActionsProvider::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, those of another model and rows past the end before at() reads
    // the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int id = m_offered.at(index.row());
    switch (role) {
    case ActionIdRole:
        return id;
    case Qt::DisplayRole:
    case TextRole:
        return CoreAction::menuText(id);
    case EnabledRole:
        return isActionEnabled(id) && currentTarget() != nullptr;
    case IconNameRole:
        // The name is the enum key of the id. valueToKey gives null for a value without a key, and
        // the string is then empty.
        return QString::fromLatin1(QMetaEnum::fromType<CoreAction::Kind>().valueToKey(id));
    case ActionRole: {
        // The lookup inserts a null entry on first access, and the reference lets the new action
        // be stored in that entry. The const_cast is needed because data is const.
        CoreAction *&action = m_rowActions[id];
        if (!action)
            action = new CoreAction(id, const_cast<CoreActionsProvider *>(this));
        return QVariant::fromValue<QObject *>(action);
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreActionsProvider::roleNames() const
{
    return {{ActionIdRole, "actionId"},
            {TextRole, "text"},
            {EnabledRole, "enabled"},
            {IconNameRole, "iconName"},
            {ActionRole, "action"}};
}

void CoreActionsProvider::setTracker(CoreSelectionTrackerBase *tracker)
{
    // Dropping the old connections keeps a replaced tracker from changing the target, and keeps a
    // tracker that is set twice from being connected twice.
    if (m_tracker)
        disconnect(m_tracker.data(), nullptr, this, nullptr);
    m_tracker = tracker;
    if (tracker)
        connect(tracker, &CoreSelectionTrackerBase::changed, this, &CoreActionsProvider::onTrackerChanged);
    // Called directly because the tracker's present objects count from now on. With null it
    // removes the old selection target.
    onTrackerChanged();
}

void CoreActionsProvider::onTrackerChanged()
{
    // The selection is rebuilt on each change, not updated. The pointer is cleared because one
    // tracked object or none brings no replacement, and currentTarget would otherwise return a
    // deleted object.
    delete m_selectionTarget;
    m_selectionTarget = nullptr;
    if (m_tracker && m_tracker->hasSeveral())
        m_selectionTarget = new CoreSelection(m_tracker, this);
    announceChange();
}

QObject *CoreActionsProvider::currentTarget() const
{
    // Tested first, so a destroyed tracker, which reads as null, gives the bound item even if a
    // selection target is left over.
    if (!m_tracker)
        return m_boundItem.data();
    if (m_selectionTarget)
        return m_selectionTarget;
    return m_tracker->first();
}

QList<int> CoreActionsProvider::currentActionIds() const
{
    // Disabled ids are included; only a missing target empties the list.
    return currentTarget() ? m_offered : QList<int>();
}

CoreActionItem *CoreActionsProvider::actionItem(int actionId)
{
    if (!hasAction(actionId))
        return nullptr;
    // The same object is returned for an id each time, so connections to its changed signal keep
    // working.
    CoreActionItem *&item = m_items[actionId];
    if (!item)
        item = new CoreActionItem(actionId, this);
    return item;
}

int CoreActionsProvider::defaultActionId() const
{
    QObject *target = currentTarget();
    if (!target)
        return 0;
    // A chat of the history opens again as a chat.
    const auto *entry = qobject_cast<const TimelineEntry *>(target);
    if (entry && entry->entryType() == TimelineEntry::Chat && isActionEnabled(CoreAction::Chat))
        return CoreAction::Chat;
    // The chosen default must also be offered and enabled. With 7, 5, 4 offered and 4 chosen the
    // result is 4; with none chosen it is 5, the first call action; with 4 and 5 disabled it is 7.
    if (startsCall(m_defaultCallAction) && isActionEnabled(m_defaultCallAction))
        return m_defaultCallAction;
    for (int id : m_offered) {
        if (startsCall(id) && isActionEnabled(id))
            return id;
    }
    for (int id : m_offered) {
        if (isActionEnabled(id))
            return id;
    }
    // Stands for no default; defaultActionItem turns it into null.
    return 0;
}

CoreActionItem *CoreActionsProvider::defaultActionItem() const
{
    const int id = defaultActionId();
    return id ? const_cast<CoreActionsProvider *>(this)->actionItem(id) : nullptr;
}

void CoreActionsProvider::triggerDefaultAction()
{
    if (CoreActionItem *item = defaultActionItem())
        item->trigger();
    else
        LOG_CAT(2, "core") << "No default action to trigger";
}

void CoreActionsProvider::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

void CoreActionsProvider::setDefaultCallAction(int actionId)
{
    if (actionId == m_defaultCallAction)
        return;
    // Stored without a check against the offered ids, since defaultActionId tests the choice
    // whenever it is asked. The announcement includes targetChanged, the notify signal of the
    // defaultCallAction property.
    m_defaultCallAction = actionId;
    announceChange();
}

void CoreActionsProvider::announceChange()
{
    // Without rows the last index would be row -1, hence the test. For three offered actions the
    // signal spans rows 0 to 2.
    if (!m_offered.isEmpty())
        emit dataChanged(index(0), index(m_offered.size() - 1), {EnabledRole});
    // Reaches every item made so far, including those whose kind is no longer offered, so their
    // holders learn that they are disabled.
    for (CoreActionItem *item : qAsConst(m_items))
        emit item->changed();
    emit targetChanged();
}
