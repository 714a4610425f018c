/*
 * Keeps the texts of an entry behind one 64-bit word that is 0 for no texts, a short ASCII id
 * itself, or the address of a counted block. The constructor chooses the form; copies share the
 * block by raising its count, and release() lowers it and frees the block with its last holder.
 * Reads go through view(), which unpacks an id into the caller's buffer or points into the block.
 * After construction only the count of a block changes, so sharing needs no lock.
 */
#include "commscore/timeline/CoreTimelineTexts.h"

#include <QAtomicInt>
#include <QHash>

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

// The pack: its count of holders, a word with the fields present (low four
// bits) and the id's length (the rest), the lengths of the other present
// fields, then the characters of the present fields in field order. An id
// alone takes one allocator block of the smallest size for ids of up to
// eight characters.
struct CoreTimelineTexts::Pack
{
    QAtomicInt holders;
    // An id of ten characters with a message, for example, gives present bits 0b0011 and the
    // header 3 | (10 << 4) = 163.
    quint32 header;

    static constexpr quint32 fieldBits = 4;

    quint32 present() const { return header & ((1u << fieldBits) - 1); }
    bool has(Field field) const { return present() & (1u << field); }
    // The lengths of the present fields other than the id.
    const quint32 *lengths() const { return reinterpret_cast<const quint32 *>(this + 1); }
    // The id's length comes from the header and leaves *next alone; any other field takes one
    // length and moves *next on. Callers therefore ask for present fields only, once each and in
    // field order.
    int lengthOf(Field field, const quint32 **next) const
    {
        if (field == Id)
            return int(header >> fieldBits);
        return int(*(*next)++);
    }
    const QChar *characters() const
    {
        int others = 0;
        for (int field = Text; field < FieldCount; ++field)
            others += has(Field(field)) ? 1 : 0;
        return reinterpret_cast<const QChar *>(lengths() + others);
    }
};

CoreTimelineTexts::CoreTimelineTexts(const QString &id, const QString &text, const QString &mediaLocation,
                                     const QString &document)
{
    if (text.isEmpty() && mediaLocation.isEmpty() && document.isEmpty() && !id.isEmpty()
        && id.size() <= InPlaceLength) {
        // For the id "h-1" the word starts as 1 | (3 << 1) = 7, then takes 'h' at bit 8, '-' at
        // bit 15 and '1' at bit 22. A character of 0x80 or above would spill into its neighbour,
        // so such a word is dropped and the id goes into a block.
        quint64 word = 1u | (quint64(id.size()) << 1);
        bool plain = true;
        for (int i = 0; i < id.size() && plain; ++i) {
            const ushort character = id.at(i).unicode();
            plain = character < 0x80;
            word |= quint64(character) << (8 + 7 * i);
        }
        if (plain) {
            m_word = word;
            return;
        }
    }
    const QString *fields[FieldCount] = {&id, &text, &mediaLocation, &document};
    quint32 present = 0;
    size_t characters = 0;
    size_t lengths = 0;
    for (int field = Id; field < FieldCount; ++field) {
        if (fields[field]->isEmpty())
            continue;
        present |= 1u << field;
        characters += size_t(fields[field]->size());
        lengths += field == Id ? 0 : 1;
    }
    // An id longer than the header holds cannot come from a provider file
    // the core reads; it is cut rather than corrupting the pack.
    const quint32 idLength = quint32(qMin(id.size(), int((1u << (32 - Pack::fieldBits)) - 1)));
    if (present == 0)
        return;
    // The sum above counted the whole id; the part cut off is taken out so that the allocation
    // matches what is copied below.
    characters -= size_t(id.size()) - idLength;
    void *memory = std::malloc(sizeof(Pack) + lengths * sizeof(quint32) + characters * sizeof(QChar));
    if (!memory)
        return;
    Pack *const made = new (memory) Pack{QAtomicInt(1), present | (idLength << Pack::fieldBits)};
    // malloc aligns the block, so the lowest bit of its address is clear and isInPlace() can tell
    // it from an id in place.
    m_word = quint64(reinterpret_cast<quintptr>(made));
    auto *length = reinterpret_cast<quint32 *>(made + 1);
    for (int field = Text; field < FieldCount; ++field) {
        if (made->has(Field(field)))
            *length++ = quint32(fields[field]->size());
    }
    auto *character = reinterpret_cast<QChar *>(length);
    for (int field = Id; field < FieldCount; ++field) {
        if (!made->has(Field(field)))
            continue;
        const size_t size = field == Id ? idLength : size_t(fields[field]->size());
        std::memcpy(character, fields[field]->constData(), size * sizeof(QChar));
        character += size;
    }
}

CoreTimelineTexts::CoreTimelineTexts(const CoreTimelineTexts &other)
    : m_word(other.m_word)
{
    if (Pack *shared = pack())
        shared->holders.ref();
}

CoreTimelineTexts::CoreTimelineTexts(CoreTimelineTexts &&other) noexcept
    : m_word(std::exchange(other.m_word, 0))
{
}

CoreTimelineTexts &CoreTimelineTexts::operator=(const CoreTimelineTexts &other)
{
    // Equal words mean the same block, the same id in place or no texts, so nothing has to change.
    // This also ends a self-assignment before release() could free the block.
    if (other.m_word != m_word) {
        if (Pack *shared = other.pack())
            shared->holders.ref();
        release();
        m_word = other.m_word;
    }
    return *this;
}

CoreTimelineTexts &CoreTimelineTexts::operator=(CoreTimelineTexts &&other) noexcept
{
    if (&other != this) {
        release();
        m_word = std::exchange(other.m_word, 0);
    }
    return *this;
}

CoreTimelineTexts::~CoreTimelineTexts()
{
    release();
}

void CoreTimelineTexts::release()
{
    Pack *const held = pack();
    // deref() returns false when the count reaches zero, so just the last holder destroys the
    // block.
    if (held && !held->holders.deref()) {
        held->~Pack();
        std::free(held);
    }
    m_word = 0;
}

QStringView CoreTimelineTexts::view(Field field, QChar (*buffer)[InPlaceLength]) const
{
    if (field < Id || field >= FieldCount || !m_word)
        return QStringView();
    if (isInPlace()) {
        if (field != Id)
            return QStringView();
        const int length = int((m_word >> 1) & 0xF);
        for (int i = 0; i < length; ++i)
            (*buffer)[i] = QChar(ushort((m_word >> (8 + 7 * i)) & 0x7F));
        return QStringView(*buffer, length);
    }
    const Pack *const held = pack();
    if (!held->has(field))
        return QStringView();
    const QChar *character = held->characters();
    const quint32 *next = held->lengths();
    // Walks past the fields before the wanted one, moving both pointers. For the document of an
    // entry with an id of 5 characters and a message of 3, character moves on by 8 and next by one
    // length, to the document's.
    for (int before = Id; before < field; ++before) {
        if (held->has(Field(before)))
            character += held->lengthOf(Field(before), &next);
    }
    return QStringView(character, held->lengthOf(field, &next));
}

QString CoreTimelineTexts::text(Field field) const
{
    QChar buffer[InPlaceLength];
    // toString() copies the characters, so the result outlives the local buffer.
    return view(field, &buffer).toString();
}

bool CoreTimelineTexts::equals(Field field, QStringView characters) const
{
    QChar buffer[InPlaceLength];
    return view(field, &buffer) == characters;
}

uint CoreTimelineTexts::hash(Field field) const
{
    QChar buffer[InPlaceLength];
    return qHash(view(field, &buffer));
}
