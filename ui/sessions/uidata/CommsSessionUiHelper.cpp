/*
 * Puts sessions into words for the user interface and answers its questions about call menus,
 * session windows and video. A title starts in sessionTitle, which picks by the session's nature
 * between the meeting, group and single-party ways; these look up names in the account's directory
 * and share joinNames for lists of people. The initials follow the same choices so that they fit
 * the title. Account, directory and window manager may each be absent, and the methods then mostly
 * answer with an empty text, a null pointer or false. Methods that take a plain QObject cast it
 * first, so a wrong type is treated like null.
 */
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/framework/items/Video.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/sessions/manager/CallSubMenuEntry.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSet>

#include <algorithm>

namespace {

// Names shown before the rest are counted.
constexpr int ShownNames = 3;
// The kind of the user's own contact.
constexpr int OwnContactKind = 0;
// The core's kind of a session of the application itself.
constexpr int ApplicationSessionKind = 3;

} // namespace

// The account gives the directory, settings and executives; the window manager finds windows and
// page data. The account object comes as a plain QObject and is cast in sessionTitle, where its
// special addresses are compared.
CommsSessionUiHelper::CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                                           QObject *accountObject, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_manager(manager)
    , m_accountObject(accountObject)
{
}

CommsSessionUiHelper::~CommsSessionUiHelper() = default;

CoreAccount *CommsSessionUiHelper::coreContext() const
{
    return m_coreContext.data();
}

CommunicationsWindowManager *CommsSessionUiHelper::communicationsWindowManager() const
{
    return m_manager.data();
}

// True is the answer in doubt: without an account, or when the setting has never been stored.
bool CommsSessionUiHelper::roomInfoShown() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, m_coreContext ? m_coreContext->userSettings() : nullptr);
    // The account is tested first, so a scope opened without settings is never read.
    return !m_coreContext || scope.read(scope.makeKey(65), true).toBool();
}

// --- words ---------------------------------------------------------------------------

QString CommsSessionUiHelper::getFormCommunicationTitle(QObject *session) const
{
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    return communicationSession ? sessionTitle(communicationSession) : QString();
}

// The state comes as a plain int, so the values 11 and 12, which have no name here, stand beside
// the named states whose words they share. An unknown value falls to the default and is not an
// error.
QString CommsSessionUiHelper::getCallStateText(int callState) const
{
    switch (callState) {
    case Call::Ringing:
    case Call::Proceeding:
    case 11:
        return tr("Ringing", "call state");
    case Call::Dialing:
    case 12:
        return tr("Calling…", "call state");
    case Call::Active:
    case Call::RemoteRinging:
        return tr("Connected", "call state");
    case Call::OnHold:
    case Call::RemoteHold:
    case Call::BothHold:
        return tr("On hold", "call state");
    default:
        // Idle, answering, ended and anything unknown.
        return tr("Not connected", "call state");
    }
}

// Empty both for an unknown key and for a contact without a display name; callers such as
// conferenceNames cannot tell the two apart and fall back or skip.
QString CommsSessionUiHelper::contactName(const QString &key) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    const Contact *contact = directory ? directory->findContact(key) : nullptr;
    return contact ? contact->displayName() : QString();
}

QString CommsSessionUiHelper::getDisplayNameFromJid(const QString &jid) const
{
    return contactName(jid);
}

// Looks the contact up by its user id field, not by the key that contactName uses, so the two
// kinds of identifier cannot be exchanged.
QString CommsSessionUiHelper::getContactNameFromUid(const QString &uid) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    const Contact *contact = directory ? directory->findContactByField(ContactProperties::UserId, uid) : nullptr;
    return contact ? contact->displayName() : QString();
}

// Each step may find nothing: no directory, no contact, no extension or no text. All of them end
// in the identifier itself, so the result is empty only when the identifier is.
QString CommsSessionUiHelper::getContactTextFromJid(const QString &jid) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    const Contact *contact = directory ? directory->findContact(jid) : nullptr;
    const QObject *extension = contact ? contact->extension() : nullptr;
    const QString text = extension ? Contact::extensionText(extension) : QString();
    // An extension without a text yet leaves the identifier.
    return text.isEmpty() ? jid : text;
}

