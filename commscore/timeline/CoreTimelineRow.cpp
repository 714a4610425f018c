/*
 * Converts between the provider's record of a timeline entry and the compact row kept for it. The
 * assign overloads all end in take, which reuses text blocks that still match, shares the
 * contact's block where it fits and packs numbers and flags; record builds a full record from the
 * row again.
 */
#include "commscore/timeline/CoreTimelineRow.h"

#include "commscore/contacts/Contact.h"

#include <utility>

namespace {

QString textOrNone(const QString &text)
{
    return text.isEmpty() ? QString() : text;
}

// Passes on the buffer of a text that is given away, while an empty one yields a null string and
// leaves its allocation behind.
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
    record.contactId = contactId();
    record.name = m_name;
    record.address = address();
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
    take(record, CoreTextBlock());
}

void CoreTimelineRow::assign(CoreTimelineRecord &&record)
{
    take(std::move(record), CoreTextBlock());
}

void CoreTimelineRow::assign(CoreTimelineRecord &&record, const CoreTextBlock &contactTexts)
{
    take(std::move(record), contactTexts);
}

// One body serves copied and moved records. Its texts are compared before anything is replaced, so
// an update of time or flags alone builds no new blocks.
template <typename Record>
void CoreTimelineRow::take(Record &&record, const CoreTextBlock &contactTexts)
{
    // A contact's block is taken over whole and read with the row's own indexes, so both enums
    // must number these texts alike.
    static_assert(int(ContactIdText) == int(Contact::IdentifierIndex) && int(AddressText) == int(Contact::AddressIndex),
                  "a contact's block holds a row's party texts");
    const bool sameTexts = hasId(record.id) && m_texts.equals(CoreTimelineTexts::Text, record.text)
                           && m_texts.equals(CoreTimelineTexts::MediaLocation, record.mediaLocation)
                           && m_texts.equals(CoreTimelineTexts::Document, record.document);
    if (!sameTexts)
        m_texts = CoreTimelineTexts(record.id, record.text, record.mediaLocation, record.document);
    m_time = record.time;
    // An empty text the provider file's reader made may still hold an
    // allocation; the row keeps none for it.
    // The contact's texts when they are the record's, else the record's
    // own; an empty text is none.
    const QString &contactId = record.contactId;
    const QString &address = record.address;
    if (!contactId.isEmpty() && contactTexts.view(ContactIdText) == contactId
        && (address.isEmpty() || contactTexts.view(AddressText) == address)) {
        // An empty record address also matches, and the row then takes on the contact's address
        // with the block.
        m_party = contactTexts;
    } else if (m_party.view(ContactIdText) != contactId || m_party.view(AddressText) != address) {
        m_party = CoreTextBlock{textOrNone(contactId), textOrNone(address)};
    }
    // The name is moved only out of a record passed as an rvalue; a const one is copied.
    m_name = textOrNone(std::forward<Record>(record).name);
    m_durationSeconds = record.durationSeconds;
    // Stored in one byte each, so values must lie within -128 to 127.
    m_kind = qint8(record.kind);
    m_direction = qint8(record.direction);
    m_subtype = qint8(record.subtype);
    // Read before the flags are cleared: the record does not carry this mark, and it would be lost
    // with the reset.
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
