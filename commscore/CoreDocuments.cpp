/*
 * Builds the paths of the help documents from the client's program folder. Nothing is cached: each
 * call looks at the disk again, so a document added later is found.
 */
#include "CoreDocuments.h"

#include "CommsCore.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString existingDocument(const QString &name)
{
    const QString folder = CoreDocuments::documentFolder();
    if (folder.isEmpty())
        return QString();
    const QFileInfo file(QDir(folder).filePath(name));
    // A folder with the document's name does not count as the document.
    return file.isFile() ? file.absoluteFilePath() : QString();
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
    return existingDocument(QStringLiteral("index.html"));
}

QString CoreDocuments::passwordHelpPagePath()
{
    return existingDocument(QStringLiteral("password-help.html"));
}