// Takes the first name that is not empty, from list name through second list name to display name.
// The contact must not be null, and the result may still be empty.
QString CommsSessionUiHelper::participantName(const Contact *contact)
{
    QString name = contact->listName();
    if (name.isEmpty())
        name = contact->secondListName();
    if (name.isEmpty())
        name = contact->displayName();
    return name;
}

// Unknown ids and the user are left out, while a known contact without a name appears under its
// id. For the user, Ann and an unknown id the result is "Ann".
QString CommsSessionUiHelper::formParticipantList(const QStringList &ids) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    if (!directory)
        return QString();
    QStringList names;
    for (const QString &id : ids) {
        const Contact *contact = directory->findContact(id);
        // The user is recognised in two ways, by the kind of contact and by being the directory's
        // own contact; either is enough.
        if (!contact || contact->contactKind() == OwnContactKind || contact == directory->ownContact())
            continue;
        const QString name = participantName(contact);
        names.append(name.isEmpty() ? id : name);
    }
    return joinNames(names);
}

// Takes its own copy of the list, because it sorts it in place. The names Dan, Ann, Eve, Bob and
// Cid give "Ann, Bob, Cid and 2 more"; up to three names are all shown. Duplicates are not removed
// here.
QString CommsSessionUiHelper::joinNames(QStringList names) const
{
    if (names.isEmpty())
        return QString();
    const QString separator = tr(", ", "between the names of a session's participants");
    // This also guards the partial sort below, which needs at least ShownNames elements to reach
    // its middle position.
    if (names.size() <= ShownNames) {
        // QString compares by character code and not by the rules of a language, so "Zoe" comes
        // before "ann". titleInitials relies on the same order.
        std::sort(names.begin(), names.end());
        return names.join(separator);
    }
    // Only the first names in order are shown: the rest need no sorting.
    std::partial_sort(names.begin(), names.begin() + ShownNames, names.end());
    const int others = names.size() - ShownNames;
    // Both texts are given to one arg call, which fills the places in a single pass; a name that
    // itself contains "%2" is therefore left as it is.
    return tr("%1 and %2 more", "three participants' names and how many others").arg(
        names.mid(0, ShownNames).join(separator), QString::number(others));
}

// Unlike formParticipantList, a member without a contact or a name is dropped instead of shown by
// its identifier. The result can thus be empty for a chat with members, and groupTitle then uses
// general words.
QString CommsSessionUiHelper::chatParticipantNames(const ChatConversation *chat) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    QStringList names;
    const QStringList members = chat->members();
    names.reserve(members.size());
    for (const QString &member : members) {
        // The chat itself says which members do not count towards its name.
        if (chat->excludesFromNames(member))
            continue;
        const Contact *contact = directory ? directory->findContact(member) : nullptr;
        const QString name = contact ? participantName(contact) : QString();
        if (!name.isEmpty())
            names.append(name);
    }
    return joinNames(names);
}

QString CommsSessionUiHelper::conferenceTitle(const CommunicationSession *session) const
{
    return joinNames(conferenceNames(session));
}

// Gives the names in the order found, conference parties first and chat members after; joinNames
// and titleInitials do the sorting. A session with both a conference and a chat yields both groups
// in one list.
QStringList CommsSessionUiHelper::conferenceNames(const CommunicationSession *session) const
{
    QStringList names;
    const auto addParty = [this, &names](const QString &party) {
        if (party.isEmpty())
            return;
        // A party that the directory does not know is still on the call, so its address stands in
        // for the name. Chat members without a name are skipped further down.
        const QString name = contactName(party);
        names.append(name.isEmpty() ? party : name);
    };
    // A conference of calls is named by its parties: the session's own and
    // those merged into it. A group chat by its members alone.
    if (session->isConference()) {
        // The session's own party is named by its contact where there is one, else by its address,
        // like the merged ones.
        if (const Contact *contact = session->contact())
            names.append(contact->displayName());
        else
            addParty(session->remoteParty());
        const QStringList parties = session->conferenceParties();
        for (const QString &party : parties)
            addParty(party);
    }
    if (const ChatConversation *chat = session->chat()) {
        // Each name once: a set remembers the names taken, so that a large
        // group costs one lookup per member.
        QSet<QString> taken(names.cbegin(), names.cend());
        const QStringList members = chat->members();
        for (const QString &member : members) {
            const QString name = contactName(member);
            // The set starts with the conference names, so someone who is on the call and in the
            // chat is named once. Two members who share a display name also count as one.
            if (name.isEmpty() || taken.contains(name))
                continue;
            taken.insert(name);
            names.append(name);
        }
    }
    // A contact's display name may have been added empty above; it would leave a bare separator in
    // the joined title.
    names.removeAll(QString());
    return names;
}

