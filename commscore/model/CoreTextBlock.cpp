/*
 * Packs up to eight strings into one reference-counted allocation and reads them back as views
 * into it. The constructor measures the texts, allocates header, end offsets and characters
 * together and fills them in. After that only the reference count changes: copies and CoreTextRef
 * add a reference, and the last release frees the memory. Replacing a text builds a new block.
 */
#include "commscore/model/CoreTextBlock.h"
#include "commscore/model/CoreTextBlockInPlace.h"

#include <QAtomicInt>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <new>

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

namespace {

// qHash's value of a text without a seed, h = 31 * h + c over its
// characters, taken four characters a step: the directory's indexes hash
// every contact's id and address at sign-in, and a step of one character
// waits for the one before it.
template <typename Unit>
uint hashOf(const Unit *characters, int size)
{
    // The factors are 31 to the powers 4, 3, 2 and 1, and unsigned wrap-around keeps the sum equal
    // to four single steps: "abcd" gives 97 * 29791 + 98 * 961 + 99 * 31 + 100 = 2987074.
    uint h = 0;
    int i = 0;
    for (; i + 4 <= size; i += 4) {
        h = h * 923521u + uint(characters[i]) * 29791u + uint(characters[i + 1]) * 961u
            + uint(characters[i + 2]) * 31u + uint(characters[i + 3]);
    }
    for (; i < size; ++i)
        h = h * 31u + uint(characters[i]);
    return h;
}

} // namespace

uint CoreTextView::hash() const
{
    // Bytes are read unsigned, so that 0xE9 counts as 233 in either width and a text hashes alike
    // in a wide and a narrow block.
    return m_wide ? hashOf(static_cast<const char16_t *>(m_data), m_size)
                  : hashOf(static_cast<const uchar *>(m_data), m_size);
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
    // The null mask has eight bits and CoreTextRef keeps the text's number in three, which ties
    // both to MaximumCount.
    Q_ASSERT(count >= 0 && count <= MaximumCount);
    // Trailing null texts take no room: a block of null texts is none.
    while (count > 0 && texts[count - 1].isNull())
        --count;
    if (count == 0)
        return;
    bool wide = false;
    size_t characters = 0;
    for (int i = 0; i < count; ++i) {
        wide = wide || !isLatin1(texts[i]);
        characters += size_t(texts[i].size());
    }
    // Ends count characters, not bytes, and the last one equals the total, so 65,535 still fits
    // two bytes. "ab", null, "cde" get the ends 2, 2, 5 and take 8 + 6 + 5 = 19 bytes.
    const bool longEnds = characters > 0xffff;
    const size_t unit = wide ? sizeof(char16_t) : 1;
    const size_t endBytes = longEnds ? sizeof(quint32) : sizeof(quint16);
    void *memory = ::operator new(sizeof(Block) + size_t(count) * endBytes + characters * unit);
    m_block = new (memory) Block;
    m_block->ref.storeRelaxed(1);
    m_block->count = quint8(count);
    m_block->flags = quint8((wide ? Block::Wide : 0) | (longEnds ? Block::LongEnds : 0));
    m_block->nulls = 0;
    m_block->unused = 0;
    auto *shortEndsOut = reinterpret_cast<quint16 *>(m_block + 1);
    auto *longEndsOut = reinterpret_cast<quint32 *>(m_block + 1);
    // characters() works from count and flags, so both must be set by now.
    char *out = m_block->characters();
    quint32 end = 0;
    for (int i = 0; i < count; ++i) {
        const QString &text = texts[i];
        if (text.isNull())
            m_block->nulls |= quint8(1u << i);
        end += quint32(text.size());
        if (longEnds)
            longEndsOut[i] = end;
        else
            shortEndsOut[i] = quint16(end);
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
    // The new reference is taken before the old one is dropped; otherwise assigning a block to
    // itself could free it.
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
    // deref() answers false once the count reaches zero. The block was placed in raw memory, hence
    // the separate destructor call and delete.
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
    return CoreTextBlockInPlace::viewOf(block, which);
}

CoreTextBlock CoreTextBlock::with(int which, const QString &text, int count) const
{
    // The count grows to reach the replaced text: which 3 with count 0 gives four texts, and those
    // this block lacks are null.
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
    // An 8-aligned address leaves three low bits free: block 0x1000 and text 5 give 0x1005, and
    // masking with 7 takes them apart again.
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
    // The copy holds the new reference before the swap, and its destructor then drops the old one.
    CoreTextRef copy(other);
    std::swap(m_bits, copy.m_bits);
    return *this;
}

CoreTextRef &CoreTextRef::operator=(CoreTextRef &&other) noexcept
{
    // The old reference goes to other, which drops it when destroyed or assigned anew.
    std::swap(m_bits, other.m_bits);
    return *this;
}

CoreTextRef::~CoreTextRef()
{
    CoreTextBlock::release(reinterpret_cast<CoreTextBlock::Block *>(m_bits & ~quintptr(7)));
}

CoreTextView CoreTextRef::view() const
{
    return CoreTextBlockInPlace::view(*this);
}
