/*
 * Turns a list of message results into a flat list model and routes the open request of a row to
 * the conversation opener. setResults wraps each result in a watcher held by m_rows and connects
 * two of its signals: a changed participants text becomes dataChanged for that row, and an open
 * request lands in onOpenConversation, which picks the outgoing signal by the message's type. The
 * constructor wires those outgoing signals to the opener, so the row code never calls it directly.
 * Views read either the plain roles or the watcher itself, both served by data.
 */
#include "models/search/SearchGroupItemsModel.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/GroupsModel.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/search/CoreMessageResult.h"
#include "models/search/SearchGroupWatcher.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"


SearchGroupItemsModel::SearchGroupItemsModel(const CoreHandle &resolver, CoreConversationOpener *receiver,
                                             QObject *parent)
    : QAbstractListModel(parent)
    , m_resolver(resolver)
{
    // Registered before the check for an opener, so rows rebuild their text in the new language
    // even when the constructor returns early below. The rebuild is needed because the separator
    // between names is itself translated.
    LanguageChangeNotifier::addCallback(
        [this] {
            for (const auto &row : qAsConst(m_rows))
                row->updateParticipantsText();
        },
        this);
    if (!receiver) {
        LOG(4) << "No conversation opener: results cannot open their conversation by type";
        LOG(4) << "No conversation opener: results cannot open their conversation with participants";
        LOG(4) << "No conversation opener: results cannot open their conversation by reference";
        return;
    }
    CHECKED_CONNECT(this, &SearchGroupItemsModel::openByTypeRequested, receiver,
                    &CoreConversationOpener::openByType);
    CHECKED_CONNECT(this, &SearchGroupItemsModel::openWithParticipantsRequested, receiver,
                    &CoreConversationOpener::openWithParticipants);
    CHECKED_CONNECT(this, &SearchGroupItemsModel::openByReferenceRequested, receiver,
                    &CoreConversationOpener::openByReference);
    CHECKED_CONNECT(this, &SearchGroupItemsModel::messageToShowRequested, receiver,
                    &CoreConversationOpener::setMessageToShow);
}

SearchGroupItemsModel::~SearchGroupItemsModel() = default;

int SearchGroupItemsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant SearchGroupItemsModel::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid index, one of another model, a row out of range and one with a parent, so
    // the at() below stays within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const SearchGroupWatcher *watcher = m_rows.at(index.row()).get();
    switch (role) {
    case Qt::DisplayRole: {
        const auto *message = qobject_cast<const CoreMessageResult *>(watcher->resultObject());
        if (!message) {
            LOG(4) << "A message row whose result is no message";
            return QVariant();
        }
        return message->text();
    }
    case CoreListRoles::ItemTypeRole:
        return int(GroupsModel::Message);
    case ParticipantsTextRole:
        return watcher->participantsText();
    case MessageTimeRole:
    case HitStartRole:
    case HitLengthRole: {
        // Time and hit are read from the result on request. A result of another class gives an
        // empty value here without a log entry, unlike the display role.
        const auto *message = qobject_cast<const CoreMessageResult *>(watcher->resultObject());
        if (!message)
            return QVariant();
        if (role == MessageTimeRole)
            return message->time();
        return role == HitStartRole ? message->hitStart() : message->hitLength();
    }
    case CoreListRoles::ModelItemRole:
        // The variant must hold a plain QObject pointer, which QML can read, and such a pointer is
        // not const; hence both casts.
        return QVariant::fromValue(static_cast<QObject *>(const_cast<SearchGroupWatcher *>(watcher)));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SearchGroupItemsModel::roleNames() const
{
    // This replaces the base class's table instead of extending it, so display has to be listed
    // again for delegates to find it.
    return {{Qt::DisplayRole, "display"},
            {CoreListRoles::ItemTypeRole, "itemType"},
            {CoreListRoles::ModelItemRole, "modelItem"},
            {ParticipantsTextRole, "participantsText"},
            {MessageTimeRole, "messageTime"},
            {HitStartRole, "hitStart"},
            {HitLengthRole, "hitLength"}};
}

SearchGroupWatcher *SearchGroupItemsModel::watcherAt(int row) const
{
    // Null for a row out of range. The pointer is borrowed from m_rows and must not be kept beyond
    // clear, which releases the rows.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).get() : nullptr;
}

Contact *SearchGroupItemsModel::resolveParticipant(const QString &participantId) const
{
    const auto *resolver = m_resolver.as<AccountContext>();
    return resolver ? resolver->findContact(participantId) : nullptr;
}

void SearchGroupItemsModel::setResults(const CoreSearchResultList &results)
{
    // Checked before clear, so a call without a resolver leaves the earlier rows in view instead
    // of emptying the list.
    if (m_resolver.isNull()) {
        LOG(4) << "No contact resolver: the message results stay as they are";
        return;
    }
    clear();
    // An empty answer ends here, with the old rows gone: the insert range below would otherwise
    // run from 0 to -1. Three results give the range 0 to 2.
    if (results.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, results.size() - 1);
    m_rows.reserve(results.size());
    for (const CoreSearchResultRef &result : results) {
        // The watcher gets the model to resolve names with, not as a QObject parent, so the shared
        // pointer in m_rows alone decides how long it lives. It builds its first text while being
        // constructed, before the connection below exists, so that text causes no dataChanged for
        // a row still being inserted.
        auto watcher = std::make_shared<SearchGroupWatcher>(result, this);
        CHECKED_CONNECT(watcher.get(), &SearchGroupWatcher::openConversation, this,
                        &SearchGroupItemsModel::onOpenConversation);
        // Rows never move: the row's place stays what it is now.
        const int row = m_rows.size();
        CHECKED_CONNECT(watcher.get(), &SearchGroupWatcher::participantsTextChanged, this, [this, row] {
            emit dataChanged(index(row), index(row), {ParticipantsTextRole});
        });
        m_rows.append(std::move(watcher));
    }
    endInsertRows();
}

void SearchGroupItemsModel::clear()
{
    if (m_rows.isEmpty())
        return;
    // Views must hear of the removal before the watchers go, and the range needs at least one row,
    // hence the return above.
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}

void SearchGroupItemsModel::onOpenConversation()
{
    // The row is known only through sender(), so this slot works when a watcher's signal calls it;
    // a direct call finds no sender and ends in the log.
    auto *watcher = qobject_cast<SearchGroupWatcher *>(sender());
    if (!watcher) {
        LOG(4) << "An open request from something other than a search row";
        return;
    }
    // Held in a local of its own, so that the signals below are sent without going back to the
    // watcher.
    const CoreSearchResultRef result = watcher->result();
    const auto *message = qobject_cast<const CoreMessageResult *>(result.get());
    if (!message) {
        LOG(4) << "An open request of a row whose result is no message";
        return;
    }
    const QString conversationId = message->conversationId();
    // The conversation opens at the message that was found.
    emit messageToShowRequested(result);
    switch (message->type()) {
    case 1:
    case 2:
    case 3:
        emit openByTypeRequested(result, message->type(), conversationId);
        break;
    case 0:
    case 6:
        // Types 0 and 6 pass a list of exactly one entry, made from the message's contactId; type
        // 4 below builds its list from all participant ids.
        emit openWithParticipantsRequested({resolveParticipant(message->contactId())}, true, conversationId);
        break;
    case 4: {
        CoreContactRefList contacts;
        const QStringList ids = message->participantIds();
        contacts.reserve(ids.size());
        // One entry for each id, in the order of the ids. Null is what resolveParticipant returns
        // for an id without a contact, and no id is left out for it.
        for (const QString &id : ids)
            contacts.append(resolveParticipant(id));
        emit openWithParticipantsRequested(contacts, true, conversationId);
        break;
    }
    case 5:
        emit openByReferenceRequested(result, conversationId);
        break;
    default:
        LOG(2) << "A result of type" << message->type() << "opens nothing";
        break;
    }
}

