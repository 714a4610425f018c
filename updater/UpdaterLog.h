#pragma once

// The updater's one diagnostic log, "upkeeper.log" in the folder
// "lmrs_install_logs" of the running account's temporary folder. Each entry
// is a line feed, the local time stamp "YYYY-MM-DD hh:mm:ss :" and the
// message, with every line feed written as CR LF. The file is opened for
// each entry, never through a link, and appended to; a failure drops the
// entry silently, as nobody could be told about it.
//
// The format is printf-like over wide strings: "%s" takes a wide string,
// "%d", "%ld", "%i", "%u" and "%x" an integer, "%c" a character, "%%" a
// percent sign, with the flags "-" and "0", a width and a precision. The
// arguments are checked for their kind, so a mismatch prints the argument as
// it is rather than reading the wrong thing. A message is cut after 4095
// characters.

#include <cstdint>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

class UpdaterLog
{
public:
    static constexpr std::size_t maximumMessageLength = 4095;

    class Argument
    {
    public:
        Argument(const wchar_t *text) : m_isText(true), m_text(text ? text : L"(null)") {}
        Argument(const std::wstring &text) : m_isText(true), m_text(text) {}
        template <typename T, typename = std::enable_if_t<std::is_integral<T>::value>>
        Argument(T number) : m_number(static_cast<std::int64_t>(number))
        {
        }

        bool isText() const { return m_isText; }
        const std::wstring &text() const { return m_text; }
        std::int64_t number() const { return m_number; }

    private:
        bool m_isText = false;
        std::wstring m_text;
        std::int64_t m_number = 0;
    };

    static UpdaterLog &instance();

    // Builds the log path and creates the log folder owner-only. An existing
    // folder that is a link or another account's is refused: the path then
    // stays empty and every entry is dropped.
    void initialize();
    const std::wstring &logFilePath() const { return m_logFilePath; }

    template <typename... Arguments>
    void write(const wchar_t *format, const Arguments &...arguments)
    {
        writeFormatted(format, std::vector<Argument>{Argument(arguments)...});
    }

    // The formatting on its own.
    static std::wstring format(const wchar_t *format, const std::vector<Argument> &arguments);

private:
    UpdaterLog() = default;
    void writeFormatted(const wchar_t *format, const std::vector<Argument> &arguments);

    std::mutex m_mutex;
    std::wstring m_logFilePath;
};
