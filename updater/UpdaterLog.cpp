/*
 * Formats printf-like messages and appends them, stamped with the local time, to one log file.
 * initialize decides the path; until it has succeeded the path is empty and entries are dropped.
 * Formatting works on the arguments alone and needs no lock, while the path and the write to the
 * file are guarded by the mutex.
 */
#include "updater/UpdaterLog.h"

#include "updater/Platform.h"
#include "updater/SystemHelpers.h"
#include "updater/WideText.h"

namespace {

// Text is never cut to the width. Left alignment fills with spaces even if zeros were asked for,
// and zeros go in after a minus sign: "-5" in width 4 becomes "-005".
std::wstring padded(std::wstring text, std::size_t width, bool leftAlign, wchar_t fill)
{
    if (text.size() >= width)
        return text;
    const std::size_t missing = width - text.size();
    if (leftAlign)
        return text + std::wstring(missing, L' ');
    if (fill == L'0' && !text.empty() && text[0] == L'-')
        return L"-" + std::wstring(missing, L'0') + text.substr(1);
    return std::wstring(missing, fill) + text;
}

std::wstring digits(std::uint64_t value, unsigned base)
{
    const wchar_t *symbols = L"0123456789abcdef";
    std::wstring out;
    // The test comes after the first round so that 0 gives "0" and not an empty string.
    do {
        out.insert(out.begin(), symbols[value % base]);
        value /= base;
    } while (value);
    return out;
}

std::wstring formatTimeStamp(const LocalTime &time)
{
    return UpdaterLog::format(L"\n%.4d-%.2d-%.2d %.2d:%.2d:%.2d :",
                              {time.year, time.month, time.day, time.hour, time.minute, time.second});
}

} // namespace

UpdaterLog &UpdaterLog::instance()
{
    static UpdaterLog log;
    return log;
}

void UpdaterLog::initialize()
{
    {
        // The old path goes first, so a failure below leaves the log off. The lock is released
        // before the folder calls and taken again only to store the new path.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_logFilePath.clear();
    }
    const std::wstring temp = getTempFolder();
    if (temp.empty())
        return;
    const std::wstring folder = temp + L"lmrs_install_logs";
    if (!Platform::current().createPrivateDirectory(folder))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logFilePath = folder + L"/upkeeper.log";
}

std::wstring UpdaterLog::format(const wchar_t *format, const std::vector<Argument> &arguments)
{
    std::wstring out;
    std::size_t next = 0;
    for (const wchar_t *p = format; p && *p; ++p) {
        if (*p != L'%') {
            out.push_back(*p);
            continue;
        }
        const wchar_t *start = p++;
        bool leftAlign = false;
        wchar_t fill = L' ';
        // Zeros before the width are flags: "%08x" gives fill "0" and width 8.
        for (; *p == L'-' || *p == L'0'; ++p) {
            if (*p == L'-')
                leftAlign = true;
            else
                fill = L'0';
        }
        std::size_t width = 0;
        for (; *p >= L'0' && *p <= L'9'; ++p)
            width = width * 10 + static_cast<std::size_t>(*p - L'0');
        bool hasPrecision = false;
        std::size_t precision = 0;
        if (*p == L'.') {
            hasPrecision = true;
            for (++p; *p >= L'0' && *p <= L'9'; ++p)
                precision = precision * 10 + static_cast<std::size_t>(*p - L'0');
        }
        while (*p == L'l' || *p == L'h')
            ++p;
        const wchar_t conversion = *p;
        if (conversion == L'%') {
            out.push_back(L'%');
            continue;
        }
        // An unknown conversion, or one with no argument left, uses up no argument, so later
        // conversions still get their own.
        if (!conversion || std::wstring(L"sdiuxc").find(conversion) == std::wstring::npos
            || next >= arguments.size()) {
            // Not ours to read: written as it stands.
            out.append(start, static_cast<std::size_t>((conversion ? p + 1 : p) - start));
            // The format ended inside a conversion. Going on would let the loop step past the
            // terminating zero.
            if (!conversion)
                break;
            continue;
        }
        const Argument &argument = arguments[next++];
        std::wstring text;
        if (argument.isText()) {
            text = argument.text();
            if (conversion == L's' && hasPrecision && text.size() > precision)
                text.resize(precision);
        } else if (conversion == L'c') {
            text.assign(1, static_cast<wchar_t>(argument.number()));
        } else {
            // The design's integers are 32 bits wide.
            const std::int32_t value = static_cast<std::int32_t>(argument.number());
            // "%u" and "%x" reread the same 32 bits without a sign, so -1 prints as 4294967295 or
            // ffffffff. The signed branch, which also serves "%s" with a number, widens to 64 bits
            // before negating, because the lowest 32-bit value has no positive counterpart.
            if (conversion == L'u')
                text = digits(static_cast<std::uint32_t>(value), 10);
            else if (conversion == L'x')
                text = digits(static_cast<std::uint32_t>(value), 16);
            else
                text = digits(static_cast<std::uint64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value), 10);
            // The precision counts digits only, so the sign is added after it: "%.2d" turns 5 into
            // "05" and -5 into "-05".
            if (hasPrecision && text.size() < precision)
                text.insert(0, precision - text.size(), L'0');
            if (value < 0 && conversion != L'u' && conversion != L'x')
                text.insert(text.begin(), L'-');
        }
        // A precision cancels the zero flag: "%08.3d" with 5 gives five spaces and "005".
        out += padded(text, width, leftAlign, hasPrecision ? L' ' : fill);
    }
    return out;
}

void UpdaterLog::writeFormatted(const wchar_t *format, const std::vector<Argument> &arguments)
{
    std::wstring message = UpdaterLog::format(format, arguments);
    if (message.size() > maximumMessageLength)
        message.resize(maximumMessageLength);

    // One writer at a time in this process: the entry goes out in one write.
    std::lock_guard<std::mutex> lock(m_mutex);
    // The mutex is held until the entry is written and is not recursive, so nothing called from
    // here on may write to the log itself.
    if (m_logFilePath.empty())
        return;
    Platform &platform = Platform::current();
    const std::wstring entry = formatTimeStamp(platform.localTime()) + message;
    std::wstring text;
    text.reserve(entry.size() + 8);
    for (wchar_t c : entry) {
        if (c == L'\n')
            text.push_back(L'\r');
        text.push_back(c);
    }
    platform.appendToFile(m_logFilePath, WideText::toUtf8(text));
}
