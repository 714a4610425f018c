#pragma once

// One file of stored settings: the values of one scope (or, for the context
// scope, of one context) by integer id. Internal to the core library.
//
// The file is JSON: { "format": 1, "values": { "<id>": value, ... } } with
// booleans, whole numbers and texts, so each value keeps its type across a
// restart. Every change is written through at once with one atomic
// replacement (FileAccess), so a crash or a full disk leaves either the old
// or the new file, never a partial one; inside a CoreSettingsBatch changes
// are held in memory and the file is written once when the batch ends.

#include <QHash>
#include <QString>
#include <QVariant>

class CoreSettingsFile
{
public:
    CoreSettingsFile() = default;
    // formerPath names the file that held these values under an earlier
    // name (CoreSettingsStore::formerFilePath); empty for none.
    explicit CoreSettingsFile(const QString &path, const QString &formerPath = QString());

    QString path() const { return m_path; }

    // Reads the file. A missing file whose former file exists takes that
    // file over: it is renamed to the file's path and read (where the
    // rename fails, logged at level 4, it is read where it is and the next
    // write makes the file). Otherwise a missing file holds no values. A
    // damaged one (content that does not parse, or too large) is logged at
    // level 4, moved aside as "<name>.damaged" (or the next free
    // "<name>.damaged.<n>", earlier copies are kept) and holds no values. A file that cannot be read (no access, a
    // read error, not a regular file) is logged at level 4 and left alone:
    // it holds no values, and writes are refused until it can be read.
    // Held changes are written first (and kept, unread over, when they
    // cannot be).
    void load();

    bool contains(int id) const { return m_values.contains(id); }
    QVariant value(int id) const { return m_values.value(id); }

    // Stores the value (bool, int or text) or, for an invalid value, removes
    // the id, and writes the file. On failure the file and the values in
    // memory stay as they were and false is returned. With hold set, the
    // value is only kept in memory and the file is written by flush.
    bool write(int id, const QVariant &value, bool hold = false);

    // Writes the values held in memory when any change is not in the file
    // yet. On failure they stay held for the next flush and false is returned.
    bool flush();
    bool hasHeldChanges() const { return m_held; }

    // How many times this object wrote the file.
    int writeCount() const { return m_writeCount; }

private:
    bool save(const QHash<int, QVariant> &values);

    // The file to read: the file itself or its former file, taken over.
    QString sourcePath();

    QString m_path;
    QString m_formerPath;
    QHash<int, QVariant> m_values;
    bool m_unreadable = false;
    bool m_held = false;
    int m_writeCount = 0;
};
