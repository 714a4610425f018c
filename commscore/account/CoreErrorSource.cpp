/*
 * Stores the error records and emits errorsChanged on each set, even when the records are equal.
 */
#include "commscore/account/CoreErrorSource.h"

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