// The order of the tests is the rule: application session, live meeting, group or space, then a
// single party with its executive, transfer and special-address wording. The first three return at
// once and get none of that wording.
QString CommsSessionUiHelper::sessionTitle(CommunicationSession *session) const
{
    // An empty text means that the session or directory is not there. A session that merely has no
    // name gets "Conversation" at the end instead.
    if (!session || !m_coreContext || !m_coreContext->contextHandle())
        return QString();
    const Contact *contact = session->contact();
    // A session of the application itself bears its contact's list name,
    // or the application's name.
    if (session->kind() == ApplicationSessionKind) {
        const QString name = contact ? contact->listName() : QString();
        return name.isEmpty() ? QCoreApplication::applicationName() : name;
    }
    const ChatConversation *chat = session->chat();
    // Asked before the group test, so that a meeting which also counts as a group keeps its
    // meeting title.
    if (session->liveMeetingSession())
        return liveMeetingTitle(session);
    if (session->isGroup() || (chat && chat->isSpace()))
        return groupTitle(session);

    QString title = partyName(session);
    const Call *call = session->call();
    if (call && call->isExecutiveCall()) {
        // Answered for an executive as the second party, the call is
        // named after the party that called the executive.
        if (call->isExecutiveSecondParty()) {
            // The name found by partyName is replaced by the caller's text, or by the caller's
            // address when that text is empty. Without any party information the title is empty
            // from here on.
            const CallRemoteParty *party = call->remotePartyInfo();
            title = party ? party->displayText() : QString();
            if (title.isEmpty() && party)
                title = party->addressText();
        }
        // Applied to both kinds of executive call; executiveTitle itself tells them apart.
        title = executiveTitle(title, call);
    }
    // An empty title gets no label, so that the general word at the end can still take its place.
    if (session->isTransferBlocked() && !title.isEmpty())
        title = tr("%1: %2", "a label and a session's title").arg(tr("Not transferable"), title);
    if (!title.isEmpty()) {
        // The account's special addresses are named for what they are.
        if (const auto *account = qobject_cast<const CoreAccount *>(m_accountObject.data())) {
            // The match is on the whole title, so it holds only while the title is the bare
            // address; once a contact or directory name has taken the address's place, that name
            // stays.
            if (title == account->firstSpecialAddress())
                title = tr("Call", "calls");
            else if (title == account->secondSpecialAddress())
                title = tr("Voice Mail", "the account's voice mail as a session's title");
        }
    }
    return title.isEmpty() ? tr("Conversation") : title;
}

// Tries the contact's conversation name, then the call's display text, then the remote address.
// For a caller without a contact and with no display text, the address "200" is the result. It can
// be empty when all three are.
QString CommsSessionUiHelper::partyName(const CommunicationSession *session) const
{
    // A conference of calls is named by its parties.
    if (session->isConference())
        return conferenceTitle(session);
    QString name;
    if (const Contact *contact = session->contact())
        name = contact->conversationName();
    // The caller's name as the client found it in the directory, else the
    // number or address called.
    if (name.isEmpty() && session->call())
        name = session->call()->displayText();
    if (name.isEmpty())
        name = session->remoteParty();
    return name;
}

