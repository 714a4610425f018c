#include "commscore/timeline/CoreTimelineRow.h"

#include <utility>

namespace {

QString textOrNone(const QString &text)
{
    return text.isEmpty() ? QString() : text;
}

QString textOrNone(QString &&text)
{
    return text.isEmpty() ? QString() : std::move(text);
}

} // namespace

CoreTimelineRecord CoreTimelineRow::record() const
{
    CoreTimelineRecord record;
    record.id = id();
    record.time = m_time;
    record.contactId = m_contactId;
    record.name = m_name;
    record.address = m_address;
    record.mediaLocation = mediaLocation();
    record.document = document();
    record.text = text();
    record.kind = m_kind;
    record.direction = m_direction;
    record.durationSeconds = m_durationSeconds;
    record.subtype = m_subtype;
    record.missed = isMissed();
    record.answeredElsewhere = isAnsweredElsewhere();
    record.declined = isDeclined();
    record.unread = isUnread();
    return record;
}

void CoreTimelineRow::assign(const CoreTimelineRecord &record)
{
    take(record);
}

void CoreTimelineRow::assign(CoreTimelineRecord &&record)
{
    take(std::move(record));
}

template <typename Record>
void CoreTimelineRow::take(Record &&record)
{
    const bool sameTexts = hasId(record.id) && m_texts.equals(CoreTimelineTexts::Text, record.text)
                           && m_texts.equals(CoreTimelineTexts::MediaLocation, record.mediaLocation)
                           && m_texts.equals(CoreTimelineTexts::Document, record.document);
    if (!sameTexts)
        m_texts = CoreTimelineTexts(record.id, record.text, record.mediaLocation, record.document);
    m_time = record.time;
    // An empty text the provider file's reader made may still hold an
    // allocation; the row keeps none for it.
    m_contactId = textOrNone(std::forward<Record>(record).contactId);
    m_name = textOrNone(std::forward<Record>(record).name);
    m_address = textOrNone(std::forward<Record>(record).address);
    m_durationSeconds = record.durationSeconds;
    m_kind = qint8(record.kind);
    m_direction = qint8(record.direction);
    m_subtype = qint8(record.subtype);
    const bool counted = isCountedUnseen();
    m_flags = 0;
    setFlag(Missed, record.missed);
    setFlag(AnsweredElsewhere, record.answeredElsewhere);
    setFlag(Declined, record.declined);
    setFlag(Unread, record.unread);
    setFlag(CountedUnseen, counted);
}

// What a large history pays per entry, besides its texts: a member more
// shows here rather than in a user's memory.
static_assert(sizeof(CoreTimelineRow) <= 48, "a timeline row stays small");
