/*
 * Looks after two small INI files. moveSettingsFile() brings the application settings file into
 * the data folder and converts its obsolete keys in place. For the updater, updaterTexts() only
 * builds the list of entries and writeTextsFile() only writes a list, so a caller has to pass the
 * result of one to the other.
 */
#include "ApplicationSettingsFiles.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

QString ApplicationSettingsFiles::settingsFileName()
{
    return QStringLiteral("application_setting.ini");
}

QString ApplicationSettingsFiles::textsFileName()
{
    return QStringLiteral("UpkeeperArgument.ini");
}

void ApplicationSettingsFiles::moveSettingsFile(const QString &earlierDirectory, const QString &dataDirectory)
{
    const QString earlier = QDir(earlierDirectory).filePath(settingsFileName());
    const QString current = QDir(dataDirectory).filePath(settingsFileName());

    // A file already in the data folder wins, and the earlier one is then left untouched.
    if (!earlierDirectory.isEmpty() && QFileInfo::exists(earlier) && !QFileInfo::exists(current)) {
        // The earlier file is removed only after a complete copy, so a failure loses nothing and
        // the next call can try again.
        if (QDir().mkpath(dataDirectory) && QFile::copy(earlier, current))
            QFile::remove(earlier);
        else
            LOG(4) << "Could not move the application settings file to" << current;
    }

    if (!QFileInfo::exists(current)) {
        LOG(1) << "No application settings file at" << current;
        return;
    }
    QSettings settings(current, QSettings::IniFormat);
    // This key is stored as "yes" or "no", the two below as 1 or 0: AutoLogin=true becomes
    // auto_login=yes, while StartMinimized=true becomes start_minimized=1.
    migrateLegacySetting(settings, QStringLiteral("AutoLogin"), QStringLiteral("auto_login"), false,
                         QStringLiteral("yes"), QStringLiteral("no"));
    migrateLegacySetting(settings, QStringLiteral("StartMinimized"), QStringLiteral("start_minimized"), false, 1, 0);
    migrateLegacySetting(settings, QStringLiteral("ShowLoginWindow"), QStringLiteral("show_login_window"), true, 1,
                         0);
    settings.sync();
}

void ApplicationSettingsFiles::migrateLegacySetting(QSettings &settings, const QString &obsoleteKey,
                                                    const QString &currentKey, bool obsoleteDefault,
                                                    const QVariant &valueIfTrue, const QVariant &valueIfFalse)
{
    if (!settings.contains(obsoleteKey))
        return;
    const bool value = settings.value(obsoleteKey, obsoleteDefault).toBool();
    LOG(1) << "Obsolete setting" << obsoleteKey << value;
    // A value already stored under the current key is kept. The obsolete key is removed in either
    // case, so a second run finds nothing to convert.
    if (!settings.contains(currentKey)) {
        const QVariant chosen = value ? valueIfTrue : valueIfFalse;
        LOG(1) << "Setting" << currentKey << "to" << chosen.toString();
        settings.setValue(currentKey, chosen);
    }
    settings.remove(obsoleteKey);
}

// updateState changes only the success text: 0 reports a finished installation, any other value
// one that takes effect on the next start.
ApplicationSettingsFiles::Entries ApplicationSettingsFiles::updaterTexts(int updateState,
                                                                         const QString &applicationName,
                                                                         const QString &meetingUrl,
                                                                         const QString &executableName)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("Application", text); };
    return {
        {QStringLiteral("closetext"), tr("Close")},
        {QStringLiteral("auto_upgrade_inprogress"), tr("Installing the upgrade. Please wait...")},
        {QStringLiteral("auto_upgrade_success"),
         updateState == 0 ? tr("The upgrade was installed successfully.")
                          : tr("The upgrade was installed. It takes effect on the next start.")},
        {QStringLiteral("auto_upgrade_failed_error"), tr("The upgrade could not be installed.")},
        {QStringLiteral("auto_upgrade_failed_detail"),
         tr("You can retry the installation or install the downloaded file yourself.")},
        {QStringLiteral("title"), tr("Upgrading ") + applicationName},
        {QStringLiteral("fail_title"), tr("Upgrade failed")},
        {QStringLiteral("retryInstallationText"), tr("Retry installation")},
        {QStringLiteral("downloadPathText"), tr("Open the downloaded installer")},
        {QStringLiteral("lmmeetUrl"), meetingUrl},
        {QStringLiteral("exeName"), executableName},
    };
}

bool ApplicationSettingsFiles::writeTextsFile(const QString &path, const Entries &entries)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QByteArray text = "[Upkeeper]\n";
    for (const auto &entry : entries) {
        QString value = entry.second;
        // Each entry must stay on one line, or the rest of a value would be read as an entry of
        // its own. A run of breaks becomes one space, so "a\r\nb" is written as "a b".
        value.replace(lineBreaks, QStringLiteral(" "));
        text += entry.first.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves an existing file at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        LOG(4) << "Could not write the updater texts to" << path;
        return false;
    }
    return true;
}
