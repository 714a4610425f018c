/*
 * Keeps a chat's locally made notices as list rows, followed by an optional banner row. The banner
 * has no entry in m_rows: it exists while m_bannerTime is valid and sits at row m_rows.size(), so
 * both fields together make up the row count. The slots turn an event into translated rich text
 * and pass it through addNotice to addOrUpdateRow, which appends it above the banner. Neither of
 * those two escapes the text, so names and addresses have to go through nameMarkup or linkMarkup
 * first.
 */
#include "models/chat/ChatMessageStore.h"

#include "commscore/account/AccountContext.h"
#include "commscore/chat/ParticipantKeySource.h"
#include "commscore/CoreAddressFormat.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/calls/Call.h"
#include "models/chat/ChatMessageModel.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QUrl>

ChatMessageStore::ChatMessageStore(ParticipantKeySource *nameSource, AccountContext *context, QObject *parent)
    : QAbstractListModel(parent)
    , m_nameSource(nameSource)
    , m_context(context)
{
}

ChatMessageStore::~ChatMessageStore() = default;

int ChatMessageStore::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_rows.size() + (m_bannerTime.isValid() ? 1 : 0);
}

QVariant ChatMessageStore::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        LOG(4) << "No store row at" << index.row();
        return QVariant();
    }
    // The index check above has bounded the row by rowCount, so a row past the notices can be
    // nothing but the banner. With three notices and a banner rowCount is 4, and row 3 lands here;
    // without this branch it would read past the end of m_rows.
    if (index.row() >= m_rows.size()) {
        switch (role) {
        case TimestampRole:
            return m_bannerTime.toLocalTime();
        case UtcTimeRole:
            return m_bannerTime.toUTC();
        case ShowReadMoreLinkRole:
        case UnsupportedFeatureMessageRole:
            return false;
        case ItemTypeRole:
            return int(ChatMessageModel::TypeNewMessagesBanner);
        // The banner has no text of its own, so a view has to recognise it by ItemTypeRole.
        default:
            return QVariant();
        }
    }
    const Row &row = *m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case MessageTextRole:
        return row.text;
    case TimestampRole:
        return row.localTime;
    case UtcTimeRole:
        return row.utcTime;
    case ShowReadMoreLinkRole:
        return row.showReadMoreLink;
    case UnsupportedFeatureMessageRole:
        return row.unsupportedFeature;
    case ItemTypeRole:
        return int(ChatMessageModel::TypeInfoMessage);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChatMessageStore::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ShowReadMoreLinkRole, "showReadMoreLink");
    return names;
}

void ChatMessageStore::addOrUpdateRow(const QString &text, const QDateTime &localTime, const QDateTime &utcTime,
                                      bool showReadMoreLink, bool unsupportedFeature, const QString &id)
{
    LOG(1) << "Chat notice" << LogPrivacy::kindAndLength("a text", text);
    auto row = std::make_shared<Row>(Row{text, id, localTime, utcTime, showReadMoreLink, unsupportedFeature});
    // Rows without an id are not compared with each other, so equal notices stay separate rows.
    if (!id.isEmpty()) {
        // Notices are few: a scan is cheaper than keeping an index.
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i)->id == id) {
                // The whole row is replaced, its times and flags included, while its place in the
                // list stays the same.
                m_rows[i] = row;
                const QModelIndex at = index(i);
                emit dataChanged(at, at);
                return;
            }
        }
    }
    // The place is the end of the notices, not rowCount: with a banner shown the new row goes in
    // above it and the banner moves down by one.
    const int at = m_rows.size();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(row);
    endInsertRows();
}

void ChatMessageStore::clearRows()
{
    // A reset also suits a list that is already empty, where a row removal would have no range to
    // name.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ChatMessageStore::setBannerTime(const QDateTime &time)
{
    // A second time does not move a banner that is shown; removeBanner has to come first.
    if (m_bannerTime.isValid() || !time.isValid())
        return;
    // Taken while the time is still unset, so rowCount equals the number of notices, which is the
    // row the banner is about to get.
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    // Setting the time is what makes rowCount grow by one, so it has to happen between the begin
    // and end calls.
    m_bannerTime = time;
    endInsertRows();
}

void ChatMessageStore::removeBanner()
{
    if (!m_bannerTime.isValid())
        return;
    const int at = rowCount() - 1;
    beginRemoveRows(QModelIndex(), at, at);
    // An invalid time is the mark for no banner; clearing it here shrinks rowCount inside the
    // announced removal.
    m_bannerTime = QDateTime();
    endRemoveRows();
}

QString ChatMessageStore::displayNameForId(const QString &participantId) const
{
    if (participantId.isEmpty())
        return participantId;
    const ParticipantKeySource *nameSource = m_nameSource;
    // The look-up key comes from the key source while that object lives, and otherwise from the id
    // formatted as given. An empty key skips the contact look-up, and the id itself is returned.
    const QString key = nameSource ? nameSource->participantKey(participantId)
                                   : CommsCore::formatAddress(participantId, CommsCore::AddressAsGiven);
    AccountContext *context = m_context;
    const Contact *contact = context && !key.isEmpty() ? context->findContact(key) : nullptr;
    LOG(0) << "Display name for" << LogPrivacy::kindAndLength("a participant id", participantId) << "by"
           << LogPrivacy::kindAndLength("a key", key);
    const QString name = contact ? contact->displayName() : QString();
    return name.isEmpty() ? participantId : name;
}

QString ChatMessageStore::nameMarkup(const QString &name)
{
    // Escaping comes before the bold tags are put around the name, so an angle bracket in a name
    // shows as a character and cannot open a tag.
    return QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped());
}

