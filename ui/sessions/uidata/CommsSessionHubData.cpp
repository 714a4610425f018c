// The hub's contextual data of a session: what the hub page beside the
// session learns of it, and the one way the page receives it.

#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/services/CoreJsonWriter.h"
#include "commscore/services/CoreMapWriter.h"
#include "commscore/services/CoreTextKind.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/ScreenShare.h"
#include "commscore/session/calls/Call.h"
#include "menus/actions/WebPopAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/uidata/ContactCardData.h"

#include <QVariantList>

namespace {

// The keys of the data, as the hub page reads them.
namespace Key {
const QString kind = QStringLiteral("type");
const QString status = QStringLiteral("cstatus");
const QString ownId = QStringLiteral("myid");
const QString remoteUri = QStringLiteral("remoteuri");
const QString self = QStringLiteral("self");
const QString remote = QStringLiteral("remotecontact");
const QString participants = QStringLiteral("participants");
const QString participantId = QStringLiteral("participant");
// In one-to-one data this stands at the top level; in a group it stands in the remote object of
// each listed participant.
const QString callAddress = QStringLiteral("remoteaddress");
const QString callText = QStringLiteral("calltext");
const QString shareOwnIdentity = QStringLiteral("shareownuri");
const QString shareOwnName = QStringLiteral("shareownname");
const QString shareRemoteIdentity = QStringLiteral("shareremoteuri");
const QString shareRemoteName = QStringLiteral("shareremotename");
const QString shareTitle = QStringLiteral("sharetitle");
const QString name = QStringLiteral("name");
const QString identity = QStringLiteral("uri");
const QString address = QStringLiteral("addr1");
const QString secondAddress = QStringLiteral("addr2");
const QString extra = QStringLiteral("custom");
const QString details = QStringLiteral("info");
// The order counts: detailsOf fills the keys by index, with detail texts 1, 2, 3 and 4 going to
// indexes 0, 1, 3 and 4. Index 2, the photo, stays an empty text.
const QString detailKeys[5] = {QStringLiteral("jtitle"), QStringLiteral("dept"), QStringLiteral("photo"),
                               QStringLiteral("company"), QStringLiteral("office")};
// Holds the first of the user's numbers whatever its type, beside the typed keys below.
const QString ownFirstNumber = QStringLiteral("ownnumber");
const QString ownWork = QStringLiteral("ownbusinessnum");
const QString ownMobile = QStringLiteral("owncellularphone");
const QString ownHome = QStringLiteral("ownhomephonenumber");
const QString ownNote = QStringLiteral("ownnote");
const QString remoteWork = QStringLiteral("remotebusinessnum");
const QString remoteMobile = QStringLiteral("remotecellularphone");
const QString remoteHome = QStringLiteral("remotehomephonenumber");
const QString remoteNote = QStringLiteral("remotenote");
} // namespace Key

namespace Kind {
const QString oneToOne = QStringLiteral("oneToOne");
const QString group = QStringLiteral("group");
const QString liveMeeting = QStringLiteral("liveMeeting");
const QString chat = QStringLiteral("chat");
const QString call = QStringLiteral("call");
const QString share = QStringLiteral("share");
} // namespace Kind

namespace Status {
const QString initial = QStringLiteral("new");
// The two group statuses alternate on full refreshes, and setParticipantsSection connects to the
// list's changes only while this first one is set.
const QString groupFirst = QStringLiteral("joined");
const QString groupSecond = QStringLiteral("updated");
const QString callEnded = QStringLiteral("ended");
const QString callIncoming = QStringLiteral("incoming");
const QString callOutgoing = QStringLiteral("outgoing");
const QString callHeld = QStringLiteral("held");
const QString callClosing = QStringLiteral("closing");
const QString shareRunning = QStringLiteral("sharing");
const QString shareEnded = QStringLiteral("shareEnded");
const QString shareStarted = QStringLiteral("shareStarted");
const QString shareOffered = QStringLiteral("shareOffered");
} // namespace Status

const QString nameTemplate = QStringLiteral("%1 %2");

// The number types that have a key in the data. The two key functions below give null for another
// type, and their callers then leave the number out.
enum PhoneType { WorkType = 20, MobileType = 21, HomeType = 22 };

// Every text the data holds is cut to the limit, so that a contact field of
// any length gives a bounded message.
QString bounded(const QString &text)
{
    return text.size() > CommsSessionUiData::contextualTextLimit ? text.left(CommsSessionUiData::contextualTextLimit)
                                                                 : text;
}

// First and last name are joined only when both are there; otherwise the display name is used.
// "Ann" and "Lee" give "Ann Lee", while "Ann" without a last name gives the display name. No
// contact gives an empty text.
QString composedName(const Contact *contact)
{
    if (!contact)
        return QString();
    const QString first = contact->firstName();
    const QString last = contact->lastName();
    if (!first.isEmpty() && !last.isEmpty())
        return bounded(nameTemplate.arg(first, last));
    return bounded(contact->displayName());
}

// The map has all five keys even without a contact, so detailsOf(nullptr) serves as the blank form
// when the data are first made.
QVariantMap detailsOf(const Contact *contact)
{
    QVariantMap details;
    details.insert(Key::detailKeys[0], bounded(contact ? contact->detailText(1) : QString()));
    details.insert(Key::detailKeys[1], bounded(contact ? contact->detailText(2) : QString()));
    details.insert(Key::detailKeys[2], QString());
    details.insert(Key::detailKeys[3], bounded(contact ? contact->detailText(3) : QString()));
    details.insert(Key::detailKeys[4], bounded(contact ? contact->detailText(4) : QString()));
    return details;
}

// The pointers lead to constants that live as long as the program, so a caller may use them
// without owning anything. Null means that the type has no key.
const QString *remoteNumberKey(int type)
{
    switch (type) {
    case WorkType:
        return &Key::remoteWork;
    case MobileType:
        return &Key::remoteMobile;
    case HomeType:
        return &Key::remoteHome;
    default:
        return nullptr;
    }
}

const QString *ownNumberKey(int type)
{
    switch (type) {
    case WorkType:
        return &Key::ownWork;
    case MobileType:
        return &Key::ownMobile;
    case HomeType:
        return &Key::ownHome;
    default:
        return nullptr;
    }
}

// Wider than the session's own isGroup: a live meeting counts as a group here even when isGroup is
// false.
bool isGroupSession(const CommunicationSession *session)
{
    return session && (session->isGroup() || session->liveMeetingSession());
}

} // namespace

