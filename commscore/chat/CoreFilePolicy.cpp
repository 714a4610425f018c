/*
 * Decides by name alone whether a file may be sent and picks the folder for received files.
 * isFileAllowed asks prohibitedExtensions each time, so a changed configuration counts from the
 * next file on.
 */
#include "commscore/chat/CoreFilePolicy.h"

#include "commscore/settings/CoreConfiguration.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

CoreFilePolicy::CoreFilePolicy(CoreConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
{
}

CoreFilePolicy::~CoreFilePolicy() = default;

QStringList CoreFilePolicy::prohibitedExtensions() const
{
    if (!m_configuration)
        return {};
    const QVariant value = m_configuration->value(ProhibitedExtensionsId);
    QStringList written;
    // A single text has to be split here: toStringList() would give it back as one entry,
    // separators included.
    if (value.type() == QVariant::String) {
        static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
        written = value.toString().split(separators, Qt::SkipEmptyParts);
    } else {
        written = value.toStringList();
    }
    QStringList extensions;
    for (QString extension : qAsConst(written)) {
        extension = extension.trimmed();
        // "*.exe" loses the star, then the dot, and becomes "exe"; inner dots stay, so ".tar.gz"
        // becomes "tar.gz".
        while (extension.startsWith(QLatin1Char('.')) || extension.startsWith(QLatin1Char('*')))
            extension.remove(0, 1);
        while (extension.endsWith(QLatin1Char('.')))
            extension.chop(1);
        if (!extension.isEmpty() && !extensions.contains(extension, Qt::CaseInsensitive))
            extensions.append(extension);
    }
    return extensions;
}

bool CoreFilePolicy::isFileAllowed(const QString &fileName) const
{
    QString name = QFileInfo(fileName).fileName();
    // "setup.exe. " is cut to "setup.exe" before the comparison; a name of dots and blanks alone
    // ends up empty and is refused.
    while (!name.isEmpty() && (name.endsWith(QLatin1Char('.')) || name.at(name.size() - 1).isSpace()))
        name.chop(1);
    if (name.isEmpty())
        return false;
    const QStringList extensions = prohibitedExtensions();
    for (const QString &extension : extensions) {
        // With the dot in front, "exe" refuses "setup.exe" but not "myexe".
        if (name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString CoreFilePolicy::downloadFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? QDir::homePath() : downloads;
}
