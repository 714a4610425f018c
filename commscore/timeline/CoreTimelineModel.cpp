/*
 * Keeps a flat list of pointers to those rows of the account's timeline whose kind is listed, and
 * three counters of unseen entries. The timeline data owns the rows and drives the model: its
 * signals insert, drop or refresh single rows or reset the list, and recount then compares the
 * counters. Slots that widen what is listed set a flag and call rebuildRows, while those that
 * delete or mark entries act on the timeline data and leave m_rows alone. The pointers must leave
 * m_rows before the timeline gives up the rows behind them.
 */
#include "commscore/timeline/CoreTimelineModel.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QTimer>

#include <algorithm>

namespace {

// Maps values outside the enum to mode 0. A mode of 7 becomes 0, and the constructor notices the
// difference from its argument and logs it.
int timelineModeOf(int mode)
{
    return mode == CoreTimelineModel::VoiceMailMode || mode == CoreTimelineModel::VoiceMailOnDemandMode
               ? mode
               : CoreTimelineModel::NoVoiceMailMode;
}

} // namespace

CoreTimelineModel::CoreTimelineModel(QObject *parent)
    : CoreTimelineModel(nullptr, CoreServiceRef(), NoVoiceMailMode, parent)
{
}

CoreTimelineModel::CoreTimelineModel(CoreAccount *context, const CoreServiceRef &service, int mode,
                                     QObject *parent)
    : QAbstractListModel(parent)
    , m_account(context)
    , m_service(service)
    , m_data(context ? context->timelineData() : nullptr)
    , m_mode(timelineModeOf(mode))
{
    if (mode != m_mode)
        LOG_CAT(4, "core") << "Unknown timeline mode" << mode << "- the timeline lists no voice mails";
    if (context && context->audioDevice())
        m_audioDevices = 1;
    // Without timeline data the timer below is not started either, so the voice-mail count stays
    // unknown and the counters change through their setters alone.
    if (!m_data)
        return;
    // The chain stops at the first connection that fails, leaving the later ones unmade. A removal
    // needs two signals: the row is dropped while the entry still exists, and the counters are
    // read once it is gone.
    const bool connected =
        CHECKED_CONNECT(m_data, &CoreTimelineData::entryAdded, this, &CoreTimelineModel::onEntryAdded)
        && CHECKED_CONNECT(m_data, &CoreTimelineData::entryAboutToBeRemoved, this,
                           &CoreTimelineModel::onEntryAboutToBeRemoved)
        && CHECKED_CONNECT(m_data, &CoreTimelineData::entryRemoved, this, &CoreTimelineModel::recount)
        && CHECKED_CONNECT(m_data, &CoreTimelineData::entryChanged, this, &CoreTimelineModel::onEntryChanged)
        && CHECKED_CONNECT(m_data, &CoreTimelineData::entriesAboutToBeReset, this,
                           [this] {
                               beginResetModel();
                               // The pointers are dropped before the timeline discards its rows,
                               // so a view asking in between finds an empty list instead of stale
                               // entries.
                               m_rows.clear();
                           })
        && CHECKED_CONNECT(m_data, &CoreTimelineData::entriesReset, this, [this] {
               // The rows are assigned directly because the reset is already open; rebuildRows
               // would begin a second one, or return early when nothing differs.
               m_rows = listedRows();
               endResetModel();
               recount();
           })
        && CHECKED_CONNECT(m_data, &CoreTimelineData::waitingChanged, this, &CoreTimelineModel::waitingChanged);
    if (!connected)
        LOG_CAT(4, "core") << "The timeline model will not follow the account's timeline";
    rebuildRows();
    recount();
    // The voice-mail box answers after the model is made, as a provider's
    // does: its counter is announced on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] {
        m_voiceMailCountKnown = true;
        recount();
    });
}

CoreTimelineModel::~CoreTimelineModel() = default;

bool CoreTimelineModel::isWaiting() const
{
    return m_data && m_data->isWaiting();
}

int CoreTimelineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CoreTimelineModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes of another model, out of range or with a parent, so the row used with
    // at() below exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row *row = m_rows.at(index.row());
    // The row holds the entry's current state, whether or not its object
    // was made.
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row->name();
    case EntryRole:
    case ListEntryRole:
        return m_data ? QVariant::fromValue<QObject *>(m_data->entryOf(row)) : QVariant();
    case ItemTypeRole:
        return row->kind() == TimelineEntry::VoiceMail ? 6 : 4;
    case IdRole:
        return row->id();
    case KindRole:
        return row->kind();
    case AddressRole:
        return row->address();
    case TimeRole:
        return row->time();
    case DirectionRole:
        return row->direction();
    case MissedRole:
        return row->isMissed();
    case AnsweredElsewhereRole:
        return row->kind() != TimelineEntry::VoiceMail && row->isAnsweredElsewhere();
    case DurationRole:
        return row->durationSeconds();
    case UnreadRole:
        return row->isUnread();
    case VoiceMailSubtypeRole:
        return row->kind() == TimelineEntry::VoiceMail ? row->subtype() : 0;
    case TextRole:
        return row->text();
    case DeclinedRole:
        return row->isDeclined();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreTimelineModel::roleNames() const
{
    // The base class's names are kept, display among them. ItemTypeRole and ListEntryRole get no
    // name here and are read by number.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(EntryRole, QByteArrayLiteral("entry"));
    names.insert(IdRole, QByteArrayLiteral("entryId"));
    names.insert(KindRole, QByteArrayLiteral("kind"));
    names.insert(NameRole, QByteArrayLiteral("name"));
    names.insert(AddressRole, QByteArrayLiteral("address"));
    names.insert(TimeRole, QByteArrayLiteral("time"));
    names.insert(DirectionRole, QByteArrayLiteral("direction"));
    names.insert(MissedRole, QByteArrayLiteral("missed"));
    names.insert(AnsweredElsewhereRole, QByteArrayLiteral("answeredElsewhere"));
    names.insert(DurationRole, QByteArrayLiteral("duration"));
    names.insert(UnreadRole, QByteArrayLiteral("unread"));
    names.insert(VoiceMailSubtypeRole, QByteArrayLiteral("voiceMailSubtype"));
    names.insert(TextRole, QByteArrayLiteral("text"));
    names.insert(DeclinedRole, QByteArrayLiteral("declined"));
    return names;
}

TimelineEntry *CoreTimelineModel::entryAt(int row) const
{
    return m_data && row >= 0 && row < m_rows.size() ? m_data->entryOf(m_rows.at(row)) : nullptr;
}

int CoreTimelineModel::kindAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row)->kind() : -1;
}

int CoreTimelineModel::rowOf(const QString &id) const
{
    return rowOfEntry(m_data ? m_data->row(id) : nullptr);
}

// Finds a row by binary search on time, then compares pointers among entries of the same time.
// With rows at 12:00, 11:00, 11:00 and 10:00, the search for the second 11:00 entry starts at row
// 1 and returns 2. It needs m_rows sorted newest first; an entry that is not listed, or null,
// gives -1.
int CoreTimelineModel::rowOfEntry(const Row *entry) const
{
    if (!entry)
        return -1;
    const QDateTime &time = entry->time();
    const auto first = std::partition_point(m_rows.cbegin(), m_rows.cend(),
                                            [&time](const Row *row) { return row->time() > time; });
    for (auto it = first; it != m_rows.cend() && (*it)->time() == time; ++it) {
        if (*it == entry)
            return int(it - m_rows.cbegin());
    }
    return -1;
}

bool CoreTimelineModel::voiceMailsListed() const
{
    return m_mode == VoiceMailMode || (m_mode == VoiceMailOnDemandMode && m_voiceMailsFetched);
}

// Stores and announces without comparing; recount does the comparing for the timeline's own
// changes. A value set here lasts until the next recount: 5 set while the timeline counts 2 goes
// back to 2.
void CoreTimelineModel::setMissedCallCount(int count)
{
    m_missedCallCount = count;
    emit missedCallCountChanged();
}

void CoreTimelineModel::setMissedChatCount(int count)
{
    m_missedChatCount = count;
    emit missedChatCountChanged();
}

void CoreTimelineModel::setVoicemailCount(int count)
{
    m_voicemailCount = count;
    emit voicemailCountChanged();
}

void CoreTimelineModel::setCallHistoryViewActive(bool active)
{
    m_callHistoryViewActive = active;
}

// Works once, as m_chatsListed is not cleared again. The recount is needed because the chat
// counter is held at 0 until chats are listed.
void CoreTimelineModel::applyConfiguration157()
{
    if (m_chatsListed)
        return;
    m_chatsListed = true;
    rebuildRows();
    recount();
}

void CoreTimelineModel::onCallFilterSelected()
{
    emit missedCallCountChanged();
}

