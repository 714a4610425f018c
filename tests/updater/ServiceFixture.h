#pragma once

// A machine for the upgrade road: an installation registered in the
// registry, a service folder holding the publisher's key (made at test
// time), a session table and a signed-in user with an upgrade package and
// its signature in the user's upgrade folder.

#include "platform/Registry.h"
#include "tests/updater/TestSigning.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class ServiceFixture
{
public:
    explicit ServiceFixture(const QString &userName = QStringLiteral("alice"))
    {
        m_valid = m_dir.isValid() && publisher.isValid() && otherPublisher.isValid();
        install = m_dir.path() + "/Program Files/Lumeris";
        serviceFolder = m_dir.path() + "/Service";
        profile = m_dir.path() + "/users/" + userName;
        roaming = profile + "/AppData/Roaming";
        upgradeFolder = roaming + "/Kestrana/Lumeris/upgrade_packages";
        package = upgradeFolder + "/Lumeris 2.0.msi";
        sessionTable = m_dir.path() + "/sessions";
        record = m_dir.path() + "/msiexec.record";
        qputenv("UPKEEPER_SESSION_TABLE", QFile::encodeName(sessionTable));
        qputenv("LUMERIS_REGISTRY_DIR", QFile::encodeName(m_dir.path() + "/registry"));
        qputenv("UPKEEPER_MSIEXEC_RECORD", QFile::encodeName(record));
        m_valid = m_valid && write(install + "/Lumeris.exe", "old build\n")
            && write(install + "/instoptions.dat", "[Features]\r\nAllUsers=0\r\n")
            && ageOptions(install + "/instoptions.dat")
            && write(serviceFolder + "/upgrade_publisher.pem", publisher.publicKeyPem())
            && setSessions("1 active " + userName.toUtf8() + " user " + profile.toUtf8() + "\n")
            && writeSigned(package, "version=2.0.1\nprogram=Lumeris.exe\nfile=core.dll\n")
            && Registry::setString(Registry::Root::LocalMachine, Registry::View::Bits64, "Software\\Kestrana\\Lumeris",
                                   "InstallPath", install.toStdString());
    }
    ~ServiceFixture()
    {
        for (const auto &folder : m_opened)
            ::chmod(folder.first.constData(), folder.second);
        qunsetenv("UPKEEPER_SESSION_TABLE");
        qunsetenv("LUMERIS_REGISTRY_DIR");
        qunsetenv("UPKEEPER_MSIEXEC_RECORD");
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }

    static bool write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool setSessions(const QByteArray &table) const { return write(sessionTable, table); }
    // The installation's options as an earlier install left them: the
    // updater takes a changed last-write time (to the second) for the
    // installer's success, so one written in the second of the upgrade
    // would make a good upgrade look failed.
    static bool ageOptions(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }

    // Makes the signed-in user a second account, under a number no account
    // of this system has (the platform takes the profile folder's owner for
    // the user, with the folder's group): the profile becomes that
    // account's, the folders above it and the installer's record are
    // opened to it (until the fixture goes). Only root may; false otherwise.
    bool makeUserSecondAccount()
    {
        if (::geteuid() != 0)
            return false;
        secondUid = 47000;
        while (::getpwuid(secondUid) || ::getgrgid(secondUid))
            ++secondUid;
        for (QString folder = profile; folder != "/"; folder = QFileInfo(folder).path()) {
            struct stat info;
            const QByteArray name = QFile::encodeName(folder);
            if (::stat(name.constData(), &info) != 0)
                return false;
            if ((info.st_mode & S_IXOTH) == 0) {
                m_opened.emplace_back(name, info.st_mode & 07777);
                if (::chmod(name.constData(), (info.st_mode & 07777) | S_IXOTH) != 0)
                    return false;
            }
        }
        return write(record, QByteArray())
            && QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                 | QFile::WriteOther)
            && giveToSecondAccount(profile);
    }
    // The path and everything below it, as the second account's.
    bool giveToSecondAccount(const QString &root) const
    {
        bool ok = ::lchown(QFile::encodeName(root).constData(), secondUid, secondUid) == 0;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), secondUid, secondUid) == 0 && ok;
        return ok;
    }
    bool writeSigned(const QString &path, const QByteArray &content) const
    {
        return write(path, content) && write(path + ".sig", publisher.sign(content));
    }
    QString requestPath() const { return upgradeFolder + "/installation_info.txt"; }
    bool writeRequest(const QByteArray &line) const { return write(requestPath(), line); }
    // The default request: the package, the registered folder, the options
    // the client passes. The first element is split as a program name (up
    // to the first blank), so it is one without blanks.
    QByteArray request() const
    {
        return "--version=2.0.1 --installerPath=\"" + package.toUtf8() + "\" --D=\"" + install.toUtf8()
            + "\" --relaunch --delete-installer-after-success --donot-show-progress";
    }
    QString settingsPath() const { return roaming + "/Kestrana/Lumeris/application_setting.ini"; }
    QString userSetting(const QString &key) const
    {
        return QSettings(settingsPath(), QSettings::IniFormat).value(key).toString();
    }
    QStringList installerRuns() const
    {
        const QByteArray runs = contentOf(record);
        return runs.isEmpty() ? QStringList() : QString::fromUtf8(runs).split('\n', Qt::SkipEmptyParts);
    }

    TestPublisher publisher;
    TestPublisher otherPublisher;
    QString install;
    QString serviceFolder;
    QString profile;
    QString roaming;
    QString upgradeFolder;
    QString package;
    QString sessionTable;
    QString record;
    uid_t secondUid = 0;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    std::vector<std::pair<QByteArray, mode_t>> m_opened;
};
