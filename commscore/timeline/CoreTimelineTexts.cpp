#include "commscore/timeline/CoreTimelineTexts.h"

#include <QAtomicInt>

#include <cstdlib>
#include <cstring>
#include <new>

// The pack: its count of holders, a word with the fields present (low four
// bits) and the id's length (the rest), the lengths of the other present
// fields, then the characters of the present fields in field order. An id
// alone takes one allocator block of the smallest size for ids of up to
// eight characters.
struct CoreTimelineTexts::Pack
{
    QAtomicInt holders;
    quint32 header;

    static constexpr quint32 fieldBits = 4;

    quint32 present() const { return header & ((1u << fieldBits) - 1); }
    bool has(Field field) const { return present() & (1u << field); }
    // The lengths of the present fields other than the id.
    const quint32 *lengths() const { return reinterpret_cast<const quint32 *>(this + 1); }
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
    characters -= size_t(id.size()) - idLength;
    void *memory = std::malloc(sizeof(Pack) + lengths * sizeof(quint32) + characters * sizeof(QChar));
    if (!memory)
        return;
    m_pack = new (memory) Pack{QAtomicInt(1), present | (idLength << Pack::fieldBits)};
    auto *length = reinterpret_cast<quint32 *>(m_pack + 1);
    for (int field = Text; field < FieldCount; ++field) {
        if (m_pack->has(Field(field)))
            *length++ = quint32(fields[field]->size());
    }
    auto *character = reinterpret_cast<QChar *>(length);
    for (int field = Id; field < FieldCount; ++field) {
        if (!m_pack->has(Field(field)))
            continue;
        const size_t size = field == Id ? idLength : size_t(fields[field]->size());
        std::memcpy(character, fields[field]->constData(), size * sizeof(QChar));
        character += size;
    }
}

CoreTimelineTexts::CoreTimelineTexts(const CoreTimelineTexts &other)
    : m_pack(other.m_pack)
{
    if (m_pack)
        m_pack->holders.ref();
}

CoreTimelineTexts::CoreTimelineTexts(CoreTimelineTexts &&other) noexcept
    : m_pack(other.m_pack)
{
    other.m_pack = nullptr;
}

CoreTimelineTexts &CoreTimelineTexts::operator=(const CoreTimelineTexts &other)
{
    if (other.m_pack != m_pack) {
        if (other.m_pack)
            other.m_pack->holders.ref();
        release();
        m_pack = other.m_pack;
    }
    return *this;
}

CoreTimelineTexts &CoreTimelineTexts::operator=(CoreTimelineTexts &&other) noexcept
{
    if (&other != this) {
        release();
        m_pack = other.m_pack;
        other.m_pack = nullptr;
    }
    return *this;
}

CoreTimelineTexts::~CoreTimelineTexts()
{
    release();
}

void CoreTimelineTexts::release()
{
    if (m_pack && !m_pack->holders.deref()) {
        m_pack->~Pack();
        std::free(m_pack);
    }
    m_pack = nullptr;
}

QStringView CoreTimelineTexts::view(Field field) const
{
    if (!m_pack || field < Id || field >= FieldCount || !m_pack->has(field))
        return QStringView();
    const QChar *character = m_pack->characters();
    const quint32 *next = m_pack->lengths();
    for (int before = Id; before < field; ++before) {
        if (m_pack->has(Field(before)))
            character += m_pack->lengthOf(Field(before), &next);
    }
    return QStringView(character, m_pack->lengthOf(field, &next));
}
