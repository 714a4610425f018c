#pragma once

// An open scope of the core settings store (CoreSettingsStore::open). Move
// only; closing it (destruction) needs no flush: every write has already
// reached its file, or is held by an open CoreSettingsBatch that writes it.

#include "commscore/settings/CoreSettingsStore.h"

#include <QString>
#include <QVariant>

class StoredSettingKey;

class CoreSettingsScope
{
public:
    CoreSettingsScope(CoreSettingsStore::Scope scope, const QString &filePath);
    ~CoreSettingsScope();

    CoreSettingsScope(CoreSettingsScope &&other) noexcept;
    CoreSettingsScope &operator=(CoreSettingsScope &&other) noexcept;
    CoreSettingsScope(const CoreSettingsScope &) = delete;
    CoreSettingsScope &operator=(const CoreSettingsScope &) = delete;

    // False after the scope was moved from.
    bool isOpen() const { return !m_filePath.isEmpty(); }
    CoreSettingsStore::Scope scope() const { return m_scope; }
    QString filePath() const { return m_filePath; }

    // A key of this scope's family; invalid when the id is outside it.
    StoredSettingKey makeKey(int id) const;

    // The stored value, or defaultValue when nothing is stored or the key is
    // not a valid key of this scope.
    QVariant read(const StoredSettingKey &key, const QVariant &defaultValue) const;
    // Stores a bool, int or text (an invalid QVariant removes the value).
    // False, with a log record, for a key of another scope, an invalid key,
    // another value type or a file that cannot be written; the stored value
    // then stays as it was. Inside a CoreSettingsBatch the file is written
    // when the batch ends.
    bool write(const StoredSettingKey &key, const QVariant &value);
    // Whether a value is stored under the key (false for an invalid key or
    // one of another scope).
    bool contains(const StoredSettingKey &key) const;
    bool exists(const StoredSettingKey &key) const { return contains(key); }
    // Removes the stored value, so that reads give the default again; false,
    // with a log record, where write would fail. Removing a value that is
    // not stored succeeds and writes nothing.
    bool remove(const StoredSettingKey &key);

private:
    bool accepts(const StoredSettingKey &key, const char *operation) const;

    CoreSettingsStore::Scope m_scope;
    QString m_filePath;
};

#include "commscore/settings/StoredSettingKey.h"
