#include "commscore/directory/ProviderFileOutline.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__GNUC__)
#define LUMERIS_OUTLINE_BLOCKS 1
#include <immintrin.h>
#endif

namespace {
// Names of their own: unity builds put this file beside others.
namespace outlinescan {

// Far below QJsonDocument's own limit, so a file this pass accepts never
// meets it there.
constexpr int MaximumDepth = 512;
// A longer number, or an exponent of three digits, might not fit a double.
constexpr int MaximumNumberLength = 64;

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes a string holds as they are: not the quote, the backslash, a
// control character or a byte of a UTF-8 sequence.
struct PlainBytes
{
    bool plain[256] = {};
    constexpr PlainBytes()
    {
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainBytes plainBytes;

// Where a skimmed value stands after each byte.
struct SkimState
{
    long long open = 0;
    bool inString = false;
    // After a backslash inside a string, the next byte is taken as is.
    bool escaped = false;

    // True when the byte closes the value.
    bool step(char c)
    {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            return false;
        }
        if (c == '"') {
            inString = true;
        } else if ((c | 0x20) == '{') {
            // '[' and '{', ']' and '}' differ only in that bit.
            ++open;
        } else if ((c | 0x20) == '}') {
            return --open == 0;
        }
        return false;
    }
};

// Brackets are few in a block: counting them one by one is cheaper than a
// population count without the processor's instruction.
int bitCount(std::uint64_t bits)
{
    int count = 0;
    for (; bits; bits &= bits - 1)
        ++count;
    return count;
}

#if defined(LUMERIS_OUTLINE_BLOCKS)
// One bit a byte for 64 bytes: quotes, backslashes, opening and closing
// brackets ('[' and '{', ']' and '}' differ only in the case bit).
struct BlockMasks
{
    std::uint64_t quotes = 0;
    std::uint64_t backslashes = 0;
    std::uint64_t opens = 0;
    std::uint64_t closes = 0;
};

inline __attribute__((always_inline)) std::uint64_t bitsOf(__m128i matches)
{
    return unsigned(_mm_movemask_epi8(matches));
}

inline __attribute__((always_inline)) void addMasks(BlockMasks &masks, const char *p, int shift)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    masks.quotes |= bitsOf(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))) << shift;
    masks.backslashes |= bitsOf(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))) << shift;
    masks.opens |= bitsOf(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{'))) << shift;
    masks.closes |= bitsOf(_mm_cmpeq_epi8(folded, _mm_set1_epi8('}'))) << shift;
}

__attribute__((target("avx2"), always_inline)) inline std::uint64_t wideBitsOf(__m256i matches)
{
    return unsigned(_mm256_movemask_epi8(matches));
}

__attribute__((target("avx2"), always_inline)) inline void addWideMasks(BlockMasks &masks, const char *p,
                                                                        int shift)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i folded = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
    masks.quotes |= wideBitsOf(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('"'))) << shift;
    masks.backslashes |= wideBitsOf(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\\'))) << shift;
    masks.opens |= wideBitsOf(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('{'))) << shift;
    masks.closes |= wideBitsOf(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('}'))) << shift;
}

// One block of 64 bytes at p: the offset after the bracket that closes the
// value, or -1. Which bytes stand inside a string follows from the quotes
// alone while no backslash is near, and the brackets outside strings are
// only counted unless the value may end among them.
inline __attribute__((always_inline)) int skimBlock(const char *p, const BlockMasks &masks, SkimState &state)
{
    if (masks.backslashes || state.escaped) {
        for (int i = 0; i < 64; ++i) {
            if (state.step(p[i]))
                return i + 1;
        }
        return -1;
    }
    // Each bit: the byte stands after an odd number of quotes of this
    // block, flipped when the block begins inside a string.
    std::uint64_t inside = masks.quotes;
    inside ^= inside << 1;
    inside ^= inside << 2;
    inside ^= inside << 4;
    inside ^= inside << 8;
    inside ^= inside << 16;
    inside ^= inside << 32;
    if (state.inString)
        inside = ~inside;
    const std::uint64_t opens = masks.opens & ~inside;
    const std::uint64_t closes = masks.closes & ~inside;
    const int closeCount = bitCount(closes);
    if (state.open > closeCount) {
        state.open += bitCount(opens) - closeCount;
    } else {
        for (std::uint64_t brackets = opens | closes; brackets; brackets &= brackets - 1) {
            const int i = __builtin_ctzll(brackets);
            if (opens & (std::uint64_t(1) << i)) {
                ++state.open;
            } else if (--state.open == 0) {
                return i + 1;
            }
        }
    }
    state.inString = (inside >> 63) != 0;
    return -1;
}

