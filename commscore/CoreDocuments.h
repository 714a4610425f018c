#pragma once

// The local documents the core library offers the client: its help document
// and the page that explains how to get a forgotten password reset. Both lie
// in the "help" folder next to the client program (the folder the client
// handed over with CommsCore::setDirectories). A document that is not there
// answers an empty path, and the client then offers no link to it.

#include <QString>

class CoreDocuments
{
public:
    CoreDocuments() = delete;

    // "<program folder>/help", or empty before the client named its folder.
    static QString documentFolder();
    // The help document ("index.html"), or empty when it is missing.
    static QString helpDocumentPath();
    // The password-help page ("password-help.html"), or empty when it is missing.
    static QString passwordHelpPagePath();
};
