#include "updater/IniText.h"

#include "updater/WideText.h"

#include <vector>

namespace {

struct Line
{
    size_t start = 0; // where the line begins in the content
    size_t end = 0;   // where its text ends (before the line end)
    size_t next = 0;  // where the next line begins
};

std::vector<Line> linesOf(const std::wstring &content)
{
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        Line line;
        line.start = start;
        size_t feed = content.find(L'\n', start);
        line.next = feed == std::wstring::npos ? content.size() : feed + 1;
        size_t end = feed == std::wstring::npos ? content.size() : feed;
        if (end > start && content[end - 1] == L'\r')
            --end;
        line.end = end;
        lines.push_back(line);
        start = line.next;
    }
    return lines;
}

std::wstring trimmed(const std::wstring &text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return std::wstring();
    const size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// The section's name when the line opens one.
bool sectionName(const std::wstring &text, std::wstring &name)
{
    const std::wstring line = trimmed(text);
    if (line.empty() || line[0] != L'[')
        return false;
    const size_t close = line.find(L']');
    name = trimmed(line.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1));
    return true;
}

bool keyLine(const std::wstring &text, std::wstring &key, std::wstring &value)
{
    const size_t equals = text.find(L'=');
    if (equals == std::wstring::npos)
        return false;
    key = trimmed(text.substr(0, equals));
    value = trimmed(text.substr(equals + 1));
    return true;
}

std::wstring unquoted(const std::wstring &value)
{
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Ends the text's last line, when it has text and no line feed. A lone
// carriage return there is read as the line's end, not as part of its value,
// so it only gets its line feed: another line end after it would make it part
// of the value.
void endLine(std::wstring &text, const std::wstring &lineEnd)
{
    if (text.empty() || text.back() == L'\n')
        return;
    text += text.back() == L'\r' ? std::wstring(L"\n") : lineEnd;
}

} // namespace

bool IniText::find(const std::wstring &content, const std::wstring &section, const std::wstring &key,
                   std::wstring &value)
{
    bool inSection = false;
    for (const Line &line : linesOf(content)) {
        const std::wstring text = content.substr(line.start, line.end - line.start);
        std::wstring name;
        if (sectionName(text, name)) {
            inSection = WideText::equalsIgnoringCase(name, trimmed(section));
            continue;
        }
        std::wstring lineKey;
        std::wstring lineValue;
        if (inSection && keyLine(text, lineKey, lineValue) && WideText::equalsIgnoringCase(lineKey, trimmed(key))) {
            value = unquoted(lineValue);
            return true;
        }
    }
    return false;
}

std::wstring IniText::withValue(const std::wstring &content, const std::wstring &section,
                                const std::wstring &key, const std::wstring &value)
{
    const std::wstring lineEnd = content.find(L"\r\n") != std::wstring::npos || content.find(L'\n') == std::wstring::npos
        ? std::wstring(L"\r\n")
        : std::wstring(L"\n");
    const std::wstring entry = trimmed(key) + L"=" + value;

    const std::vector<Line> lines = linesOf(content);
    bool inSection = false;
    bool sectionFound = false;
    size_t insertAt = 0; // after the section's last non-empty line
    for (const Line &line : lines) {
        const std::wstring text = content.substr(line.start, line.end - line.start);
        std::wstring name;
        if (sectionName(text, name)) {
            if (inSection)
                break;
            inSection = WideText::equalsIgnoringCase(name, trimmed(section));
            if (inSection) {
                sectionFound = true;
                insertAt = line.next;
            }
            continue;
        }
        if (!inSection)
            continue;
        std::wstring lineKey;
        std::wstring lineValue;
        if (keyLine(text, lineKey, lineValue) && WideText::equalsIgnoringCase(lineKey, trimmed(key)))
            return content.substr(0, line.start) + entry + content.substr(line.end);
        if (!trimmed(text).empty())
            insertAt = line.next;
    }

    if (sectionFound) {
        std::wstring before = content.substr(0, insertAt);
        // The section's last line may have had no line end.
        endLine(before, lineEnd);
        return before + entry + lineEnd + content.substr(insertAt);
    }
    std::wstring out = content;
    endLine(out, lineEnd);
    return out + L"[" + trimmed(section) + L"]" + lineEnd + entry + lineEnd;
}
