/*
 * Starts searches by kind and answers each through a CoreSearchOperation whose step reads state
 * shared with it. startSearch checks that the kind is switched on, then uses up a failure set for
 * it, and otherwise picks the message, the contact or an empty search. Message searches read the
 * threads a slice per step and answer at the end; directory searches look up their records at
 * once; the other contact searches hold their steps until the matcher reports. Contact answers are
 * handed out in pages. Operations are children of the source.
 */
#include "commscore/search/CoreSearchSource.h"
#include "commscore/directory/CoreContactDirectoryLookup.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/search/CoreContactMatcher.h"
#include "commscore/search/CoreDirectoryResult.h"
#include "commscore/search/CoreMessageResult.h"
#include "commscore/search/CoreFoldedText.h"
#include "commscore/search/CorePhoneDigits.h"
#include "commscore/search/CoreSearchOperation.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreWordPrefix.h"
#include "commscore/services/CoreService.h"
#include "platform/Log.h"

#include <QVector>

#include <algorithm>
#include <memory>

namespace {

bool isContactKind(int kind)
{
    switch (kind) {
    case CoreSearchSource::ContactsKind:
    case CoreSearchSource::DefaultContactsKind:
    case CoreSearchSource::SourceContactsKind:
    case CoreSearchSource::DirectoryKind:
    case CoreSearchSource::MoreContactsKind:
        return true;
    default:
        return false;
    }
}

// One matching message, copied in full so that it stays readable while later steps run.
// conversation is a plain pointer and may be gone by the end: it is followed only after the step
// has dropped the hits of conversations that no longer exist.
struct MessageHit
{
    const ChatConversation *conversation = nullptr;
    CoreChatMessage message;
    int start = 0;
};

// The state of one message search, walked conversation by conversation.
struct MessageSearch
{
    QString needle;
    // The needle folded once for every message (empty: not plain ASCII).
    QString folded;
    // Guarded pointers: a conversation deleted between two steps reads as null here and is passed
    // over.
    QVector<QPointer<ChatConversation>> conversations;
    int conversation = 0;
    int place = 0;
    QVector<MessageHit> hits;
};

// Builds results for the newest hits, newest first. hits is reordered in place but keeps its size,
// so the caller can still count them all. Every hit's conversation has to exist still, as its
// kind, id and members are read here.
CoreSearchResultList answerOf(QVector<MessageHit> &hits, int needleLength)
{
    const int count = qMin(hits.size(), CoreSearchSource::MaximumMessageResults);
    // Only the newest hits are answered: a partial sort keeps this in
    // proportion to the hits.
    std::partial_sort(hits.begin(), hits.begin() + count, hits.end(),
                      [](const MessageHit &a, const MessageHit &b) { return a.message.time > b.message.time; });
    CoreSearchResultList answer;
    answer.reserve(count);
    for (int i = 0; i < count; ++i) {
        const MessageHit &hit = hits.at(i);
        CoreMessageResult::Data data;
        const bool single = hit.conversation->kind() == ChatConversation::OneToOne;
        data.type = single ? CoreMessageResult::OneToOneMessage : CoreMessageResult::GroupMessage;
        data.text = hit.message.text;
        data.conversationId = hit.conversation->conversationId();
        data.messageId = hit.message.id;
        data.senderId = hit.message.direction == CoreChatMessage::Outgoing ? QString() : hit.message.senderId;
        data.time = hit.message.time;
        data.participantIds = hit.conversation->members();
        if (single)
            data.contactId = hit.conversation->conversationId();
        data.hitStart = hit.start;
        data.hitLength = needleLength;
        answer.append(CoreSearchResultRef(new CoreMessageResult(data)));
    }
    return answer;
}

CoreDirectoryResult::Data resultOf(const Contact *contact)
{
    CoreDirectoryResult::Data data;
    data.identifier = contact->value(Contact::IdentifierValue).toString();
    data.displayName = contact->displayName();
    data.firstName = contact->firstName();
    data.lastName = contact->lastName();
    data.nickname = contact->nickname();
    data.email = contact->value(ContactProperties::Email).toString();
    data.chatAddress = contact->chatAddress();
    if (data.chatAddress.isEmpty())
        data.chatAddress = contact->address();
    // The work phone has a field of its own and four other kinds go in as attributes; a number of
    // yet another kind is left out.
    for (const auto &number : contact->phoneNumbers()) {
        switch (number.first) {
        case ContactProperties::WorkPhone:
            data.workPhone = number.second;
            break;
        case ContactProperties::MobilePhone:
            data.attributes.insert(CoreDirectoryResult::MobilePhoneAttribute, number.second);
            break;
        case ContactProperties::PersonalPhone:
            data.attributes.insert(CoreDirectoryResult::PersonalPhoneAttribute, number.second);
            break;
        case ContactProperties::Extension:
            data.attributes.insert(CoreDirectoryResult::ExtensionAttribute, number.second);
            break;
        case ContactProperties::Pager:
            data.attributes.insert(CoreDirectoryResult::PagerAttribute, number.second);
            break;
        default:
            break;
        }
    }
    return data;
}

CoreDirectoryResult::Data resultOf(const CoreDirectoryRecord &record)
{
    CoreDirectoryResult::Data data;
    data.identifier = record.id;
    data.displayName = record.displayName;
    // The record's address is UTF-8 text in Base64: YWJj, for one, becomes abc.
    data.chatAddress = QString::fromUtf8(QByteArray::fromBase64(record.encodedAddress.toLatin1()));
    return data;
}

// The state of one contact search: what was found, handed out a page at a
// time.
struct ContactSearch
{
    QVector<CoreDirectoryResult::Data> found;
    int handedOut = 0;
};

} // namespace

