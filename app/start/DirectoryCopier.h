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
//   left behind; a failed file copy leaves no file either. A destination that
//   appears between the check and the making of the directory is somebody
//   else's: the copy fails and leaves it alone.
// - A destination inside the source is refused: the copy would never end.
// - Copied directories take the permissions of their sources.
//
// The file copy and the making of a directory are replaceable, so tests can
// make single steps fail (file permissions do not stop a process that runs as
// root) or race with the copy.

#include <QString>

#include <functional>

class DirectoryCopier
{
public:
    // from, to; true on success.
    using FileStep = std::function<bool(const QString &from, const QString &to)>;
    // path; true when the directory was made there (nothing was there).
    using DirectoryStep = std::function<bool(const QString &path)>;

    DirectoryCopier();

    void setCopyFileStep(FileStep step);
    void setMakeDirectoryStep(DirectoryStep step);

    // True when everything was copied (see above).
    bool copy(const QString &source, const QString &destination) const;

    // The real file step (QFile::copy).
    static bool copyFile(const QString &from, const QString &to);
    // The real directory step: makes the directory, failing when anything is
    // at path already.
    static bool makeDirectory(const QString &path);
    // Removes a file, a link (never what it points to) or a directory tree
    // without following links inside it. True when nothing is left at path.
    static bool removeTree(const QString &path);

private:
    bool copyEntry(const QString &source, const QString &destination) const;
    bool copyDirectory(const QString &source, const QString &destination) const;
    bool copyContents(const QString &source, const QString &destination) const;
    static bool copySymbolicLink(const QString &source, const QString &destination);

    FileStep m_copyFile;
    DirectoryStep m_makeDirectory;
};

// Copies source to destination with the real file step: true when everything
// was copied.
bool copyDirectoryRecursively(const QString &source, const QString &destination);
