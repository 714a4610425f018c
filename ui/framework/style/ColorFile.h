#pragma once

#include <QMap>
#include <QString>

// The colour file: plain text, one "name,value" entry per line. Used for the
// style's import and export and for the colour file shared with the core.
class ColorFile
{
public:
    // Reads the file at path. Lines are split at CR and LF (empty lines
    // skipped) and at commas; only lines with exactly two fields count, and a
    // later line for the same name wins. False when the file cannot be read.
    static bool read(const QString &path, QMap<QString, QString> *entries);

    // Writes the entries in name order, one per line, replacing the file
    // atomically; an entry with a comma or a line break in its name or value
    // is left out. False (and nothing written) when that fails.
    static bool write(const QString &path, const QMap<QString, QString> &entries);
};
