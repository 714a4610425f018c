/*
 * Moves the data of an old folder to a new place, once. run() first tries a plain rename; when
 * that fails it copies the tree into a uniquely named sibling of the target and renames that into
 * place. The old folder is deleted only after this last rename, so the target never shows a
 * half-made copy. The rename and file-copy steps can be replaced through the setters, which must
 * be called before run().
 */
#include "DataDirectoryMigration.h"

#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <unistd.h>

#include <vector>

// Cleaned paths compare reliably: "/a/b/" and "/a/b" both become "/a/b", so run() sees that there
// is nothing to move.
DataDirectoryMigration::DataDirectoryMigration(const QString &oldLocation,
                                               const QString &coreDataDirectory)
    : m_oldLocation(QDir::cleanPath(oldLocation))
    , m_coreDataDirectory(QDir::cleanPath(coreDataDirectory))
    , m_rename(&DataDirectoryMigration::renameEntry)
    , m_copyFile(&DataDirectoryMigration::copyFile)
{
}

void DataDirectoryMigration::setRenameStep(FileStep step)
{
    m_rename = std::move(step);
}

void DataDirectoryMigration::setCopyFileStep(FileStep step)
{
    m_copyFile = std::move(step);
}

bool DataDirectoryMigration::renameEntry(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

bool DataDirectoryMigration::copyFile(const QString &from, const QString &to)
{
    return QFile::copy(from, to);
}

DataDirectoryMigration::Outcome DataDirectoryMigration::run()
{
    if (m_oldLocation.isEmpty() || m_coreDataDirectory.isEmpty()
        || m_oldLocation == m_coreDataDirectory)
        return Outcome::NothingToDo;

    const QFileInfo core(m_coreDataDirectory);
    // exists() follows links and is false for a dangling one, so the link test is needed to leave
    // such a target alone.
    if (core.exists() || core.isSymLink())
        return Outcome::NothingToDo;
    if (!QFileInfo(m_oldLocation).isDir())
        return Outcome::NothingToDo;

    // Only the parents of the core data folder are made; the folder itself
    // comes from the old data.
    const QString parent = core.absolutePath();
    if (!QDir().mkpath(parent)) {
        LOG(4) << "Data folder not migrated: cannot create" << parent;
        return Outcome::Failed;
    }

    // This rename fails, for example, when the two folders are on different file systems. Only
    // this attempt goes through the replaceable step; the later rename of the copy calls QDir
    // directly.
    if (m_rename(m_oldLocation, m_coreDataDirectory)) {
        LOG(2) << "Data folder moved from" << m_oldLocation << "to" << m_coreDataDirectory;
        return Outcome::Renamed;
    }

    const QString staging = temporarySibling();
    if (!copyDirectoryRecursively(m_oldLocation, staging)) {
        removeTree(staging);
        LOG(4) << "Data folder not migrated: copying" << m_oldLocation << "failed";
        return Outcome::Failed;
    }
    if (!QDir().rename(staging, m_coreDataDirectory)) {
        removeTree(staging);
        LOG(4) << "Data folder not migrated: cannot put the copy in place at" << m_coreDataDirectory;
        return Outcome::Failed;
    }
    // The copy is already in place, so a failed removal is only logged and the outcome stays
    // Copied. A later run finds the target and does nothing, so the remains are not cleaned up
    // then.
    if (!removeTree(m_oldLocation))
        LOG(3) << "Data folder copied, but the old folder could not be removed completely:"
               << m_oldLocation;
    LOG(2) << "Data folder copied from" << m_oldLocation << "to" << m_coreDataDirectory;
    return Outcome::Copied;
}

// The sibling shares the target's parent, so putting it in place needs no second copy. For
// "/a/core" the name is "/a/core.migrating-" plus a fresh UUID.
QString DataDirectoryMigration::temporarySibling() const
{
    return m_coreDataDirectory + QStringLiteral(".migrating-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool DataDirectoryMigration::copyDirectoryRecursively(const QString &source,
                                                      const QString &destination)
{
    const QFileInfo info(source);
    // Links must be tested first, because isDir() follows them and a linked folder would be copied
    // as real data.
    if (info.isSymLink())
        return copySymbolicLink(source, destination);
    if (!info.isDir())
        return m_copyFile(source, destination);

    // The destination must be new: copying into an existing folder would mix
    // old and new data.
    const QFileInfo target(destination);
    if (!QDir(target.absolutePath()).mkdir(target.fileName()))
        return false;

    // Hidden brings in dot files and System brings in dangling links. Without them such entries
    // would be missing from the copy and then lost with the old folder.
    const QStringList names = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        if (!copyDirectoryRecursively(source + QLatin1Char('/') + name,
                                      destination + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

bool DataDirectoryMigration::copySymbolicLink(const QString &source, const QString &destination)
{
    // The link's own text, relative or absolute, so the copy points where the
    // original pointed without anything being read through it.
    const QByteArray linkPath = QFile::encodeName(source);
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink(linkPath.constData(), buffer.data(), buffer.size());
    // readlink cuts a long text silently and adds no terminating zero. A result that fills all
    // 4096 bytes may be cut, so 4095 is the longest accepted.
    if (length < 0 || static_cast<size_t>(length) >= buffer.size())
        return false;
    const QByteArray target(buffer.data(), static_cast<int>(length));
    return ::symlink(target.constData(), QFile::encodeName(destination).constData()) == 0;
}

bool DataDirectoryMigration::removeTree(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    if (!info.exists())
        return true;
    // QDir::removeRecursively removes links inside the tree as links.
    return QDir(path).removeRecursively();
}
