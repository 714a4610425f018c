#pragma once

// Command lines as the updater's platform passes them: one string that each
// program splits itself, by the platform's splitting rules.

#include <string>
#include <vector>

class CommandLine
{
public:
    // Splits by the platform's rules. With firstIsProgram the first element
    // is a program name: quoted up to the next quote, or up to the first
    // blank or control character, with no backslash handling. Every other
    // element is separated by blanks and tabs; quotes group, 2n backslashes
    // before a quote give n backslashes and a grouping quote, 2n+1 give n
    // backslashes and a literal quote, backslashes elsewhere stay as they
    // are, and two quotes inside a group give a literal quote and end it.
    static std::vector<std::wstring> split(const std::wstring &commandLine, bool firstIsProgram);
    // Quotes one argument so that split() gives it back unchanged; with
    // always, in quotes even when it needs none.
    static std::wstring quoted(const std::wstring &argument, bool always = false);
    // The parameters with the query of every web address cut out (a meeting
    // link's query can carry its password), for the log.
    static std::wstring withoutSecrets(const std::wstring &parameters);
};