void CoreTimelineModel::onVoiceMailFilterSelected()
{
    if (m_mode == NoVoiceMailMode)
        return;
    // Checked before the fetch so that a box that does not answer leaves m_voiceMailsFetched
    // false, and choosing the filter again makes a new attempt.
    if (m_data && !m_data->isVoiceMailReachable()) {
        LOG_CAT(2, "core") << "The voice-mail box does not answer";
        emit noticeARequested();
        return;
    }
    fetchVoiceMails();
}

void CoreTimelineModel::refreshVoiceMails()
{
    if (m_mode == NoVoiceMailMode || !m_data)
        return;
    // Unlike the filter slot, this one only logs an unreachable box and raises no notice.
    if (!m_data->isVoiceMailReachable()) {
        LOG_CAT(2, "core") << "Voice mails not fetched: the voice-mail box does not answer";
        return;
    }
    fetchVoiceMails();
}

// Sets the flag that voiceMailsListed reads and lets the rows follow. Mode 1 lists voice mails
// from the start, so only mode 2 has rows to rebuild. The counter does not depend on the flag and
// needs no recount.
void CoreTimelineModel::fetchVoiceMails()
{
    if (m_voiceMailsFetched)
        return;
    m_voiceMailsFetched = true;
    if (m_mode == VoiceMailOnDemandMode)
        rebuildRows();
}

void CoreTimelineModel::setTimeMark(const QDateTime &mark)
{
    m_timeMark = mark;
}

void CoreTimelineModel::refresh()
{
    // An invalid mark means that none was set; nothing is marked as seen then.
    if (!m_data || !m_timeMark.isValid())
        return;
    const int seen = m_data->markSeen(TimelineEntry::Call, m_timeMark);
    LOG_CAT(1, "core") << "Timeline refreshed;" << seen << "calls marked as seen";
}

void CoreTimelineModel::onAudioDeviceAdded()
{
    ++m_audioDevices;
    // Only the step from 0 to 1 changes canPlayVoiceMails; a second device, from 1 to 2, is not
    // announced.
    if (m_audioDevices == 1)
        emit canPlayVoiceMailsChanged();
}

void CoreTimelineModel::onAudioDeviceRemoved()
{
    // Keeps the count from going below 0. At -1 the next added device would bring it to 0, and
    // voice mails would still count as not playable.
    if (m_audioDevices == 0)
        return;
    --m_audioDevices;
    if (m_audioDevices == 0)
        emit canPlayVoiceMailsChanged();
}

void CoreTimelineModel::onItemsChanged()
{
    if (m_data && m_account)
        m_data->resolveNames(m_account->contextHandle());
}

void CoreTimelineModel::deleteEntry(const QString &id)
{
    // The entry is looked up first because its kind decides whether the voice-mail box must
    // answer. The model's row is not touched here; it goes when the timeline announces the
    // removal.
    const Row *entry = m_data ? m_data->row(id) : nullptr;
    if (!entry) {
        LOG_CAT(4, "core") << "No timeline entry to delete with the id" << id;
        return;
    }
    if (entry->kind() == TimelineEntry::VoiceMail && !m_data->isVoiceMailReachable()) {
        LOG_CAT(2, "core") << "Voice mail" << id << "not deleted: the voice-mail box does not answer";
        emit noticeBRequested();
        return;
    }
    m_data->removeEntry(id);
}

int CoreTimelineModel::markSeenNow(int kind)
{
    // What the model counts, listed or not yet: voice mails fetched on
    // demand still show in the counter.
    const bool counted = kind == TimelineEntry::Call || (kind == TimelineEntry::Chat && m_chatsListed)
                         || (kind == TimelineEntry::VoiceMail && m_mode != NoVoiceMailMode);
    return m_data && counted ? m_data->markSeen(kind, QDateTime::currentDateTime()) : 0;
}

void CoreTimelineModel::markAllRead()
{
    const int seen = markSeenNow(TimelineEntry::Call) + markSeenNow(TimelineEntry::Chat)
                     + markSeenNow(TimelineEntry::VoiceMail);
    LOG_CAT(1, "core") << seen << "timeline entries marked as seen";
}

void CoreTimelineModel::markAllChatsRead()
{
    LOG_CAT(1, "core") << markSeenNow(TimelineEntry::Chat) << "chats marked as seen";
}

void CoreTimelineModel::clearCallHistory()
{
    if (!m_data)
        return;
    LOG_CAT(1, "core") << m_data->removeAll(TimelineEntry::Call) << "calls deleted from the history";
}

