#pragma once

// The updater works in wide strings, the system in bytes. File names and
// file contents are UTF-8; a byte that is no part of valid UTF-8 becomes
// the character U+DC00 + byte and goes back to the same byte, so that any
// path the system hands over reaches it again unchanged.

#include <string>

class WideText
{
public:
    static std::wstring fromUtf8(const std::string &bytes);
    // The text up to the first byte that is no part of valid UTF-8.
    static std::wstring validUtf8Prefix(const std::string &bytes);
    static std::string toUtf8(const std::wstring &text);
    // Folds ASCII letters, as the system's name comparisons do.
    static std::wstring lowerAscii(std::wstring text);
    static bool equalsIgnoringCase(const std::wstring &a, const std::wstring &b);
    // "\" becomes "/".
    static std::string systemPath(const std::wstring &path);
};