// The first text that is not empty wins, in the order identity, id, address, and then the first
// typed number. A contact with only an address and two numbers is therefore shown by its address.
QString CommsSessionUiData::remoteDisplayText(const Contact *contact)
{
    if (!contact)
        return QString();
    for (const QString &text : {contact->identityText(), contact->idText(), contact->address()}) {
        if (!text.isEmpty())
            return bounded(text);
    }
    const QList<QPair<int, QString>> numbers = contact->typedNumbers();
    return numbers.isEmpty() ? QString() : bounded(numbers.first().second);
}

// Asks for isGroup itself, not isGroupSession: a live meeting that is no group gets an empty
// address. Only an address with an @ goes through convertText; others are just cut to the limit.
QString CommsSessionUiData::groupChatAddress() const
{
    const CommunicationSession *session = m_session.data();
    const ChatConversation *chat = session ? session->chat() : nullptr;
    if (!session || !session->isGroup() || !chat) {
        LOG(3) << "No group chat gives the hub an address";
        return QString();
    }
    QString address = chat->addressText();
    if (address.contains(QLatin1Char('@')))
        address = CommsCore::convertText(address);
    LOG(1) << "The hub's group address has" << address.size() << "characters";
    return bounded(address);
}

// Null as soon as one link is missing, be it the account, its context or the contact, so callers
// must test the result.
Contact *CommsSessionUiData::ownContact() const
{
    const CoreAccount *account = m_coreContext.data();
    const AccountContext *directory = account ? account->contextHandle() : nullptr;
    return directory ? directory->ownContact() : nullptr;
}

