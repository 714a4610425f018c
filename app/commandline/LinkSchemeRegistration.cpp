/*
 * Describes the program to Windows as a handler for links, through registry entries of the current
 * user. The public methods put together a list of entries, with schemeClassEntries() supplying the
 * part that every link class needs, and writeEntries() stores the list in one go. The object holds
 * nothing but the program path, from which the command line and the icon entry are derived.
 * Failures end up in the log and are not reported to the caller.
 */
#include "app/commandline/LinkSchemeRegistration.h"

#include "app/commandline/CommandLineTexts.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <QDir>

namespace {

constexpr Registry::Root userRoot = Registry::Root::CurrentUser;
constexpr Registry::View view = Registry::View::Default;

const char classesKey[] = "Software\\Classes\\";
const char descriptionPrefix[] = "URL:";
const char descriptionSuffix[] = " Protocol";
const char callLinkDescription[] = "URL:Lumeris call link";
// Used both as the name of a class key and as the data of the URL association; the two must stay
// equal, or the association points to a class that does not exist.
const char callLinkClass[] = "Lumeris.CallLink";
const char iconIndexSuffix[] = ",0";
// Windows takes a class for a link scheme when a value of this name is present; its data may be
// empty.
const char urlProtocolValue[] = "URL Protocol";

// The result is UTF-8, so a letter outside ASCII in a path takes several bytes.
std::string text(const QString &value)
{
    return value.toStdString();
}

// Writes the entries of one registration with one write of the store (and
// none when they are all in place already); a failure is logged and start-up
// goes on.
bool writeEntries(const std::vector<Registry::StringEntry> &entries, const char *what)
{
    if (Registry::setStrings(userRoot, view, entries))
        return true;
    LOG(4) << "Link registration: the entries of" << what << "could not be written";
    return false;
}

} // namespace

// On Windows "C:/Apps/x.exe" is kept as "C:\Apps\x.exe", the form that both the command line and
// the icon entry use.
LinkSchemeRegistration::LinkSchemeRegistration(const QString &programPath)
    : m_programPath(QDir::toNativeSeparators(programPath))
{
}

QString LinkSchemeRegistration::callLinkClassName()
{
    return QLatin1String(callLinkClass);
}

QString LinkSchemeRegistration::commandLine() const
{
    // Both parts quoted: a blank in the path or the link must not split them.
    return QLatin1Char('"') + m_programPath + QLatin1String("\" \"")
        + QLatin1String(CommandLineTexts::linkArgumentTemplate) + QLatin1Char('"');
}

// The suffix ",0" selects the first icon inside the executable.
QString LinkSchemeRegistration::iconEntry() const
{
    return m_programPath + QLatin1String(iconIndexSuffix);
}

void LinkSchemeRegistration::registerLinkScheme(bool enable) const
{
    setLinkSchemeRegistration(enable, QLatin1String(CommandLineTexts::linkSchemeDisplayName),
                              QLatin1String(CommandLineTexts::linkScheme));
}

void LinkSchemeRegistration::setLinkSchemeRegistration(bool enable, const QString &displayName,
                                                       const QString &scheme) const
{
    // With an empty scheme the key path would be the parent of all the user's classes, and a
    // removal would be aimed at that key.
    if (scheme.isEmpty())
        return;
    const QString keyPath = QLatin1String(classesKey) + scheme;
    if (!enable) {
        if (!Registry::removeKey(userRoot, view, text(keyPath)))
            LOG(4) << "Link registration: the scheme" << scheme << "could not be removed";
        return;
    }
    LOG(2) << "Registering link scheme" << scheme << "as" << displayName;
    // The display name "Lumr" becomes the description "URL:Lumr Protocol".
    writeEntries(schemeClassEntries(keyPath, QLatin1String(descriptionPrefix) + displayName
                                                 + QLatin1String(descriptionSuffix)),
                 "the link scheme");
}

void LinkSchemeRegistration::registerApplicationCapabilities(const QString &organizationName,
                                                             const QString &applicationName) const
{
    LOG(2) << "Registering the call-link class and the application capabilities";
    // Class and capabilities go into one list, so a single write covers them both.
    std::vector<Registry::StringEntry> entries =
        schemeClassEntries(QLatin1String(classesKey) + callLinkClassName(), QLatin1String(callLinkDescription));
    const QString capabilities = QLatin1String("Software\\") + organizationName + QLatin1Char('\\')
        + applicationName + QLatin1String("\\Capabilities");
    entries.push_back({text(capabilities), "ApplicationName", text(applicationName)});
    entries.push_back({text(capabilities), "ApplicationDescription", text(applicationName)});
    // The value name is the scheme and its data the class whose entries open the list: "lumrc"
    // leads to callLinkClass, and from there to the command line.
    entries.push_back({text(capabilities + QLatin1String("\\URLAssociations")), CommandLineTexts::callLinkScheme,
                       callLinkClass});
    // Windows finds the capabilities through this value, which holds their key path relative to
    // the user's root, such as Software\Org\App\Capabilities.
    entries.push_back({"Software\\RegisteredApplications", text(applicationName), text(capabilities)});
    writeEntries(entries, "the application capabilities");
}

std::vector<Registry::StringEntry> LinkSchemeRegistration::schemeClassEntries(const QString &keyPath,
                                                                              const QString &description) const
{
    // An empty value name stands for the key's default value, where Windows looks for the
    // description, the icon and the command.
    const std::string key = text(keyPath);
    return {
        {key, std::string(), text(description)},
        {key, urlProtocolValue, std::string()},
        {key + "\\DefaultIcon", std::string(), text(iconEntry())},
        {key + "\\shell\\open\\command", std::string(), text(commandLine())},
    };
}