// Adds the executive to a title in one of two ways, depending on which side of the call the
// executive stands. Where something needed is missing, the title comes back unchanged.
QString CommsSessionUiHelper::executiveTitle(const QString &title, const Call *call) const
{
    const CoreExecutivesSource *service = m_coreContext ? m_coreContext->executivesSource() : nullptr;
    if (!service)
        return title;
    // Here the name comes from the service, not from the call: title "Ann" with current executive
    // "Bob" gives "Ann (for Bob)".
    if (!call->isExecutiveSecondParty()) {
        // The user answers the call for the executive of the moment.
        const QString executive = service->currentExecutive();
        if (executive.isEmpty())
            return title;
        return tr("%1 (for %2)", "a call's title and the executive the user takes it for").arg(title, executive);
    }
    // For the second party the address leads to a contact, and that contact's kind decides what is
    // added.
    const CallRemoteParty *party = call->remotePartyInfo();
    const QString address = party ? party->addressText() : QString();
    // Used without a check because the service above can only have come from an account that is
    // there.
    const AccountContext *directory = m_coreContext->contextHandle();
    const Contact *contact = address.isEmpty() || !directory ? nullptr : directory->findContact(address);
    if (!contact)
        return title;
    // The first text is read as the role and the second as the wish to show the address.
    // QStringList::value gives an empty text for a missing position, so a shorter list simply
    // matches neither.
    const QStringList texts = service->kindTexts(contact->contactKind());
    const bool showsAddress = texts.value(1) == QLatin1String(CoreExecutivesSource::ShowsAddress);
    if (texts.value(0) == QLatin1String(CoreExecutivesSource::RoleExecutive)) {
        // With title "Ann", address "200" and contact "Bob" the result is "Ann <200> (executive:
        // Bob)". When the address is not to be shown, its place stays empty: "Ann (executive:
        // Bob)".
        const QString addressForm = showsAddress ? QStringLiteral(" <%1>").arg(address) : QString();
        return tr("%1%2 (executive: %3)",
                  "a call's title, the party's address (may be empty) and the executive the call is for")
            .arg(title, addressForm, contact->displayName());
    }
    // Any other role gets the address alone: "Ann (200)".
    if (showsAddress)
        return title + QStringLiteral(" (%1)").arg(address);
    return title;
}

// Names a meeting by the session's contact first, then by its chat, then by its own name. The word
// for a meeting is added to the first two, but not to the meeting's own name.
QString CommsSessionUiHelper::liveMeetingTitle(const CommunicationSession *session) const
{
    const QString pattern = tr("%1 (meeting)", "a meeting's name or host");
    if (const Contact *contact = session->contact()) {
        // The user's own contact means a meeting of the user's own, which is not called by the
        // user's name.
        if (contact->contactKind() == OwnContactKind)
            return tr("My meeting");
        // In global mode the contact's name stands alone, without the pattern.
        return CommsCore::isGlobalMode() ? contact->displayName() : pattern.arg(contact->displayName());
    }
    if (const ChatConversation *chat = session->chat()) {
        // The second name counts only when the first is empty; with both empty the meeting's own
        // name is tried.
        const QString name = chat->firstName().isEmpty() ? chat->secondName() : chat->firstName();
        if (!name.isEmpty())
            return pattern.arg(name);
    }
    // The meeting's own name where neither names it.
    const LiveMeetingSession *meeting = session->liveMeetingSession();
    const QString name = meeting ? meeting->name() : QString();
    return name.isEmpty() ? tr("Conversation") : name;
}