// Gives an empty text when the session has neither a contact nor a group to describe;
// hubPostScript then makes no script at all.
QString CommsSessionUiData::contextualJson() const
{
    const CommunicationSession *session = m_session.data();
    if (!session || (!session->contact() && !session->isGroup()))
        return QString();
    const QString json = CommsCore::mapToJson(m_contextualData, 0);
    LOG(2) << "The hub's data are" << json.size() << "characters long";
    return json;
}

namespace {

// The origin (scheme, host and port) of a web address; empty for anything
// but an http or https address with a host.
QString originOf(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    // The port stays, because pages on two ports of one host are of different origins. User name
    // and password go with the path, so they reach neither the comparison nor the script.
    return address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded);
}

} // namespace

QString CommsSessionUiData::hubOrigin() const
{
    if (!m_hubUrlLoader)
        return QString();
    // The page's address as resolved last, or, before the first pop, the
    // configured address: its placeholders never stand in the origin.
    const QUrl resolved = m_hubUrlLoader->url();
    if (!resolved.isEmpty())
        return originOf(resolved);
    // Strict parsing makes a malformed address invalid, and originOf answers that with an empty
    // text, so no data are posted.
    return originOf(QUrl(m_hubAddressText, QUrl::StrictMode));
}

// Builds the script that hands the data to the page, or an empty text when the origin is unknown,
// the page is of another origin or there are no data. The origin is also the target of
// postMessage, so the browser delivers the message only if the window still has that origin when
// the script runs.
QString CommsSessionUiData::hubPostScript(const QUrl &pageUrl) const
{
    const QString origin = hubOrigin();
    if (origin.isEmpty())
        return QString();
    // Both sides come from originOf, so they are compared in the same form, and a page address
    // without a usable origin can never match.
    if (originOf(pageUrl) != origin) {
        LOG(3) << "The hub view shows a page of another origin: it gets no data";
        return QString();
    }
    const QString json = contextualJson();
    if (json.isEmpty())
        return QString();
    // The JSON text goes in as a string literal, every character that could
    // end it, or a script or line around it, written as an escape.
    QString literal;
    // The 16 spare characters cover the quotes and a few escapes. An escape turns one character
    // into six, so a text with many of them still makes the string grow.
    literal.reserve(json.size() + 16);
    literal += QLatin1Char('"');
    for (const QChar c : json) {
        const ushort code = c.unicode();
        if (code < 0x20 || code == '"' || code == '\\' || code == '<' || code == '>' || code == '&'
            || code == '\'' || code == 0x2028 || code == 0x2029 || c.isSurrogate())
            literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    literal += QLatin1Char('"');
    // Both values go in by one arg call: a "%2" in a contact's name inside the literal must not be
    // replaced by the origin.
    return QStringLiteral("window.postMessage(%1, \"%2\");").arg(literal, origin);
}

// Makes the data on the page's first load in two steps: a skeleton of blank fields, then a full
// refresh that fills them. A map that is not empty marks that this has happened. After
// resetContextualData the map is empty again and the next load takes the full path, where the
// unique connections keep the session's signals from being connected twice.
void CommsSessionUiData::initializeHubJson(bool initialLoad)
{
    if (!m_contextualData.isEmpty()) {
        // A page that loaded again gets the data as they are.
        if (initialLoad)
            emit contextualJsonChanged();
        return;
    }
    LOG(2) << "The hub page loaded: its data are made";
    CommunicationSession *session = m_session.data();
    if (session) {
        CHECKED_CONNECT(session, &CommunicationSession::contactChanged, this,
                        &CommsSessionUiData::onHubContactChanged, Qt::UniqueConnection);
        // A call held, resumed or ending keeps the session's content: its
        // status follows the call itself.
        CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this,
                        &CommsSessionUiData::onHubCallStateChanged, Qt::UniqueConnection);
    }
    bindHubContacts();
    CoreMapWriter writer(&m_contextualData);
    // A group gets no status here. The refresh below finds none and so sets the first group
    // status, which in turn lets setParticipantsSection connect to the list.
    if (session && session->isGroup()) {
        writer.set(Key::kind, session->liveMeetingSession() ? Kind::liveMeeting : Kind::group);
    } else {
        writer.set(Key::kind, Kind::oneToOne);
        writer.set(Key::status, Status::initial);
        writer.set(Key::remote, Key::secondAddress, QString());
        writer.set(Key::remote, Key::extra, QString());
        writer.set(Key::remote, Key::details, detailsOf(nullptr));
    }
    writer.set(Key::self, Key::name, QString());
    writer.set(Key::self, Key::secondAddress, QString());
    writer.set(Key::self, Key::extra, QString());
    writer.set(Key::self, Key::details, detailsOf(nullptr));
    // Must come after the skeleton, since the refresh turns back when the map is still empty.
    refreshContextualData(false);
}

