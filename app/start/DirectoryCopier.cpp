#include "app/start/DirectoryCopier.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <vector>

namespace {

bool isInsideOrSame(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

DirectoryCopier::DirectoryCopier()
    : m_copyFile(&DirectoryCopier::copyFile)
    , m_makeDirectory(&DirectoryCopier::makeDirectory)
{
}

void DirectoryCopier::setCopyFileStep(FileStep step)
{
    m_copyFile = std::move(step);
}

void DirectoryCopier::setMakeDirectoryStep(DirectoryStep step)
{
    m_makeDirectory = std::move(step);
}

bool DirectoryCopier::makeDirectory(const QString &path)
{
    const QFileInfo target(path);
    // Fails when anything is there already, so success means it is ours.
    return QDir(target.absolutePath()).mkdir(target.fileName());
}

bool DirectoryCopier::copyFile(const QString &from, const QString &to)
{
    return QFile::copy(from, to);
}

bool DirectoryCopier::copy(const QString &source, const QString &destination) const
{
    if (source.isEmpty() || destination.isEmpty()) {
        LOG(4) << "Nothing copied: a path is empty";
        return false;
    }
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isSymLink() && !sourceInfo.exists()) {
        LOG(3) << "Nothing copied: no source at" << source;
        return false;
    }
    // A trailing separator would leave the destination without a name.
    const QString target = QDir::cleanPath(destination);

    if (sourceInfo.isSymLink() || !sourceInfo.isDir())
        return copyEntry(source, target);

    const QString sourcePath = sourceInfo.canonicalFilePath();
    const QString targetParent = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    if (!targetParent.isEmpty() && isInsideOrSame(targetParent, sourcePath)) {
        LOG(4) << "Nothing copied: the destination" << target << "lies inside the source" << source;
        return false;
    }

    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        LOG(3) << "Nothing copied: the destination" << target << "exists already";
        return false;
    }
    // The check above is only for a clear message: the destination may appear
    // before the folder is made, and then it is somebody else's.
    if (!m_makeDirectory(target)) {
        LOG(3) << "Nothing copied: the destination" << target << "could not be made";
        return false;
    }
    if (!copyContents(source, target)) {
        // Only what this copy made is removed.
        if (!removeTree(target))
            LOG(4) << "A failed copy could not be removed completely from" << target;
        LOG(3) << "Copying" << source << "to" << target << "failed";
        return false;
    }
    return true;
}

bool DirectoryCopier::copyEntry(const QString &source, const QString &destination) const
{
    const QFileInfo info(source);
    if (info.isSymLink())
        return copySymbolicLink(source, destination);
    if (info.isDir())
        return copyDirectory(source, destination);
    if (info.isFile())
        return m_copyFile(source, destination);
    LOG(3) << "Special entry not copied:" << source;
    return false;
}

bool DirectoryCopier::copyDirectory(const QString &source, const QString &destination) const
{
    return m_makeDirectory(destination) && copyContents(source, destination);
}

bool DirectoryCopier::copyContents(const QString &source, const QString &destination) const
{
    const QStringList names = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        const QString from = source + QLatin1Char('/') + name;
        const QFileInfo entry(from);
        if (!entry.isSymLink() && !entry.isDir() && !entry.isFile()) {
            // A socket or pipe of a program that used the folder: no data.
            LOG(3) << "Special entry left out of the copy:" << from;
            continue;
        }
        if (!copyEntry(from, destination + QLatin1Char('/') + name))
            return false;
    }
    // Last, so that a read-only source folder does not stop its own copy.
    // Only the mode bits: the "user" flags tell what this process may do (all
    // of it, for root) and would add bits the source does not have.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    if (!QFile::setPermissions(destination, QFileInfo(source).permissions() & modeBits))
        LOG(3) << "The permissions of" << source << "were not applied to its copy";
    return true;
}

bool DirectoryCopier::copySymbolicLink(const QString &source, const QString &destination)
{
    // The link's own text, relative or absolute, so the copy points where the
    // original pointed without anything being read through it.
    const QByteArray linkPath = QFile::encodeName(source);
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink(linkPath.constData(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<size_t>(length) >= buffer.size())
        return false;
    const QByteArray linkTarget(buffer.data(), static_cast<int>(length));
    return ::symlink(linkTarget.constData(), QFile::encodeName(destination).constData()) == 0;
}

bool DirectoryCopier::removeTree(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    if (!info.exists())
        return true;
    // QDir::removeRecursively removes links inside the tree as links.
    return QDir(path).removeRecursively();
}

bool copyDirectoryRecursively(const QString &source, const QString &destination)
{
    return DirectoryCopier().copy(source, destination);
}