// The chat's kind picks the wording, and a case that finds nothing leaves the title empty for the
// common fallback after the switch.
QString CommsSessionUiHelper::groupTitle(const CommunicationSession *session) const
{
    const ChatConversation *chat = session->chat();
    const QString chatPattern = tr("Chat with %1", "a group chat named after its people");
    const QString chatText = tr("Group chat");
    QString title;
    // No chat is mapped to -1, so that it can be a case of its own. All other cases may therefore
    // use the chat without a check, the default included.
    switch (chat ? chat->kind() : -1) {
    case ChatConversation::PartyChat: {
        const Contact *contact = session->contact();
        title = contact ? chatPattern.arg(contact->displayName()) : chatText;
        break;
    }
    case ChatConversation::PeopleChat: {
        // The names can be empty although there are members, because those without a known name
        // are dropped; "Chat with" followed by nothing is avoided that way. With Ann and Bob the
        // title is "Chat with Ann, Bob".
        const QString names = chatParticipantNames(chat);
        title = names.isEmpty() ? chatText : chatPattern.arg(names);
        break;
    }
    case ChatConversation::GroupPeopleChat: {
        const QString names = chatParticipantNames(chat);
        title = names.isEmpty() ? tr("Group conversation") : tr("Group: %1", "a group's people").arg(names);
        break;
    }
    // Only logged here; the title stays empty and becomes the general one below.
    case ChatConversation::UntitledChat:
        LOG(4) << "Session" << session->sessionId() << "has a chat of a kind that has no title";
        break;
    case -1:
        // Without a chat, the parties of a conference still name it.
        if (session->isConference())
            title = conferenceTitle(session);
        break;
    default:
        // The chat's own name; a chat the provider left unnamed goes by its
        // people.
        title = chat->firstName();
        if (title.isEmpty())
            title = conferenceTitle(session);
        break;
    }
    // Comes before the locked mark, so that an unnamed locked chat reads "Group conversation
    // (locked)" and not just the mark.
    if (title.isEmpty())
        title = tr("Group conversation");
    if (chat && chat->isLocked())
        title += QLatin1Char(' ') + tr("(locked)", "a group chat nobody may join");
    return title;
}

// Gives a call the name found for its caller and has the page's title built anew. An empty name is
// ignored, so a failed lookup does not wipe the text the call already has.
void CommsSessionUiHelper::applyCallerIdentity(const QString &name, Call *call)
{
    if (!call || name.isEmpty())
        return;
    // An unchanged name ends here and spares the page a refresh.
    if (call->displayText() == name)
        return;
    // Set before the refresh, because partyName reads this text again when the title is rebuilt.
    call->setDisplayText(name);
    // The session is found as the parent object of the call. If the parent is something else, or
    // the session has no page data, the text is still set and only the refresh is left out.
    auto *session = qobject_cast<CommunicationSession *>(call->parent());
    if (CommsSessionUiData *uiData = session ? sessionUiData(session) : nullptr)
        uiData->refreshTitleFromHelper();
}

// Follows the branches of sessionTitle but takes the initials from a name, wherever the title
// would begin with a label or a phrase such as "Chat with".
QString CommsSessionUiHelper::titleInitials(CommunicationSession *session) const
{
    if (!session || !m_coreContext || !m_coreContext->contextHandle())
        return QString();
    // Live meetings are kept out of this branch and the next, since their title comes from the
    // host or the meeting and not from a list of people.
    if (session->liveMeetingSession() == nullptr && (session->isConference() || session->isGroup())) {
        QStringList names = conferenceNames(session);
        if (names.isEmpty())
            return QString();
        // The title lists the names sorted: its first party heads it.
        std::sort(names.begin(), names.end());
        // Of "Zoe Li" and "Ann Ray" the second sorts first, so the initials are made from "Ann
        // Ray", the name that joinNames also puts in front.
        return OutsideText::initials(names.constFirst());
    }
    if (session->liveMeetingSession() == nullptr && session->isTransferBlocked()) {
        // The title carries a label before the name then: the name's own
        // initials, not the label's.
        QString name;
        // The same order of contact, call text and address as in partyName, but with the contact's
        // display name.
        if (const Contact *contact = session->contact())
            name = contact->displayName();
        if (name.isEmpty() && session->call())
            name = session->call()->displayText();
        if (name.isEmpty())
            name = session->remoteParty();
        return OutsideText::initials(name);
    }
    // Here the title has no label in front, so it can serve directly; an executive's addition
    // comes after the name.
    return OutsideText::initials(sessionTitle(session));
}

QString CommsSessionUiHelper::getTitleInitials(QObject *session) const
{
    return titleInitials(qobject_cast<CommunicationSession *>(session));
}

QString CommsSessionUiHelper::initialsOf(const QString &name) const
{
    return OutsideText::initials(name);
}