QString ChatMessageStore::linkMarkup(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme alone is not enough: an address without a host, or one that strict parsing turns
    // down, stays plain escaped text. The scheme was put in lower case, so HTTP counts as http.
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        // The target is the address as the URL encodes it: no quote or
        // angle bracket of the address reaches the markup unescaped.
        const QString target = QString::fromUtf8(url.toEncoded()).toHtmlEscaped();
        // Both parts go into one arg call, which fills the markers in a single pass. An encoded
        // address may hold sequences such as %20, which a second, chained arg call could take for
        // a place marker.
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, address.toHtmlEscaped());
    }
    return address.toHtmlEscaped();
}

QString ChatMessageStore::timeText()
{
    return formatTimeWithoutSeconds(QTime::currentTime());
}

void ChatMessageStore::addNotice(const QString &text)
{
    // No id is passed, so a notice is appended and is not changed later by this path.
    addOrUpdateRow(text, QDateTime::currentDateTime(), QDateTime::currentDateTimeUtc(), false, false);
}

void ChatMessageStore::addParticipantsInfo(const QStringList &names)
{
    if (names.isEmpty())
        return;
    addNotice(tr("%1 was added to the chat at %2").arg(nameMarkup(names.constFirst()), timeText()));
}

void ChatMessageStore::addParticipantStateInfo(const QString &name, int state, int reason)
{
    const QString who = nameMarkup(name);
    QString text;
    // ParticipantLeft and RemovedByOther are both 2 but are compared with different arguments.
    // State 2 with reason 2 reads as removed, and state 2 with another reason as left. With any
    // other state, reason 0 reads as joined and the rest as invited.
    if (state == ParticipantLeft)
        text = reason == RemovedByOther ? tr("%1 was removed from the chat at %2") : tr("%1 left the chat at %2");
    else
        text = reason == JoinedByThemselves ? tr("%1 joined the chat at %2") : tr("%1 was invited to the chat at %2");
    addNotice(text.arg(who, timeText()));
}

void ChatMessageStore::addSessionNotice()
{
    // Only the session part it was connected to speaks here; any other
    // sender (or a direct call) says nothing.
    const auto *call = qobject_cast<const Call *>(sender());
    if (!call || call->recordingState() != Call::Recording || call->state() == Call::Ended)
        return;
    addNotice(tr("This call is being recorded."));
}

void ChatMessageStore::addChatNotice()
{
    addNotice(tr("Messages of this chat are kept by your provider."));
}

void ChatMessageStore::addParticipantInfo(const QString &name)
{
    addNotice(tr("%1 joined the chat at %2").arg(nameMarkup(name), timeText()));
}

void ChatMessageStore::addSingleParticipantInfo(const QString &name)
{
    addParticipantsInfo({name});
}

void ChatMessageStore::addPartyChangeInfo(const QString &previousId, const QString &newId)
{
    // The ids are compared, not the names, so two parties with the same display name still give a
    // notice each. An empty id gives an empty name and drops its half: from an empty id to a known
    // one, just the joined notice appears.
    if (previousId == newId)
        return;
    const QString previousName = displayNameForId(previousId);
    const QString newName = displayNameForId(newId);
    if (!previousName.isEmpty())
        addNotice(tr("%1 left the chat at %2").arg(nameMarkup(previousName), timeText()));
    if (!newName.isEmpty())
        addNotice(tr("%1 joined the chat at %2").arg(nameMarkup(newName), timeText()));
}

void ChatMessageStore::addLinkInfo(const QString &participantId, const QString &address)
{
    if (participantId.isEmpty() || address.isEmpty())
        return;
    // The three parts are filled in with one arg call, so percent sequences inside the link markup
    // are left as they are.
    addNotice(tr("%1 shared a link at %2: %3")
                  .arg(nameMarkup(displayNameForId(participantId)), timeText(), linkMarkup(address)));
}

void ChatMessageStore::addOwnShareInfo(bool started)
{
    addNotice(started ? tr("You started sharing your screen at %1").arg(timeText())
                      : tr("You stopped sharing your screen at %1").arg(timeText()));
}

void ChatMessageStore::addSharerInfo(const QString &name, bool started)
{
    if (name.isEmpty())
        return;
    addNotice(started ? tr("%1 started sharing their screen at %2").arg(nameMarkup(name), timeText())
                      : tr("%1 stopped sharing their screen at %2").arg(nameMarkup(name), timeText()));
}

void ChatMessageStore::addShareLimitInfo(uint minutes)
{
    // tr puts the count in place of %n and picks the plural form by it; the arg call then fills %1
    // with the time.
    addNotice(tr("The screen share stopped at %1 at its time limit of %n minute(s)", nullptr, int(minutes))
                  .arg(timeText()));
}

void ChatMessageStore::addShareFailureInfo()
{
    addNotice(tr("The screen share failed at %1").arg(timeText()));
}
