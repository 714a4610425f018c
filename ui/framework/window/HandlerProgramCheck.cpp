/*
 * Answers whether a name has a handler that is present on this machine, by turning registry texts
 * into program paths and probing the file system for them. hasInstalledHandler() walks the places
 * in order and reads a later one only when the earlier ones fail. The open-with list goes straight
 * to isProgramInstalled(), while icon entries and start-up commands pass through
 * isIconProgramInstalled(), which strips an icon index first. No result is kept between calls, so
 * the registry and the environment are read afresh.
 */
#include "ui/framework/window/HandlerProgramCheck.h"

#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <string>

namespace {

constexpr Registry::View handlerView = Registry::View::Default;

struct HandlerPlace
{
    Registry::Root root;
    const char *keyPath;
};

// 1: the programs the user chose to open the name with.
const HandlerPlace openWithPlace{Registry::Root::CurrentUser,
                                 "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\%1\\OpenWithList"};
const char openWithListValue[] = "MRUList";
// 2 and 3: the name's class registrations.
const HandlerPlace classPlaces[] = {{Registry::Root::ClassesRoot, "%1"},
                                    {Registry::Root::CurrentUser, "Software\\Classes\\%1"}};
// Entries of a class registration: (sub-key, value name; empty: the default).
struct ClassEntry
{
    const char *subKey;
    const char *valueName;
};
const ClassEntry iconEntry{"DefaultIcon", ""};
const ClassEntry openCommandEntry{"shell\\open\\command", ""};
// Read for the log only: a registration counts the same with or without this value.
const ClassEntry schemeMarkerEntry{"", "URL Protocol"};
// 4: the user's start-up commands; only values naming the client count.
const HandlerPlace startupPlace{Registry::Root::CurrentUser,
                                "Software\\Microsoft\\Windows\\CurrentVersion\\Run"};
const char startupEntryText[] = "Lumeris";

const char checkedName[] = "lumr";
const char executableSuffix[] = ".exe";
const char shortcutSuffix[] = ".desktop";
const char *const programFolders[] = {"/opt", "/usr/local"};
const char programFolderVariable[] = "LUMERIS_PROGRAM_FOLDER";

std::string placePath(const HandlerPlace &place, const QString &name)
{
    return QString::fromLatin1(place.keyPath).arg(name).toStdString();
}

QStringList placeValueNames(const HandlerPlace &place, const std::string &keyPath)
{
    QStringList names;
    for (const std::string &valueName : Registry::valueNames(place.root, handlerView, keyPath))
        names.append(QString::fromStdString(valueName));
    return names;
}

// The text of a value; empty when it is missing.
QString placeText(Registry::Root root, const std::string &keyPath, const std::string &valueName)
{
    std::string text;
    // A failed read and an empty value look the same to the callers, which test isEmpty() only.
    if (!Registry::readString(root, handlerView, keyPath, valueName, text))
        return QString();
    return QString::fromStdString(text);
}

QString classEntryText(const HandlerPlace &place, const std::string &keyPath, const ClassEntry &entry)
{
    const std::string subKey = entry.subKey;
    // An empty sub-key means the registration's own key, so no trailing backslash is added; "lumr"
    // with "DefaultIcon" gives lumr\DefaultIcon.
    return placeText(place.root, subKey.empty() ? keyPath : keyPath + "\\" + subKey, entry.valueName);
}

// Paths may carry the user's name: the log sees the file name only.
QString fileNameForLog(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Place 1: the first listed program with a non-empty value decides.
bool openWithListDecides(const QString &name)
{
    const std::string keyPath = placePath(openWithPlace, name);
    const QStringList valueNames = placeValueNames(openWithPlace, keyPath);
    LOG(0) << "Handler check: open-with list has" << valueNames;
    if (!valueNames.contains(QLatin1String(openWithListValue), Qt::CaseSensitive))
        return false;
    const QString order = placeText(openWithPlace.root, keyPath, openWithListValue);
    LOG(0) << "Handler check: open-with order" << order;
    // Each character is a value name of its own: for the order "ba", value b is read before a. If
    // b is empty, a is tried; if b names a program that is not installed, the answer is false and
    // a is not read.
    for (const QChar letter : order) {
        const char valueName[] = {letter.toLatin1(), '\0'};
        LOG(0) << "Handler check: open-with entry" << static_cast<const char *>(valueName);
        const QString program = placeText(openWithPlace.root, keyPath, valueName);
        if (!program.isEmpty())
            return isProgramInstalled(program);
    }
    return false;
}

// Places 2 and 3: a registration with an icon and an open command.
bool classRegistrationDecides(const HandlerPlace &place, const QString &name)
{
    const std::string keyPath = placePath(place, name);
    LOG(0) << "Handler check: class registration has" << placeValueNames(place, keyPath);
    const QString icon = classEntryText(place, keyPath, iconEntry);
    if (icon.isEmpty())
        return false;
    LOG(0) << "Handler check: icon entry names" << fileNameForLog(icon);
    // The command only has to exist: its program is not looked up, so the result rests on the
    // icon's path alone.
    const QString command = classEntryText(place, keyPath, openCommandEntry);
    if (command.isEmpty())
        return false;
    // Commands may carry arguments with personal data.
    LOG(1) << "Handler check: open command is" << LogPrivacy::kindAndLength("a command", command);
    LOG(2) << "Handler check: scheme marker is"
           << LogPrivacy::kindAndLength("a text", classEntryText(place, keyPath, schemeMarkerEntry));
    return isIconProgramInstalled(icon);
}

// Place 4: every start-up command that names the client; the last decides.
bool startupEntriesDecide()
{
    // A key of its own, not one per name: no name goes into its path.
    const std::string keyPath = startupPlace.keyPath;
    const QStringList valueNames = placeValueNames(startupPlace, keyPath);
    LOG(0) << "Handler check: start-up commands" << valueNames;
    bool result = false;
    for (const QString &valueName : valueNames) {
        if (!valueName.contains(QLatin1String(startupEntryText), Qt::CaseInsensitive))
            continue;
        QString text = placeText(startupPlace.root, keyPath, valueName.toStdString());
        LOG(2) << "Handler check: start-up command" << valueName << "is"
               << LogPrivacy::kindAndLength("a command", text);
        if (text.isEmpty())
            continue;
        // A quoted program path is followed by its arguments.
        if (text.startsWith(QLatin1Char('"')))
            text = text.split(QLatin1Char('"'), Qt::KeepEmptyParts).value(1);
        // For "/opt/a/b" -x in quotes as shown, the split gives an empty part, /opt/a/b and the
        // arguments, so part 1 is the path. A later entry overwrites an earlier result: a found
        // program followed by a missing one gives false, while entries skipped as empty leave the
        // result as it was.
        result = isIconProgramInstalled(text);
        LOG(2) << "Handler check: start-up command" << valueName << "found:" << result;
    }
    return result;
}

QStringList programFolderList()
{
    QStringList folders;
    for (const char *folder : programFolders)
        folders.append(QString::fromLatin1(folder));
    const QString extra = qEnvironmentVariable(programFolderVariable);
    // Taking the extra folder out first keeps it from being searched twice and puts it last: with
    // the variable set to /opt the list is /usr/local, /opt. With the variable unset an empty text
    // is appended, which programSearchFolders() skips.
    folders.removeAll(extra);
    folders.append(extra);
    return folders;
}

QStringList programSearchFolders(const QStringList &programFolders)
{
    QStringList searchFolders;
    for (const QString &folder : programFolders) {
        const QDir dir(folder);
        // An empty folder has to be left out because QDir takes an empty path as the current
        // directory.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        const QString absolute = dir.absolutePath();
        LOG(0) << "Handler check: program folder" << absolute;
        const QStringList subFolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &subFolder : subFolders)
            searchFolders.append(absolute + QDir::separator() + subFolder);
    }
    return searchFolders;
}

} // namespace

