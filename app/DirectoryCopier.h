#pragma once

// Copies a file or a whole directory tree, for moving the client's data
// between folders.
//
// - A directory is copied into a new directory: when the destination exists
//   already (or its parent does not), nothing is copied and the copy fails.
// - Hidden and system entries are copied too. Symbolic links are recreated
//   as links with the same target text and never followed, so nothing
//   outside the tree is read or written through them.
// - Other special entries (sockets, pipes, devices) hold no data and could
//   block a reader: inside a tree they are left out (and logged); a source
//   that is one is refused.
// - A copy that fails removes the directory it made, so no partial tree is
//   left behind; a failed file copy leaves no file either.
// - A destination inside the source is refused: the copy would never end.
// - Copied directories take the permissions of their sources.
//
// The file copy is replaceable, so tests can make single files fail (file
// permissions do not stop a process that runs as root).

#include <QString>

#include <functional>

class DirectoryCopier
{
public:
    // from, to; true on success.
    using FileStep = std::function<bool(const QString &from, const QString &to)>;

    DirectoryCopier();

    void setCopyFileStep(FileStep step);

    // True when everything was copied (see above).
    bool copy(const QString &source, const QString &destination) const;

    // The real file step (QFile::copy).
    static bool copyFile(const QString &from, const QString &to);
    // Removes a file, a link (never what it points to) or a directory tree
    // without following links inside it. True when nothing is left at path.
    static bool removeTree(const QString &path);

private:
    bool copyEntry(const QString &source, const QString &destination) const;
    bool copyDirectory(const QString &source, const QString &destination) const;
    static bool copySymbolicLink(const QString &source, const QString &destination);

    FileStep m_copyFile;
};

// Copies source to destination with the real file step: true when everything
// was copied.
bool copyDirectoryRecursively(const QString &source, const QString &destination);
