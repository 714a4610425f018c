#pragma once

// Shows a document that this program wrote itself in the desktop's viewer
// for its kind. Only a regular file of this user, reached by an absolute
// path without a symbolic link at its end, is handed over: never a path or
// an address that came from outside.

#include <QString>

class LocalDocumentViewer
{
public:
    // True when the file was handed to the desktop; false, with a log record
    // (no path: it may carry names), when it is no such file or the desktop
    // refused it.
    static bool open(const QString &path);
};