QString handlerCheckName()
{
    return QLatin1String(checkedName);
}

bool hasInstalledHandler(const QString &name)
{
    LOG(1) << "Handler check for" << name;
    // Stops before an empty name goes into the key paths: under the classes root the path would
    // then be empty and mean the root itself.
    if (name.isEmpty()) {
        LOG(3) << "Handler check without a name";
        return false;
    }

    bool result = openWithListDecides(name);
    for (const HandlerPlace &place : classPlaces) {
        if (result)
            break;
        result = classRegistrationDecides(place, name);
    }
    // Compared with case, so another spelling such as "LUMR" does not reach the start-up commands.
    if (!result && name == handlerCheckName())
        result = startupEntriesDecide();

    LOG(2) << "Handler check for" << name << "found:" << result;
    return result;
}

bool isIconProgramInstalled(const QString &entry)
{
    QString path = entry;
    if (entry.contains(QLatin1Char(','))) {
        const QStringList parts = entry.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Only exactly two non-empty parts are read as path and index: "/opt/a/b,0" gives
        // /opt/a/b. An entry with more commas, or with nothing on one side of its comma, is tested
        // whole.
        if (parts.size() == 2)
            path = parts.first();
    }
    LOG(1) << "Handler check: program" << fileNameForLog(path);
    // An empty path must not go further: the folder step of isProgramInstalled() would look up an
    // empty name, which can match the applications folder itself.
    return !path.isEmpty() && isProgramInstalled(path);
}

