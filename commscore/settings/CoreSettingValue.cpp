/*
 * Watches stored settings through one set of live objects, guarded by a mutex. Reads and writes
 * open a store scope each time, so the object holds no copy that could be mistaken for the
 * setting. A successful write comes back through reportStored, which queues recheck on the
 * matching objects.
 */
#include "commscore/settings/CoreSettingValue.h"

#include "commscore/settings/CoreSettingsStore.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

// Every live value, so that a write anywhere reaches the objects watching
// its key.
QMutex &liveSettingValuesMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<CoreSettingValue *> &liveSettingValues()
{
    static QSet<CoreSettingValue *> values;
    return values;
}

} // namespace

CoreSettingValue::CoreSettingValue(QObject *parent)
    : QObject(parent)
{
}

CoreSettingValue::CoreSettingValue(const StoredSettingKey &key, const QVariant &defaultValue,
                                   const QObject *context, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_defaultValue(defaultValue)
    , m_context(context)
{
    // The baseline for recheck: without it the first report would signal a change even for an
    // equal value.
    m_lastSeen = value();
    QMutexLocker locker(&liveSettingValuesMutex());
    liveSettingValues().insert(this);
}

CoreSettingValue::~CoreSettingValue()
{
    // Waits for a reportStored in progress, which uses the pointers in the set under this same
    // mutex.
    QMutexLocker locker(&liveSettingValuesMutex());
    liveSettingValues().remove(this);
}

QVariant CoreSettingValue::value() const
{
    if (!m_key.isValid())
        return m_defaultValue;
    const CoreSettingsScope store = CoreSettingsStore::open(m_key.scope(), m_context.data());
    return store.read(m_key, m_defaultValue);
}

bool CoreSettingValue::setValue(const QVariant &value)
{
    if (!m_key.isValid())
        return false;
    CoreSettingsScope store = CoreSettingsStore::open(m_key.scope(), m_context.data());
    return store.write(m_key, value);
}

QString CoreSettingValue::filePath() const
{
    return CoreSettingsStore::filePath(m_key.scope(), m_context.data());
}

void CoreSettingValue::reportStored(const QString &filePath, int id)
{
    QMutexLocker locker(&liveSettingValuesMutex());
    for (CoreSettingValue *watched : qAsConst(liveSettingValues())) {
        // The id alone is not enough: the same id in two accounts' files is two settings.
        if (watched->m_key.isValid() && watched->m_key.id() == id && watched->filePath() == filePath)
            QMetaObject::invokeMethod(watched, "recheck", Qt::QueuedConnection);
    }
}

void CoreSettingValue::recheck()
{
    // Reads the current value, not the one that caused the report: after quick writes of 1 and 2,
    // the first recheck signals 2 and the second finds no difference.
    const QVariant now = value();
    if (now == m_lastSeen)
        return;
    m_lastSeen = now;
    emit valueChanged();
}