void CommsSessionUiData::bindHubContacts()
{
    // The session's contact and the user's own: a change of either (a new
    // name, a new number) rebuilds the data.
    Contact *contact = m_session ? m_session->contact() : nullptr;
    if (contact != m_hubSessionContact) {
        // When the old contact is also the user's own, its single connection serves both roles and
        // has to stay.
        if (m_hubSessionContact && m_hubSessionContact != m_hubOwnContact)
            disconnect(m_hubSessionContact, &Contact::valueChanged, this, nullptr);
        m_hubSessionContact = contact;
        if (contact)
            CHECKED_CONNECT(contact, &Contact::valueChanged, this, &CommsSessionUiData::onHubContactChanged,
                            Qt::UniqueConnection);
    }
    Contact *own = ownContact();
    if (own != m_hubOwnContact) {
        m_hubOwnContact = own;
        // If the user's own contact is the session's contact too, the connection made above
        // already covers it.
        if (own && own != m_hubSessionContact)
            CHECKED_CONNECT(own, &Contact::valueChanged, this, &CommsSessionUiData::onHubContactChanged,
                            Qt::UniqueConnection);
    }
}

void CommsSessionUiData::refreshFromServicesHub()
{
    if (!m_session || !m_uiController)
        return;
    LOG(2) << "The hub's data of the session are read again";
    refreshContextualData(false);
}

// The same flags go in as old and new, which tells the sections that no content came or went. A
// call present in both then takes its status from its state, such as held. updateContextualData
// emits nothing itself, so the signal is sent here.
void CommsSessionUiData::onHubCallStateChanged()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    const int flags = session->contentFlags();
    if (updateContextualData(session, flags, flags, 0))
        emit contextualJsonChanged();
}

void CommsSessionUiData::onHubContactChanged()
{
    LOG(0) << "A contact of the session changed: the hub's data are rebuilt";
    // Comes before the refresh, because the session may have another contact by now, and that
    // one's later changes must be heard too.
    bindHubContacts();
    // While the right pane shows the chat, the refresh asks for a reload of the component instead
    // of announcing changed data.
    refreshContextualData(m_rightPaneChatVisible);
}