bool isProgramInstalled(const QString &program)
{
    LOG(1) << "Handler check: looking for" << fileNameForLog(program);
    if (QFileInfo(program).isFile()) {
        LOG(2) << "Handler check: the program file exists";
        return true;
    }

    const QString suffix = QLatin1String(executableSuffix);
    const QString bareName = QString(program).remove(suffix, Qt::CaseInsensitive);
    LOG(1) << "Handler check: bare name" << fileNameForLog(bareName);
    // findExecutable() tests an absolute path as it is and looks a plain name up in PATH, so
    // "/opt/a/b.exe" is tried as /opt/a/b.
    const QString onPath = QStandardPaths::findExecutable(bareName);
    if (!onPath.isEmpty()) {
        LOG(2) << "Handler check: found on the search path as" << fileNameForLog(onPath);
        return true;
    }

    const QStringList folders = programFolderList();
    LOG(0) << "Handler check: program folders" << folders.size();
    const QStringList searchFolders = programSearchFolders(folders);
    LOG(0) << "Handler check: searching" << searchFolders.size() << "folders for"
           << fileNameForLog(bareName);
    // With an empty folder list findExecutable() would fall back to PATH, which was searched
    // above.
    if (!searchFolders.isEmpty()) {
        const QString found = QStandardPaths::findExecutable(bareName, searchFolders);
        if (!found.isEmpty()) {
            LOG(2) << "Handler check: found in a program folder as" << fileNameForLog(found);
            return true;
        }
    }

    // Built from the text given, not from the bare name: "viewer.exe" and "viewer" both become
    // "viewer.desktop".
    QString shortcutName = program;
    if (program.contains(suffix, Qt::CaseInsensitive))
        shortcutName.replace(suffix, QLatin1String(shortcutSuffix), Qt::CaseInsensitive);
    else
        shortcutName.append(QLatin1String(shortcutSuffix));
    LOG(1) << "Handler check: application entry" << fileNameForLog(shortcutName);
    if (locateApplicationEntry(shortcutName, QStandardPaths::ApplicationsLocation,
                               QStandardPaths::LocateFile))
        return true;

    // What follows the last dot is dropped here, whatever it is: "viewer.exe" gives the folder
    // viewer and "my.tool" gives my; a name without a dot is used whole.
    const int lastDot = program.lastIndexOf(QLatin1Char('.'));
    const QString folderName = lastDot < 0 ? program : program.left(lastDot);
    LOG(1) << "Handler check: application folder" << fileNameForLog(folderName);
    return locateApplicationEntry(folderName, QStandardPaths::ApplicationsLocation,
                                  QStandardPaths::LocateDirectory);
}

bool locateApplicationEntry(const QString &name, QStandardPaths::StandardLocation location,
                            QStandardPaths::LocateOptions options)
{
    const QString found = QStandardPaths::locate(location, name, options);
    LOG(2) << "Handler check: application entry" << fileNameForLog(name)
           << (found.isEmpty() ? "not found" : "found as") << fileNameForLog(found);
    return !found.isEmpty();
}