// Skims whole blocks from p on: the end of the value, or null with p at the
// first byte left (fewer than 64 remain).
const char *skimBlocks(const char *&p, const char *end, SkimState &state)
{
    for (; end - p >= 64; p += 64) {
        BlockMasks masks;
        addMasks(masks, p, 0);
        addMasks(masks, p + 16, 16);
        addMasks(masks, p + 32, 32);
        addMasks(masks, p + 48, 48);
        const int at = skimBlock(p, masks, state);
        if (at >= 0)
            return p + at;
    }
    return nullptr;
}

// The same with 32 bytes a step, where the processor has them.
__attribute__((target("avx2"))) const char *skimWideBlocks(const char *&p, const char *end, SkimState &state)
{
    for (; end - p >= 64; p += 64) {
        BlockMasks masks;
        addWideMasks(masks, p, 0);
        addWideMasks(masks, p + 32, 32);
        const int at = skimBlock(p, masks, state);
        if (at >= 0)
            return p + at;
    }
    return nullptr;
}

bool hasWideBlocks()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Walks the text, whose byte after the end is zero: the zero stops every
// token, so no step needs to look at the end.
class Scanner
{
public:
    explicit Scanner(const QByteArray &text, const QVector<QByteArray> *skimmed = nullptr)
        : m_begin(text.constData())
        , m_p(text.constData())
        , m_end(text.constData() + text.size())
        , m_skimmed(skimmed)
    {
    }

    int offset() const { return int(m_p - m_begin); }
    bool atEnd() const { return m_p == m_end; }
    char peek() const { return *m_p; }

    void skipSpace()
    {
        while (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')
            ++m_p;
    }

    bool take(char c)
    {
        if (*m_p != c)
            return false;
        ++m_p;
        return true;
    }

    // At the opening quote; ends after the closing one.
    bool string()
    {
        ++m_p;
        for (;;) {
            while (plainBytes.plain[static_cast<unsigned char>(*m_p)])
                ++m_p;
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c == '\\') {
                if (!escape())
                    return false;
            } else if (c < 0x20) {
                // A control character, or the end of the text.
                return false;
            } else if (c < 0x80) {
                ++m_p;
            } else if (!utf8Sequence()) {
                return false;
            }
        }
    }

