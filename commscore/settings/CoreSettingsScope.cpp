/*
 * Gives checked access to one scope's settings in one file. read, write and contains first pass
 * accepts, then lock the process-wide settingsMutex and work on the CoreSettingsFile kept for the
 * path. write also narrows the value to a type the file can keep, and after unlocking reports
 * either the failure or the stored value. The object itself holds just the scope and the path, so
 * many scopes can be open on the same file.
 */
#include "commscore/settings/CoreSettingsScope.h"

#include "commscore/settings/CoreSettingsBatch.h"
#include "commscore/settings/CoreSettingValue.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

#include <QMutexLocker>

#include <climits>
#include <limits>

CoreSettingsScope::CoreSettingsScope(CoreSettingsStore::Scope scope, const QString &filePath)
    : m_scope(scope)
    , m_filePath(filePath)
{
}

CoreSettingsScope::~CoreSettingsScope() = default;

CoreSettingsScope::CoreSettingsScope(CoreSettingsScope &&other) noexcept
    : m_scope(other.m_scope)
    , m_filePath(std::move(other.m_filePath))
{
    other.m_filePath.clear();
}

CoreSettingsScope &CoreSettingsScope::operator=(CoreSettingsScope &&other) noexcept
{
    if (this != &other) {
        m_scope = other.m_scope;
        m_filePath = std::move(other.m_filePath);
        // An empty path is what marks a scope as closed. Moving a QString may merely swap the two,
        // so without this the source could keep the old path and still count as open.
        other.m_filePath.clear();
    }
    return *this;
}

StoredSettingKey CoreSettingsScope::makeKey(int id) const
{
    // An id outside the family still yields a key, but an invalid one: read then answers with the
    // default and write with false.
    const StoredSettingKey key(m_scope, id);
    if (!key.isValid())
        LOG_CAT(3, "core") << "Stored setting id" << id << "is outside the family of scope" << int(m_scope);
    return key;
}

bool CoreSettingsScope::accepts(const StoredSettingKey &key, const char *operation) const
{
    // Besides a moved-from scope, this catches one opened while there was no data directory, since
    // CoreSettingsStore::filePath then gives an empty path.
    if (!isOpen()) {
        LOG_CAT(4, "core") << "Stored setting" << operation << "on a closed scope";
        return false;
    }
    if (!key.isValid()) {
        LOG_CAT(3, "core") << "Stored setting" << operation << "with an invalid key in scope" << int(m_scope);
        return false;
    }
    if (key.scope() != m_scope) {
        LOG_CAT(4, "core") << "Stored setting" << operation << ": key" << key.id() << "of scope"
                           << int(key.scope()) << "used in scope" << int(m_scope);
        return false;
    }
    return true;
}

QVariant CoreSettingsScope::read(const StoredSettingKey &key, const QVariant &defaultValue) const
{
    if (!accepts(key, "read"))
        return defaultValue;
    CoreProcessState *state = CoreProcessState::instance();
    // file below refers to shared state, so the lock has to last until the returned value has been
    // copied out.
    QMutexLocker locker(&state->settingsMutex);
    const CoreSettingsFile &file = state->settingsFile(m_filePath);
    return file.contains(key.id()) ? file.value(key.id()) : defaultValue;
}

bool CoreSettingsScope::write(const StoredSettingKey &key, const QVariant &value)
{
    if (!accepts(key, "write"))
        return false;
    QVariant stored = value;
    switch (value.userType()) {
    // The unknown type is the invalid QVariant, which the file takes as a removal; remove depends
    // on it passing here.
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::QString:
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: {
        // Other whole numbers are kept as int when they fit.
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        // 2147483647 is stored and 2147483648 refused. Unsigned 64-bit values need their own test
        // because toLongLong wraps the largest one, 18446744073709551615, to -1, which would pass
        // the range check.
        if (ok && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
            && !(value.userType() == QMetaType::ULongLong && value.toULongLong() > quint64(INT_MAX))) {
            stored = static_cast<int>(number);
            break;
        }
        LOG_CAT(4, "core") << "Stored setting" << key.id() << "in scope" << int(m_scope)
                           << "refused a number outside the int range";
        return false;
    }
    default:
        LOG_CAT(4, "core") << "Stored setting" << key.id() << "in scope" << int(m_scope)
                           << "refused a value of type" << value.typeName();
        return false;
    }
    CoreProcessState *state = CoreProcessState::instance();
    bool written = false;
    {
        QMutexLocker locker(&state->settingsMutex);
        // Counts requests, not file writes: one that changes nothing, is held by a batch or fails
        // is counted as well.
        ++state->settingsWriteRequestCount;
        written = state->settingsFile(m_filePath).write(key.id(), stored, CoreSettingsBatch::isOpen());
    }
    if (!written) {
        // The file logged why; the user hears that nothing is kept.
        CommsCore::reportSettingsNotSaved();
        return false;
    }
    // Runs after settingsMutex is released, so the mutex of the live values is not taken inside
    // it. A write of an equal value is reported too; recheck filters it out.
    CoreSettingValue::reportStored(m_filePath, key.id());
    return true;
}

bool CoreSettingsScope::remove(const StoredSettingKey &key)
{
    return write(key, QVariant());
}

bool CoreSettingsScope::contains(const StoredSettingKey &key) const
{
    if (!accepts(key, "lookup"))
        return false;
    CoreProcessState *state = CoreProcessState::instance();
    QMutexLocker locker(&state->settingsMutex);
    return state->settingsFile(m_filePath).contains(key.id());
}
