/*
 * Brings the application settings file to its current folder and key names, and produces the
 * dialog texts for the updater. moveSettingsFile() first copies the earlier file if needed, then
 * checks what lies at the target, and only then lets QSettings open it and runs
 * migrateLegacySetting() on the obsolete keys. The texts take a separate path: updaterTexts()
 * builds ordered pairs and writeTextsFile() puts such pairs on disk. The class has no data
 * members, so what a later call still has to do follows from the files themselves.
 */
#include "app/start/ApplicationSettingsFiles.h"

#include "platform/FileAccess.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// An INI file the client shares with the updater holds a few lines.
constexpr std::size_t MaximumSettingsFileSize = 1024 * 1024;

// Whether the framework's INI access may read and rewrite the file: a regular
// file of a sane size, and no link (its writer would write through it).
bool isUsableSettingsFile(const QString &path)
{
    struct stat info;
    QString problem;
    // lstat() describes a link itself; stat() would follow it and the link test below could never
    // match.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        problem = QString::fromUtf8(std::strerror(errno));
    else if (S_ISLNK(info.st_mode))
        problem = QStringLiteral("it is a symbolic link");
    else if (!S_ISREG(info.st_mode))
        problem = QString::fromStdString(FileAccess::describe(FileAccess::ReadResult::NotRegular, 0));
    else if (static_cast<unsigned long long>(info.st_size) > MaximumSettingsFileSize)
        problem = QString::fromStdString(FileAccess::describe(FileAccess::ReadResult::TooLarge, 0));
    // An empty problem text means that every test above passed.
    if (problem.isEmpty())
        return true;
    LOG(4) << "The application settings file" << path << "is left alone:" << problem;
    return false;
}

// Copies the file's content to a new file at to, never through a link there.
bool copySettingsFile(const QString &from, const QString &to)
{
    std::string content;
    int error = 0;
    // The reader gets the size limit as well, so the copy does not depend on
    // isUsableSettingsFile(), which is applied only to the target.
    const FileAccess::ReadResult read =
        FileAccess::readRegularFile(QFile::encodeName(from).toStdString(), MaximumSettingsFileSize, content, &error);
    if (read != FileAccess::ReadResult::Read) {
        LOG(4) << "The application settings file" << from
               << "cannot be read:" << QString::fromStdString(FileAccess::describe(read, error));
        return false;
    }
    // Mode 0600 lets only the owner read and write the new file.
    if (!FileAccess::writeAtomically(QFile::encodeName(to).toStdString(), content, 0600, &error)) {
        LOG(4) << "The application settings file cannot be written to" << to << ":"
               << QString::fromUtf8(std::strerror(error));
        return false;
    }
    return true;
}

} // namespace

QString ApplicationSettingsFiles::settingsFileName()
{
    return QStringLiteral("application_setting.ini");
}

QString ApplicationSettingsFiles::textsFileName()
{
    return QStringLiteral("UpkeeperArgument.ini");
}

// Works in two independent steps, so a file already in dataDirectory is still converted when there
// is nothing to move. An empty earlierDirectory skips the move.
void ApplicationSettingsFiles::moveSettingsFile(const QString &earlierDirectory, const QString &dataDirectory)
{
    const QString earlier = QDir(earlierDirectory).filePath(settingsFileName());
    const QString current = QDir(dataDirectory).filePath(settingsFileName());

    // A dangling link counts as present: it is never written through.
    auto present = [](const QString &path) {
        const QFileInfo info(path);
        // exists() follows links and is false for a dangling one, so isSymLink() has to be asked
        // too.
        return info.exists() || info.isSymLink();
    };
    if (!earlierDirectory.isEmpty() && QFileInfo::exists(earlier) && !present(current)) {
        // The earlier file is removed only after the copy has been written. If the folder or the
        // copy fails, it stays where it is and the next call can try again.
        if (QDir().mkpath(dataDirectory) && copySettingsFile(earlier, current))
            QFile::remove(earlier);
        else
            LOG(4) << "Could not move the application settings file to" << current;
    }

    if (!present(current)) {
        LOG(1) << "No application settings file at" << current;
        return;
    }
    // This must come before the QSettings object is created, because that object reads the file
    // and later writes to it.
    if (!isUsableSettingsFile(current))
        return;
    QSettings settings(current, QSettings::IniFormat);
    // auto_login stores the words yes and no, while the two keys below store 1 and 0. For example,
    // AutoLogin=false becomes auto_login=no, and StartMinimized=true becomes start_minimized=1.
    migrateLegacySetting(settings, QStringLiteral("AutoLogin"), QStringLiteral("auto_login"), false,
                         QStringLiteral("yes"), QStringLiteral("no"));
    migrateLegacySetting(settings, QStringLiteral("StartMinimized"), QStringLiteral("start_minimized"), false, 1, 0);
    migrateLegacySetting(settings, QStringLiteral("ShowLoginWindow"), QStringLiteral("show_login_window"), true, 1,
                         0);
    // Writes the changes out now and takes in changes made to the file by others meanwhile.
    settings.sync();
}

