#pragma once

// One file of stored settings: the values of one scope (or, for the context
// scope, of one context) by integer id. Internal to the core library.
//
// The file is JSON: { "format": 1, "values": { "<id>": value, ... } } with
// booleans, whole numbers and texts, so each value keeps its type across a
// restart. Every change is written through at once with one atomic
// replacement (FileAccess), so a crash or a full disk leaves either the old
// or the new file, never a partial one.

#include <QHash>
#include <QString>
#include <QVariant>

class CoreSettingsFile
{
public:
    CoreSettingsFile() = default;
    explicit CoreSettingsFile(const QString &path);

    QString path() const { return m_path; }

    // Reads the file. A missing file holds no values. A damaged one (content
    // that does not parse, or too large) is logged at level 4, moved aside as
    // "<name>.damaged" (or the next free "<name>.damaged.<n>", earlier copies
    // are kept) and holds no values. A file that cannot be read (no access, a
    // read error, not a regular file) is logged at level 4 and left alone:
    // it holds no values, and writes are refused until it can be read.
    void load();

    bool contains(int id) const { return m_values.contains(id); }
    QVariant value(int id) const { return m_values.value(id); }

    // Stores the value (bool, int or text) or, for an invalid value, removes
    // the id, and writes the file. On failure the file and the values in
    // memory stay as they were and false is returned.
    bool write(int id, const QVariant &value);

private:
    bool save(const QHash<int, QVariant> &values) const;

    QString m_path;
    QHash<int, QVariant> m_values;
    bool m_unreadable = false;
};
