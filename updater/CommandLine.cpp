/*
 * Takes a command line apart and puts single arguments into a form that survives this. split walks
 * the string once with one index and collects an argument at a time; quoted is its inverse for one
 * argument, so the backslash rules of the two must change together. withoutSecrets works on the
 * raw text without splitting it, and its result is for reading, not for starting a program.
 */
#include "updater/CommandLine.h"

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

} // namespace

std::vector<std::wstring> CommandLine::split(const std::wstring &commandLine, bool firstIsProgram)
{
    std::vector<std::wstring> arguments;
    const size_t size = commandLine.size();
    size_t i = 0;

    if (firstIsProgram) {
        std::wstring program;
        if (i < size && commandLine[i] == L'"') {
            ++i;
            while (i < size && commandLine[i] != L'"')
                program.push_back(commandLine[i++]);
            if (i < size)
                ++i;
        } else {
            while (i < size && commandLine[i] > L' ')
                program.push_back(commandLine[i++]);
        }
        arguments.push_back(program);
    }

    for (;;) {
        while (i < size && isBlank(commandLine[i]))
            ++i;
        if (i >= size)
            break;
        std::wstring argument;
        bool inQuotes = false;
        while (i < size && (inQuotes || !isBlank(commandLine[i]))) {
            const wchar_t c = commandLine[i];
            if (c == L'\\') {
                size_t count = 0;
                while (i < size && commandLine[i] == L'\\') {
                    ++count;
                    ++i;
                }
                // Backslashes are special only before a quote: three and a quote give one
                // backslash and a literal quote, while two give one backslash and leave the quote
                // to the next turn of the loop, which opens or closes a group.
                if (i < size && commandLine[i] == L'"') {
                    argument.append(count / 2, L'\\');
                    if (count % 2) {
                        argument.push_back(L'"');
                        ++i;
                    }
                } else {
                    argument.append(count, L'\\');
                }
            } else if (c == L'"') {
                ++i;
                // For example "a""b c" gives a"b and c: the doubled quote ends the group, so the
                // blank after b separates.
                if (inQuotes && i < size && commandLine[i] == L'"') {
                    argument.push_back(L'"');
                    ++i;
                    inQuotes = false;
                } else {
                    inQuotes = !inQuotes;
                }
            } else {
                argument.push_back(c);
                ++i;
            }
        }
        arguments.push_back(argument);
    }
    return arguments;
}

std::wstring CommandLine::quoted(const std::wstring &argument, bool always)
{
    // An empty argument needs its quotes, or split would not see it at all.
    if (!always && !argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            out.append(backslashes * 2 + 1, L'\\');
        else
            out.append(backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');
    out.push_back(L'"');
    return out;
}

std::wstring CommandLine::withoutSecrets(const std::wstring &parameters)
{
    std::wstring out;
    size_t i = 0;
    while (i < parameters.size()) {
        const size_t scheme = parameters.find(L"://", i);
        if (scheme == std::wstring::npos)
            break;
        size_t end = scheme + 3;
        while (end < parameters.size() && !isBlank(parameters[end]) && parameters[end] != L'"'
               && parameters[end] != L'?' && parameters[end] != L'#')
            ++end;
        out.append(parameters, i, end - i);
        if (end < parameters.size() && (parameters[end] == L'?' || parameters[end] == L'#')) {
            size_t queryEnd = end;
            while (queryEnd < parameters.size() && !isBlank(parameters[queryEnd])
                   && parameters[queryEnd] != L'"')
                ++queryEnd;
            out += L"?<query of " + std::to_wstring(queryEnd - end - 1) + L" characters>";
            end = queryEnd;
        }
        i = end;
    }
    out.append(parameters, i, std::wstring::npos);
    return out;
}
