#pragma once

// Careful reading and writing of the small files both programs keep (stored
// settings, the registry, the files handed to the updater). Plain C++ and
// POSIX, no Qt, so that the updater uses the same rules as the client.
//
// - Reading takes regular files only, up to a given size: a pipe or a device
//   at the path would block the reader or feed it without end, and its size
//   says nothing. Links are followed for reading.
// - Writing replaces the file as a whole: the content goes to a new file in
//   the same folder, is written out to the disk and only then renamed over
//   the old one. A full disk or a crash leaves the old file byte for byte;
//   nothing is written through a symbolic link at the path, the link itself
//   is replaced by the file.
// - A file that cannot be used is set aside under a numbered name beside it,
//   never over an earlier copy.

#include <cstddef>
#include <functional>
#include <string>

class FileAccess
{
public:
    enum class ReadResult { Read, Missing, NotRegular, TooLarge, Failed };

    // Reads the whole file into content when it is a regular file of at most
    // maximumSize bytes. On any other answer content is empty and error (when
    // given) holds the system error number, 0 where there is none.
    static ReadResult readRegularFile(const std::string &path, std::size_t maximumSize, std::string &content,
                                      int *error = nullptr);
    // The same checks, but the file is handed to consume a piece at a time
    // (in order, each piece at most pieceSize bytes), so a large file never
    // needs memory of its size. Reading stops early, with Read, when consume
    // returns false. A file that grows past maximumSize while it is read
    // gives TooLarge, after the pieces read so far.
    static ReadResult readRegularFileInPieces(const std::string &path, std::size_t maximumSize,
                                              const std::function<bool(const char *, std::size_t)> &consume,
                                              int *error = nullptr, std::size_t pieceSize = 64 * 1024);

    // Replaces the file at path with content, given the access mode (only
    // the permission bits are used). False, with the old file unchanged and
    // no temporary file left, when any step fails; error then holds the
    // system error number.
    static bool writeAtomically(const std::string &path, const std::string &content, unsigned mode = 0600,
                                int *error = nullptr);

    // Removes what interrupted writes of the file left behind: regular files
    // of the user named as writeAtomically names its temporary files
    // (".<name>.XXXXXX" beside it) and not changed for minimumAgeSeconds, so
    // that a write in progress in another process keeps its file. Answers
    // how many were removed.
    static int removeStaleTemporaries(const std::string &path, int minimumAgeSeconds = 60);

    // Moves the file to "<path>.damaged", or when that is taken to the first
    // free "<path>.damaged.<n>" with n below maximumCopies. Returns the new
    // path; empty when every name is taken or the move failed (the file then
    // stays where it is).
    static std::string setAside(const std::string &path, int maximumCopies, int *error = nullptr);

    // A short English description of a read answer, for log records.
    static std::string describe(ReadResult result, int error);
};