CoreSearchSource::CoreSearchSource(QObject *parent)
    : QObject(parent)
    , m_responseDelayMs(CoreProcessState::instance()->provider().searchDelayMs())
    , m_matcher(new CoreContactMatcher(this))
{
}

CoreSearchSource::~CoreSearchSource() = default;

CoreSearchQuery *CoreSearchSource::createQuery(int kind, QObject *parent)
{
    return new CoreSearchQuery(kind, this, parent);
}

bool CoreSearchSource::supportsKind(int kind) const
{
    return isContactKind(kind) || kind == SpaceMessagesKind || kind == SpacesKind || kind == MessagesKind
           || kind == FilesKind;
}

bool CoreSearchSource::isKindEnabled(int kind) const
{
    // A kind switched off wins over the rest, then one switched on, then the default: messages
    // need the chats to be set, contact kinds are on but for SourceContactsKind, and the other
    // supported kinds are off.
    if (!supportsKind(kind) || m_disabledKinds.contains(kind))
        return false;
    if (m_enabledKinds.contains(kind))
        return true;
    if (kind == MessagesKind)
        return !m_chats.isNull();
    // The provider has no contact source beside the account's contacts.
    return isContactKind(kind) && kind != SourceContactsKind;
}

bool CoreSearchSource::isKindReady(int kind) const
{
    return supportsKind(kind);
}

bool CoreSearchSource::isKindAnswering(int kind) const
{
    return isKindEnabled(kind);
}

void CoreSearchSource::setKindEnabled(int kind, bool enabled)
{
    // A kind is kept in one of the two sets at most; one never set here falls to the default in
    // isKindEnabled.
    if (enabled) {
        m_enabledKinds.insert(kind);
        m_disabledKinds.remove(kind);
    } else {
        m_disabledKinds.insert(kind);
        m_enabledKinds.remove(kind);
    }
}

void CoreSearchSource::failNextSearch(int kind, int errorType, const QString &message)
{
    // A second failure set for the same kind before a search replaces the first.
    m_failures.insert(kind, Failure{errorType, message});
}

CoreSearchOperation *CoreSearchSource::startSearch(int kind, const CoreSearchRequest &request)
{
    if (!isKindEnabled(kind)) {
        LOG(2) << "No search of group kind" << kind << ": not switched on";
        return nullptr;
    }
    // A search set to fail is counted too; one refused above is not.
    ++m_startCounts[kind];
    m_lastTexts.insert(kind, request.text);
    const auto failure = m_failures.constFind(kind);
    if (failure != m_failures.constEnd()) {
        auto *operation =
            new CoreSearchOperation(kind, failure->errorType, failure->message, m_responseDelayMs, this);
        // Used up by one search. It goes only after the operation was made, as failure points into
        // m_failures and its message is read from there.
        m_failures.erase(failure);
        return operation;
    }
    if (kind == MessagesKind)
        return startMessageSearch(request.text);
    if (isContactKind(kind))
        return startContactSearch(kind, request);
    // Kinds this provider keeps no data for answer nothing.
    return new CoreSearchOperation(kind, CoreSearchOperation::Step(), m_responseDelayMs, this);
}

