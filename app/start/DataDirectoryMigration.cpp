/*
 * Checks first whether there is anything to move, then tries a plain rename and falls back to
 * copying, renaming the copy and deleting the old tree. The core data folder's existence marks the
 * move as done: later runs stop there, while a failed run leaves it absent and can be repeated.
 * Replacement steps take effect only when set before run().
 */
#include "app/start/DataDirectoryMigration.h"

#include "app/start/ApplicationIdentity.h"
#include "commscore/CommsCore.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

// Cleaning drops trailing slashes, so equal folders compare equal and the suffix of
// temporarySibling() lands beside the core folder, not inside it.
DataDirectoryMigration::DataDirectoryMigration(const QString &oldLocation,
                                               const QString &coreDataDirectory)
    : m_oldLocation(QDir::cleanPath(oldLocation))
    , m_coreDataDirectory(QDir::cleanPath(coreDataDirectory))
    , m_rename(&DataDirectoryMigration::renameEntry)
{
}

// Replaces the first rename only; a finished copy is put in place by QDir directly.
void DataDirectoryMigration::setRenameStep(FileStep step)
{
    m_rename = std::move(step);
}

void DataDirectoryMigration::setCopyFileStep(FileStep step)
{
    m_copier.setCopyFileStep(std::move(step));
}

bool DataDirectoryMigration::renameEntry(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

bool DataDirectoryMigration::copyFile(const QString &from, const QString &to)
{
    return DirectoryCopier::copyFile(from, to);
}

DataDirectoryMigration::Outcome DataDirectoryMigration::run()
{
    if (m_oldLocation.isEmpty() || m_coreDataDirectory.isEmpty()
        || m_oldLocation == m_coreDataDirectory)
        return Outcome::NothingToDo;

    const QFileInfo core(m_coreDataDirectory);
    // exists() follows links and is false for a dangling one, hence the second test.
    if (core.exists() || core.isSymLink())
        return Outcome::NothingToDo;
    const QFileInfo old(m_oldLocation);
    // Must come before isDir(), which is also true for a link to a folder.
    if (old.isSymLink()) {
        LOG(4) << "Data folder not migrated: the old folder" << m_oldLocation
               << "is a symbolic link";
        return Outcome::Failed;
    }
    if (!old.isDir())
        return Outcome::NothingToDo;

    // Only the parents of the core data folder are made; the folder itself
    // comes from the old data.
    const QString parent = core.absolutePath();
    if (!QDir().mkpath(parent)) {
        LOG(4) << "Data folder not migrated: cannot create" << parent;
        return Outcome::Failed;
    }

    if (m_rename(m_oldLocation, m_coreDataDirectory)) {
        LOG(2) << "Data folder moved from" << m_oldLocation << "to" << m_coreDataDirectory;
        return Outcome::Renamed;
    }

    // A rename cannot cross file systems; the sibling shares the core folder's parent, so the
    // final rename normally stays within one.
    const QString staging = temporarySibling();
    // The copier leaves nothing behind when it fails.
    if (!m_copier.copy(m_oldLocation, staging)) {
        LOG(4) << "Data folder not migrated: copying" << m_oldLocation << "failed";
        return Outcome::Failed;
    }
    if (!QDir().rename(staging, m_coreDataDirectory)) {
        DirectoryCopier::removeTree(staging);
        LOG(4) << "Data folder not migrated: cannot put the copy in place at" << m_coreDataDirectory;
        return Outcome::Failed;
    }
    // Still counts as Copied, because the data is already in place; later runs do not retry the
    // removal.
    if (!DirectoryCopier::removeTree(m_oldLocation))
        LOG(3) << "Data folder copied, but the old folder could not be removed completely:"
               << m_oldLocation;
    LOG(2) << "Data folder copied from" << m_oldLocation << "to" << m_coreDataDirectory;
    return Outcome::Copied;
}

DataDirectoryMigration::Outcome DataDirectoryMigration::moveClientData()
{
    // Qt builds this location from the organization and application names, so the identity comes
    // first.
    applyApplicationIdentity();
    return DataDirectoryMigration(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                                  CommsCore::dataDirectory())
        .run();
}

// For /data/core this gives /data/core.migrating- plus a fresh UUID, so a leftover from an
// interrupted run does not block the copier, which refuses existing destinations.
QString DataDirectoryMigration::temporarySibling() const
{
    return m_coreDataDirectory + QStringLiteral(".migrating-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