// Meant for two sessions or more; a shorter list gives an empty text. Null entries are skipped,
// and looking stops at the second title.
QString CommsSessionUiHelper::namesSummary(const QList<CommunicationSession *> &sessions) const
{
    if (sessions.size() < 2)
        return QString();
    QStringList words;
    for (CommunicationSession *session : sessions) {
        if (!session)
            continue;
        // Takes the part before the first space: "Ann Ray" gives "Ann", and a title without a
        // space is taken whole.
        words.append(sessionTitle(session).section(QLatin1Char(' '), 0, 0));
        if (words.size() == 2)
            break;
    }
    // The list may have been long enough and still hold fewer than two sessions, once the null
    // entries are left out.
    if (words.size() < 2)
        return QString();
    return tr("%1, %2 (%3)", "the first words of two sessions' titles and how many more sessions there are")
        .arg(words.at(0), words.at(1), QString::number(sessions.size() - 1));
}

// --- the call menu -------------------------------------------------------------------

QObject *CommsSessionUiHelper::callMenuAction(CommunicationsWindowMenuActions *actions, int id) const
{
    if (!actions) {
        LOG(4) << "Call menu action" << id << "asked without the session's actions";
        return nullptr;
    }
    // Record lives in its sub-menu then.
    if (id == CommunicationsWindowMenuActions::ActionCallRecordStart
        && actions->action(CommunicationsWindowMenuActions::ActionCallRecordSubmenu))
        return nullptr;
    return actions->action(id);
}

// Two kinds of sub-menu meet here: the entries for transferring and adding people are made anew at
// each call, while those for recording are read from a menu that already exists. An unknown id
// gives an empty list.
QList<QObject *> CommsSessionUiHelper::callSubMenu(CommunicationsWindowMenuActions *actions,
                                                   CommunicationSession *session, int id) const
{
    QList<QObject *> entries;
    if (!actions)
        return entries;
    if (id == CommunicationsWindowMenuActions::ActionTransferCall
        || id == CommunicationsWindowMenuActions::ActionAddParticipants) {
        auto *holder = qobject_cast<QAction *>(callMenuAction(actions, id));
        if (!holder)
            return entries;
        // The page asks anew each time it opens the sub-menu; the entries
        // it showed before go.
        const QList<QAction *> earlier = holder->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        for (QAction *entry : earlier) {
            // Only entries made for an earlier opening are removed; other child actions of the
            // holder stay. Deletion is deferred, because the page may still be handling a click on
            // one of them.
            if (qobject_cast<CallSubMenuEntry *>(entry)
                || entry->objectName() == CommunicationsWindowMenuActions::executiveEntryName())
                entry->deleteLater();
        }
        // The holder is passed along because the next call looks for the old entries among its
        // direct children; entries with another parent would not be found and would pile up.
        const QList<QAction *> made = actions->subMenuEntries(session, id, holder);
        for (QAction *entry : made)
            entries.append(entry);
        const int followUp = id == CommunicationsWindowMenuActions::ActionTransferCall
            ? CommunicationsWindowMenuActions::ActionTransferCallNew
            : CommunicationsWindowMenuActions::ActionAddParticipantsNew;
        // The follow-up entry closes a list and does not stand alone: with no entries made, the
        // result stays empty.
        if (!entries.isEmpty()) {
            if (QObject *next = callMenuAction(actions, followUp))
                entries.append(next);
        }
        return entries;
    }
    if (id == CommunicationsWindowMenuActions::ActionCallRecordSubmenu) {
        const QAction *holder = actions->action(id);
        // An action without a menu is possible and leaves the list empty. The entries handed out
        // here still belong to that menu.
        if (holder && holder->menu()) {
            const QList<QAction *> menuActions = holder->menu()->actions();
            for (QAction *entry : menuActions)
                entries.append(entry);
        }
    }
    return entries;
}

// Takes the session from the owner of the actions. Without an owner the session is null, and the
// other form is called all the same.
QList<QObject *> CommsSessionUiHelper::callSubMenu(CommunicationsWindowMenuActions *actions, int id) const
{
    const CommsSessionUiData *owner = actions ? actions->owner() : nullptr;
    return callSubMenu(actions, owner ? owner->session() : nullptr, id);
}