void ApplicationSettingsFiles::migrateLegacySetting(QSettings &settings, const QString &obsoleteKey,
                                                    const QString &currentKey, bool obsoleteDefault,
                                                    const QVariant &valueIfTrue, const QVariant &valueIfFalse)
{
    // Makes repeated runs harmless: once the obsolete key is gone, nothing is touched.
    if (!settings.contains(obsoleteKey))
        return;
    // INI values arrive as text; toBool() takes an empty text, "0" and "false" as false and other
    // texts as true.
    const bool value = settings.value(obsoleteKey, obsoleteDefault).toBool();
    LOG(1) << "Obsolete setting" << obsoleteKey << value;
    if (!settings.contains(currentKey)) {
        const QVariant chosen = value ? valueIfTrue : valueIfFalse;
        LOG(1) << "Setting" << currentKey << "to" << chosen.toString();
        settings.setValue(currentKey, chosen);
    }
    // Done even when currentKey was already set, so the obsolete value is dropped and cannot come
    // back later.
    settings.remove(obsoleteKey);
}

ApplicationSettingsFiles::Entries ApplicationSettingsFiles::updaterTexts(int updateState,
                                                                         const QString &applicationName,
                                                                         const QString &meetingUrl,
                                                                         const QString &executableName)
{
    // The texts are filed under this class's name, the context lupdate
    // gives them; translating under another context would find none.
    auto text = [](const char *source) { return QCoreApplication::translate("ApplicationSettingsFiles", source); };
    // QT_TRANSLATE_NOOP leaves the literal unchanged but marks it for lupdate, which could not
    // find it through the text() helper. Its context must stay the same as the one in the helper.
    // The keys, the URL and the executable name are not translated.
    return {
        {QStringLiteral("closetext"), text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "Close"))},
        {QStringLiteral("auto_upgrade_inprogress"),
         text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "Installing the upgrade. Please wait..."))},
        {QStringLiteral("auto_upgrade_success"),
         updateState == 0
             ? text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "The upgrade was installed successfully."))
             : text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles",
                                      "The upgrade was installed. It takes effect on the next start."))},
        {QStringLiteral("auto_upgrade_failed_error"),
         text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "The upgrade could not be installed."))},
        {QStringLiteral("auto_upgrade_failed_detail"),
         text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles",
                                "You can retry the installation or install the downloaded file yourself."))},
        {QStringLiteral("title"), text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "Upgrading ")) + applicationName},
        {QStringLiteral("fail_title"), text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "Upgrade failed"))},
        {QStringLiteral("retryInstallationText"),
         text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "Retry installation"))},
        {QStringLiteral("downloadPathText"),
         text(QT_TRANSLATE_NOOP("ApplicationSettingsFiles", "Open the downloaded installer"))},
        {QStringLiteral("lmmeetUrl"), meetingUrl},
        {QStringLiteral("exeName"), executableName},
    };
}

bool ApplicationSettingsFiles::writeTextsFile(const QString &path, const Entries &entries)
{
    // The trailing + turns a whole run of breaks into one space, so "a\r\n\nb" becomes "a b".
    // U+2028 and U+2029 are Unicode's line and paragraph separators. Being static, the pattern is
    // built only once.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QByteArray text = "[Upkeeper]\n";
    for (const auto &entry : entries) {
        QString value = entry.second;
        value.replace(lineBreaks, QStringLiteral(" "));
        // Nothing is quoted or escaped, so an equals sign inside a value, as in a URL's query, is
        // written as it is. Entries keep the order in which they were passed.
        text += entry.first.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    int error = 0;
    if (!FileAccess::writeAtomically(QFile::encodeName(path).toStdString(), text.toStdString(), 0600, &error)) {
        LOG(4) << "Could not write the updater texts to" << path << ":" << QString::fromUtf8(std::strerror(error));
        return false;
    }
    return true;
}