// Rebuilds the data from the session as it stands, where updateContextualData follows a change of
// content. With reload set, reloadComponent is emitted even if nothing changed; otherwise
// contextualJsonChanged goes out only when the writer saw a change.
void CommsSessionUiData::refreshContextualData(bool reload)
{
    LOG_SCOPE();
    CommunicationSession *session = m_session.data();
    if (!session) {
        LOG(4) << "No session to give the hub data of";
        return;
    }
    // Without any content and with the contact card in mode 2 the data stay as they are, and no
    // signal is sent.
    if (session->contentFlags() == 0 && m_contactCardData && m_contactCardData->mode() == 2)
        return;
    Contact *contact = session->contact();
    // Comes before the test for an empty map, so a session with nobody to describe is hidden even
    // if the page has not loaded yet. It also guarantees a contact to the one-to-one branch below,
    // which uses it without a test.
    if (!session->isGroup() && !contact) {
        resetContextualData();
        return;
    }
    // Data written before the page's first load would make that load look
    // like a reload: it would find no kind and bind no contact.
    if (m_contextualData.isEmpty()) {
        LOG(2) << "The hub page has not loaded: its data are not rebuilt";
        return;
    }
    const Contact *own = ownContact();
    if (!own) {
        LOG(4) << "No own contact to give the hub";
        return;
    }
    CoreMapWriter writer(&m_contextualData);
    writer.set(Key::ownId, bounded(own->idText()));
    writer.set(Key::self, Key::address, bounded(own->address()));
    writer.set(Key::self, Key::identity, bounded(own->identityText()));
    if (!isGroupSession(session)) {
        writer.set(Key::remoteUri, remoteDisplayText(contact));
        writer.set(Key::remote, Key::identity, bounded(contact->identityText()));
        writer.set(Key::remote, Key::name, bounded(contact->displayName()));
        writer.set(Key::remote, Key::secondAddress, bounded(contact->secondAddress()));
        writer.set(Key::remote, Key::address, bounded(contact->address()));
        const int flags = session->contentFlags();
        // The old flags are 0, so all content counts as just added: a call gets its direction as
        // status and a share counts as offered. The order matters because the three sections write
        // the same kind and status: with a chat, a call and a share present, the kind goes from
        // chat to call and ends as share.
        setSessionSection(writer, session, 0, flags, own, contact);
        setCallSection(writer, session, 0, flags, own, contact);
        setShareSection(writer, session, 0, flags, 0, own, contact);
    } else {
        writer.set(Key::remoteUri, groupChatAddress());
        writer.set(Key::kind, session->liveMeetingSession() ? Kind::liveMeeting : Kind::group);
        writer.set(Key::self, Key::name, composedName(own));
        // Each full refresh of a group flips the status, so that the page
        // always hears of it.
        const QVariant status = m_contextualData.value(Key::status);
        // Starting without a status, successive refreshes give joined, updated, joined and so on.
        // The status has to be written before the participants, because setParticipantsSection
        // reads it back from the map.
        writer.set(Key::status, status.toString() == Status::groupFirst ? Status::groupSecond : Status::groupFirst);
        LOG(2) << "The hub's group data list the participants";
        setParticipantsSection(writer, session, own);
    }
    if (reload)
        emit reloadComponent();
    else if (writer.changed())
        emit contextualJsonChanged();
}

