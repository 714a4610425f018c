/*
 * Replaces the stored error records and then announces them, even when the list is unchanged.
 */
#include "commscore/account/sources/CoreErrorSource.h"

CoreErrorSource::CoreErrorSource(QObject *parent)
    : QObject(parent)
{
}

CoreErrorSource::~CoreErrorSource() = default;

void CoreErrorSource::setErrorRecords(const QStringList &records)
{
    m_records = records;
    emit errorsChanged();
}
