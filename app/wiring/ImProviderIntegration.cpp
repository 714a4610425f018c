/*
 * Registers a presence provider for Outlook in the registry, or removes it, and manages the
 * gateway executable that goes with it. The installed Outlook version, read from the registry,
 * decides which keys are touched and which gateway build stays. Enabling saves the user's default
 * provider, writes the provider values, picks the build and only then registers the gateway,
 * because registration runs whichever file holds the gateway's name at that moment. Disabling
 * restores the default, removes the keys and unregisters. File and process steps go through
 * replaceable functions, so the order can be exercised without touching real files.
 */
#include "app/wiring/ImProviderIntegration.h"

#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/MachineSettingKey.h"
#include "commscore/settings/StoredSettingKey.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

const char pluginFolder[] = "plugins/Outlook/";
const char gatewayFile[] = "dudorirodo.exe";
const char newGatewayFile[] = "dudorirodo_2016.exe";
const char asideSuffix[] = ".previous";
const char versionKey[] = "Outlook.Application\\CurVer";
const char registerArgument[] = "/regserver";
const char unregisterArgument[] = "/unregserver";

std::string text(const QString &value)
{
    return value.toStdString();
}

} // namespace

// The pointer size of this build sets the 64-bit flag: 8 bytes gives true, 4 gives false, until
// set64BitSystem replaces it.
ImProviderIntegration::ImProviderIntegration(const QString &programDirectory)
    : m_programDirectory(programDirectory)
    , m_is64Bit(sizeof(void *) == 8)
    , m_rename([](const QString &from, const QString &to) { return QFile::rename(from, to); })
    , m_remove([](const QString &path) { return QFile::remove(path); })
    , m_runGateway([](const QString &program, const QStringList &arguments) {
        // startDetached reports only whether the process was started; the gateway's exit code, and
        // so the outcome of its registration, is not seen here.
        return QProcess::startDetached(program, arguments);
    })
{
}

void ImProviderIntegration::setRenameStep(std::function<bool(const QString &, const QString &)> rename)
{
    m_rename = std::move(rename);
}

void ImProviderIntegration::setRemoveStep(std::function<bool(const QString &)> remove)
{
    m_remove = std::move(remove);
}

void ImProviderIntegration::set64BitSystem(bool is64Bit)
{
    m_is64Bit = is64Bit;
}

void ImProviderIntegration::setGatewayRunner(std::function<bool(const QString &, const QStringList &)> run)
{
    m_runGateway = std::move(run);
}

QString ImProviderIntegration::providerName() { return QStringLiteral("Lumeris"); }
QString ImProviderIntegration::legacyProviderName() { return QStringLiteral("LumerisClassic"); }
QString ImProviderIntegration::providersKeyPath() { return QStringLiteral("SOFTWARE\\IM Providers"); }
QString ImProviderIntegration::providerKeyPath(const QString &name)
{
    return providersKeyPath() + QLatin1Char('\\') + name;
}
QString ImProviderIntegration::defaultProviderValueName() { return QStringLiteral("DefaultIMApp"); }
QString ImProviderIntegration::friendlyName() { return QStringLiteral("Lumeris"); }
QString ImProviderIntegration::gatewayClassId()
{
    return QStringLiteral("{5B1E7C3A-2F84-4D6B-9E0A-7C31D8F4A265}");
}
QString ImProviderIntegration::gatewayFileName() { return QLatin1String(gatewayFile); }
QString ImProviderIntegration::enabledText() { return QStringLiteral("enabled"); }
QString ImProviderIntegration::disabledText() { return QStringLiteral("disabled"); }

QString ImProviderIntegration::gatewayPath() const
{
    return m_programDirectory + QLatin1Char('/') + QLatin1String(pluginFolder) + QLatin1String(gatewayFile);
}

QString ImProviderIntegration::newGatewayBuildPath() const
{
    return m_programDirectory + QLatin1Char('/') + QLatin1String(pluginFolder)
        + QLatin1String(newGatewayFile);
}

