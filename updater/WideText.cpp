/*
 * Converts between UTF-8 bytes and wide strings, and compares names and turns paths into the
 * system's form on top of that. Decoding is strict, and each refused byte travels as one code in
 * the low-surrogate range, which valid UTF-8 cannot produce. toUtf8() relies on that to turn such
 * codes back into their bytes, and validUtf8Prefix() to find where valid text ends.
 */
#include "updater/WideText.h"

#include <cstdint>

namespace {

constexpr wchar_t escapeBase = 0xDC00;

void appendEscaped(std::wstring &out, unsigned char byte)
{
    out.push_back(static_cast<wchar_t>(escapeBase + byte));
}

} // namespace

std::wstring WideText::fromUtf8(const std::string &bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        // The smallest code that needs this length; it refuses overlong forms. C0 AF would give
        // 0x2F, which is below 0x80.
        std::uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        }
        // Length stays 0 for a stray continuation byte or a lead from F8 up. The size test keeps
        // the loop from reading past the end.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= size;
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            // Only the lead is escaped and decoding resumes at the very next byte. A text cut off
            // after E2 82 gives U+DCE2 U+DC82.
            appendEscaped(out, lead);
            ++i;
            continue;
        }
        // One element takes the whole code point, up to 0x10FFFF, so this needs a 32-bit wchar_t
        // as on Linux.
        out.push_back(static_cast<wchar_t>(code));
        i += static_cast<size_t>(length);
    }
    return out;
}

std::wstring WideText::validUtf8Prefix(const std::string &bytes)
{
    std::wstring text = fromUtf8(bytes);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= escapeBase + 0x80 && text[i] <= escapeBase + 0xFF) {
            text.resize(i);
            break;
        }
    }
    return text;
}

std::string WideText::toUtf8(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        const std::uint32_t code = static_cast<std::uint32_t>(c);
        // Must come before the surrogate test below, which would turn the escaped bytes into
        // question marks.
        if (code >= escapeBase + 0x80 && code <= escapeBase + 0xFF) {
            out.push_back(static_cast<char>(code - escapeBase));
        } else if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // U+00E9 gives C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            // A lone surrogate has no UTF-8 form.
            if (code >= 0xD800 && code <= 0xDFFF) {
                out.push_back('?');
                continue;
            }
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code <= 0x10FFFF) {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

std::wstring WideText::lowerAscii(std::wstring text)
{
    for (wchar_t &c : text) {
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return text;
}

bool WideText::equalsIgnoringCase(const std::wstring &a, const std::wstring &b)
{
    // Folding keeps the length, so texts of different sizes cannot match and need no copies.
    return a.size() == b.size() && lowerAscii(a) == lowerAscii(b);
}

std::string WideText::systemPath(const std::wstring &path)
{
    std::string out = toUtf8(path);
    // Working on single bytes is enough: in UTF-8 each byte of a multi-byte character is 0x80 or
    // above, so none can look like a backslash.
    for (char &c : out) {
        if (c == '\\')
            c = '/';
    }
    return out;
}
