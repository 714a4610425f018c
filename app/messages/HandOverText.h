#pragma once

// The command line of a second start as one text for the running instance,
// and back.
//
// Arguments are joined with single blanks, program path first. Inside an
// argument the message separator ("--") is escaped, so that a link or a
// file name can never begin a piece (a command, a link, a pending command)
// of its own: only an argument that itself begins with the separator keeps
// those two characters as they are. The escape character is the backslash:
// a backslash is doubled, and a '-' that follows a '-' of the same argument
// is written "\-". Arguments without "--" and without backslashes travel
// unchanged. unescape() undoes this on any part of a message.
//
// A link argument ("--lumr://host/path?query#fragment") names an address:
// linkAddress() gives that address exactly as written, percent-escapes,
// query and fragment included. Text that is not a well-formed address gives
// an invalid URL and is never read as a local file name.

#include <QString>
#include <QStringList>
#include <QUrl>

class HandOverText
{
public:
    static QString escapeArgument(const QString &argument);
    static QString joinArguments(const QStringList &arguments);
    static QString unescape(const QString &text);
    // The address of a link argument (already unescaped): the argument
    // without its leading separator and surrounding white space, parsed
    // strictly.
    static QUrl linkAddress(const QString &linkArgument);
};