QString ImProviderIntegration::readOutlookVersion()
{
    std::string version;
    // A failed read yields a null string, which classify turns into MailVersion::None, so a
    // machine without Outlook needs no separate check.
    if (!Registry::readString(Registry::Root::ClassesRoot, Registry::View::Default, versionKey,
                              std::string(), version))
        return QString();
    return QString::fromStdString(version);
}

ImProviderIntegration::MailVersion ImProviderIntegration::classify(const QString &version)
{
    // The whole text must match: "Outlook.Application.16" is New, while "Outlook.Application.12"
    // falls through to None.
    if (version == QLatin1String("Outlook.Application.16")
        || version == QLatin1String("Outlook.Application.15"))
        return MailVersion::New;
    if (version == QLatin1String("Outlook.Application.14"))
        return MailVersion::Old;
    return MailVersion::None;
}

// The version limits only the registry keys and the choice of build. With MailVersion::None the
// default provider is still saved or restored, the gateway still run if present, and the state
// still written.
void ImProviderIntegration::configureOutlookIntegration(bool enable)
{
    const QString version = readOutlookVersion();
    const MailVersion kind = classify(version);
    const QString path = providerKeyPath(providerName());
    LOG(1) << (enable ? "Enabling" : "Disabling") << "the presence provider integration at" << path;

    switchDefaultProvider(!enable);

    if (enable) {
        // Only the New versions get provider values; for Old, enabling writes no provider key and
        // goes on to the choice of build.
        if (kind == MailVersion::New) {
            writeProviderValues(path, false);
            if (m_is64Bit)
                writeProviderValues(path, true);
        }
        selectGatewayBuild(version);
    } else if (kind == MailVersion::New) {
        if (m_is64Bit)
            Registry::removeKey(Registry::Root::LocalMachine, Registry::View::Bits32, text(path));
        Registry::removeKey(Registry::Root::LocalMachine, Registry::View::Bits64, text(path));
        Registry::removeKey(Registry::Root::CurrentUser, Registry::View::Default, text(path));
    } else if (kind == MailVersion::Old) {
        Registry::removeKey(Registry::Root::CurrentUser, Registry::View::Default,
                            text(providerKeyPath(legacyProviderName())));
    }

    registerGateway(enable);

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    // This records which state was asked for; the results of the steps above do not enter into it.
    scope.write(MachineSettingKey(integrationStateSetting), enable ? enabledText() : disabledText());
}

// Works on the files alone: no provider key, default provider or stored state changes, and the
// gateway is not registered again.
void ImProviderIntegration::refreshOutlookGateway()
{
    const QString version = readOutlookVersion();
    LOG(1) << "Refreshing the presence gateway for" << version;
    selectGatewayBuild(version);
}

void ImProviderIntegration::switchDefaultProvider(bool restore)
{
    // The core names no other user's key here: the current user's root holds it.
    LOG(2) << "Default presence provider under the current user's root";
    const std::string key = text(providersKeyPath());
    const std::string valueName = text(defaultProviderValueName());
    std::string current;
    Registry::readString(Registry::Root::CurrentUser, Registry::View::Default, key, valueName, current);
    const QString currentProvider = QString::fromStdString(current);
    // An empty default ends the call in both directions: there is nothing to save, and on restore
    // nothing is written.
    if (currentProvider.isEmpty()) {
        LOG(3) << "No default presence provider is set";
        return;
    }

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    const MachineSettingKey savedKey(savedProviderSetting);
    if (restore) {
        LOG(1) << "Restoring the default presence provider";
        const QString saved = scope.read(savedKey, QString()).toString();
        LOG(1) << "Saved default presence provider:" << saved;
        // With "Other" saved and "Lumeris" current, the value becomes "Other". An empty saved name
        // must not be written, as it would wipe the current default, and an equal one needs no
        // write. The saved name stays in the store afterwards.
        if (!saved.isEmpty() && saved != currentProvider)
            Registry::setString(Registry::Root::CurrentUser, Registry::View::Default, key, valueName,
                                text(saved));
        return;
    }
    // The client's own provider is never the user's original choice: saving
    // it would lose that choice on a second enable.
    if (currentProvider.compare(providerName(), Qt::CaseInsensitive) == 0
        || currentProvider.compare(legacyProviderName(), Qt::CaseInsensitive) == 0) {
        LOG(2) << "Default presence provider is already this client's; nothing saved";
        return;
    }
    LOG(2) << "Saving the default presence provider" << currentProvider;
    // If the user has picked another provider since the last enable, that newer choice replaces
    // the one saved before.
    scope.write(savedKey, currentProvider);
}

