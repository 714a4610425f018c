#include "commscore/model/CoreTextBlock.h"

#include <QAtomicInt>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <new>

// The header, each text's length, and then the characters of the texts in
// their order: bytes when every character is Latin-1, UTF-16 units
// otherwise. The lengths take two bytes each while every text is shorter
// than 65,536 characters, four otherwise, so that the header of four short
// texts is 16 bytes.
struct alignas(8) CoreTextBlock::Block
{
    enum : quint8 { Wide = 1, LongLengths = 2 };

    QAtomicInt ref;
    quint8 count;
    quint8 flags;
    // One bit per null text.
    quint8 nulls;
    quint8 unused;

    bool isWide() const { return flags & Wide; }
    size_t lengthBytes() const { return flags & LongLengths ? sizeof(quint32) : sizeof(quint16); }
    int length(int which) const
    {
        const char *lengths = reinterpret_cast<const char *>(this + 1);
        if (flags & LongLengths) {
            quint32 length;
            std::memcpy(&length, lengths + size_t(which) * sizeof(quint32), sizeof length);
            return int(length);
        }
        quint16 length;
        std::memcpy(&length, lengths + size_t(which) * sizeof(quint16), sizeof length);
        return length;
    }
    const char *characters() const { return reinterpret_cast<const char *>(this + 1) + count * lengthBytes(); }
    char *characters() { return reinterpret_cast<char *>(this + 1) + count * lengthBytes(); }
};

namespace {

bool isLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

} // namespace

QString CoreTextView::toString() const
{
    if (m_null)
        return QString();
    if (m_wide)
        return utf16().toString();
    // An empty text that is not null stays so.
    if (m_size == 0)
        return QLatin1String("");
    return QString(latin1());
}

uint CoreTextView::hash() const
{
    return m_wide ? qHash(utf16()) : qHash(latin1());
}

bool CoreTextView::operator==(const QString &text) const
{
    return m_wide ? utf16() == QStringView(text) : latin1() == text;
}

bool CoreTextView::operator==(const CoreTextView &other) const
{
    if (m_size != other.m_size)
        return false;
    return visit([&other](auto mine) { return other.visit([mine](auto theirs) { return mine == theirs; }); });
}

CoreTextBlock::CoreTextBlock(const QString *texts, int count)
{
    static_assert(sizeof(Block) == 8, "the header of a block stays small");
    Q_ASSERT(count >= 0 && count <= MaximumCount);
    // Trailing null texts take no room: a block of null texts is none.
    while (count > 0 && texts[count - 1].isNull())
        --count;
    if (count == 0)
        return;
    bool wide = false;
    bool longLengths = false;
    size_t characters = 0;
    for (int i = 0; i < count; ++i) {
        wide = wide || !isLatin1(texts[i]);
        longLengths = longLengths || texts[i].size() > 0xffff;
        characters += size_t(texts[i].size());
    }
    const size_t unit = wide ? sizeof(char16_t) : 1;
    const size_t lengthBytes = longLengths ? sizeof(quint32) : sizeof(quint16);
    void *memory = ::operator new(sizeof(Block) + size_t(count) * lengthBytes + characters * unit);
    m_block = new (memory) Block;
    m_block->ref.storeRelaxed(1);
    m_block->count = quint8(count);
    m_block->flags = quint8((wide ? Block::Wide : 0) | (longLengths ? Block::LongLengths : 0));
    m_block->nulls = 0;
    m_block->unused = 0;
    char *lengths = reinterpret_cast<char *>(m_block + 1);
    char *out = m_block->characters();
    for (int i = 0; i < count; ++i) {
        const QString &text = texts[i];
        if (text.isNull())
            m_block->nulls |= quint8(1u << i);
        if (longLengths) {
            const quint32 length = quint32(text.size());
            std::memcpy(lengths + size_t(i) * lengthBytes, &length, sizeof length);
        } else {
            const quint16 length = quint16(text.size());
            std::memcpy(lengths + size_t(i) * lengthBytes, &length, sizeof length);
        }
        if (wide) {
            std::memcpy(out, text.utf16(), size_t(text.size()) * unit);
            out += size_t(text.size()) * unit;
        } else {
            for (const QChar c : text)
                *out++ = char(uchar(c.unicode()));
        }
    }
}

CoreTextBlock::CoreTextBlock(const CoreTextBlock &other) noexcept
    : m_block(other.m_block)
{
    if (m_block)
        m_block->ref.ref();
}

CoreTextBlock::CoreTextBlock(CoreTextBlock &&other) noexcept
    : m_block(other.m_block)
{
    other.m_block = nullptr;
}

CoreTextBlock &CoreTextBlock::operator=(const CoreTextBlock &other) noexcept
{
    if (other.m_block)
        other.m_block->ref.ref();
    release(m_block);
    m_block = other.m_block;
    return *this;
}

CoreTextBlock &CoreTextBlock::operator=(CoreTextBlock &&other) noexcept
{
    if (this != &other) {
        release(m_block);
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

CoreTextBlock::~CoreTextBlock()
{
    release(m_block);
}

void CoreTextBlock::release(Block *block)
{
    if (block && !block->ref.deref()) {
        block->~Block();
        ::operator delete(block);
    }
}

int CoreTextBlock::count() const
{
    return m_block ? m_block->count : 0;
}

CoreTextView CoreTextBlock::viewOf(const Block *block, int which)
{
    if (!block || which < 0 || which >= block->count || (block->nulls & (1u << which)))
        return CoreTextView();
    int skipped = 0;
    for (int i = 0; i < which; ++i)
        skipped += block->length(i);
    const bool wide = block->isWide();
    const char *start = block->characters() + size_t(skipped) * (wide ? sizeof(char16_t) : 1);
    return CoreTextView(start, block->length(which), wide, false);
}

CoreTextView CoreTextBlock::view(int which) const
{
    return viewOf(m_block, which);
}

CoreTextBlock CoreTextBlock::with(int which, const QString &text, int count) const
{
    count = qBound(which + 1, count, int(MaximumCount));
    QString texts[MaximumCount];
    for (int i = 0; i < count; ++i)
        texts[i] = i == which ? text : this->text(i);
    return CoreTextBlock(texts, count);
}

CoreTextRef::CoreTextRef(const CoreTextBlock &block, int which)
{
    Q_ASSERT(which >= 0 && which < CoreTextBlock::MaximumCount);
    if (!block.m_block)
        return;
    Q_ASSERT((quintptr(block.m_block) & 7) == 0);
    block.m_block->ref.ref();
    m_bits = quintptr(block.m_block) | quintptr(which);
}

CoreTextRef::CoreTextRef(const CoreTextRef &other) noexcept
    : m_bits(other.m_bits)
{
    if (m_bits)
        reinterpret_cast<CoreTextBlock::Block *>(m_bits & ~quintptr(7))->ref.ref();
}

CoreTextRef &CoreTextRef::operator=(const CoreTextRef &other) noexcept
{
    CoreTextRef copy(other);
    std::swap(m_bits, copy.m_bits);
    return *this;
}

CoreTextRef &CoreTextRef::operator=(CoreTextRef &&other) noexcept
{
    std::swap(m_bits, other.m_bits);
    return *this;
}

CoreTextRef::~CoreTextRef()
{
    CoreTextBlock::release(reinterpret_cast<CoreTextBlock::Block *>(m_bits & ~quintptr(7)));
}

CoreTextView CoreTextRef::view() const
{
    return CoreTextBlock::viewOf(reinterpret_cast<const CoreTextBlock::Block *>(m_bits & ~quintptr(7)),
                                 int(m_bits & 7));
}