    bool value(int depth)
    {
        switch (*m_p) {
        case '{':
            return object(depth + 1, nullptr);
        case '[':
            return array(depth + 1);
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    // At '{'; collects the members when asked.
    bool object(int depth, QVector<ProviderFileOutline::Member> *members)
    {
        if (depth > MaximumDepth)
            return false;
        ++m_p;
        skipSpace();
        if (take('}'))
            return true;
        for (;;) {
            if (*m_p != '"')
                return false;
            ProviderFileOutline::Member member;
            member.begin = offset();
            member.keyBegin = offset() + 1;
            if (!string())
                return false;
            member.keyEnd = offset() - 1;
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            if (!(members && isSkimmed(member) ? skim(depth) : value(depth)))
                return false;
            member.end = offset();
            if (members)
                members->append(member);
            skipSpace();
            if (take(','))
                skipSpace();
            else
                return take('}');
        }
    }

    // At '['; when elements is given, each element that is an object leaves
    // its members there.
    bool array(int depth, QVector<ProviderFileOutline::Element> *elements = nullptr)
    {
        if (depth > MaximumDepth)
            return false;
        ++m_p;
        skipSpace();
        if (take(']'))
            return true;
        for (;;) {
            if (elements) {
                ProviderFileOutline::Element element;
                element.isObject = *m_p == '{';
                if (!(element.isObject ? object(depth + 1, &element.members) : value(depth)))
                    return false;
                elements->append(element);
            } else if (!value(depth)) {
                return false;
            }
            skipSpace();
            if (take(','))
                skipSpace();
            else
                return take(']');
        }
    }

private:
    bool isSkimmed(const ProviderFileOutline::Member &member) const
    {
        if (!m_skimmed)
            return false;
        const QByteArray key = QByteArray::fromRawData(m_begin + member.keyBegin, member.keyEnd - member.keyBegin);
        return m_skimmed->contains(key);
    }

    // Passes over a value without checking it: a list or an object ends at
    // the bracket that closes it, counted outside strings. Other values are
    // short and checked as usual.
    bool skim(int depth)
    {
        if (*m_p != '[' && *m_p != '{')
            return value(depth);
        const char *p = m_p;
        SkimState state;
#if defined(LUMERIS_OUTLINE_BLOCKS)
        if (const char *after = hasWideBlocks() ? skimWideBlocks(p, m_end, state) : skimBlocks(p, m_end, state)) {
            m_p = after;
            return true;
        }
#endif
        for (; p < m_end; ++p) {
            if (state.step(*p)) {
                m_p = p + 1;
                return true;
            }
        }
        return false;
    }

    bool word(const char *text)
    {
        const std::size_t length = std::strlen(text);
        if (std::size_t(m_end - m_p) < length || std::memcmp(m_p, text, length) != 0)
            return false;
        m_p += length;
        return true;
    }

    bool number()
    {
        const char *start = m_p;
        take('-');
        if (take('0')) {
            // No leading zeros.
        } else if (*m_p >= '1' && *m_p <= '9') {
            while (isDigit(*m_p))
                ++m_p;
        } else {
            return false;
        }
        if (take('.')) {
            if (!isDigit(*m_p))
                return false;
            while (isDigit(*m_p))
                ++m_p;
        }
        if (*m_p == 'e' || *m_p == 'E') {
            ++m_p;
            if (!take('+'))
                take('-');
            const char *digits = m_p;
            while (isDigit(*m_p))
                ++m_p;
            if (m_p == digits || m_p - digits > 2)
                return false;
        }
        return m_p - start <= MaximumNumberLength;
    }

    // At the backslash.
    bool escape()
    {
        ++m_p;
        switch (*m_p) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++m_p;
            return true;
        case 'u': {
            ++m_p;
            int code = 0;
            for (int i = 0; i < 4; ++i, ++m_p) {
                if (!isHex(*m_p))
                    return false;
                code = code * 16 + hexValue(*m_p);
            }
            // Surrogates, paired or not, are left to the full parser.
            return code < 0xD800 || code > 0xDFFF;
        }
        default:
            return false;
        }
    }

    // A well-formed UTF-8 sequence of a character that is neither a
    // surrogate nor a noncharacter; anything else is left to the full parser.
    bool utf8Sequence()
    {
        const unsigned char lead = static_cast<unsigned char>(*m_p);
        int length = 0;
        unsigned int code = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            const unsigned char c = static_cast<unsigned char>(m_p[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        if ((code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE)
            return false;
        m_p += length;
        return true;
    }

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    const QVector<QByteArray> *m_skimmed;
};

} // namespace outlinescan
} // namespace

using outlinescan::Scanner;

bool ProviderFileOutline::read(const QByteArray &text)
{
    return readWith(text, nullptr);
}

bool ProviderFileOutline::read(const QByteArray &text, const QVector<QByteArray> &skimmed)
{
    return readWith(text, &skimmed);
}

bool ProviderFileOutline::readWith(const QByteArray &text, const QVector<QByteArray> *skimmed)
{
    m_members.clear();
    m_hasAccounts = false;
    m_accounts.clear();
    Scanner scanner(text, skimmed);
    scanner.skipSpace();
    if (scanner.peek() != '{')
        return false;
    scanner.take('{');
    scanner.skipSpace();
    if (!scanner.take('}')) {
        for (;;) {
            if (scanner.peek() != '"')
                return false;
            Member member;
            member.begin = scanner.offset();
            member.keyBegin = member.begin + 1;
            if (!scanner.string())
                return false;
            member.keyEnd = scanner.offset() - 1;
            scanner.skipSpace();
            if (!scanner.take(':'))
                return false;
            scanner.skipSpace();
            const QByteArray name = key(text, member);
            // A key with an escape might spell "accounts" in another way.
            if (name.contains('\\'))
                return false;
            if (name == "accounts") {
                // A second list, or one that is no list, is the full
                // parser's to judge.
                if (m_hasAccounts || scanner.peek() != '[' || !scanner.array(2, &m_accounts))
                    return false;
                m_hasAccounts = true;
            } else {
                if (!scanner.value(1))
                    return false;
                member.end = scanner.offset();
                m_members.append(member);
            }
            scanner.skipSpace();
            if (scanner.take(','))
                scanner.skipSpace();
            else if (scanner.take('}'))
                break;
            else
                return false;
        }
    }
    scanner.skipSpace();
    return scanner.atEnd();
}

QByteArray ProviderFileOutline::key(const QByteArray &text, const Member &member)
{
    return QByteArray::fromRawData(text.constData() + member.keyBegin, member.keyEnd - member.keyBegin);
}

QByteArray ProviderFileOutline::objectOf(const QByteArray &text, const QVector<Member> &members)
{
    int size = 2;
    for (const Member &member : members)
        size += member.end - member.begin + 1;
    QByteArray object;
    object.reserve(size);
    object.append('{');
    for (int i = 0; i < members.size(); ++i) {
        if (i > 0)
            object.append(',');
        object.append(text.constData() + members.at(i).begin, members.at(i).end - members.at(i).begin);
    }
    object.append('}');
    return object;
}

namespace {
namespace outlinecondense {

// Deeper nesting than the outline follows is the whole file's to judge.
constexpr int MaximumLevels = 2 * outlinescan::MaximumDepth;
// Keys no longer than this are compared; longer ones match no name.
constexpr int MaximumKeyLength = 64;

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace outlinecondense
} // namespace

ProviderFileCondenser::ProviderFileCondenser(const QVector<QByteArray> &skimmed)
    : m_skimmed(skimmed)
{
}

bool ProviderFileCondenser::atSkimmedMember() const
{
    return m_levels.size() == 3 && m_levels.at(0).isObject && m_levels.at(1).isAccounts && m_levels.at(2).isObject
           && m_skimmed.contains(m_levels.at(2).key);
}

void ProviderFileCondenser::keep(const char *data, std::size_t size)
{
    if (size > 0)
        m_text.append(data, int(size));
}

bool ProviderFileCondenser::step(char c)
{
    using namespace outlinecondense;
    if (m_inString) {
        if (m_escaped)
            m_escaped = false;
        else if (c == '\\')
            m_escaped = true;
        else if (c == '"')
            m_inString = false;
        if (m_stringIsKey) {
            Level &level = m_levels.last();
            if (!m_inString)
                level.expectsKey = false;
            else if (level.key.size() < MaximumKeyLength)
                level.key.append(c);
            else if (level.key.size() == MaximumKeyLength)
                level.key.append('\0');
        }
        return false;
    }
    if (m_valueNext) {
        if (isSpace(c))
            return false;
        m_valueNext = false;
        // A list or an object is passed over; anything else is kept and
        // checked, as the outline does.
        if (c == '[' || c == '{')
            return true;
    }
    switch (c) {
    case '"':
        m_inString = true;
        m_escaped = false;
        m_stringIsKey = !m_levels.isEmpty() && m_levels.last().isObject && m_levels.last().expectsKey;
        if (m_stringIsKey)
            m_levels.last().key.clear();
        break;
    case '{':
    case '[': {
        if (m_levels.size() >= MaximumLevels) {
            m_failed = true;
            break;
        }
        Level level;
        level.isObject = c == '{';
        level.expectsKey = level.isObject;
        level.isAccounts = c == '[' && m_levels.size() == 1 && m_levels.at(0).isObject
                           && m_levels.at(0).key == "accounts";
        m_levels.append(level);
        break;
    }
    case '}':
    case ']':
        // A bracket that closes nothing is kept for the outline to refuse.
        if (!m_levels.isEmpty())
            m_levels.removeLast();
        break;
    case ',':
        if (!m_levels.isEmpty() && m_levels.last().isObject)
            m_levels.last().expectsKey = true;
        break;
    case ':':
        m_valueNext = atSkimmedMember();
        break;
    default:
        break;
    }
    return false;
}

bool ProviderFileCondenser::add(const char *data, std::size_t size)
{
    using namespace outlinescan;
    if (m_failed)
        return false;
    const char *p = data;
    const char *const end = data + size;
    // The start of the bytes kept since the last value passed over.
    const char *kept = p;
    while (p < end) {
        if (m_skimming) {
            SkimState state;
            state.open = m_open;
            state.inString = m_skimInString;
            state.escaped = m_skimEscaped;
            const char *after = nullptr;
#if defined(LUMERIS_OUTLINE_BLOCKS)
            after = hasWideBlocks() ? skimWideBlocks(p, end, state) : skimBlocks(p, end, state);
#endif
            for (; !after && p < end; ++p) {
                if (state.step(*p))
                    after = p + 1;
            }
            m_open = state.open;
            m_skimInString = state.inString;
            m_skimEscaped = state.escaped;
            if (!after) {
                // The value goes on in the next piece.
                kept = end;
                break;
            }
            m_skimming = false;
            m_text.append("[]", 2);
            p = after;
            kept = p;
            continue;
        }
        if (step(*p)) {
            keep(kept, std::size_t(p - kept));
            // The opening bracket is passed over with the rest of the value.
            m_skimming = true;
            m_open = 1;
            m_skimInString = false;
            m_skimEscaped = false;
            ++p;
            kept = p;
            continue;
        }
        if (m_failed)
            return false;
        ++p;
    }
    keep(kept, std::size_t(end - kept));
    return true;
}

bool ProviderFileCondenser::finish(QByteArray *text)
{
    if (m_failed || m_skimming)
        return false;
    *text = m_text;
    return true;
}
