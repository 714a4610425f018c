#pragma once

// The private-profile (INI) rules over a file's text: "[section]" lines and
// "key=value" lines, names compared without regard to case, blanks around
// names and values ignored, a value in matching quotes read without them.

#include <string>

class IniText
{
public:
    // False when the section or the key is not there.
    static bool find(const std::wstring &content, const std::wstring &section, const std::wstring &key,
                     std::wstring &value);
    // The content with the key set: its line replaced, or added at the end of
    // its section, or a new section added at the end. Every other line stays
    // as it was, with the content's own line ends.
    static std::wstring withValue(const std::wstring &content, const std::wstring &section,
                                  const std::wstring &key, const std::wstring &value);
};
