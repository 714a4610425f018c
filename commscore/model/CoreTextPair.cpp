#include "commscore/model/CoreTextPair.h"

#include <QAtomicInt>

#include <algorithm>
#include <cstring>
#include <new>

// The header and then the characters of both texts, the first's before the
// second's: bytes when every character is Latin-1, UTF-16 units otherwise.
// The flags sit in the top bits of the lengths, so that the header is 12
// bytes and two short texts fit a small allocation.
struct CoreTextPair::Block
{
    enum : quint32 { Wide = 1u << 31, Null = 1u << 30, LengthMask = Null - 1 };

    QAtomicInt ref;
    // The first text's length, Wide, and Null when it is a null text.
    quint32 first;
    // The second text's length, and Null when it is a null text.
    quint32 second;

    int length(int which) const { return int((which == 0 ? first : second) & LengthMask); }
    bool isNull(int which) const { return (which == 0 ? first : second) & Null; }
    bool isWide() const { return first & Wide; }
    char *characters() { return reinterpret_cast<char *>(this + 1); }
    const char *characters() const { return reinterpret_cast<const char *>(this + 1); }
};

namespace {

bool isLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

} // namespace

CoreTextPair::CoreTextPair(const QString &first, const QString &second)
{
    static_assert(sizeof(Block) == 12, "the header of a pair stays small");
    if (first.isNull() && second.isNull())
        return;
    const bool wide = !isLatin1(first) || !isLatin1(second);
    const size_t unit = wide ? sizeof(char16_t) : 1;
    const size_t characters = size_t(first.size()) + size_t(second.size());
    void *memory = ::operator new(sizeof(Block) + characters * unit);
    m_block = new (memory) Block;
    m_block->ref.storeRelaxed(1);
    m_block->first = quint32(first.size()) | (wide ? Block::Wide : 0u) | (first.isNull() ? Block::Null : 0u);
    m_block->second = quint32(second.size()) | (second.isNull() ? Block::Null : 0u);
    char *out = m_block->characters();
    for (const QString *text : {&first, &second}) {
        if (wide) {
            std::memcpy(out, text->utf16(), size_t(text->size()) * unit);
            out += size_t(text->size()) * unit;
        } else {
            for (const QChar c : *text)
                *out++ = char(uchar(c.unicode()));
        }
    }
}

CoreTextPair::CoreTextPair(const CoreTextPair &other) noexcept
    : m_block(other.m_block)
{
    if (m_block)
        m_block->ref.ref();
}

CoreTextPair::CoreTextPair(CoreTextPair &&other) noexcept
    : m_block(other.m_block)
{
    other.m_block = nullptr;
}

CoreTextPair &CoreTextPair::operator=(const CoreTextPair &other) noexcept
{
    if (other.m_block)
        other.m_block->ref.ref();
    release();
    m_block = other.m_block;
    return *this;
}

CoreTextPair &CoreTextPair::operator=(CoreTextPair &&other) noexcept
{
    if (this != &other) {
        release();
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

CoreTextPair::~CoreTextPair()
{
    release();
}

void CoreTextPair::release()
{
    if (m_block && !m_block->ref.deref()) {
        m_block->~Block();
        ::operator delete(m_block);
    }
    m_block = nullptr;
}

int CoreTextPair::length(int which) const
{
    return m_block ? m_block->length(which) : 0;
}

QString CoreTextPair::text(int which) const
{
    if (!m_block || m_block->isNull(which))
        return QString();
    const int skipped = which == 0 ? 0 : m_block->length(0);
    const int size = m_block->length(which);
    if (m_block->isWide()) {
        const char *start = m_block->characters() + size_t(skipped) * sizeof(char16_t);
        QString text(size, Qt::Uninitialized);
        std::memcpy(text.data(), start, size_t(size) * sizeof(char16_t));
        return text;
    }
    // An empty text that is not null stays so.
    if (size == 0)
        return QLatin1String("");
    return QString::fromLatin1(m_block->characters() + skipped, size);
}
