/*
 * Finds the help documents on disk and falls back to pages built into the program. The program's
 * help folder is only looked at, while the one in the data folder is written to.
 * helpDocumentPath() prefers the installed index and otherwise copies the built-in pages out;
 * hasHelpDocument() answers beforehand without copying. The password page has no such fallback.
 */
#include "commscore/services/CoreDocuments.h"

#include "commscore/CommsCore.h"
#include "platform/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString existingDocument(const QString &name)
{
    const QString folder = CoreDocuments::documentFolder();
    if (folder.isEmpty())
        return QString();
    const QFileInfo file(QDir(folder).filePath(name));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

// Writes `source` to `target` unless the file there holds it already.
bool writeIfChanged(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.readAll();
    QFile existing(target);
    // The sizes are compared first, so a page of another length is not read. An equal page is left
    // untouched.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == content.size() && existing.readAll() == content)
        return true;
    // Closed before the replacement, since Windows may refuse to replace a file that is still
    // open.
    existing.close();
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the earlier page whole.
    QSaveFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.commit();
}

// The core's own help, written out once per process; the path of its index,
// or empty when it could not be written.
QString builtInHelpDocument()
{
    static QString written;
    static QString writtenFolder;
    const QString folder = CoreDocuments::builtInHelpFolder();
    if (folder.isEmpty())
        return QString();
    // The remembered path holds only for the same folder and while the index still exists; a new
    // data folder or a deleted index sends the call through the pages again.
    if (folder == writtenFolder && !written.isEmpty() && QFileInfo::exists(written))
        return written;
    writtenFolder = folder;
    // Cleared before the attempt, so that after a failure below the next call tries again instead
    // of returning an old path.
    written.clear();
    if (!QDir().mkpath(folder)) {
        LOG_CAT(4, "core") << "The help folder cannot be made; length" << folder.size();
        return QString();
    }
    QDirIterator pages(QStringLiteral(":/commscore/help"), QDir::Files);
    while (pages.hasNext()) {
        const QString page = pages.next();
        if (!writeIfChanged(page, QDir(folder).filePath(QFileInfo(page).fileName()))) {
            LOG_CAT(4, "core") << "A help page cannot be written";
            return QString();
        }
    }
    // Set only once the loop has put the pages in place; the early returns leave it empty.
    written = QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).absoluteFilePath();
    return written;
}

} // namespace

QString CoreDocuments::documentFolder()
{
    const QString program = CommsCore::clientProgramDirectory();
    if (program.isEmpty())
        return QString();
    return QDir(program).filePath(QStringLiteral("help"));
}

QString CoreDocuments::helpDocumentPath()
{
    const QString installed = existingDocument(QStringLiteral("index.html"));
    return installed.isEmpty() ? builtInHelpDocument() : installed;
}

bool CoreDocuments::hasHelpDocument()
{
    if (!existingDocument(QStringLiteral("index.html")).isEmpty())
        return true;
    // The core's own help can be written where its folder can be made and
    // written to; the pages themselves come with the program.
    const QString folder = builtInHelpFolder();
    // mkpath() also succeeds for a folder that exists. This check may create the folder, but it
    // writes no page.
    return !folder.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

QString CoreDocuments::builtInHelpFolder()
{
    const QString data = CommsCore::clientDataDirectory();
    if (data.isEmpty())
        return QString();
    return QDir(data).filePath(QStringLiteral("help"));
}

QString CoreDocuments::passwordHelpPagePath()
{
    return existingDocument(QStringLiteral("password-help.html"));
}