void CoreTimelineModel::clearVoiceMails()
{
    if (!m_data || m_mode == NoVoiceMailMode)
        return;
    if (!m_data->isVoiceMailReachable()) {
        LOG_CAT(2, "core") << "Voice mails not deleted: the voice-mail box does not answer";
        emit noticeBRequested();
        return;
    }
    LOG_CAT(1, "core") << m_data->removeAll(TimelineEntry::VoiceMail) << "voice mails deleted";
}

// The one rule for which kinds have rows, shared by listedRows and onEntryAdded, so that a row
// added singly is one a rebuild would keep too. Unknown kinds are not listed.
bool CoreTimelineModel::isListed(int kind) const
{
    switch (kind) {
    case TimelineEntry::Call:
        return true;
    case TimelineEntry::Chat:
        return m_chatsListed;
    case TimelineEntry::VoiceMail:
        return voiceMailsListed();
    }
    return false;
}

// Picks the listed entries in the timeline's order, counting first and copying second. Of 3 calls
// and 2 chats with chats not listed, the count is 3, so room for 3 pointers is reserved and the
// chats are skipped. The pointers are borrowed from the timeline.
QVector<const CoreTimelineModel::Row *> CoreTimelineModel::listedRows() const
{
    if (!m_data)
        return {};
    const QVector<const Row *> &order = m_data->order();
    int listed = 0;
    for (const Row *entry : order)
        listed += isListed(entry->kind()) ? 1 : 0;
    // Every entry listed: the timeline's order is shared until either
    // changes, rather than copied.
    if (listed == order.size())
        return order;
    QVector<const Row *> rows;
    rows.reserve(listed);
    for (const Row *entry : order) {
        if (isListed(entry->kind()))
            rows.append(entry);
    }
    return rows;
}

void CoreTimelineModel::rebuildRows()
{
    const QVector<const Row *> rows = listedRows();
    // An unchanged list causes no reset, which would cost attached views their selection and
    // current item.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// Brings the counters in line with the timeline and announces those that differ. It runs after
// each kind of change, for unlisted entries too, since voice mails are counted even in mode 0.
void CoreTimelineModel::recount()
{
    // The timeline keeps its counts with every change: nothing here walks
    // the entries.
    const int calls = m_data ? m_data->unseenCount(TimelineEntry::Call) : 0;
    const int chats = m_data && m_chatsListed ? m_data->unseenCount(TimelineEntry::Chat) : 0;
    const int voiceMails = m_data && m_voiceMailCountKnown ? m_data->unseenCount(TimelineEntry::VoiceMail) : 0;
    if (calls != m_missedCallCount)
        setMissedCallCount(calls);
    if (chats != m_missedChatCount)
        setMissedChatCount(chats);
    // While the count is unknown the stored value is left alone, so a number given to
    // setVoicemailCount is not overwritten with 0.
    if (m_voiceMailCountKnown && voiceMails != m_voicemailCount)
        setVoicemailCount(voiceMails);
}

// The index is a place in the timeline, where unlisted kinds take places too, so the model's row
// is worked out anew from the time. With rows at 12:00, 11:00 and 10:00, a new 11:00 entry goes to
// row 2, behind its equal.
void CoreTimelineModel::onEntryAdded(int index, const QString &id)
{
    Q_UNUSED(id)
    const Row *entry = m_data ? m_data->rowAt(index) : nullptr;
    if (entry && isListed(entry->kind())) {
        // A new entry follows every entry of its time or newer.
        const QDateTime &time = entry->time();
        const auto place = std::partition_point(m_rows.cbegin(), m_rows.cend(),
                                                [&time](const Row *row) { return row->time() >= time; });
        const int row = int(place - m_rows.cbegin());
        // Views and the proxy must hear of the insertion before m_rows grows, and of its end
        // afterwards; otherwise their row mapping no longer fits.
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(row, entry);
        endInsertRows();
    }
    recount();
}

// Runs while the entry is still in the timeline, so the index and the entry's time can still be
// read. Unlisted entries give -1 and need no row change.
void CoreTimelineModel::onEntryAboutToBeRemoved(int index, const QString &id)
{
    Q_UNUSED(id)
    const int row = rowOfEntry(m_data ? m_data->rowAt(index) : nullptr);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void CoreTimelineModel::onEntryChanged(const QString &id)
{
    const int row = rowOfEntry(m_data ? m_data->row(id) : nullptr);
    // No roles are named, which tells views that all of them may have changed; a dynamic filter on
    // top then checks the row again.
    if (row >= 0)
        emit dataChanged(index(row), index(row));
    recount();
}
