#pragma once

// One stored setting held open for watching: a key of the core settings
// store with its default value and the context (account or global) it
// belongs to; it reports every change of the stored value. Pages and the
// client's setting entries are handed these objects.
//
// A change is reported on a later event-loop turn of the value's thread,
// whichever object or thread wrote it, and only when the value read back
// differs from the one the object last saw.

#include "commscore/settings/StoredSettingKey.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class CoreSettingValue : public QObject
{
    Q_OBJECT

public:
    explicit CoreSettingValue(QObject *parent = nullptr);
    // `context` names the account for a ContextScope key (see
    // CoreSettingsStore::open); it is ignored for the other scopes.
    CoreSettingValue(const StoredSettingKey &key, const QVariant &defaultValue,
                     const QObject *context, QObject *parent = nullptr);
    ~CoreSettingValue() override;

    StoredSettingKey key() const { return m_key; }
    QVariant defaultValue() const { return m_defaultValue; }
    CoreSettingsStore::Scope scope() const { return m_key.scope(); }
    const QObject *context() const { return m_context.data(); }

    // The stored value, or the default when nothing is stored.
    QVariant value() const;
    // Stores the value; false when the store refused it (see
    // CoreSettingsScope::write).
    bool setValue(const QVariant &value);

    // Called by the store after every successful write.
    static void reportStored(const QString &filePath, int id);

signals:
    void valueChanged();

private:
    Q_INVOKABLE void recheck();
    QString filePath() const;

    StoredSettingKey m_key;
    QVariant m_defaultValue;
    QPointer<const QObject> m_context;
    QVariant m_lastSeen;
};
