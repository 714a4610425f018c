#pragma once

// Moves the client's data from the folder the framework assigns to the
// application into the core library's data folder, once, when the core data
// folder does not exist yet.
//
// The old folder is renamed into place when it can be. Otherwise its tree is
// copied (DirectoryCopier) into a temporary sibling of the core data folder,
// and only a copy that is complete is renamed into place, after which the old
// tree is removed. A failed copy removes the partial copy and leaves the old
// data as it was. Symbolic links are recreated as links and never followed,
// neither while copying nor while removing.
//
// An old folder that is a symbolic link is never moved: the data folder
// would become a link to wherever it points.
//
// moveClientData() runs the move for the client's own folders. The process
// entry calls it before the core library's process object exists, because
// that object makes the log folder inside the core data folder at once.
//
// The rename and the file copy are replaceable, so tests can make either
// fail (file permissions do not stop a process that runs as root).

#include "app/start/DirectoryCopier.h"

#include <QString>

class DataDirectoryMigration
{
public:
    enum class Outcome {
        NothingToDo, // the core data folder exists, or there is no old folder
        Renamed,     // the old folder was renamed into place
        Copied,      // the old tree was copied into place and removed
        Failed       // nothing changed: the old data stays where it was
    };

    // from, to; true on success.
    using FileStep = DirectoryCopier::FileStep;

    DataDirectoryMigration(const QString &oldLocation, const QString &coreDataDirectory);

    void setRenameStep(FileStep step);
    void setCopyFileStep(FileStep step);

    Outcome run();

    // Moves the folder the framework assigns to the application (local data
    // location, under the application identity) into the core data folder.
    static Outcome moveClientData();

    // The real steps (QDir::rename and QFile::copy), for tests that fail only some calls.
    static bool renameEntry(const QString &from, const QString &to);
    static bool copyFile(const QString &from, const QString &to);

private:
    QString temporarySibling() const;

    QString m_oldLocation;
    QString m_coreDataDirectory;
    FileStep m_rename;
    DirectoryCopier m_copier;
};
