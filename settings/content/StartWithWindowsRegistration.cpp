#include "settings/content/StartWithWindowsRegistration.h"

#include "commscore/services/CoreStartup.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/MachineSettingKey.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "settings/model/SettingsItemTextId.h"

#include <QCoreApplication>
#include <QDir>

namespace StartWithWindowsRegistration {

namespace {

// Set when the client was installed for all users of the machine.
constexpr int allUsersSetting = 5;

std::string text(const QString &value)
{
    return value.toStdString();
}

QString readUserValue(const QString &keyPath)
{
    std::string value;
    Registry::readString(Registry::Root::CurrentUser, Registry::View::Default, text(keyPath),
                         text(applicationName()), value);
    return QString::fromStdString(value);
}

bool readUserApproval(QString *hex)
{
    Registry::Value value;
    if (!Registry::readValue(Registry::Root::CurrentUser, Registry::View::Default,
                             text(approvalKeyPrefix() + QStringLiteral("Run")), text(applicationName()), value))
        return false;
    // The approval value's bytes are kept as their hexadecimal text.
    *hex = value.type == Registry::Value::Type::String
        ? QString::fromStdString(value.text).toLower()
        : QString::number(value.number, 16).rightJustified(8, QLatin1Char('0')).toLower();
    return true;
}

// The system's markers of an approved (enabled) start-up entry.
bool isApproved(const QString &hex)
{
    return hex.startsWith(QLatin1String("02")) || hex.startsWith(QLatin1String("06"));
}

// Whether the configuration tool keeps a record of a disabled entry under
// the given root ("HKCU" or "HKLM").
bool msconfigRecordNames(const QString &root)
{
    QString hkey;
    return CoreStartup::readLocalMachineValue(msconfigKey() + QLatin1Char('\\') + applicationName(),
                                              QStringLiteral("hkey"), &hkey)
        && hkey == root;
}

bool readAllUsersFlag()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::MachineScope);
    return scope.read(MachineSettingKey(allUsersSetting), false).toBool();
}

} // namespace

bool isStartWithWindowsEnabled()
{
    const QString userEntry = readUserValue(runKey());
    // The machine-wide entry is the updater's, written in the 32-bit view
    // that the two programs share.
    std::string machineValue;
    Registry::readString(Registry::Root::LocalMachine, Registry::View::Bits32, text(runKey()),
                         text(applicationName()), machineValue);
    const QString machineEntry = QString::fromStdString(machineValue);
    bool enabled = !userEntry.isEmpty() || !machineEntry.isEmpty();

    if (!userEntry.isEmpty()) {
        QString approval;
        if (readUserApproval(&approval))
            enabled = isApproved(approval);
        else if (CoreStartup::keepsMsconfigRecords() && msconfigRecordNames(QStringLiteral("HKCU")))
            enabled = false;
        return enabled;
    }

    // An approval value alone registers nothing: without a Run value
    // nothing would start.
    if (machineEntry.isEmpty())
        return false;
    const QString machineApprovalKey =
        approvalKeyPrefix() + (CoreStartup::isSystem64Bit() ? QStringLiteral("Run32") : QStringLiteral("Run"));
    QString approval;
    if (CoreStartup::readLocalMachineValue(machineApprovalKey, applicationName(), &approval))
        enabled = isApproved(approval.toLower());
    else if (CoreStartup::keepsMsconfigRecords() && msconfigRecordNames(QStringLiteral("HKLM")))
        enabled = false;
    return enabled;
}

bool applyStartWithWindows(bool enable, int *messageId)
{
    const bool allUsers = readAllUsersFlag();
    int message = SettingsItemTextId::NoError;
    bool succeeded = true;

    const bool updaterNeeded = allUsers
        || (CoreStartup::keepsMsconfigRecords() && enable && msconfigRecordNames(QStringLiteral("HKCU")));
    if (updaterNeeded) {
        int exitCode = -1;
        if (!runStartupRegistrar(enable, allUsers, &exitCode)) {
            message = SettingsItemTextId::StartWithWindowsNotRun;
            succeeded = false;
        } else if (exitCode != 0) {
            LOG(4) << (enable ? "The updater could not register the start with the computer; exit code"
                              : "The updater could not remove the start with the computer; exit code")
                   << exitCode;
            message = SettingsItemTextId::StartWithWindowsFailed;
            succeeded = false;
        }
    }
    // With an installation for all users the updater's result is the whole result.
    if (!allUsers && succeeded)
        writeStartWithWindowsEntries(enable);

    if (messageId)
        *messageId = message;
    LOG(2) << "Start with the computer" << (enable ? "enabled" : "disabled") << "for"
           << (allUsers ? "all users" : "this user") << (succeeded ? "succeeded" : "failed");
    return succeeded;
}

void writeStartWithWindowsEntries(bool enable)
{
    const std::string name = text(applicationName());
    const std::string run = text(runKey());
    Registry::removeValue(Registry::Root::CurrentUser, Registry::View::Default, run, name);
    if (!enable)
        return;
    Registry::removeValue(Registry::Root::CurrentUser, Registry::View::Default,
                          text(approvalKeyPrefix() + QStringLiteral("Run")), name);
    // Quoted: a path with blanks would otherwise name another program.
    const QString command =
        QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + QLatin1Char('"');
    Registry::setString(Registry::Root::CurrentUser, Registry::View::Default, run, name, text(command));
}

bool runStartupRegistrar(bool enable, bool allUsers, int *exitCode)
{
    // Fixed options only: nothing of the user's or the system's goes in.
    const QString arguments = QStringLiteral(" --startup --enable=%1 --allusers=%2")
                                  .arg(enable ? QLatin1Char('1') : QLatin1Char('0'))
                                  .arg(allUsers ? QLatin1Char('1') : QLatin1Char('0'));
    return CoreStartup::runUpdater(arguments, exitCode);
}

} // namespace StartWithWindowsRegistration
