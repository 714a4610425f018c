#pragma once

// A block's texts read without a call, for the few places that read them for
// every person of a large directory as it is filed at sign-in (the
// directory's, the item rows' and the avatar book's indexes). Everywhere
// else CoreTextBlock::view and CoreTextRef::view give the same views; this
// header keeps the block's layout out of the many files that include theirs.

#include "commscore/model/CoreTextBlock.h"

#include <QAtomicInt>

// The header, where each text ends, and then the characters of the texts in
// their order: bytes when every character is Latin-1, UTF-16 units
// otherwise. The ends take two bytes each while the texts hold fewer than
// 65,536 characters together, four otherwise, so that the header of four
// short texts is 16 bytes; a text is read without adding up the lengths
// before it.
struct alignas(8) CoreTextBlock::Block
{
    enum : quint8 { Wide = 1, LongEnds = 2 };

    QAtomicInt ref;
    quint8 count;
    quint8 flags;
    // One bit per null text.
    quint8 nulls;
    quint8 unused;

    bool isWide() const { return flags & Wide; }
    size_t endBytes() const { return flags & LongEnds ? sizeof(quint32) : sizeof(quint16); }
    const quint16 *shortEnds() const { return reinterpret_cast<const quint16 *>(this + 1); }
    const quint32 *longEnds() const { return reinterpret_cast<const quint32 *>(this + 1); }
    // Where the text ends, in characters from the first text's start.
    quint32 end(int which) const { return flags & LongEnds ? longEnds()[which] : shortEnds()[which]; }
    const char *characters() const { return reinterpret_cast<const char *>(this + 1) + count * endBytes(); }
    char *characters() { return reinterpret_cast<char *>(this + 1) + count * endBytes(); }
};

class CoreTextBlockInPlace
{
public:
    static CoreTextView view(const CoreTextBlock &texts, int which) { return viewOf(texts.m_block, which); }
    static int length(const CoreTextBlock &texts, int which) { return viewOf(texts.m_block, which).size(); }
    static CoreTextView view(const CoreTextRef &text)
    {
        return viewOf(reinterpret_cast<const CoreTextBlock::Block *>(text.m_bits & ~quintptr(7)),
                      int(text.m_bits & 7));
    }

    static CoreTextView viewOf(const CoreTextBlock::Block *block, int which)
    {
        if (!block || uint(which) >= block->count || (block->nulls & (1u << which)))
            return CoreTextView();
        const quint32 start = which == 0 ? 0 : block->end(which - 1);
        const bool wide = block->isWide();
        return CoreTextView(block->characters() + size_t(start) * (wide ? sizeof(char16_t) : 1),
                            int(block->end(which) - start), wide, false);
    }
};