CoreSearchOperation *CoreSearchSource::startMessageSearch(const QString &text)
{
    // Shared, as the step lives in a std::function, which may be copied, while all its copies have
    // to go on from the same place.
    auto search = std::make_shared<MessageSearch>();
    // One star at the end is taken off, so "hel*" looks for "hel". If nothing is left, the
    // conversations stay empty and the first step ends with no results.
    search->needle = text.endsWith(QLatin1Char('*')) ? text.chopped(1) : text;
    search->needle = search->needle.trimmed();
    search->folded = CoreFoldedText::asciiFolded(search->needle);
    if (m_chats && !search->needle.isEmpty()) {
        const QVector<ChatConversation *> conversations = m_chats->conversations();
        search->conversations.reserve(conversations.size());
        for (ChatConversation *conversation : conversations)
            search->conversations.append(conversation);
    }
    QPointer<CoreSearchSource> source(this);
    auto step = [search, source](CoreSearchResultList *answer) {
        // The budget spans conversations. With a budget of 100, say, and threads of 30 and 200
        // messages, the first step reads 30 and then 70, the second reads the next 100, and the
        // third reads the last 30 and builds the answer.
        int budget = MessagesPerStep;
        while (budget > 0 && search->conversation < search->conversations.size()) {
            const ChatConversation *conversation = search->conversations.at(search->conversation);
            const CoreChatMessageModel *messages = conversation ? conversation->chatModel() : nullptr;
            const int size = messages ? messages->threadSize() : 0;
            // A conversation that is gone or has no chat model counts as size 0 and is skipped.
            // The size is read anew in each step, so a thread that changed between steps is not
            // read past its end.
            if (search->place >= size) {
                ++search->conversation;
                search->place = 0;
                continue;
            }
            const int end = qMin(size, search->place + budget);
            for (int place = search->place; place < end; ++place) {
                const CoreChatMessage &message = messages->threadMessage(place);
                const int at = CoreWordPrefix::atFolded(message.text, search->needle, search->folded);
                if (at >= 0)
                    search->hits.append(MessageHit{conversation, message, at});
            }
            budget -= end - search->place;
            search->place = end;
        }
        // Nothing goes into the answer before the last conversation is read, since the newest hit
        // may be in any of them.
        if (search->conversation < search->conversations.size())
            return false;
        // A conversation that went during the search takes its hits along.
        QSet<const ChatConversation *> alive;
        for (const auto &conversation : qAsConst(search->conversations))
            if (conversation)
                alive.insert(conversation.data());
        search->hits.erase(std::remove_if(search->hits.begin(), search->hits.end(),
                                          [&alive](const MessageHit &hit) {
                                              return !alive.contains(hit.conversation);
                                          }),
                           search->hits.end());
        *answer = answerOf(search->hits, search->needle.size());
        // All remaining hits are counted, also those past MaximumMessageResults that the answer
        // leaves out.
        if (source)
            source->m_resultCounts.insert(MessagesKind, search->hits.size());
        return true;
    };
    return new CoreSearchOperation(MessagesKind, step, m_responseDelayMs, this);
}

void CoreSearchSource::setAccount(CoreAccount *account)
{
    m_account = account;
}

void CoreSearchSource::prepareContactSearch()
{
    const CoreContactsModel *contacts =
        m_account && m_account->coreService() ? m_account->coreService()->contactList() : nullptr;
    if (contacts)
        m_matcher->prepare(contacts);
}

bool CoreSearchSource::isContactSearchPrepared() const
{
    return m_matcher->isPrepared();
}

