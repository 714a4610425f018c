/*
 * Merges reported values into one map, where a later value for a key replaces the earlier one. A
 * whole map and a single value each raise the report count by one, however many keys they carry.
 */
#include "commscore/settings/CoreSettingsReport.h"

#include "commscore/extensions/CoreExtensionList.h"

#include "platform/Log.h"

CoreSettingsReport::CoreSettingsReport(QObject *parent)
    : QObject(parent)
{
}

CoreSettingsReport::~CoreSettingsReport() = default;

void CoreSettingsReport::reportValues(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_values.insert(it.key(), it.value());
    ++m_reportCount;
    LOG(1) << "Settings report:" << values.size() << "values";
}

void CoreSettingsReport::reportValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    ++m_reportCount;
    LOG(1) << "Settings report: one value of length" << value.size();
}

QAbstractItemModel *CoreSettingsReport::listModel(int id) const
{
    return id == 0 ? CoreExtensionList::instance() : nullptr;
}