// Only the start and stop actions of recording have an icon from here; for any other action the
// result is empty. The action is matched by pointer, so it must come from these same actions.
QString CommsSessionUiHelper::callActionIcon(CommunicationsWindowMenuActions *actions, CommunicationSession *session,
                                             QAction *action) const
{
    if (!actions || !action)
        return QString();
    QString icon;
    if (action == actions->action(CommunicationsWindowMenuActions::ActionCallRecordStart)) {
        const Call *call = session ? session->call() : nullptr;
        // The start icon shows the state of a call's recording, so without a call there is none to
        // show.
        if (!call)
            return QString();
        // The same action changes its picture with the state: paused, running, or the plain one
        // for all other states.
        switch (call->recordingState()) {
        case Call::RecordingPaused:
            icon = QStringLiteral("call/record_paused_normal.png");
            break;
        case Call::Recording:
            icon = QStringLiteral("call/recording_normal.png");
            break;
        default:
            icon = QStringLiteral("call/record_normal.png");
            break;
        }
    } else if (action == actions->action(CommunicationsWindowMenuActions::ActionCallRecordStop)) {
        icon = QStringLiteral("call/record_stop_normal.png");
    } else {
        return QString();
    }
    return ThemedIconLoader::instance()->pathPrefix() + icon;
}

// An icon that the action names itself comes first and is returned as it is, without the theme's
// prefix; the recording icons are the fallback.
QString CommsSessionUiHelper::callActionIcon(CommunicationsWindowMenuActions *actions, int id) const
{
    auto *action = qobject_cast<QAction *>(callMenuAction(actions, id));
    // This also covers missing actions, for which callMenuAction gives null, so the actions can be
    // used below without another check.
    if (!action)
        return QString();
    const QString named = action->property(CommunicationsWindowMenuActions::iconSourceProperty()).toString();
    if (!named.isEmpty())
        return named;
    const CommsSessionUiData *owner = actions->owner();
    return callActionIcon(actions, owner ? owner->session() : nullptr, action);
}

// --- sessions, windows and media -----------------------------------------------------

bool CommsSessionUiHelper::isSessionInWin(QObject *session) const
{
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    return communicationSession && m_manager && m_manager->detachedWindowFor(communicationSession);
}

// Null when the session, the manager or the page data is missing; applyCallerIdentity takes that
// as nothing to refresh.
CommsSessionUiData *CommsSessionUiHelper::sessionUiData(CommunicationSession *session) const
{
    return session && m_manager ? m_manager->findSessionUiData(session) : nullptr;
}

QObject *CommsSessionUiHelper::getSessionUiData(QObject *session) const
{
    return sessionUiData(qobject_cast<CommunicationSession *>(session));
}

// True only when the renderer was handed to the session. On false the session is not touched, so a
// renderer attached earlier stays in place.
bool CommsSessionUiHelper::setVideoRenderer(bool local, QQuickItem *videoItem, QObject *session, bool skip)
{
    auto *video = qobject_cast<Video *>(videoItem);
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    if (!video || !communicationSession) {
        LOG(4) << "Video renderer not attached:" << (video ? "no session" : "no video item");
        return false;
    }
    // Tested after the arguments, so a missing item or session is logged as such even when the
    // call was to be skipped.
    if (skip) {
        LOG(4) << "Video renderer of the" << (local ? "local" : "remote") << "side skipped";
        return false;
    }
    LOG(1) << "Video renderer attached to the" << (local ? "local" : "remote") << "side";
    // Each side has its own renderer, chosen by the flag; detachVideoRenderers takes it back by
    // passing null for the same side.
    communicationSession->attachVideoRenderer(local, video->renderer());
    return true;
}

// Clears both sides whether or not anything was attached, so the caller need not remember which
// side setVideoRenderer served.
void CommsSessionUiHelper::detachVideoRenderers(CommunicationSession *session)
{
    if (!session)
        return;
    LOG(1) << "Video renderers of the session detached";
    session->attachVideoRenderer(true, nullptr);
    session->attachVideoRenderer(false, nullptr);
}