// Fills one registry view per call. 32-bit and 64-bit programs see separate copies of the software
// branch under the local-machine root, so a provider written to one view alone would be missing
// for programs of the other kind.
void ImProviderIntegration::writeProviderValues(const QString &keyPath, bool view64)
{
    const Registry::View view = view64 ? Registry::View::Bits64 : Registry::View::Bits32;
    const std::string key = text(keyPath);
    Registry::setString(Registry::Root::LocalMachine, view, key, "FriendlyName", text(friendlyName()));
    Registry::setString(Registry::Root::LocalMachine, view, key, "GUID", text(gatewayClassId()));
    // The plain gateway name is right for either build, because the newer one takes over that name
    // in the swap.
    Registry::setString(Registry::Root::LocalMachine, view, key, "ProcessName", gatewayFile);
}

void ImProviderIntegration::selectGatewayBuild(const QString &version)
{
    const QString newBuild = newGatewayBuildPath();
    const QString gateway = gatewayPath();
    switch (classify(version)) {
    case MailVersion::New:
        // Both files are required. A successful swap uses up the newer file's own name, so calling
        // this again does nothing until another newer build is put in the folder.
        if (QFileInfo::exists(newBuild) && QFileInfo::exists(gateway)) {
            LOG(1) << "Putting the newer presence gateway in place";
            swapInNewBuild(newBuild, gateway);
        }
        break;
    case MailVersion::Old:
        // Only the file still under the newer build's name is deleted; the one under the gateway's
        // name is not touched.
        if (QFileInfo::exists(newBuild)) {
            LOG(1) << "Removing the newer presence gateway" << newBuild;
            if (!m_remove(newBuild))
                LOG(4) << "Could not remove" << newBuild;
        }
        break;
    case MailVersion::None:
        break;
    }
}

// On success dudorirodo.exe becomes dudorirodo.exe.previous, dudorirodo_2016.exe becomes
// dudorirodo.exe, and the .previous file is deleted. True means the newer build now holds the
// gateway's name.
bool ImProviderIntegration::swapInNewBuild(const QString &newBuild, const QString &gateway)
{
    const QString aside = gateway + QLatin1String(asideSuffix);
    // QFile::rename does not overwrite an existing file, so a .previous file left by an earlier
    // swap would block the next step.
    if (QFileInfo::exists(aside) && !m_remove(aside)) {
        LOG(4) << "Could not clear" << aside << "; the gateway stays as it is";
        return false;
    }
    if (!m_rename(gateway, aside)) {
        LOG(4) << "Could not move the old gateway aside; it stays in place";
        return false;
    }
    // The gateway's name is vacant at this point, which is why a failure here has to rename the
    // old file back before returning.
    if (!m_rename(newBuild, gateway)) {
        LOG(4) << "Could not rename" << newBuild << "to" << gateway << "; the old gateway is put back";
        if (!m_rename(aside, gateway))
            LOG(4) << "Could not put the old gateway back from" << aside;
        return false;
    }
    // A leftover old file does not undo the swap: the result stays true, and the next swap clears
    // the file at its start.
    if (!m_remove(aside))
        LOG(4) << "Could not remove the old gateway" << aside;
    return true;
}

void ImProviderIntegration::registerGateway(bool enable)
{
    const QString gateway = QDir::toNativeSeparators(gatewayPath());
    // A missing gateway is an accepted case and ends quietly, without a log entry.
    if (!QFileInfo::exists(gateway))
        return;
    LOG(1) << (enable ? "Registering" : "Unregistering") << "the presence gateway" << gateway;
    const QStringList arguments{QLatin1String(enable ? registerArgument : unregisterArgument)};
    // The runner can be replaced through setGatewayRunner, and calling an empty std::function
    // would throw, so it is tested first.
    if (!m_runGateway || !m_runGateway(gateway, arguments))
        LOG(4) << "Could not run the presence gateway" << gateway;
}