// Brings the data in line with a change from old to new content flags. The result says whether
// anything changed, and it is for the caller to emit the signal. It is also false when the page
// has not loaded, when the data were emptied and when there is no own contact.
bool CommsSessionUiData::updateContextualData(CommunicationSession *session, int oldFlags, int newFlags, int extra)
{
    LOG(0) << "The hub's data follow content" << oldFlags << "->" << newFlags << "extra" << extra;
    if (m_contextualData.isEmpty()) {
        LOG(2) << "The hub page has not loaded: its data wait";
        return false;
    }
    Contact *contact = session ? session->contact() : nullptr;
    // Goes by the new flags, not by the session's isGroup: content that is no group's needs a
    // contact to describe.
    if (!(newFlags & CommunicationSession::GroupContent) && !contact) {
        resetContextualData();
        return false;
    }
    const Contact *own = ownContact();
    if (!own) {
        LOG(4) << "No own contact to give the hub";
        return false;
    }
    CoreMapWriter writer(&m_contextualData);
    if (newFlags & CommunicationSession::GroupContent) {
        const bool becameGroup = !(oldFlags & CommunicationSession::GroupContent);
        const bool second = m_contextualData.value(Key::status).toString() == Status::groupSecond;
        // Only content that has just become a group while the status already reads updated goes to
        // joined; in the other cases the status becomes or stays updated. A further change within
        // a group thus leaves an updated status alone, and the result depends on the participants.
        writer.set(Key::status, becameGroup && second ? Status::groupFirst : Status::groupSecond);
        LOG(2) << "The hub's group data list the participants";
        setParticipantsSection(writer, session, own);
    } else {
        setSessionSection(writer, session, oldFlags, newFlags, own, contact);
        setCallSection(writer, session, oldFlags, newFlags, own, contact);
        setShareSection(writer, session, oldFlags, newFlags, extra, own, contact);
    }
    LOG(2) << "The hub's data" << (writer.changed() ? "changed" : "stay");
    return writer.changed();
}

// Runs first of the three sections and sets the ground for the others: without a chat it empties
// the kind, and with one it empties the status. A call or share section that has content then
// writes its own values over these. Old and new flags are joined, so the change that ends a chat
// still names it.
void CommsSessionUiData::setSessionSection(CoreMapWriter &writer, CommunicationSession *session, int oldFlags,
                                           int newFlags, const Contact *own, const Contact *contact)
{
    Q_UNUSED(session)
    if (!((oldFlags | newFlags) & CommunicationSession::ChatContent)) {
        LOG(0) << "No chat in the hub's data";
        writer.set(Key::kind, QString());
        return;
    }
    LOG(0) << "The hub's data name the chat";
    writer.set(Key::kind, Kind::chat);
    writer.set(Key::status, QString());
    writer.set(Key::ownId, bounded(own->idText()));
    writer.set(Key::remoteUri, remoteDisplayText(contact));
    writer.set(Key::self, Key::identity, bounded(own->identityText()));
    writer.set(Key::self, Key::name, composedName(own));
    writer.set(Key::self, Key::address, bounded(own->address()));
    writer.set(Key::remote, Key::identity, bounded(contact ? contact->identityText() : QString()));
    writer.set(Key::remote, Key::name, bounded(contact ? contact->displayName() : QString()));
    writer.set(Key::remote, Key::address, bounded(contact ? contact->address() : QString()));
    // The numbers and notes go inside the self and remote objects here, while the call section
    // puts them at the top level.
    addContactDetails(writer, own, contact, true);
}

// Without a call in the old or the new content only the call's two texts are blanked; kind and
// status stay as the chat section left them.
void CommsSessionUiData::setCallSection(CoreMapWriter &writer, CommunicationSession *session, int oldFlags,
                                        int newFlags, const Contact *own, const Contact *contact)
{
    const Call *call = session ? session->call() : nullptr;
    if (!((oldFlags | newFlags) & CommunicationSession::CallContent)) {
        LOG(0) << "No call in the hub's data";
        writer.set(Key::callAddress, QString());
        writer.set(Key::callText, QString());
        return;
    }
    LOG(0) << "The hub's data name the call";
    writer.set(Key::kind, Kind::call);
    writer.set(Key::ownId, bounded(own->idText()));
    const bool had = oldFlags & CommunicationSession::CallContent;
    const bool has = newFlags & CommunicationSession::CallContent;
    // A missing call counts as outgoing.
    const QString &direction = call && call->isIncoming() ? Status::callIncoming : Status::callOutgoing;
    // The flags decide first: a call only in the old content has ended, and one only in the new
    // content shows its direction. With the call in both, its state decides: the three hold states
    // give held, Ended gives closing, and another state or a missing call, taken as -1, gives the
    // direction again.
    if (had && !has) {
        writer.set(Key::status, Status::callEnded);
    } else if (has && !had) {
        writer.set(Key::status, direction);
    } else {
        const int state = call ? call->state() : -1;
        if (state == Call::OnHold || state == Call::RemoteHold || state == Call::BothHold)
            writer.set(Key::status, Status::callHeld);
        else if (state == Call::Ended)
            writer.set(Key::status, Status::callClosing);
        else
            writer.set(Key::status, direction);
    }
    // When the session answers true to withholdsHold, numbers and notes are not written in this
    // section. Address and text of the call are written either way.
    if (!session || !session->withholdsHold())
        addContactDetails(writer, own, contact, false);
    writer.set(Key::callAddress, bounded(call ? call->remoteAddress() : QString()));
    writer.set(Key::callText, bounded(call ? call->secondText() : QString()));
}

