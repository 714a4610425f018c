#pragma once

// Registers the client, for the current user and without administrator
// rights, as the handler of its two link schemes: the link scheme proper,
// registered or removed on request, and the call-link scheme, announced as a
// capability of the application so that the desktop lists the client among
// the programs that open such links.
//
// Both command lines quote the program path and the clicked link, so a path
// or a link with blanks still reaches the client as one argument of the form
// "--<link>". Each registration is one write of the registry, and none when
// its entries are in place already. A registry write that fails is logged at
// level 4 and start-up goes on.

#include "platform/Registry.h"

#include <QString>

#include <vector>

class LinkSchemeRegistration
{
public:
    // programPath: the running executable's full path.
    explicit LinkSchemeRegistration(const QString &programPath);

    // The link scheme with its display name.
    void registerLinkScheme(bool enable) const;
    // Writes (enable) or removes one scheme's entries.
    void setLinkSchemeRegistration(bool enable, const QString &displayName, const QString &scheme) const;
    // The call-link scheme's class and the application's capabilities.
    void registerApplicationCapabilities(const QString &organizationName,
                                         const QString &applicationName) const;

    // The class under which the call-link scheme is described.
    static QString callLinkClassName();
    // The command line a link handler runs: the quoted program path and the
    // quoted link argument.
    QString commandLine() const;
    // The icon entry: the program path with the icon index.
    QString iconEntry() const;

private:
    std::vector<Registry::StringEntry> schemeClassEntries(const QString &keyPath, const QString &description) const;

    QString m_programPath;
};
