/*
 * Writes the current user's registry entries that let the system open links with this program. The
 * generic scheme and the call-link class go through writeSchemeClass(), which stores a
 * description, an icon and the open command under one class key. The application capabilities then
 * connect the call scheme to its class. Each write stands alone: writeEntry() logs a failure and
 * the remaining entries are still written.
 */
#include "LinkSchemeRegistration.h"

#include "CommandLineTexts.h"
#include "Log.h"
#include "Registry.h"

#include <QDir>

namespace {

constexpr Registry::Root userRoot = Registry::Root::CurrentUser;
constexpr Registry::View view = Registry::View::Default;

const char classesKey[] = "Software\\Classes\\";
const char descriptionPrefix[] = "URL:";
const char descriptionSuffix[] = " Protocol";
const char callLinkDescription[] = "URL:Lumeris call link";
const char callLinkClass[] = "Lumeris.CallLink";
const char iconIndexSuffix[] = ",0";
const char urlProtocolValue[] = "URL Protocol";

std::string text(const QString &value)
{
    return value.toStdString();
}

// Writes one entry; a failure is logged and start-up goes on.
bool writeEntry(const std::string &keyPath, const std::string &name, const std::string &value)
{
    if (Registry::setString(userRoot, view, keyPath, name, value))
        return true;
    LOG(4) << "Link registration: the entry" << QString::fromStdString(name) << "of"
           << QString::fromStdString(keyPath) << "could not be written";
    return false;
}

} // namespace

// Native separators are set once here, so the command line and the icon entry both carry the same
// form of the path.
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

// The suffix selects the first icon in the program file: "C:\a\b.exe" gives "C:\a\b.exe,0".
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
    // With an empty scheme the key path would be the classes key itself, and disabling would then
    // aim at all of the user's classes instead of one.
    if (scheme.isEmpty())
        return;
    const QString keyPath = QLatin1String(classesKey) + scheme;
    if (!enable) {
        if (!Registry::removeKey(userRoot, view, text(keyPath)))
            LOG(4) << "Link registration: the scheme" << scheme << "could not be removed";
        return;
    }
    LOG(2) << "Registering link scheme" << scheme << "as" << displayName;
    // A display name of "Foo" gives the description "URL:Foo Protocol".
    writeSchemeClass(keyPath, QLatin1String(descriptionPrefix) + displayName
                                  + QLatin1String(descriptionSuffix));
}

void LinkSchemeRegistration::registerApplicationCapabilities(const QString &organizationName,
                                                             const QString &applicationName) const
{
    LOG(2) << "Registering the call-link class";
    writeSchemeClass(QLatin1String(classesKey) + callLinkClassName(),
                     QLatin1String(callLinkDescription));

    LOG(2) << "Registering the application capabilities";
    const QString capabilities = QLatin1String("Software\\") + organizationName + QLatin1Char('\\')
        + applicationName + QLatin1String("\\Capabilities");
    writeEntry(text(capabilities), "ApplicationName", text(applicationName));
    writeEntry(text(capabilities), "ApplicationDescription", text(applicationName));
    // The value name is the scheme and the value is the class key's name, so it must match the key
    // written above through callLinkClassName().
    writeEntry(text(capabilities + QLatin1String("\\URLAssociations")), CommandLineTexts::callLinkScheme,
               callLinkClass);
    // This value leads the system to the capabilities key, by a path relative to the user root. It
    // is written last, after the entries it points to.
    writeEntry("Software\\RegisteredApplications", text(applicationName), text(capabilities));
}

void LinkSchemeRegistration::writeSchemeClass(const QString &keyPath, const QString &description) const
{
    const std::string key = text(keyPath);
    // An empty name addresses the key's default value, which holds the description.
    writeEntry(key, std::string(), text(description));
    // Windows recognises a link scheme by the presence of this value, so it is written although
    // its text is empty.
    writeEntry(key, urlProtocolValue, std::string());
    writeEntry(key + "\\DefaultIcon", std::string(), text(iconEntry()));
    writeEntry(key + "\\shell\\open\\command", std::string(), text(commandLine()));
}
