#pragma once

// The local documents the core library offers the client: its help document
// and the page that explains how to get a forgotten password reset. Both lie
// in the "help" folder next to the client program (the folder the client
// handed over with CommsCore::setDirectories). A document that is not there
// answers an empty path, and the client then offers no link to it.
//
// Without a help document of the installation, the core's own short help
// (one page per UI language, "index.html" choosing among them by the query's
// language) is offered from the "help" folder of the client's data folder,
// where it is written when it is first opened.

#include <QString>

class CoreDocuments
{
public:
    CoreDocuments() = delete;

    // "<program folder>/help", or empty before the client named its folder.
    static QString documentFolder();
    // The help document ("index.html"): the installation's, else the core's
    // own in the data folder; empty when neither can be had.
    static QString helpDocumentPath();
    // Whether helpDocumentPath() has a document to give, known without
    // writing the core's own help: that waits until the help is opened.
    static bool hasHelpDocument();
    // "<data folder>/help", where the core's own help is written; empty
    // before the client named its data folder.
    static QString builtInHelpFolder();
    // The password-help page ("password-help.html"), or empty when it is missing.
    static QString passwordHelpPagePath();
};