// Runs last, so a share determines the kind and status even beside a chat or a call. Without a
// share its five texts are blanked and kind and status are left alone.
void CommsSessionUiData::setShareSection(CoreMapWriter &writer, CommunicationSession *session, int oldFlags,
                                         int newFlags, int extra, const Contact *own, const Contact *contact)
{
    const bool had = oldFlags & CommunicationSession::ShareContent;
    const bool has = newFlags & CommunicationSession::ShareContent;
    if (!had && !has) {
        LOG(0) << "No share in the hub's data";
        for (const QString *key : {&Key::shareOwnIdentity, &Key::shareOwnName, &Key::shareRemoteIdentity,
                                   &Key::shareRemoteName, &Key::shareTitle})
            writer.set(*key, QString());
        return;
    }
    LOG(0) << "The hub's data name the share";
    writer.set(Key::kind, Kind::share);
    writer.set(Key::ownId, bounded(own->idText()));
    // A share in both contents is running, and one only in the old content has ended. For a new
    // one extra decides: any value but 0 means started, 0 means offered. A full refresh passes 0
    // for both the old flags and extra, so it gives offered.
    writer.set(Key::status, had && has ? Status::shareRunning
                            : had      ? Status::shareEnded
                            : extra    ? Status::shareStarted
                                       : Status::shareOffered);
    writer.set(Key::shareOwnIdentity, bounded(own->identityText()));
    writer.set(Key::shareOwnName, composedName(own));
    writer.set(Key::shareRemoteIdentity, bounded(contact ? contact->identityText() : QString()));
    writer.set(Key::shareRemoteName, composedName(contact));
    // Only a screen share has a title to give; with another kind of share, or none, the title is
    // not written here.
    if (const auto *screen = qobject_cast<const ScreenShare *>(session ? session->share() : nullptr))
        writer.set(Key::shareTitle, bounded(screen->title()));
}

