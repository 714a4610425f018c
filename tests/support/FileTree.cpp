/*
 * Writes and reads single files and turns a folder tree into a sorted map, so that two trees can
 * be compared with one map comparison.
 */
#include "tests/support/FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace FileTree {

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write also counts as failure, because the number of bytes written must equal the
    // content's size.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    // System is needed to list broken links and special files.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(root).relativeFilePath(path);
        // Links are tested first, since isFile() and isDir() look at the link's target.
        if (info.isSymLink())
            entries.insert(relative, "-> " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isFile())
            entries.insert(relative, readFile(path));
        else if (info.isDir())
            entries.insert(relative, "<dir>");
        else
            entries.insert(relative, "<special>");
    }
    return entries;
}

} // namespace FileTree
