#pragma once

// The upgrade installer: installs the package the client left, with the
// progress dialog's texts from the arguments file the client wrote beside
// it. For now it holds what the arguments file fills.

#include <map>
#include <string>

class QvInstaller
{
public:
    // Reads "UpkeeperArgument.ini" of the temporary folder: UTF-8 up to the
    // first invalid byte, one "key=value" per line (the first "=" splits,
    // nothing is trimmed, a carriage return before the line feed is dropped,
    // the last line of a key wins). Known keys fill the fields, absent ones
    // give the defaults; a file that exists but cannot be read leaves every
    // field empty.
    void readArgumentsFile();

    std::map<std::wstring, std::wstring> argumentsMap;
    std::wstring closeText;
    std::wstring inProgressText;
    std::wstring successText;
    std::wstring failureText;
    std::wstring failureDetailText;
    std::wstring titleText;
    std::wstring failureTitleText;
    std::wstring downloadLinkText;
    std::wstring retryText;
    std::wstring meetingUrl;
    // Only a bare program file name ("name.exe", no folder, no ".."); the
    // default otherwise, so the installer never starts anything else.
    std::wstring clientExecutableName;
};