CoreSearchOperation *CoreSearchSource::startContactSearch(int kind, const CoreSearchRequest &request)
{
    // Every star at the end goes, so "ann**" gives "ann", and a text of stars alone gives an empty
    // needle.
    QString needle = request.text.trimmed();
    while (needle.endsWith(QLatin1Char('*')))
        needle.chop(1);
    // Only the default group's initial load lists contacts without a text.
    const bool everyone = kind == DefaultContactsKind && request.isEmpty();
    // A text that reads as a phone number finds the contacts with a number
    // of those digits, however it is written.
    const QString digits = CorePhoneDigits::ofPhoneNumber(needle);
    auto search = std::make_shared<ContactSearch>();
    auto step = [search](CoreSearchResultList *answer) {
        // One page per step. With pages of 50, say, and 120 contacts found, the answer grows to 50
        // and 100, each sent as results by the operation, and then to 120, where the step returns
        // true and finished follows. With nothing found, the first step is already the last.
        const int end = qMin(search->found.size(), search->handedOut + ContactsPerPage);
        for (; search->handedOut < end; ++search->handedOut)
            answer->append(CoreSearchResultRef(new CoreDirectoryResult(search->found.at(search->handedOut))));
        return search->handedOut >= search->found.size();
    };
    if (kind == DirectoryKind) {
        // total counts every record found, while the answer stops at MaximumContactResults.
        int total = 0;
        if (m_directoryAvailable && !needle.isEmpty()) {
            const QList<CoreDirectoryRecord> records = CoreDirectoryLookup::findEntries(needle);
            total = records.size();
            for (int i = 0; i < records.size() && i < MaximumContactResults; ++i)
                search->found.append(resultOf(records.at(i)));
        }
        m_resultCounts.insert(kind, total);
        return new CoreSearchOperation(kind, step, m_responseDelayMs, this);
    }
    const CoreContactsModel *contacts =
        m_account && m_account->coreService() ? m_account->coreService()->contactList() : nullptr;
    auto *operation = new CoreSearchOperation(kind, step, m_responseDelayMs, this);
    // found stays empty here, so the operation finishes with no results after the delay.
    if (!contacts || (!everyone && needle.isEmpty())) {
        m_resultCounts.insert(kind, 0);
        return operation;
    }
    // The account's contacts are matched off the GUI thread, as a server
    // would; the answer waits for the match.
    operation->holdSteps();
    // The operation can be cancelled and deleted while the match runs, so the callback reaches it
    // only through a guarded pointer.
    QPointer<CoreSearchOperation> running(operation);
    const CoreContactMatcher::Cancel cancel = m_matcher->find(
        contacts, needle, digits, everyone, MaximumContactResults,
        [this, search, running, kind](const CoreContactMatcher::Match &match) {
            if (!running || running->isCancelled())
                return;
            search->found.reserve(match.contacts.size());
            for (const Contact *contact : match.contacts)
                search->found.append(resultOf(contact));
            m_resultCounts.insert(kind, match.total);
            // Comes last, as the first page may be handed out during this very call when the delay
            // has already passed; found has to be filled by then.
            running->releaseSteps();
        });
    // A search that goes (cancelled or answered) stops its match.
    connect(operation, &QObject::destroyed, m_matcher, [cancel] { cancel->store(true); });
    return operation;
}

void CoreSearchSource::cancelSearch(CoreSearchOperation *operation)
{
    // An operation that finished or failed also reads as cancelled, so m_cancelCount counts only
    // searches stopped before they ended.
    if (!operation || operation->isCancelled())
        return;
    ++m_cancelCount;
    operation->cancel();
}

void CoreSearchSource::subscribeToPresence(const QStringList &identifiers)
{
    LOG(2) << "Following the presence of" << identifiers.size() << "search results";
    // The new list replaces the one before instead of adding to it; the counter counts calls, not
    // identifiers.
    m_presenceSubscriptions = identifiers;
    ++m_presenceSubscriptionCount;
}

CoreContactDirectoryLookup *CoreSearchSource::lookUpContact(Contact *contact, const QList<int> &attributes,
                                                           QObject *parent) const
{
    // Callers have to expect null, which stands for no directory as well as for no contact.
    if (!m_directoryAvailable || !contact)
        return nullptr;
    return new CoreContactDirectoryLookup(contact, attributes, parent);
}