// Builds the whole list anew on each call, leaving out the user and participants without a
// contact. Without a source the list is written empty, so no earlier participants stay behind.
void CommsSessionUiData::setParticipantsSection(CoreMapWriter &writer, CommunicationSession *session,
                                                const Contact *own)
{
    QVariantList list;
    CoreParticipantsSource *source = session ? session->participantsSource() : nullptr;
    const Call *call = session ? session->call() : nullptr;
    const QString callAddress = bounded(call ? call->remoteAddress() : QString());
    if (source) {
        const QList<CommsSessionParticipant *> participants = source->participants();
        list.reserve(participants.size());
        for (const CommsSessionParticipant *participant : participants) {
            if (!participant || participant->isOwn())
                continue;
            const auto *contact = qobject_cast<const Contact *>(participant->contact());
            if (!contact)
                continue;
            // Who takes part in the call has its address beside them.
            const bool inCall = call && participant->role() == CommsSessionParticipant::Attendee;
            QVariantMap remote;
            remote.insert(Key::identity, bounded(contact->identityText()));
            remote.insert(Key::name, composedName(contact));
            remote.insert(Key::address, bounded(contact->address()));
            for (const QPair<int, QString> &number : contact->typedNumbers()) {
                // Two numbers of one type share a key and the later one replaces the earlier: with
                // types 20, 21 and 20 the work key holds the third number.
                if (const QString *key = remoteNumberKey(number.first))
                    remote.insert(*key, bounded(number.second));
            }
            // The call's address goes under both keys for an attendee; for others both are there
            // but empty, so the entries have the same fields apart from the numbers.
            remote.insert(Key::secondAddress, inCall ? callAddress : QString());
            remote.insert(Key::callAddress, inCall ? callAddress : QString());
            remote.insert(Key::remoteNote, bounded(contact->noteText()));
            remote.insert(Key::extra, QString());
            remote.insert(Key::details, detailsOf(contact));
            QVariantMap entry;
            // An entry repeats the top-level layout of one-to-one data: the display text, the
            // user's id and a remote object, with the participant's id added.
            entry.insert(Key::remoteUri, remoteDisplayText(contact));
            entry.insert(Key::ownId, bounded(own ? own->idText() : QString()));
            entry.insert(Key::participantId, bounded(contact->idText()));
            entry.insert(Key::remote, remote);
            list.append(entry);
        }
    }
    writer.set(Key::participants, list);
    // The connection leads back here: listChanged runs dropped, whose refresh flips the status
    // from joined to updated, so that pass skips this block. The next one reads joined again, the
    // unique connection is refused, and the flag keeps that expected refusal out of the log.
    if (source && m_contextualData.value(Key::status).toString() == Status::groupFirst) {
        const bool connected = QObject::connect(source, &CoreParticipantsSource::listChanged, this,
                                                &CommsSessionUiData::dropped, Qt::UniqueConnection);
        // A repeated unique connection is refused; only a first refusal is
        // a fault.
        if (connected)
            m_participantsDropConnected = true;
        else if (!m_participantsDropConnected)
            LOG(4) << "The participants' changes do not reach the hub's data";
    }
}

// Writes the phone numbers and notes of both sides. The keys of the two sides differ, such as
// ownnote and remotenote, so they can stand side by side when nested is false and everything goes
// to the top level.
void CommsSessionUiData::addContactDetails(CoreMapWriter &writer, const Contact *own, const Contact *contact,
                                           bool nested)
{
    // The object's name is used only when nested; a flat write ignores it.
    const auto put = [&writer, nested](const QString &object, const QString &key, const QString &value) {
        if (nested)
            writer.set(object, key, bounded(value));
        else
            writer.set(key, bounded(value));
    };
    const QList<QPair<int, QString>> ownNumbers = own ? own->typedNumbers() : QList<QPair<int, QString>>();
    if (!ownNumbers.isEmpty()) {
        // The first number is written twice if its type has a key: a mobile number in first place
        // goes under ownnumber and owncellularphone. The user's note is written only when there is
        // at least one number.
        put(Key::self, Key::ownFirstNumber, ownNumbers.first().second);
        for (const QPair<int, QString> &number : ownNumbers) {
            if (const QString *key = ownNumberKey(number.first))
                put(Key::self, *key, number.second);
        }
        put(Key::self, Key::ownNote, own->noteText());
    }
    if (!contact)
        return;
    for (const QPair<int, QString> &number : contact->typedNumbers()) {
        if (const QString *key = remoteNumberKey(number.first))
            put(Key::remote, *key, number.second);
    }
    put(Key::remote, Key::remoteNote, contact->noteText());
}

// The empty map also stands for a page that has not loaded: refreshes and updates write nothing
// more until initializeHubJson makes the data again. No data signal is sent; the page is hidden
// through setUiVisible instead.
void CommsSessionUiData::resetContextualData()
{
    LOG(2) << "The hub's data are emptied";
    m_contextualData = QVariantMap();
    setUiVisible(false);
}
